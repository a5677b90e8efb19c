// The parallel port: the status byte from the driver's lines, names, and the null-byte and write
// limits. No machine here has a parallel printer, so the device is one end of a socket pair and the
// status comes through the port's seam.
#include "TraceCapture.h"
#include "platform/ParallelDevice.h"
#include "ports/PortListMng.h"
#include "ports/PortLpt.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using kvx::Widen;

// Each row pairs a set of lp driver line flags with the status byte expected back; the row's text
// is printed on a mismatch, so a failing row names itself.
TEST(ParallelStatus, DriverLinesBecomeTheStatusByte) {
    struct Case {
        int lines;
        std::uint8_t byte;
        const char* what;
    };
    const Case cases[] = {
        {LP_PBUSY | LP_PSELECD | LP_PERRORP | LP_PACK, 0x80, "ready: selected, not busy, no error"},
        {LP_PSELECD | LP_PERRORP, 0xC0, "selected and busy"},
        {LP_PBUSY | LP_PSELECD | LP_POUTPA | LP_PERRORP, 0x84, "paper out"},
        {LP_PBUSY | LP_PSELECD, 0x88, "error line: off-line"},
        {LP_PBUSY | LP_PERRORP, 0x00, "not selected"},
        {LP_PACK | LP_POUTPA | LP_PSELECD | LP_PERRORP, 0xD0, "every line floating: no power"},
        {0, 0x48, "nothing driven low-active: busy and error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ParallelStatusByte(c.lines), c.byte) << c.what;
}

class ParallelPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Non-blocking so the fill loop in the write-limit test ends once the socket is full, and
        // Drain never hangs on a read; fds[0] is the printer end, fds[1] the test's reading end.
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds), 0);
        mng.SetLogLevel(2);
    }
    void TearDown() override {
        for (int fd : fds) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    // A port whose device is our socket and whose status is `status`.
    int Create(const char* name = "LPT1:") {
        const int id = mng.Create(kvx::kPortParallel, Widen(name));
        port = dynamic_cast<kvx::CPortLpt*>(mng.Find(id));
        // The opener only records the path it is asked for and returns a duplicate of fds[0], so
        // the port can close its copy while the fixture keeps its own for direct writes and
        // TearDown.
        port->SetDeviceOpener([this](const std::string& path) {
            opened = path;
            return ::dup(fds[0]);
        });
        // Reading the atomic lets a test change the status while the port is open; returning true
        // makes every read succeed.
        port->SetStatusReader([this](int, std::uint8_t& s) {
            s = status.load();
            return true;
        });
        return id;
    }
    // What arrives until nothing has come for quietMs, or totalMs have passed.
    std::string Drain(int quietMs, int totalMs = 60000) {
        std::string out;
        pollfd p{fds[1], POLLIN, 0};
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(totalMs);
        // Ends on the first poll that sees nothing within quietMs, or when totalMs has passed; the
        // deadline is checked between reads, so a stream that never pauses still ends.
        while (std::chrono::steady_clock::now() < end && ::poll(&p, 1, quietMs) > 0) {
            char buffer[65536];
            const ssize_t n = ::read(fds[1], buffer, sizeof buffer);
            if (n <= 0)
                break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

    int fds[2] = {-1, -1};
    // 0xDF is among the values the off-line test shows opening the port, so a port from Create
    // opens unless a test changes this.
    std::atomic<std::uint8_t> status{0xDF};
    std::string opened;
    kvx::CPortListMng mng;
    kvx::CPortLpt* port = nullptr;
};

TEST_F(ParallelPortTest, NamesMapToLpDevices) {
    // Resolve takes the number after LPT, in any case, less one: LPT1 gives lp0, lpt3 gives lp2,
    // under the device root.
    kvx::CDeviceNameMap map("/devroot", "/sysroot");
    EXPECT_EQ(map.Resolve(Widen("LPT1")), "/devroot/lp0");
    EXPECT_EQ(map.Resolve(Widen("lpt3")), "/devroot/lp2");
    for (const char* name : {"LPT1:", "LPT1"}) {
        const int id = Create(name);
        port->SetDeviceNameMap(std::make_shared<kvx::CDeviceNameMap>("/devroot", "/sysroot"));
        EXPECT_EQ(mng.OpenPort(id), 1) << name;
        EXPECT_EQ(opened, "/devroot/lp0");
        mng.ClosePort(id);
        mng.Remove(id);
    }
    // A serial name is refused for a parallel port, and Create answers 0.
    EXPECT_EQ(mng.Create(kvx::kPortParallel, Widen("COM1")), 0);
}

TEST_F(ParallelPortTest, OnlyD0IsOffLine) {
    const int id = Create();
    // With 0xD0 the open fails, and the trace holds both the off-line result and the status in
    // hex.
    status = 0xD0;
    portstest::TraceCapture trace;
    EXPECT_EQ(mng.OpenPort(id), 0);
    EXPECT_TRUE(trace.Contains("CheckDeviceIoControl result OFFLINE")) << trace.Text();
    EXPECT_TRUE(trace.Contains("LPT Status : d0"));
    // All zero and 0xD1 still open the port, so only the exact byte 0xD0 counts as off-line.
    for (std::uint8_t online : {0xDF, 0x00, 0x50, 0x90, 0xD1}) {
        status = online;
        EXPECT_EQ(mng.OpenPort(id), 1) << int(online);
        EXPECT_TRUE(mng.IsConnected(id));
        mng.ClosePort(id);
    }
    // Off-line while open: reported once, and back.
    status = 0xDF;
    ASSERT_EQ(mng.OpenPort(id), 1);
    portstest::TraceCapture edges;
    status = 0xD0;
    // Nothing here calls the port between the status change and IsConnected, so the port's own
    // periodic check must notice it within 900 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_FALSE(mng.IsConnected(id));
    status = 0xDF;
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_TRUE(mng.IsConnected(id));
    // The drop and the recovery each log their code exactly once, so a check that keeps seeing
    // off-line must not repeat the message.
    EXPECT_EQ(edges.Count("LPT Power Status Changed : 2003"), 1) << edges.Text();
    EXPECT_EQ(edges.Count("LPT Power Status Changed : 2001"), 1);
    mng.ClosePort(id);
}

TEST_F(ParallelPortTest, RepliesAreReadTwentyBytesAtATime) {
    const int id = Create();
    mng.SetUseReadThread(id, false);
    mng.SetUseWriteNullByte(id, false);
    ASSERT_EQ(mng.OpenPort(id), 1);
    const std::string reply(50, 'r');
    ASSERT_EQ(::write(fds[1], reply.data(), reply.size()), 50);
    std::uint8_t buffer[4096];
    // 50 bytes are waiting and each call returns at most 20, whatever the buffer size: 20, 20,
    // then the last 10.
    EXPECT_EQ(port->ReadPort(buffer, 4096), 20);
    EXPECT_EQ(port->ReadPort(buffer, 4096), 20);
    EXPECT_EQ(port->ReadPort(buffer, 4096), 10);
    mng.ClosePort(id);
}

TEST_F(ParallelPortTest, TheIdleNullByteGoesAtMostOnceASecondAndNeverDuringAWrite) {
    const int id = Create();
    mng.SetUseWriteNullByte(id, true);
    ASSERT_EQ(mng.OpenPort(id), 1);
    const auto start = std::chrono::steady_clock::now();
    std::string idle = Drain(2600, 2600);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(idle.size(), 1u);
    // No more idle bytes than whole seconds elapsed plus one: after 2.6 s, at most 3 zero bytes.
    EXPECT_LE(idle.size(), static_cast<std::size_t>(seconds) + 1);
    EXPECT_EQ(idle.find_first_not_of('\0'), std::string::npos);

    // A long write against a slow reader: no 0x00 byte may land inside the data.
    const std::string data(600 * 1024, 'd');
    std::thread writer([&] {
        mng.Write(reinterpret_cast<const std::uint8_t*>(data.data()), static_cast<int>(data.size()), id);
    });
    std::string got;
    // Short pauses between 200 ms quiet windows act as a slow reader; an empty window after data
    // has started ends the loop.
    while (got.size() < data.size()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string piece = Drain(200);
        if (piece.empty() && got.find('d') != std::string::npos)
            break;
        got += piece;
    }
    writer.join();
    const std::size_t first = got.find('d');
    const std::size_t last = got.rfind('d');
    ASSERT_NE(first, std::string::npos);
    // Idle zero bytes may fall before or after the data, so only the span from the first to the
    // last 'd' is checked: its length must equal the data's, and it must hold no zero byte.
    EXPECT_EQ(last - first + 1, data.size());
    EXPECT_EQ(got.substr(first, last - first + 1).find('\0'), std::string::npos);
    mng.ClosePort(id);

    // Switched off: none at all.
    mng.SetUseWriteNullByte(id, false);
    ASSERT_EQ(mng.OpenPort(id), 1);
    EXPECT_EQ(Drain(1500, 1500), "");
    mng.ClosePort(id);
}

TEST_F(ParallelPortTest, AWriteStopsAtItsTimeLimit) {
    const int id = Create();
    // The defaults fit a limit of length times 1 plus 3000 ms: 1 byte gives 3001, 4096 bytes give
    // 7096.
    EXPECT_EQ(port->GetTimeouts(), (kvx::CommTimeouts{1, 0, 0, 1, 3000}));
    EXPECT_EQ(port->WriteLimitMs(1), 3001);
    EXPECT_EQ(port->WriteLimitMs(4096), 7096);
    mng.SetUseWriteNullByte(id, false);
    ASSERT_EQ(mng.OpenPort(id), 1);
    // Fill the socket so the printer takes nothing more.
    const std::string block(4096, 'f');
    // fds[0] and the port's duplicate share one socket, so writing here until the non-blocking
    // write fails leaves the port's writes nowhere to go.
    while (::write(fds[0], block.data(), block.size()) > 0) {
    }
    // A 100-byte write now gets 1 times 100 plus 200, a 300 ms limit; the checks expect 0 bytes
    // written after at least 250 ms and well under 5 s.
    port->SetTimeouts(kvx::CommTimeouts{1, 0, 0, 1, 200});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port->WritePort(reinterpret_cast<const std::uint8_t*>(block.data()), 100, 0), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(250));
    EXPECT_LT(took, std::chrono::seconds(5));
    mng.ClosePort(id);
}

} // namespace

