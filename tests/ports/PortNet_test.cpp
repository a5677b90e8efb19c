/*
 * Exercises the network printer port against a local TCP peer: chunked writes, reads with and
 * without a reader thread, reconnection after the printer closes or resets the connection, going
 * off-line on failed echoes, idle null bytes, full send buffers and the pauses after each chunk.
 * Each test opens the port through the fixture's Open, which points it at the peer's loopback port
 * with the alive check off. ObservedNetPort records the length of every chunk the write loop
 * passes to WritePort, so chunking is checked without reading the socket. Many checks read the
 * trace through TraceCapture, which only sees text logged after it was constructed, so each
 * capture is created before the action it checks.
 */
#include "TraceCapture.h"
#include "foundation/XTraceLog.h"
#include "platform/Clock.h"
#include "ports/IcmpHelper.h"
#include "ports/PortNet.h"
#include "support/TcpPeer.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using testsupport::TcpPeer;

// The real network port with a window on the chunks its write loop hands down.
class ObservedNetPort : public kvx::CPortNet {
public:
    // The length is stored under the lock before the real write runs, so the list keeps every
    // chunk in the order it was issued, including one whose send then fails.
    int WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) override {
        {
            std::lock_guard lock(mutex);
            lengths.push_back(length);
        }
        return CPortNet::WritePort(buffer, length, afterSleepMs);
    }
    // Returns a copy taken under the lock, because the writing thread may still be appending.
    std::vector<int> Lengths() {
        std::lock_guard lock(mutex);
        return lengths;
    }

private:
    std::mutex mutex;
    std::vector<int> lengths;
};

// Polls done about every 10 ms. Returns true the first time it holds, and false when it is still
// false after timeoutMs has passed.
bool WaitUntil(int timeoutMs, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Test bytes that are never 0x00: each value is 1 plus a remainder mod 255, so it lies in 1..255,
// and the null-byte test can tell idle padding from written data. The i / 251 term adds one every
// 251 bytes, so the sequence does not simply repeat every 255. Example: i = 9 gives 1 + 279 % 255
// = 25.
std::vector<std::uint8_t> NonZeroPattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(1 + (i * 31 + i / 251) % 255);
    return bytes;
}

class PortNetTest : public ::testing::Test {
protected:
    // Used both as the id of the log that SetUp opens and as the port id that Open sets.
    static constexpr int kId = 9100;

    // The log opens before the peer starts and before any test opens the port, so trace lines from
    // the first connect land in it. A peer that cannot start ends the test here.
    void SetUp() override {
        kvx::XTraceLog::OpenLog(2, kId, kvx::XStringW(u"NetTest"), {});
        ASSERT_TRUE(peer.Start());
    }
    // Undoes SetUp in reverse order: the port closes while the peer and the log still exist.
    void TearDown() override {
        port.ClosePort();
        peer.Stop();
        kvx::XTraceLog::CloseLog(kId);
    }

    // Quiet by default: no alive check, no null bytes, so the peer sees exactly what the test writes.
    bool Open(bool nullByte = false, bool readThread = true) {
        port.SetPortId(kId);
        port.SetPortKind(kvx::kPortNetwork);
        port.SetUsePing(false);
        port.SetUseWriteNullByte(nullByte);
        port.SetUseReadThread(readThread);
        // The port name is "host:port" text built from the peer's listening port.
        const kvx::XStringW name = kvx::Widen("127.0.0.1:" + std::to_string(peer.Port()));
        // If either step fails, Open returns false without enabling the parser, which is only
        // switched on for an open port.
        if (!port.CreateDeviceOption(kvx::kPortNetwork, name) || !port.OpenPort())
            return false;
        port.SetParserDeviceUse(true);
        return true;
    }

    // The peer accepts connections and keeps the bytes it receives, which Received() returns.
    TcpPeer peer{TcpPeer::Mode::Record};
    ObservedNetPort port;
};

TEST_F(PortNetTest, WriteReachesThePeerWholeAndInOrderInChunksOf4096) {
    ASSERT_TRUE(Open());
    const auto data = NonZeroPattern(10000);
    EXPECT_EQ(port.Write(data.data(), 10000, 0), 10000);
    // Chunks of 4096 bytes: 4096 + 4096 + 1808 = 10000. The peer must see these bytes unchanged
    // over a single connection.
    EXPECT_EQ(port.Lengths(), (std::vector<int>{4096, 4096, 1808}));
    ASSERT_TRUE(peer.WaitForReceived(10000, 5000));
    EXPECT_EQ(peer.Received(), data);
    EXPECT_EQ(peer.Accepted(), 1);
}

