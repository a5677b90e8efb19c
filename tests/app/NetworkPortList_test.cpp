// The port manager's lists of the network kinds: printers found by discovery, here the emulator's
// responder on loopback reached through an injected interface record.
#include "app/PortProviders.h"
#include "device/KVXUdpScanner.h"
#include "ports/PortKind.h"
#include "ports/PortListMng.h"
#include "sim/DiscoveryResponder.h"

#include <gtest/gtest.h>

namespace {

// Starts a discovery responder on loopback with system-chosen ports. It then installs a network
// port provider whose factory counts each scanner it builds and points it at that responder.
class NetworkPortList : public ::testing::Test {
protected:
    void SetUp() override {
        sim::DiscoveryOptions options;
        options.bindAddress = "127.0.0.1";
        options.wiredPort = options.wirelessPort = 0;
        responder = std::make_unique<sim::DiscoveryResponder>(options);
        std::string error;
        ASSERT_TRUE(responder->Start(&error)) << error;
        marlinq::InstallNetworkPortProvider(manager, [this] {
            ++scanners;
            kvx::DiscoveryPorts ports;
            // Local ports of 0 let the system choose the scanner's own ports.
            ports.wiredLocal = ports.wirelessLocal = 0;
            ports.wiredRemote = responder->WiredPort();
            ports.wirelessRemote = wirelessAnswers ? responder->WirelessPort() : 9; // discard: no answer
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

    kvx::CPortListMng manager;
    std::unique_ptr<sim::DiscoveryResponder> responder;
    int scanners = 0;
    bool wirelessAnswers = true;
};

TEST_F(NetworkPortList, EachNetworkKindListsThePrintersItsProtocolFound) {
    for (const int kind : {kvx::kPortNetwork, kvx::kPortWifi}) {
        SCOPED_TRACE(kind);
        const std::vector<marlinq::ListedPort> ports = marlinq::ListPorts(manager, kind);
        ASSERT_EQ(ports.size(), 1u);
        EXPECT_EQ(ports[0].kind, kind);
        EXPECT_EQ(ports[0].name, "127.0.0.1");
    }
    // Each list request built its own scanner, one per kind.
    EXPECT_EQ(scanners, 2);
    // The found text is a port name of its kind.
    const int id = manager.Create(kvx::kPortNetwork, kvx::Widen("127.0.0.1"));
    EXPECT_NE(id, 0);
    manager.Remove(id);
}

TEST_F(NetworkPortList, WiFiListStaysEmptyWhenOnlyTheWiredProtocolAnswers) {
    wirelessAnswers = false;
    EXPECT_EQ(manager.GetPortList(kvx::kPortWifi).GetCount(), 0);
    EXPECT_EQ(manager.GetPortList(kvx::kPortNetwork).GetCount(), 1);
    // Both kinds in one request: one scan, and the address listed once.
    EXPECT_EQ(manager.GetPortList(kvx::kPortNetwork | kvx::kPortWifi).GetCount(), 1);
    // Three list requests, three scanners, including the combined one.
    EXPECT_EQ(scanners, 3);
}

TEST_F(NetworkPortList, ListsOfOtherKindsDoNotScan) {
    for (const int kind : {kvx::kPortUsb, kvx::kPortSerial, kvx::kPortBluetooth, kvx::kPortParallel})
        manager.GetPortList(kind);
    // Only the network kinds call the provider's factory.
    EXPECT_EQ(scanners, 0);
}

} // namespace