namespace {

TEST_F(ParallelPortTest, AStatusThatCannotBeReadIsNeverTakenForOnLine) {
    const int id = Create();
    std::atomic<bool> readable{false};
    // The reader fills in an on-line byte yet reports failure with EIO, so the port must go by the
    // result and not by the byte.
    port->SetStatusReader([&](int, std::uint8_t& s) {
        s = 0xDF; // what an on-line printer would say, were the read to succeed
        if (!readable.load()) {
            errno = EIO;
            return false;
        }
        return true;
    });
    EXPECT_EQ(mng.OpenPort(id), 0) << "a failed status read opened the port";
    EXPECT_FALSE(mng.IsConnected(id));
    readable = true;
    ASSERT_EQ(mng.OpenPort(id), 1);
    // A read that starts failing while open must drop the connection within the same 900 ms
    // allowed for an off-line byte.
    readable = false; // the driver stops answering while open
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_FALSE(mng.IsConnected(id));
    mng.ClosePort(id);
}

TEST_F(ParallelPortTest, ABusyPrinterIsAskedAgainAfterAPauseNotInATightLoop) {
    const int id = Create();
    mng.SetUseWriteNullByte(id, false);
    ASSERT_EQ(mng.OpenPort(id), 1);
    std::atomic<int> attempts{0};
    const auto busyUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    // As the lp driver does for a busy printer: writable by poll, yet the write answers EAGAIN.
    port->SetDeviceWriter([&](int fd, const std::uint8_t* bytes, std::size_t length) -> long {
        ++attempts;
        if (std::chrono::steady_clock::now() < busyUntil) {
            errno = EAGAIN;
            return -1;
        }
        return static_cast<long>(::write(fd, bytes, length));
    });
    const std::string data(100, 'p');
    EXPECT_EQ(port->WritePort(reinterpret_cast<const std::uint8_t*>(data.data()), 100, 0), 100);
    // Fewer than 600 attempts in 600 ms means the port waited more than 1 ms between tries on
    // average; the full 100 bytes must still be returned and arrive unchanged.
    EXPECT_LT(attempts.load(), 600) << "the port spun on a busy printer";
    EXPECT_EQ(Drain(200, 5000), data);
    mng.ClosePort(id);
}

} // namespace