TEST_F(PortNetTest, BytesFromThePrinterReachDeviceZeroInOrder) {
    ASSERT_TRUE(Open());
    std::vector<std::uint8_t> reply;
    // Three 100-byte pieces, each filled with its own value and sent separately, so the order
    // check fails if any pieces arrive swapped.
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::uint8_t> piece(100, static_cast<std::uint8_t>(0x30 + i));
        reply.insert(reply.end(), piece.begin(), piece.end());
        peer.Send(piece);
    }
    kvx::CKVXQueue queue;
    // Read gathers the separate sends until all 300 bytes are in or 3000 ms pass. The last
    // argument is device 0.
    EXPECT_EQ(port.Read(queue, 300, 3000, 0), 300);
    ASSERT_EQ(queue.Count(), 300u);
    EXPECT_TRUE(std::equal(reply.begin(), reply.end(), queue.Data()));
}

TEST_F(PortNetTest, WithoutAReaderThreadTheCallerReadsTheSocket) {
    ASSERT_TRUE(Open(false, false));
    peer.Send({0x10, 0x20, 0x30, 0x40, 0x50});
    // With no reader thread nothing drains the socket in the background, so the 5 bytes stay there
    // until Read takes them. Afterwards nothing is left to read.
    EXPECT_TRUE(WaitUntil(3000, [&] { return port.ReadPortAvailable() == 5; }));
    kvx::CKVXQueue queue;
    EXPECT_EQ(port.Read(queue, 5, 2000, 0), 5);
    ASSERT_EQ(queue.Count(), 5u);
    EXPECT_EQ(queue.Data()[4], 0x50);
    EXPECT_EQ(port.ReadPortAvailable(), 0);
}

TEST_F(PortNetTest, AFreshConnectionDroppedAtOnceGetsExactlyOneSecondAttempt) {
    struct Case {
        TcpPeer::Mode mode;
        int expectedAccepts;
        int secondCalls;
        int opens; // 1 or 0; -1 where it depends on whether the reset came before the connect was seen
    };
    const Case cases[] = {
        {TcpPeer::Mode::Record, 1, 0, 1},
        {TcpPeer::Mode::CloseAtOnce, 2, 1, 1},
        // A reset instead of a close is the same printer behaviour and gets the same second attempt.
        {TcpPeer::Mode::ResetAtOnce, 2, 1, -1},
    };
    // Each case starts its own peer, sets its mode before Open, and stops the peer at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ASSERT_TRUE(peer.Start());
        peer.SetMode(c.mode);
        portstest::TraceCapture trace;
        const auto start = std::chrono::steady_clock::now();
        const bool opened = Open();
        // In the reset case the result of Open is not checked, because it depends on timing.
        if (c.opens >= 0) {
            EXPECT_EQ(opened, c.opens == 1);
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Checked at once: the reader's own reconnect only starts after a 2.5 s pause.
        EXPECT_EQ(peer.Accepted(), c.expectedAccepts);
        port.ClosePort();
        // Checked again after ClosePort, to show that closing did not trigger another connect.
        EXPECT_EQ(peer.Accepted(), c.expectedAccepts);
        // The "second call" trace appears once exactly when the peer drops the first connection,
        // and never for a peer that keeps it.
        EXPECT_EQ(trace.Count("second call"), c.secondCalls);
        // A second attempt must come no sooner than 1000 ms after Open began.
        if (c.secondCalls > 0) {
            EXPECT_GE(elapsed, std::chrono::milliseconds(1000));
        }
        peer.Stop();
    }
}

TEST_F(PortNetTest, AResetMakesThePortOffLineAndItComesBackOnLine) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(port.IsConnected());
    portstest::TraceCapture trace;
    // The peer aborts its side of the connection. The port must notice, go off-line and log the
    // reset error by name.
    peer.ResetConnections();
    ASSERT_TRUE(WaitUntil(3000, [&] { return port.GetPowerStatus() == kvx::kPowerOffline; }));
    EXPECT_FALSE(port.IsConnected());
    EXPECT_TRUE(trace.Contains("WSAECONNRESET")) << trace.Text();
    // The peer still listens: after the pause the reader connects again and the port is on-line.
    ASSERT_TRUE(WaitUntil(10000, [&] { return port.IsConnected(); }));
    // Two accepts in total: the first connection and the single reconnect.
    EXPECT_EQ(peer.Accepted(), 2);
    EXPECT_TRUE(trace.Contains("Socket reopen success. power status on-line"));
    const auto data = NonZeroPattern(5000);
    // A write after the reconnect must reach the peer whole.
    EXPECT_EQ(port.Write(data.data(), 5000, 0), 5000);
    ASSERT_TRUE(peer.WaitForReceived(5000, 5000));
    EXPECT_EQ(peer.Received(), data);
}

