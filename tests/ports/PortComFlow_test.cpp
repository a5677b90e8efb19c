// The serial port's output under printers that pace it, read slowly, hold it or go away: every byte
// arrives or the port says it did not, a hold is waited for and never taken for a failure, and a
// device that vanishes ends the write at once. The printer side is a pseudo-terminal.
#include "PtyPair.h"
#include "TraceCapture.h"
#include "ports/PortCom.h"
#include "ports/PortListMng.h"
#include "sim/Printer.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using kvx::Widen;
using portstest::PtyPair;
using Clock = std::chrono::steady_clock;

std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>(0x20 + (i * 7 + i / 251) % 0x5F); // never XON or XOFF
    return data;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// Reads the master side on a thread of its own, so the port is never stuck on a full terminal.
class MasterReader {
public:
    // With `pauseAt`, reading stops once that many bytes came in, until Resume: the writer then waits on
    // a full line however fast the machine would otherwise move the whole job.
    explicit MasterReader(int fd, std::size_t pauseAt = 0)
        : m_fd(fd), m_pauseAt(pauseAt), m_thread([this] { Loop(); }) {}
    void Resume() { m_pauseAt = 0; }
    ~MasterReader() {
        m_stop = true;
        m_thread.join();
    }
    std::size_t Count() const {
        std::lock_guard lock(m_mutex);
        return m_bytes.size();
    }
    std::string Bytes() const {
        std::lock_guard lock(m_mutex);
        return m_bytes;
    }
    // Waits until nothing has come for quietMs (bounded by timeoutMs); the count then.
    std::size_t Settle(int quietMs, int timeoutMs) const {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        std::size_t last = Count();
        auto since = Clock::now();
        while (Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::size_t now = Count();
            if (now != last) {
                last = now;
                since = Clock::now();
            } else if (Clock::now() - since >= std::chrono::milliseconds(quietMs)) {
                break;
            }
        }
        return last;
    }

private:
    void Loop() {
        while (!m_stop) {
            if (m_pauseAt > 0 && Count() >= m_pauseAt) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                continue;
            std::lock_guard lock(m_mutex);
            m_bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    int m_fd;
    std::atomic<std::size_t> m_pauseAt{0};
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::string m_bytes;
    std::thread m_thread;
};

class SerialFlowTest : public ::testing::Test {
protected:
    void SetUp() override { mng.SetLogLevel(2); }
    int Open(const std::string& name, int kind = kvx::kPortSerial) {
        const int id = mng.Create(kind, Widen(name));
        com = dynamic_cast<kvx::CPortCom*>(mng.Find(id));
        return id;
    }
    // Writes on a thread of its own; the future gives the count.
    std::future<int> WriteAsync(int id, const std::string& data) {
        return std::async(std::launch::async, [this, id, &data] {
            return mng.Write(reinterpret_cast<const std::uint8_t*>(data.data()),
                             static_cast<int>(data.size()), id);
        });
    }
    kvx::CPortListMng mng;
    kvx::CPortCom* com = nullptr;
};

TEST_F(SerialFlowTest, AJobToAPrinterReadingSlowlyArrivesWholeAndIsReportedDelivered) {
    sim::PrinterOptions options;
    options.usePty = true;
    options.state = sim::DefaultState(101);
    options.faults.slowReaderBytesPerSecond = 50000;
    sim::Printer printer(options);
    std::string error;
    ASSERT_TRUE(printer.Start(&error)) << error;
    const std::string data = Pattern(256 * 1024);
    // No flow control and hardware lines alike: the driver's buffer is never thrown away on close.
    for (const char* suffix : {":115200:8:N:1:N", ""}) {
        SCOPED_TRACE(suffix);
        printer.ClearRecords();
        const int id = Open(printer.PtyPath() + suffix);
        ASSERT_EQ(mng.OpenPort(id), 1);
        EXPECT_EQ(
            mng.Write(reinterpret_cast<const std::uint8_t*>(data.data()), static_cast<int>(data.size()), id),
            static_cast<int>(data.size()));
        EXPECT_TRUE(mng.Delivered(id));
        mng.ClosePort(id);
        mng.Remove(id);
        ASSERT_TRUE(WaitFor([&] { return printer.Received().size() >= data.size(); }, 60000))
            << printer.Received().size();
        EXPECT_TRUE(printer.Received() == data)
            << "the printer got " << printer.Received().size() << " bytes";
    }
}

TEST_F(SerialFlowTest, XoffInTheMiddleOfABlockStopsTheLineUntilXon) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    const std::string data = Pattern(256 * 1024);
    const int id = Open(pty.SlavePath() + ":115200:8:N:1:X");
    ASSERT_EQ(mng.OpenPort(id), 1);
    portstest::TraceCapture trace;
    auto reader = std::make_unique<MasterReader>(pty.Master(), 20000);
    auto written = WriteAsync(id, data);
    ASSERT_TRUE(WaitFor([&] { return reader->Count() >= 20000; }, 30000));
    ASSERT_TRUE(pty.Send("\x13"));
    ASSERT_TRUE(WaitFor([&] { return com->IsHeldByXoff(); }, 10000));
    reader->Resume();
    // What was on its way before the hold comes in; after that nothing does while the hold lasts.
    const std::size_t before = reader->Settle(500, 10000);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(reader->Count(), before) << "bytes were sent while the printer said stop";
    EXPECT_LT(before, data.size());
    EXPECT_EQ(written.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    EXPECT_TRUE(mng.IsConnected(id)) << "a hold is no lost link";
    ASSERT_TRUE(pty.Send("\x11"));
    EXPECT_EQ(written.get(), static_cast<int>(data.size()));
    EXPECT_TRUE(mng.Delivered(id));
    ASSERT_TRUE(WaitFor([&] { return reader->Count() >= data.size(); }, 30000));
    EXPECT_TRUE(reader->Bytes() == data);
    EXPECT_FALSE(trace.Contains("Fail(")) << trace.Text();
    reader.reset();
    mng.ClosePort(id);
}

// Modem lines as a test sets them; the lines the port drives, as it set them.
struct Lines {
    std::atomic<int> mask{TIOCM_CTS | TIOCM_DSR};
    std::mutex mutex;
    std::vector<std::pair<int, bool>> set;
    kvx::CPortCom::ModemReader Reader() {
        return [this](int, int& m, int&) {
            m = mask.load();
            return true;
        };
    }
    kvx::CPortCom::ModemWriter Writer() {
        return [this](int, int line, bool on) {
            std::lock_guard lock(mutex);
            set.emplace_back(line, on);
            return true;
        };
    }
    int State(int line) {
        std::lock_guard lock(mutex);
        int state = -1;
        for (const auto& [l, on] : set)
            if (l == line)
                state = on ? 1 : 0;
        return state;
    }
};

TEST_F(SerialFlowTest, DsrOffHoldsOutputAndAHoldLongerThanTheStallLimitEndsTheWrite) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    Lines lines;
    const std::string data = Pattern(64 * 1024);
    const int id = Open(pty.SlavePath() + ":115200:8:N:1:D");
    com->SetModemReader(lines.Reader());
    ASSERT_EQ(mng.OpenPort(id), 1);
    auto reader = std::make_unique<MasterReader>(pty.Master());
    lines.mask = TIOCM_CTS; // DSR off before the first byte
    auto written = WriteAsync(id, data);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_EQ(reader->Count(), 0u) << "bytes were sent while DSR was off";
    lines.mask = TIOCM_CTS | TIOCM_DSR;
    EXPECT_EQ(written.get(), static_cast<int>(data.size()));
    ASSERT_TRUE(WaitFor([&] { return reader->Count() >= data.size(); }, 30000));
    EXPECT_TRUE(reader->Bytes() == data);

    // A printer that keeps DSR off longer than the stall limit: the write ends short, in bounded time.
    com->SetStallLimit(500);
    lines.mask = TIOCM_CTS;
    const auto start = Clock::now();
    EXPECT_EQ(
        mng.Write(reinterpret_cast<const std::uint8_t*>(data.data()), static_cast<int>(data.size()), id), 0);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
    reader.reset();
    mng.ClosePort(id);
}

TEST_F(SerialFlowTest, APrinterThatVanishesMidTransferEndsTheWriteAtOnceAndIsNotReportedDelivered) {
    auto pty = std::make_unique<PtyPair>();
    ASSERT_TRUE(pty->Ok());
    const std::string data = Pattern(1024 * 1024);
    const int id = Open(pty->SlavePath() + ":115200:8:N:1:N");
    ASSERT_EQ(mng.OpenPort(id), 1);
    // Nobody reads: the terminal fills and the write waits for room.
    auto written = WriteAsync(id, data);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto gone = Clock::now();
    pty.reset(); // the printer's end closes
    // The stall limit (30 s) is not what ends it.
    ASSERT_EQ(written.wait_for(std::chrono::seconds(15)), std::future_status::ready);
    EXPECT_LT(Clock::now() - gone, std::chrono::seconds(15));
    EXPECT_LT(written.get(), static_cast<int>(data.size()));
    EXPECT_FALSE(mng.Delivered(id));
    mng.ClosePort(id);
}

TEST_F(SerialFlowTest, BytesTakenByTheDriverButNeverReadAreNotDeliveredWhenThePrinterGoes) {
    auto pty = std::make_unique<PtyPair>();
    ASSERT_TRUE(pty->Ok());
    const int id = Open(pty->SlavePath() + ":115200:8:N:1:N");
    ASSERT_EQ(mng.OpenPort(id), 1);
    const std::string data = Pattern(1000);
    ASSERT_EQ(
        mng.Write(reinterpret_cast<const std::uint8_t*>(data.data()), static_cast<int>(data.size()), id),
        1000);
    pty.reset(); // gone before reading a byte
    ASSERT_TRUE(WaitFor([&] { return !mng.IsConnected(id); }, 10000));
    EXPECT_FALSE(mng.Delivered(id));
    mng.ClosePort(id);
}

TEST_F(SerialFlowTest, ClosingGivesTheLineUpSoTheNextOpenIsNotRefusedAsBusy) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    const int id = Open(pty.SlavePath() + ":9600");
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(mng.OpenPort(id), 1) << round;
        int exclusive = 0;
        ASSERT_EQ(::ioctl(com->GetDescriptor(), TIOCGEXCL, &exclusive), 0);
        EXPECT_EQ(exclusive, 1) << "another program must not open the line while we hold it";
        mng.ClosePort(id);
        // The test's own look at the line (root passes an exclusive hold, others would be refused).
        const int look = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (look < 0 && errno == EBUSY)
            FAIL() << "the exclusive hold outlived the close";
        ASSERT_GE(look, 0);
        ASSERT_EQ(::ioctl(look, TIOCGEXCL, &exclusive), 0);
        ::close(look);
        EXPECT_EQ(exclusive, 0) << "the exclusive hold outlived the close";
    }
}

TEST_F(SerialFlowTest, DtrAndRtsAreRaisedOnlyWhereTheFlowControlWatchesTheirAnswer) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    struct Case {
        const char* suffix;
        int dtr; // 1 raised, 0 dropped
        int rts; // -1 left to the driver
    };
    const Case cases[] = {
        {"", 1, -1},              // all lines: RTS is the driver's with RTS/CTS
        {":9600:8:N:1:D", 1, 0},  // DTR/DSR
        {":9600:8:N:1:R", 0, -1}, // RTS/CTS
        {":9600:8:N:1:X", 0, 0},  // XON/XOFF
        {":9600:8:N:1:N", 0, 0},  // none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        Lines lines;
        const int id = Open(pty.SlavePath() + c.suffix);
        com->SetModemReader(lines.Reader());
        com->SetModemWriter(lines.Writer());
        ASSERT_EQ(mng.OpenPort(id), 1);
        EXPECT_EQ(lines.State(TIOCM_DTR), c.dtr);
        EXPECT_EQ(lines.State(TIOCM_RTS), c.rts);
        mng.ClosePort(id);
        mng.Remove(id);
    }
}

} // namespace
