// The serial port over pseudo-terminals: the printer emulator on the far end, line settings read back
// from the driver, the modem lines through a seam (a pseudo-terminal has none), XON/XOFF, and devices
// that are wrong or go away.
#include "PtyPair.h"
#include "TraceCapture.h"
#include "platform/SerialLine.h"
#include "ports/PortCom.h"
#include "ports/PortListMng.h"
#include "sim/Printer.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using kvx::CKVXQueue;
using kvx::Widen;
using portstest::PtyPair;
using portstest::TempFolder;

std::string ReadAll(kvx::CPortListMng& mng, int id, std::size_t want, int timeoutMs = 3000) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (text.size() < want && std::chrono::steady_clock::now() < end) {
        CKVXQueue queue;
        mng.Read(queue, static_cast<int>(want - text.size()), 200, id, 0);
        while (!queue.IsEmpty()) {
            std::uint8_t b = 0;
            queue.Take(&b, 1);
            text.push_back(static_cast<char>(b));
        }
    }
    return text;
}

class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        mng.SetLogLevel(2);
        // COMn names map into a device folder of this test only.
        map = std::make_shared<kvx::CDeviceNameMap>(folder.Path(), folder.Path() + "/sys");
        mng.SetDeviceNameMap(map);
    }
    int Write(int id, const std::string& bytes) {
        return mng.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()),
                         id);
    }
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    TempFolder folder;
    std::shared_ptr<kvx::CDeviceNameMap> map;
    kvx::CPortListMng mng;
};

TEST_F(SerialPortTest, ThePrinterAnswersOverAComNameAndOverADevicePath) {
    sim::PrinterOptions options;
    options.usePty = true;
    options.ptyLink = folder.Path() + "/ttyUSB0"; // the first serial device of this folder: COM1
    options.state = sim::DefaultState(101);
    sim::Printer printer(options);
    std::string error;
    ASSERT_TRUE(printer.Start(&error)) << error;

    for (const std::string& name : {std::string("COM1:9600:8:N:1"), printer.PtyPath()}) {
        SCOPED_TRACE(name);
        const int id = mng.Create(kvx::kPortSerial, Widen(name));
        ASSERT_NE(id, 0);
        ASSERT_EQ(mng.OpenPort(id), 1);
        EXPECT_TRUE(mng.IsConnected(id));
        EXPECT_EQ(Write(id, "^PI0\r\n"), 6);
        EXPECT_EQ(ReadAll(mng, id, 9), "KR-D420\r\n");
        EXPECT_EQ(mng.ClosePort(id), 0);
        mng.Remove(id);
    }
    EXPECT_EQ(printer.Received(), "^PI0\r\n^PI0\r\n");
}

TEST_F(SerialPortTest, A64KiBDownloadReachesThePrinterIntact) {
    sim::PrinterOptions options;
    options.usePty = true;
    options.state = sim::DefaultState(1);
    sim::Printer printer(options);
    std::string error;
    ASSERT_TRUE(printer.Start(&error)) << error;
    std::string data(64 * 1024, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(0x20 + (i * 7 + i / 97) % 0x5F); // printable, no line end
    data += "\r\n";
    const int id = mng.Create(kvx::kPortSerial, Widen(printer.PtyPath() + ":115200:8:N:0:N"));
    ASSERT_EQ(mng.OpenPort(id), 1);
    EXPECT_EQ(Write(id, data), static_cast<int>(data.size()));
    ASSERT_TRUE(WaitFor([&] { return printer.Received().size() >= data.size(); }, 10000));
    EXPECT_TRUE(printer.Received() == data) << "the emulator got other bytes";
    mng.ClosePort(id);
}

struct LineCase {
    const char* suffix;
    speed_t speed;
    tcflag_t size;
    tcflag_t parity; // PARENB | PARODD | CMSPAR bits expected
    bool twoStops;
    bool rtsCts;
    bool ixoff;
};

TEST_F(SerialPortTest, TheLineRunsAsTheNameAsks) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    const LineCase cases[] = {
        {"", B115200, CS8, 0, false, true, false},              // defaults, all hardware lines
        {":9600:7:E:1", B9600, CS7, PARENB, true, true, false}, // 1.5 stop bits go out as 2
        {":19200:5:O:2:N", B19200, CS5, PARENB | PARODD, true, false, false},
        {":38400:6:M:0:X", B38400, CS6, PARENB | PARODD | CMSPAR, false, false, true},
        {":57600:8:S:0:R", B57600, CS8, PARENB | CMSPAR, false, true, false},
        {":2400:8:N:0:D", B2400, CS8, 0, false, false, false},    // DTR/DSR: watched, not the driver's
        {":115200:8:0:0:R", B115200, CS8, 0, false, true, false}, // the main window's "Hardware"
        {":115200:8:0:0:1", B115200, CS8, 0, false, false, true}, // the main window's "Software"
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.suffix);
        const int id = mng.Create(kvx::kPortSerial, Widen(pty.SlavePath() + c.suffix));
        ASSERT_EQ(mng.OpenPort(id), 1);
        auto* com = dynamic_cast<kvx::CPortCom*>(mng.Find(id));
        termios t{};
        ASSERT_EQ(::tcgetattr(com->GetDescriptor(), &t), 0);
        EXPECT_EQ(::cfgetospeed(&t), c.speed);
        // A pseudo-terminal keeps every flag but the size and the parity switch, which it forces to 8
        // bits without parity; those two are checked on the flags the port hands the driver.
        EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR), c.parity & (PARODD | CMSPAR));
        platform::LineSettings line;
        line.dataBits = com->GetOptions().dataBits;
        line.parity = com->GetOptions().parity;
        unsigned cflag = CS8 | PARENB | CRTSCTS;
        unsigned iflag = IXON | IXANY;
        platform::BuildLineFlags(line, cflag, iflag);
        EXPECT_EQ(cflag & CSIZE, c.size);
        EXPECT_EQ(cflag & (PARENB | PARODD | CMSPAR), c.parity);
        EXPECT_EQ(iflag & (IXON | IXANY), 0u);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStops);
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.rtsCts);
        EXPECT_EQ((t.c_iflag & IXOFF) != 0, c.ixoff);
        EXPECT_EQ(t.c_iflag & IXON, 0u) << "the printer's XOFF is the port's to see";
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
        mng.ClosePort(id);
        mng.Remove(id);
    }

    // A rate without a termios constant runs as asked.
    const int id = mng.Create(kvx::kPortSerial, Widen(pty.SlavePath() + ":250000"));
    ASSERT_EQ(mng.OpenPort(id), 1);
    EXPECT_EQ(platform::ReadLineBaud(dynamic_cast<kvx::CPortCom*>(mng.Find(id))->GetDescriptor()), 250000);
    mng.ClosePort(id);
}

