// The main window over USB: the USB choice lists the attached printer under its catalogue model name,
// Connect identifies it, and a printer pulled while connected takes the lost-connection path.
#include "RecordingPrompts.h"
#include "app/CommonPort.h"
#include "app/PortProviders.h"
#include "app/PrinterModel.h"
#include "app/ui/LogicBackend.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/QtSettingsStore.h"
#include "ports/PortListMng.h"
#include "sim/Printer.h"
#include "support/FakeUsbTree.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives each test its own settings folder and store, and resets the shared printer model and port.
// It makes the fake USB tree the device roots and adds one printer at node 0 (vendor 3f1b, product
// 0088, serial SN0001). A family 101 emulator then serves a pseudo-terminal linked at that node,
// and the USB port list provider is installed over this tree.
class UsbWindow : public ::testing::Test {
protected:
    UsbWindow() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        store = std::make_unique<marlinq::ui::QtSettingsStore>(QStringLiteral("marlinq-usb-test"));
        marlinq::currentPrinter.reset();
        marlinq::CCommonPort::Instance().Reset();
        tree.UseAsRoots();
        tree.AddPrinter(0, "3f1b", "0088", "SN0001", "");
        sim::PrinterOptions options;
        options.state = sim::DefaultState(101);
        options.usePty = true;
        options.ptyLink = tree.Node(0);
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        started = printer->Start(&error);
        // A constructor cannot stop the test, so the outcome is kept in started and each test
        // asserts it first.
        EXPECT_TRUE(started) << error;
        marlinq::InstallUsbPortProvider(kvx::CPortListMng::Instance());
    }
    // The window is destroyed before the backend it refers to. The port is then closed and the
    // printer model cleared. Finally the USB provider is replaced by an empty one, so later tests
    // do not list the fake tree.
    ~UsbWindow() override {
        window.reset();
        backend.reset();
        marlinq::ClosePrinterPort();
        marlinq::currentPrinter.reset();
        kvx::CPortListMng::Instance().SetPortListProvider(kvx::kPortUsb, {});
    }

    QComboBox* PortChoice() { return window->ControlAs<QComboBox>(1021); }

    testsupport::FakeUsbTree tree;
    std::unique_ptr<sim::Printer> printer;
    bool started = false;
    QTemporaryDir dir;
    std::unique_ptr<marlinq::ui::QtSettingsStore> store;
    RecordingPrompts prompts;
    std::unique_ptr<marlinq::ui::LogicBackend> backend;
    std::unique_ptr<CMarlinqDlg> window;
};

TEST_F(UsbWindow, ChoiceShowsTheModelConnectsAndLosesThePulledPrinter) {
    ASSERT_TRUE(started);
    backend = std::make_unique<marlinq::ui::LogicBackend>();
    // The expected path is the node followed by the vendor, the product and the serial in lower
    // case.
    const std::string path = tree.Node(0) + "#vid_3f1b&pid_0088#sn0001#";
    // The single entry is the catalogue model name, a colon, then the device path.
    EXPECT_EQ(backend->AvailablePorts(16), std::vector<std::string>{"KR-G420:" + path});

    window = std::make_unique<CMarlinqDlg>(*backend, *store, MainWindowSetup{});
    window->ControlAs<QAbstractButton>(1002)->click();
    ASSERT_EQ(PortChoice()->count(), 1);
    EXPECT_EQ(PortChoice()->currentText().toStdString(), "KR-G420:" + path);
    // The current port name is the path alone, without the model-name prefix that the choice
    // shows.
    EXPECT_EQ(window->CurrentPortName(), path);

    window->ControlAs<QAbstractButton>(1003)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->IsConnected(); }, 10000))
        << (prompts.texts.empty() ? "" : prompts.texts.back().toStdString());
    EXPECT_EQ(prompts.Count(217), 1);
    ASSERT_TRUE(marlinq::currentPrinter);
    // The choice showed the catalogue name KR-G420, while the model name read after identifying
    // must be KR-D420.
    EXPECT_EQ(kvx::Narrow(marlinq::currentPrinter->modelName), "KR-D420");

    // Unplugging removes the node under the open connection. The test first waits for
    // CheckConnection to report the loss, then waits 50 ms more so the window can react before its
    // prompts and Connect button are checked.
    tree.Unplug(0);
    // The next exchange of any tool finds the printer gone (the observer marks it off-line).
    EXPECT_TRUE(QTest::qWaitFor([] { return !marlinq::CheckConnection(); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(prompts.Count(111), 1);
    EXPECT_FALSE(window->IsConnected());
    EXPECT_TRUE(window->ControlAs<QWidget>(1003)->isEnabled());
}

TEST_F(UsbWindow, NoPrinterShowsNoAvailablePorts) {
    ASSERT_TRUE(started);
    // With the only printer unplugged before the backend exists, the USB list holds one
    // placeholder entry rather than none.
    tree.Unplug(0);
    backend = std::make_unique<marlinq::ui::LogicBackend>();
    window = std::make_unique<CMarlinqDlg>(*backend, *store, MainWindowSetup{});
    window->ControlAs<QAbstractButton>(1002)->click();
    ASSERT_EQ(PortChoice()->count(), 1);
    EXPECT_EQ(PortChoice()->currentText(), QStringLiteral("No Available Ports"));
}

} // namespace