TEST_F(PortNetTest, APrinterClosingTheConnectionIsReconnectedWithoutGoingOffLine) {
    ASSERT_TRUE(Open());
    portstest::TraceCapture trace;
    peer.CloseConnections();
    bool everOffLine = false;
    // everOffLine latches as soon as any poll sees the port disconnected. The wait ends once the
    // peer has seen a second connection, exactly one connection is open, and the port no longer
    // needs a reconnect.
    ASSERT_TRUE(WaitUntil(10000, [&] {
        everOffLine = everOffLine || !port.IsConnected();
        return peer.Accepted() == 2 && peer.OpenConnections() == 1 && !port.NeedsReconnect();
    }));
    EXPECT_FALSE(everOffLine);
    EXPECT_TRUE(trace.Contains("receive FIN packet")) << trace.Text();
    EXPECT_TRUE(trace.Contains("Socket is close and sleep"));
    const auto data = NonZeroPattern(100);
    EXPECT_EQ(port.Write(data.data(), 100, 0), 100);
    ASSERT_TRUE(peer.WaitForReceived(100, 3000));
}

// A printer that drops every connection at once: the bytes of a write must not vanish into a socket
// it has already closed while the write reports them sent.
TEST_F(PortNetTest, AWriteAfterThePrinterClosedTheConnectionFails) {
    // The mode is set before Open, so the peer closes every connection the port makes right after
    // accepting it.
    peer.SetMode(TcpPeer::Mode::CloseAtOnce);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitUntil(3000, [&] { return peer.OpenConnections() == 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the close reaches this side
    const auto data = NonZeroPattern(100);
    // A result below 100 means the write did not claim the bytes as sent, and the peer must have
    // received none of them.
    EXPECT_LT(port.Write(data.data(), 100, 0), 100);
    EXPECT_TRUE(peer.Received().empty());
}

// A write returns once the socket took the bytes; whether the printer got them is asked at the end.
// A printer that reset the connection after the write returned did not.
TEST_F(PortNetTest, DeliveredTellsWhetherThePrinterTookEveryByteWritten) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset after the write" : "taken");
        // Each round starts with the port closed, no peer connections and an empty receive record,
        // so the second round sees only its own connection and bytes.
        port.ClosePort();
        peer.ResetConnections();
        peer.ClearReceived();
        // No reader thread: it would connect again after the reset and hide it.
        ASSERT_TRUE(Open(false, false));
        const auto data = NonZeroPattern(5000);
        // The write returns once the socket has taken all 5000 bytes. The peer's receipt is
        // awaited separately on the next line.
        ASSERT_EQ(port.Write(data.data(), 5000, 0), 5000);
        ASSERT_TRUE(peer.WaitForReceived(5000, 5000));
        if (reset) {
            peer.ResetConnections();
            // Delivered is asked only after the peer has no open connection, so the reset has
            // happened by then.
            ASSERT_TRUE(WaitUntil(3000, [&] { return peer.OpenConnections() == 0; }));
        }
        EXPECT_EQ(port.Delivered(), !reset);
    }
}

TEST_F(PortNetTest, APrinterThatGoesAwayIsOffLineUntilItListensAgain) {
    ASSERT_TRUE(Open());
    // The listening port number is kept so the peer can restart on it, and the port's name then
    // still points at it.
    const int number = peer.Port();
    peer.Stop();
    ASSERT_TRUE(WaitUntil(10000, [&] { return port.GetPowerStatus() == kvx::kPowerOffline; }));
    const std::uint8_t byte = 0x41;
    EXPECT_EQ(port.Write(&byte, 1, 0), 0); // nothing to write to meanwhile
    // Restarting on the same number lets the port's own reconnect find the peer again.
    ASSERT_TRUE(peer.Start(number));
    ASSERT_TRUE(WaitUntil(10000, [&] { return port.IsConnected(); }));
    EXPECT_EQ(port.Write(&byte, 1, 0), 1);
    ASSERT_TRUE(peer.WaitForReceived(1, 3000));
}