TEST_F(SerialPortTest, BluetoothRunsEightNoneOneWhateverTheNameAsks) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    const int id = mng.Create(kvx::kPortBluetooth, Widen(pty.SlavePath() + ":9600:7:E:2:X"));
    ASSERT_EQ(mng.OpenPort(id), 1);
    auto* com = dynamic_cast<kvx::CPortCom*>(mng.Find(id));
    termios t{};
    ASSERT_EQ(::tcgetattr(com->GetDescriptor(), &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), B9600);
    EXPECT_EQ(com->GetOptions().dataBits, 8);
    EXPECT_EQ(com->GetOptions().parity, kvx::kParityNone);
    EXPECT_EQ(t.c_cflag & (PARODD | CSTOPB), 0u);
    EXPECT_NE(t.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(t.c_iflag & IXOFF, 0u);
    EXPECT_EQ(com->GetBluetoothStack(), 0);
    mng.ClosePort(id);
}

// Modem lines as a test sets them.
struct Lines {
    std::atomic<int> mask{TIOCM_CTS | TIOCM_DSR};
    kvx::CPortCom::ModemReader Reader() {
        return [this](int, int& m, int&) {
            m = mask.load();
            return true;
        };
    }
};

TEST_F(SerialPortTest, ModemLineEdgesAreReportedOnceAndReadsGoOn) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    Lines lines;
    const int id = mng.Create(kvx::kPortSerial, Widen(pty.SlavePath() + ":9600"));
    auto* com = dynamic_cast<kvx::CPortCom*>(mng.Find(id));
    com->SetModemReader(lines.Reader());
    portstest::TraceCapture trace;
    ASSERT_EQ(mng.OpenPort(id), 1);
    EXPECT_TRUE(mng.IsConnected(id));

    lines.mask = TIOCM_CTS; // DSR drops
    ASSERT_TRUE(WaitFor([&] { return !mng.IsConnected(id); }));
    ASSERT_TRUE(pty.Send("late\r\n"));
    EXPECT_EQ(ReadAll(mng, id, 6), "late\r\n") << "a serial port reads on while off-line";
    lines.mask = TIOCM_CTS | TIOCM_DSR;
    ASSERT_TRUE(WaitFor([&] { return mng.IsConnected(id); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(trace.Count("Serial Off-line signal"), 1) << trace.Text();
    EXPECT_EQ(trace.Count("Serial On-line signal"), 1);

    // RTS/CTS watches CTS only.
    mng.ClosePort(id);
    com->SetFlowControl(kvx::kHandshakeRtsCts);
    ASSERT_EQ(mng.OpenPort(id), 1);
    lines.mask = TIOCM_CTS;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(mng.IsConnected(id));
    lines.mask = TIOCM_DSR;
    EXPECT_TRUE(WaitFor([&] { return !mng.IsConnected(id); }));
    mng.ClosePort(id);

    // Lines off at open: the open fails.
    lines.mask = 0;
    EXPECT_EQ(mng.OpenPort(id), 0);
}

TEST_F(SerialPortTest, BluetoothClosesWhenTheLinkDropsAndOpensAgainWhenItReturns) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    Lines lines;
    const int id = mng.Create(kvx::kPortBluetooth, Widen(pty.SlavePath()));
    auto* com = dynamic_cast<kvx::CPortCom*>(mng.Find(id));
    com->SetModemReader(lines.Reader());
    ASSERT_EQ(mng.OpenPort(id), 1);
    lines.mask = 0;
    ASSERT_TRUE(WaitFor([&] { return com->GetDescriptor() < 0; }));
    EXPECT_FALSE(mng.IsConnected(id));
    EXPECT_EQ(Write(id, "x"), 0) << "nothing goes out while the link is down";
    lines.mask = TIOCM_CTS | TIOCM_DSR;
    ASSERT_TRUE(WaitFor([&] { return mng.IsConnected(id); }, 8000));
    EXPECT_EQ(Write(id, "^cp\r"), 4);
    EXPECT_EQ(pty.Receive(4, 2000), "^cp\r");
    mng.ClosePort(id);
}

TEST_F(SerialPortTest, APrinterThatHoldsXoffLongerThanTheStallLimitIsOffLineUntilItSendsXon) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    const int id = mng.Create(kvx::kPortSerial, Widen(pty.SlavePath() + ":9600:8:N:0:X"));
    ASSERT_EQ(mng.OpenPort(id), 1);
    auto* com = dynamic_cast<kvx::CPortCom*>(mng.Find(id));
    com->SetStallLimit(300); // a shorter hold is the printer pacing us, not a lost link
    ASSERT_TRUE(pty.Send("ab\x13"));
    ASSERT_TRUE(WaitFor([&] { return !mng.IsConnected(id); }));
    EXPECT_TRUE(com->IsHeldByXoff());
    const std::uint8_t byte = 'z';
    EXPECT_EQ(com->WritePort(&byte, 1, 0), 0) << "held past the stall limit: nothing went";
    EXPECT_EQ(pty.Receive(1, 300), "");
    ASSERT_TRUE(pty.Send("\x11"));
    ASSERT_TRUE(WaitFor([&] { return mng.IsConnected(id); }));
    EXPECT_EQ(Write(id, "go"), 2);
    EXPECT_EQ(pty.Receive(2, 2000), "go");
    EXPECT_EQ(ReadAll(mng, id, 2), "ab") << "flow bytes are not data";
    mng.ClosePort(id);
}

