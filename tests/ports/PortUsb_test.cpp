// The USB port against a fake sysfs tree whose node is the printer emulator's pseudo-terminal: opening
// through the port manager, an exchange, pulling and re-plugging the printer, a write the device never
// takes and a name that resolves to nothing.
#include "TraceCapture.h"
#include "foundation/XTraceLog.h"
#include "ports/FindUsbList.h"
#include "ports/PortListMng.h"
#include "ports/PortUsb.h"
#include "sim/Printer.h"
#include "support/FakeUsbTree.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using kvx::Widen;
using testsupport::FakeUsbTree;

class PortUsbTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.UseAsRoots();
        tree.AddPrinter(0, "3f1b", "0088", "SN0001", "");
        sim::PrinterOptions options;
        options.state = sim::DefaultState(101);
        options.usePty = true;
        options.ptyLink = tree.Node(0);
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
        mng.SetLogLevel(2);
    }

    // Writes a request and collects the reply on the caller's thread, as USB ports are read.
    std::string Exchange(int id, const std::string& request, int atLeast) {
        mng.Clear(id, 0);
        const int written = mng.Write(reinterpret_cast<const std::uint8_t*>(request.data()),
                                      static_cast<int>(request.size()), id);
        EXPECT_EQ(written, static_cast<int>(request.size()));
        kvx::CKVXQueue reply;
        for (int i = 0; i < 20 && static_cast<int>(reply.Count()) < atLeast; ++i)
            mng.Read(reply, atLeast - static_cast<int>(reply.Count()), 200, id, 0);
        std::string text(reply.Count(), '\0');
        reply.Take(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
        return text;
    }

    static bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
        for (int waited = 0; waited < ms; waited += 10) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    FakeUsbTree tree;
    std::unique_ptr<sim::Printer> printer;
    kvx::CPortListMng mng;
};

TEST_F(PortUsbTest, OpensByEveryNameFormAndExchangesWithThePrinter) {
    for (const char* name : {"usb1", "KR-G420", "pid_0088", "/dev/usb/lp0", "USB01:", "sn0001"}) {
        SCOPED_TRACE(name);
        const int id = mng.Create(kvx::kPortUsb, Widen(name));
        ASSERT_NE(id, 0);
        mng.SetUseReadThread(id, false);
        EXPECT_EQ(kvx::Narrow(mng.Find(id)->GetPhysicalPortName()),
                  tree.Node(0) + "#vid_3f1b&pid_0088#sn0001#");
        ASSERT_EQ(mng.OpenPort(id), 1);
        EXPECT_TRUE(mng.IsConnected(id));
        EXPECT_EQ(Exchange(id, "^PI0\r\n", 9), "KR-D420\r\n");
        EXPECT_EQ(mng.ClosePort(id), 0);
        EXPECT_EQ(mng.Remove(id), 0);
    }
}

TEST_F(PortUsbTest, PulledPrinterGoesOfflineAndComesBackWhenPluggedIn) {
    const int id = mng.Create(kvx::kPortUsb, Widen("usb1"));
    mng.SetUseReadThread(id, false);
    ASSERT_EQ(mng.OpenPort(id), 1);
    auto* port = static_cast<kvx::CPortUsb*>(mng.Find(id));
    portstest::TraceCapture trace;
    tree.Unplug(0);
    // One observer step is 100 ms; the bound only keeps a slow machine from failing the test.
    ASSERT_TRUE(WaitFor([&] { return port->GetPowerStatus() == kvx::kPowerOffline; }));
    EXPECT_FALSE(mng.IsConnected(id));
    EXPECT_FALSE(port->IsDeviceOpen());
    EXPECT_TRUE(trace.Contains("usb disconnect"));
    const std::uint8_t probe[] = {'^', 'c', 'p', '\r', '\n'};
    EXPECT_EQ(port->WritePort(probe, 5, 0), -1); // no node: the write fails, the reopen too
    EXPECT_EQ(port->GetPowerStatus(), kvx::kPowerOffline);
    EXPECT_TRUE(trace.Contains("disconnect in write"));

    tree.Plug(0);
    ASSERT_TRUE(WaitFor([&] { return port->GetPowerStatus() == kvx::kPowerOnline; }));
    EXPECT_TRUE(mng.IsConnected(id));
    EXPECT_EQ(trace.Count("usb connect"), 1);
    EXPECT_EQ(Exchange(id, "^PI0\r\n", 9), "KR-D420\r\n"); // reads resume
    mng.ClosePort(id);
    mng.Remove(id);
}