TEST_F(PortNetTest, FailedEchoesMakeThePortOffLineUntilAnEchoComesOrTheCheckIsSwitchedOff) {
    if (!kvx::CIcmpHelper::IsAvailable())
        GTEST_SKIP() << "no ICMP socket for this user";
    struct Case {
        const char* recovery;
        std::function<void(kvx::CPortNet&)> recover;
    };
    // Two ways back on-line: restore the alive check with the same first and last arguments, or
    // switch the check off.
    const Case cases[] = {
        {"a good echo", [](kvx::CPortNet& net) { net.SetAliveCheck(2000, 800, 3); }},
        {"alive check off", [](kvx::CPortNet& net) { net.SetUsePing(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recovery);
        ASSERT_TRUE(Open());
        portstest::TraceCapture trace;
        port.SetAliveCheck(2000, -1, 3); // every echo is now too slow
        port.SetUsePing(true);
        ASSERT_TRUE(WaitUntil(5000, [&] { return port.GetPowerStatus() == kvx::kPowerOffline; }));
        EXPECT_FALSE(port.IsConnected());
        // Off-line only once the third echo in a row has failed.
        const std::string text = trace.Text();
        EXPECT_NE(text.find("3 ping check fail"), std::string::npos) << text;
        // The failure count must be logged before the off-line line.
        EXPECT_LT(text.find("3 ping check fail"), text.find("power status off-line"));
        const std::uint8_t byte = 0x41;
        // While the port is off-line a write sends nothing and returns 0.
        EXPECT_EQ(port.Write(&byte, 1, 0), 0);
        c.recover(port);
        ASSERT_TRUE(WaitUntil(10000, [&] { return port.IsConnected(); }));
        EXPECT_TRUE(trace.Contains("Socket reopen success. power status on-line"));
        EXPECT_EQ(port.Write(&byte, 1, 0), 1);
        // Closed so the next case opens a fresh connection.
        port.ClosePort();
    }
}

TEST_F(PortNetTest, AnIdleLineCarriesNullBytesButAWriteIsNeverCutByOne) {
    ASSERT_TRUE(Open(true));
    ASSERT_TRUE(peer.WaitForReceived(1, 3000)); // idle: a 0x00 goes out
    const auto idle = peer.Received();
    // Everything received while idle must be 0x00.
    EXPECT_TRUE(std::all_of(idle.begin(), idle.end(), [](std::uint8_t b) { return b == 0; }));

    // 100 000 bytes take a second of mandated pauses, twice the null-byte interval.
    const auto data = NonZeroPattern(100000);
    ASSERT_EQ(port.Write(data.data(), static_cast<int>(data.size()), 0), static_cast<int>(data.size()));
    ASSERT_TRUE(WaitUntil(5000, [&] { return peer.ReceivedCount() >= idle.size() + data.size(); }));
    auto received = peer.Received();
    // The pattern never contains 0x00, so the first nonzero byte marks where the written data
    // starts.
    const auto first = std::find_if(received.begin(), received.end(), [](std::uint8_t b) { return b != 0; });
    // The data must follow in one unbroken run, so no null byte was inserted inside the write.
    // Only 0x00 may follow it.
    ASSERT_GE(static_cast<std::size_t>(received.end() - first), data.size());
    EXPECT_TRUE(std::equal(data.begin(), data.end(), first));
    EXPECT_TRUE(std::all_of(first + static_cast<std::ptrdiff_t>(data.size()), received.end(),
                            [](std::uint8_t b) { return b == 0; }));
}

TEST_F(PortNetTest, AFullSendBufferDelaysTheWriteButSendsEveryByteExactlyOnce) {
    struct Case {
        int chunkSize;
        const char* partialTrace; // a chunk larger than the socket takes at once is sent in parts
        int silentMs;             // how long the printer stays silent once the buffer is full
    };
    // 400 ms is longer than the 100 ms wait for room: the write must wait again, not give up.
    const Case cases[] = {
        {4096, nullptr, 0}, {1 << 20, "continue after ", 0}, {1 << 20, "continue after ", 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chunkSize);
        // For each case the peer restarts with a 4096-byte receive buffer and does not read, so
        // the port's send buffer fills quickly.
        peer.Stop();
        peer.SetReceiveBuffer(4096);
        peer.SetMode(TcpPeer::Mode::Silent);
        ASSERT_TRUE(peer.Start());
        ASSERT_TRUE(Open());
        port.SetWriteChunkSize(c.chunkSize);
        portstest::TraceCapture trace;
        // 8u << 20 is 8 MiB. Each chunk size is 1 << 20 (1 MiB) or 4096, so the write spans many
        // chunks.
        const auto data = NonZeroPattern(8u << 20);
        // -2 shows that the writer thread has not yet stored a result.
        int written = -2;
        // The write runs on its own thread because it blocks until the peer starts reading again.
        // The last argument is the pause after each chunk, in milliseconds.
        std::thread writer([&] { written = port.Write(data.data(), static_cast<int>(data.size()), 1); });
        const bool filled = WaitUntil(20000, [&] { return trace.Contains("write buffer is full"); });
        std::this_thread::sleep_for(std::chrono::milliseconds(c.silentMs));
        // Switching the peer to recording lets it drain the buffer, so the blocked write can
        // finish.
        peer.SetMode(TcpPeer::Mode::Record);
        // The thread is joined before any ASSERT, so a failing assertion never leaves a joinable
        // thread behind (its destructor would terminate the program).
        writer.join();
        ASSERT_TRUE(filled) << "the send buffer never filled";
        EXPECT_EQ(written, static_cast<int>(data.size()));
        ASSERT_TRUE(peer.WaitForReceived(data.size(), 20000));
        const auto received = peer.Received();
        ASSERT_EQ(received.size(), data.size());
        // Exact equality proves that no byte was lost or sent twice.
        EXPECT_TRUE(received == data);
        if (c.partialTrace != nullptr) {
            EXPECT_TRUE(trace.Contains(c.partialTrace));
        }
        port.ClosePort();
    }
}

TEST_F(PortNetTest, WritePortPausesTenMsPerWholeThousandBytesUnlessToldOtherwise) {
    ASSERT_TRUE(Open(false, false));
    struct Case {
        int length;
        int afterSleep;
        int defaultPause;
        std::vector<int> pauses;
    };
    // Expected pauses: with no override, 10 ms per whole thousand bytes, so 4000 and 4096 give 40,
    // 1000 gives 10, and 999 gives none. A nonzero afterSleep wins over the default pause: 10
    // bytes with 5 and 25 give 5.
    const Case cases[] = {
        {4000, 0, 0, {40}}, {999, 0, 0, {}},     {1000, 0, 0, {10}}, {4096, 0, 0, {40}},
        {4000, 7, 0, {7}},  {4000, 0, 25, {25}}, {10, 5, 25, {5}},
    };
    // While useClock lives, the port's pauses go to the fake clock. It records each requested
    // length, and the test reads them back per case after ClearPauses.
    platform::FakeClock clock;
    platform::ScopedClock useClock(clock);
    std::size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        port.SetDefaultWritePause(c.defaultPause);
        clock.ClearPauses();
        const auto data = NonZeroPattern(static_cast<std::size_t>(c.length));
        EXPECT_EQ(port.WritePort(data.data(), c.length, c.afterSleep), c.length);
        EXPECT_EQ(clock.Pauses(), c.pauses);
        total += data.size();
    }
    // The bytes of every case, totalling their lengths, must still reach the peer.
    EXPECT_TRUE(peer.WaitForReceived(total, 5000));
}

TEST_F(PortNetTest, OpenFailsCleanlyWhereNothingListensOrTheNameIsBad) {
    // The number is kept, then the peer stops, so the name points at a port where nothing listens.
    const int number = peer.Port();
    peer.Stop();
    portstest::TraceCapture trace;
    port.SetPortId(kId);
    port.SetUsePing(false);
    ASSERT_TRUE(
        port.CreateDeviceOption(kvx::kPortNetwork, kvx::Widen("127.0.0.1:" + std::to_string(number))));
    EXPECT_FALSE(port.OpenPort());
    EXPECT_FALSE(port.IsConnected());
    EXPECT_TRUE(trace.Contains("-fail to connected. retry(1)")) << trace.Text();
    port.ClosePort();

    // "printer1" has no host:port form. CreateDeviceOption rejects it and leaves the physical name
    // empty.
    EXPECT_FALSE(port.CreateDeviceOption(kvx::kPortNetwork, kvx::Widen("printer1")));
    EXPECT_TRUE(port.GetPhysicalPortName().IsEmpty());
    EXPECT_FALSE(port.OpenPort());
    EXPECT_TRUE(trace.Contains("Invalid port name : printer1"));

    const std::uint8_t byte = 0;
    // With no open socket, WritePort returns -1 and nothing is available to read.
    EXPECT_EQ(port.WritePort(&byte, 1, 0), -1);
    EXPECT_EQ(port.ReadPortAvailable(), 0);
}

} // namespace