TEST_F(SerialPortTest, WrongNamesAndDevicesAreRefusedWithTheirTraceLines) {
    const std::string file = folder.Path() + "/plain-file";
    std::ofstream(file) << "x";
    struct Case {
        int kind;
        std::string name;
        const char* trace;
        bool created;
    };
    const Case cases[] = {
        {kvx::kPortSerial, "COM0", "Invalid port name : COM0", true},
        {kvx::kPortSerial, "COM3:abc", "Invalid port name : COM3:abc", true},
        {kvx::kPortSerial, "COM3:9600:9", "Invalid port name : COM3:9600:9", true},
        {kvx::kPortSerial, "COM3", "port is INVALID_HANDLE_VALUE, GetLastError(2)", true}, // maps to nothing
        {kvx::kPortSerial, "/dev/null", "port is INVALID_HANDLE_VALUE, GetLastError(25)", true}, // not a tty
        {kvx::kPortSerial, file, "port is INVALID_HANDLE_VALUE, GetLastError(25)", true},
        {kvx::kPortSerial, folder.Path() + "/missing", "port is INVALID_HANDLE_VALUE, GetLastError(2)", true},
        {kvx::kPortSerial, "serial0", "strPort is empty or invalid string.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        portstest::TraceCapture trace;
        const int id = mng.Create(c.kind, Widen(c.name));
        EXPECT_EQ(id != 0, c.created);
        if (id != 0) {
            EXPECT_EQ(mng.OpenPort(id), 0);
        }
        EXPECT_TRUE(trace.Contains(c.trace)) << trace.Text();
    }
}

TEST_F(SerialPortTest, ADeviceThatVanishesWhileOpenIsReportedOffLineAndNothingHangs) {
    auto pty = std::make_unique<PtyPair>();
    ASSERT_TRUE(pty->Ok());
    const int id = mng.Create(kvx::kPortSerial, Widen(pty->SlavePath() + ":9600:8:N:0:N"));
    ASSERT_EQ(mng.OpenPort(id), 1);
    portstest::TraceCapture trace;
    pty.reset(); // both ends gone
    ASSERT_TRUE(WaitFor([&] { return !mng.IsConnected(id); }));
    EXPECT_TRUE(trace.Contains("device lost")) << trace.Text();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Write(id, "lost"), 0);
    CKVXQueue queue;
    EXPECT_EQ(mng.Read(queue, 4, 300, id, 0), 0);
    EXPECT_EQ(mng.ClosePort(id), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

} // namespace
