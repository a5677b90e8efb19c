// Printers found on the network in the desktop program: the backend's port lists of the network
// kinds carry them; the main window's Ethernet choice takes its address from the address control and
// starts no scan.
#include "RecordingPrompts.h"
#include "app/PortProviders.h"
#include "app/ui/LogicBackend.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/QtSettingsStore.h"
#include "device/KVXUdpScanner.h"
#include "ports/PortKind.h"
#include "ports/PortListMng.h"
#include "sim/DiscoveryResponder.h"

#include <QAbstractButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts a discovery responder on loopback and installs a network port provider that builds a
// fresh UDP scanner for each scan, counting the scans.
class NetworkPorts : public ::testing::Test {
protected:
    void SetUp() override {
        sim::DiscoveryOptions options;
        options.bindAddress = "127.0.0.1";
        // Port zero lets the responder choose its ports; the scanner later reads them back through
        // WiredPort and WirelessPort.
        options.wiredPort = options.wirelessPort = 0;
        responder = std::make_unique<sim::DiscoveryResponder>(options);
        ASSERT_TRUE(responder->Start());
        marlinq::InstallNetworkPortProvider(kvx::CPortListMng::Instance(), [this] {
            // Each call of this provider is one scan, so the tests can check exactly how many
            // scans ran.
            ++scans;
            kvx::DiscoveryPorts ports;
            ports.wiredLocal = ports.wirelessLocal = 0;
            ports.wiredRemote = responder->WiredPort();
            ports.wirelessRemote = responder->WirelessPort();
            return std::make_unique<kvx::CKVXUdpScanner>(
                [] {
                    platform::NetInterfaceRecord loopback;
                    loopback.flags = platform::CNetHelper::kFlagUp | platform::CNetHelper::kFlagBroadcast;
                    loopback.address = loopback.broadcast = {127, 0, 0, 1};
                    return std::vector<platform::NetInterfaceRecord>{loopback};
                },
                ports);
        });
    }
    void TearDown() override {
        // An empty provider for both network kinds stops later tests from calling this lambda,
        // which captures this fixture and its responder.
        kvx::CPortListMng::Instance().SetPortListProvider(kvx::kPortWifi | kvx::kPortNetwork, {});
    }

    std::unique_ptr<sim::DiscoveryResponder> responder;
    int scans = 0;
};

TEST_F(NetworkPorts, BackendListsFoundPrintersForBothNetworkKinds) {
    marlinq::ui::LogicBackend backend;
    EXPECT_EQ(backend.AvailablePorts(kvx::kPortNetwork), std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(backend.AvailablePorts(kvx::kPortWifi), std::vector<std::string>{"127.0.0.1"});
    // Each AvailablePorts call ran one scan: two calls, two scans.
    EXPECT_EQ(scans, 2);
}

TEST_F(NetworkPorts, MainWindowChoicesStartNoScan) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    marlinq::ui::QtSettingsStore store(QStringLiteral("marlinq-netports-test"));
    RecordingPrompts prompts;
    marlinq::ui::LogicBackend backend;
    CMarlinqDlg window(backend, store, MainWindowSetup{});
    // Clicks each radio in turn, 1435 first and again last; none of them may start a scan.
    for (const int radio : {1435, 1000, 1001, 1002, 1129, 1435})
        window.ControlAs<QAbstractButton>(radio)->click();
    EXPECT_EQ(scans, 0);
}

} // namespace