TEST_F(PortUsbTest, ANameThatResolvesToNothingFailsToOpenWithItsTraceLine) {
    for (const char* name : {"pid_ffff", "KR-T520", "usb3:"}) {
        SCOPED_TRACE(name);
        if (std::string(name) == "usb3:")
            tree.Unplug(0); // no printer at all: the index form finds an empty list
        portstest::TraceCapture trace;
        const int id = mng.Create(kvx::kPortUsb, Widen(name));
        ASSERT_NE(id, 0);
        EXPECT_TRUE(mng.Find(id)->GetPhysicalPortName().IsEmpty());
        EXPECT_EQ(mng.OpenPort(id), 0);
        EXPECT_TRUE(trace.Contains("-port is INVALID_HANDLE_VALUE, GetLastError(2)")) << trace.Text();
        mng.Remove(id);
    }
}

TEST_F(PortUsbTest, ANodeThatIsNoCharacterDeviceIsNotOpened) {
    const std::string file = tree.DevRoot() + "/usb/notadevice";
    FakeUsbTree::WriteText(file, "");
    portstest::TraceCapture trace;
    const int id = mng.Create(kvx::kPortUsb, Widen(file));
    EXPECT_EQ(mng.OpenPort(id), 0);
    EXPECT_TRUE(trace.Contains("GetLastError(19)")) << trace.Text(); // ENODEV
    mng.Remove(id);
}

TEST(PortUsbWrite, ADeviceThatNeverAcceptsEndsTheWriteWithTimeoutError) {
    FakeUsbTree tree;
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    // Nobody reads the master: fill the terminal's buffers so the port's writes find no room. The
    // terminal layer frees some room a moment after it first refuses, so fill until it stays full.
    ::fcntl(slave, F_SETFL, O_NONBLOCK);
    const std::string block(4096, 'x');
    for (int quiet = 0; quiet < 20;) {
        if (::write(slave, block.data(), block.size()) > 0) {
            quiet = 0;
        } else {
            ++quiet;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    kvx::XTraceLog::OpenLog(2, 777, Widen("UsbWrite"), {});
    kvx::CPortUsb port([] { return std::vector<kvx::XStringW>{}; });
    port.SetPortId(777);
    // Under the tree's device root, where a pseudo-terminal may stand in for a USB printer.
    tree.UseAsRoots();
    tree.AddPrinter(0, "3f1b", "0088", "SN", name);
    port.SetResolver([&](const kvx::UsbPortName&) { return Widen(tree.Node(0)); });
    ASSERT_TRUE(port.CreateDeviceOption(kvx::kPortUsb, Widen("usb1")));
    port.SetUseReadThread(false);
    ASSERT_TRUE(port.OpenPort());
    port.SetStallLimit(500);
    portstest::TraceCapture trace;
    const auto start = std::chrono::steady_clock::now();
    const std::string data(100, 'A');
    EXPECT_EQ(port.WritePort(reinterpret_cast<const std::uint8_t*>(data.data()), 100, 0), -1);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(450));
    EXPECT_LT(elapsed, std::chrono::seconds(10));
    EXPECT_TRUE(trace.Contains("timeout error")) << trace.Text();
    port.ClosePort();
    kvx::XTraceLog::CloseLog(777);
    ::close(master);
    ::close(slave);
}

} // namespace

namespace {

TEST(PortUsbWrite, ABlockCutShortByAVanishingPrinterCountsWhatTheDeviceTookAndEndsAtOnce) {
    FakeUsbTree tree;
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    tree.UseAsRoots();
    tree.AddPrinter(0, "3f1b", "0088", "SN", name);
    kvx::CPortUsb port([] { return std::vector<kvx::XStringW>{}; });
    port.SetResolver([&](const kvx::UsbPortName&) { return Widen(tree.Node(0)); });
    ASSERT_TRUE(port.CreateDeviceOption(kvx::kPortUsb, Widen("usb1")));
    port.SetUseReadThread(false);
    ASSERT_TRUE(port.OpenPort());
    ::close(slave); // the port's descriptor is the only one left on the printer's side
    // Nobody reads: the device takes a part of the block, then none; then the printer goes.
    const std::string data(1024 * 1024, 'B');
    std::thread pull([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::close(master);
        tree.Unplug(0);
    });
    const auto start = std::chrono::steady_clock::now();
    const int written =
        port.WritePort(reinterpret_cast<const std::uint8_t*>(data.data()), static_cast<int>(data.size()), 0);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    pull.join();
    EXPECT_GT(written, 0) << "what the device took before it went is not counted";
    EXPECT_LT(written, static_cast<int>(data.size()));
    EXPECT_LT(elapsed, std::chrono::seconds(10)) << "the stall limit (30 s) is not what ended it";
    port.ClosePort();
}

} // namespace
