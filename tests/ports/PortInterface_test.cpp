#include "TraceCapture.h"
#include "foundation/XTraceLog.h"
#include "platform/Clock.h"
#include "ports/PortInterface.h"

#include <deque>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using kvx::CKVXQueue;

// A port whose device is a script: WritePort answers from a list (default: takes everything) and
// ReadPort hands out prepared bytes. It runs without a reader thread, so reads happen on the test's thread.
class ScriptedPort : public kvx::CPortInterface {
public:
    ScriptedPort() {
        SetPortId(kId);
        SetUseReadThread(false);
    }
    ~ScriptedPort() override { StopReadThread(); }

    static constexpr int kId = 9001;

    // As the port manager opens a port: the port opens (and checks its connection mode) first, and
    // device 0 is switched on only afterwards.
    void OpenScripted(bool deviceUse = true) {
        ASSERT_TRUE(CPortInterface::OpenPort());
        m_bOpen.store(true);
        // Switched on only after the open, so anything the open read while device 0 was off was
        // dropped by the parser. ConnectionModeDetectionOnlyInModeTwo relies on this.
        SetParserDeviceUse(deviceUse);
    }

    int WritePort(const std::uint8_t* buffer, int length, int) override {
        lengths.push_back(length);
        int r = length;
        if (!writeResults.empty()) {
            r = writeResults.front();
            writeResults.pop_front();
        }
        if (r > 0)
            written.insert(written.end(), buffer, buffer + std::min(r, length));
        return r;
    }

    int ReadPort(std::uint8_t* buffer, int length) override {
        if (readChunks.empty())
            return 0;
        std::vector<std::uint8_t>& chunk = readChunks.front();
        const int n = std::min<int>(length, static_cast<int>(chunk.size()));
        std::copy(chunk.begin(), chunk.begin() + n, buffer);
        chunk.erase(chunk.begin(), chunk.begin() + n);
        if (chunk.empty())
            readChunks.pop_front();
        return n;
    }

    std::deque<int> writeResults;
    std::vector<int> lengths;
    std::vector<std::uint8_t> written;
    std::deque<std::vector<std::uint8_t>> readChunks;
};

class PortInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override { kvx::XTraceLog::OpenLog(2, ScriptedPort::kId, kvx::XStringW(u"Scripted"), {}); }
    void TearDown() override { kvx::XTraceLog::CloseLog(ScriptedPort::kId); }

    static std::vector<std::uint8_t> Pattern(int size) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i)
            bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 + 1);
        return bytes;
    }

    platform::FakeClock clock;
    platform::ScopedClock useClock{clock};
    ScriptedPort port;
};

TEST_F(PortInterfaceTest, WriteCutsIntoChunksOfTheChunkSize) {
    port.OpenScripted();
    const auto data = Pattern(10000);
    EXPECT_EQ(port.Write(data.data(), 10000, 0), 10000);
    EXPECT_EQ(port.lengths, (std::vector<int>{4096, 4096, 1808}));
    EXPECT_EQ(port.written, data);
    EXPECT_FALSE(port.IsWriting());
}

TEST_F(PortInterfaceTest, WriteRetriesOnAFullBufferAndStopsAtTheFirstFailure) {
    struct Case {
        const char* what;
        std::deque<int> results;
        int length;
        int expectedReturn;
        std::vector<int> expectedPauses;
        std::vector<int> expectedLengths;
        const char* expectedTrace;
    };
    const Case cases[] = {
        {"full three times",
         {0, 0, 0},
         100,
         100,
         {50, 50, 50},
         {100, 100, 100, 100},
         "Write buffer full continue (0/100)"},
        {"full in the second chunk",
         {4096, 0},
         5000,
         5000,
         {50},
         {4096, 904, 904},
         "Write buffer full continue (4096/5000)"},
        {"hard failure", {-1}, 100, 0, {}, {100}, "Return -1, Fail(0/100)"},
        {"hard failure in the second chunk",
         {4096, -1},
         10000,
         4096,
         {},
         {4096, 4096},
         "Return -1, Fail(4096/10000)"},
        // The short chunk's bytes did go out: they count, and nothing is offered again.
        {"short chunk", {4096, 100}, 10000, 4196, {}, {4096, 4096}, "Fail(4196/10000)"},
        {"unknown failure", {-7}, 100, 0, {}, {100}, "Fail(0/100)"},
    };
    port.OpenScripted();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        port.writeResults = c.results;
        port.lengths.clear();
        clock.ClearPauses();
        portstest::TraceCapture trace;
        const auto data = Pattern(c.length);
        EXPECT_EQ(port.Write(data.data(), c.length, 0), c.expectedReturn);
        EXPECT_EQ(clock.Pauses(), c.expectedPauses);
        EXPECT_EQ(port.lengths, c.expectedLengths);
        EXPECT_TRUE(trace.Contains(c.expectedTrace)) << trace.Text();
        EXPECT_FALSE(port.IsWriting());
    }
}

TEST_F(PortInterfaceTest, WriteRefusesBadArgumentsAndAClosedPort) {
    const auto data = Pattern(10);
    portstest::TraceCapture trace;
    EXPECT_EQ(port.Write(data.data(), 10, 0), 0); // never opened
    port.OpenScripted();
    EXPECT_EQ(port.Write(nullptr, 10, 0), 0);
    EXPECT_EQ(port.Write(data.data(), 0, 0), 0);
    EXPECT_EQ(port.Write(data.data(), -3, 0), 0);
    EXPECT_TRUE(port.lengths.empty());
    EXPECT_EQ(trace.Count("-fail to invalid parameters"), 4);
}

TEST_F(PortInterfaceTest, ReadQueueReturnsWhatCameWithinTheTimeOut) {
    port.OpenScripted();
    const std::uint8_t four[] = {1, 2, 3, 4};
    port.InputToParser(four, 4);
    portstest::TraceCapture trace;
    CKVXQueue out;
    const std::uint64_t start = platform::TickMs();
    EXPECT_EQ(port.ReadQueue(out, 10, 1000, 0), 4);
    EXPECT_EQ(out.Count(), 4u);
    EXPECT_TRUE(trace.Contains("-fail (4/10)")) << trace.Text();
    const auto pauses = clock.Pauses();
    ASSERT_FALSE(pauses.empty());
    EXPECT_EQ(pauses.front(), 30);
    for (std::size_t i = 1; i < pauses.size(); ++i)
        EXPECT_EQ(pauses[i], 100);
    EXPECT_GE(platform::TickMs() - start, 1000u);
    EXPECT_LE(platform::TickMs() - start, 1200u);
}

TEST_F(PortInterfaceTest, ReadQueuePollsATenthOfItsTimeOutAtMost100Ms) {
    struct Case {
        int timeoutMs;
        int step;
    };
    const Case cases[] = {{300, 30}, {1000, 100}, {5000, 100}, {50, 5}};
    port.OpenScripted();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeoutMs);
        clock.ClearPauses();
        CKVXQueue out;
        EXPECT_EQ(port.ReadQueue(out, 1, c.timeoutMs, 0), 0);
        const auto pauses = clock.Pauses();
        ASSERT_GE(pauses.size(), 2u);
        EXPECT_EQ(pauses[1], c.step);
        EXPECT_GE(std::accumulate(pauses.begin(), pauses.end(), 0), c.timeoutMs);
    }
}

TEST_F(PortInterfaceTest, ReadQueueTakesOnlyWhatIsAskedAndOnlyFromItsDevice) {
    port.OpenScripted();
    const auto data = Pattern(300);
    // 300 bytes in three reads arrive whole and in order in device 0's queue.
    port.InputToParser(data.data(), 100);
    port.InputToParser(data.data() + 100, 100);
    port.InputToParser(data.data() + 200, 100);
    EXPECT_EQ(port.QueuedCount(0), 300);
    CKVXQueue out;
    EXPECT_EQ(port.ReadQueue(out, 0, 1000, 1), 0);
    EXPECT_EQ(port.ReadQueue(out, 10, 50, 1), 0);
    EXPECT_EQ(port.ReadQueue(out, 10, 50, 999), 0);
    EXPECT_TRUE(clock.Pauses().size() > 0);
    clock.ClearPauses();
    EXPECT_EQ(port.ReadQueue(out, 120, 1000, 0), 120);
    EXPECT_TRUE(clock.Pauses().empty()); // enough was there: no wait at all
    EXPECT_EQ(port.QueuedCount(0), 180);
    EXPECT_EQ(port.ReadQueue(out, 180, 1000, 0), 180);
    ASSERT_EQ(out.Count(), 300u);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), out.Data()));
    port.ClearQueue(0);
    EXPECT_EQ(port.QueuedCount(0), 0);
}

TEST_F(PortInterfaceTest, ReadWithoutAReaderThreadPollsTheDevice) {
    port.OpenScripted();
    port.readChunks = {{0x41, 0x42}, {0x43}};
    CKVXQueue out;
    EXPECT_EQ(port.Read(out, 3, 1000, 0), 3);
    ASSERT_EQ(out.Count(), 3u);
    EXPECT_EQ(out.Data()[2], 0x43);
    port.readChunks = {{0x44}};
    CKVXQueue all;
    EXPECT_EQ(port.Read(all), 1);
    EXPECT_EQ(all.Data()[0], 0x44);
    std::uint8_t buffer[4] = {};
    port.readChunks = {{1, 2, 3, 4, 5, 6}};
    EXPECT_EQ(port.ReadBytes(buffer, 4, 100), 4);
    EXPECT_EQ(buffer[3], 4);
}

TEST_F(PortInterfaceTest, APortThatWasNeverOpenedReadsNothing) {
    CKVXQueue out;
    std::uint8_t buffer[8] = {};
    port.readChunks = {{1, 2, 3}};
    EXPECT_EQ(port.Read(out), 0);
    EXPECT_EQ(port.Read(out, 3, 100, 0), 0);
    EXPECT_EQ(port.ReadBytes(buffer, 8, 100), 0);
    EXPECT_EQ(port.QueuedCount(0), 0);
    port.ClearQueue(0); // no parser yet: nothing to clear, nothing breaks
    EXPECT_EQ(out.Count(), 0u);
}

TEST_F(PortInterfaceTest, IsConnectedOnlyWhenOnLine) {
    EXPECT_EQ(port.GetPowerStatus(), kvx::kPowerInitial);
    EXPECT_FALSE(port.IsConnected());
}

TEST_F(PortInterfaceTest, ConnectionModeDetectionOnlyInModeTwo) {
    struct Case {
        int mode;
        std::vector<std::uint8_t> reply;
        bool expectProbe;
        int expectedMode;
    };
    // The check runs inside the port's open, before the manager switches device 0 on: the parser drops
    // the six-byte reply, so even a gateway's answer leaves the mode at "detect". The manager itself
    // always opens in printer mode, so the program never takes this path.
    const Case cases[] = {
        {kvx::kConnectPrinter, {0x5F, 0, 0, 0, 0x10, 0}, false, kvx::kConnectPrinter},
        {kvx::kConnectGateway, {0x5F, 0, 0, 0, 0x10, 0}, false, kvx::kConnectGateway},
        {kvx::kConnectDetect, {0x5F, 0, 0, 0, 0x0F, 0}, true, kvx::kConnectDetect},
        {kvx::kConnectDetect, {}, true, kvx::kConnectDetect},
        {kvx::kConnectDetect, {0x5F, 0, 0, 0, 0x10, 0}, true, kvx::kConnectDetect},
    };
    port.OpenScripted(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        port.SetConnectMode(c.mode);
        port.written.clear();
        port.readChunks.clear();
        port.ClearQueue(0);
        if (!c.reply.empty())
            port.readChunks.push_back(c.reply);
        port.CheckConnectionMode();
        const std::vector<std::uint8_t> probe{0x1D, 0x49, 0x04};
        EXPECT_EQ(port.written, c.expectProbe ? probe : std::vector<std::uint8_t>{});
        EXPECT_EQ(port.GetConnectMode(), c.expectedMode);
    }
    // With device 0 already on (a port opened a second time), the gateway's answer is read.
    port.SetParserDeviceUse(true);
    port.SetConnectMode(kvx::kConnectDetect);
    port.readChunks.push_back({0x5F, 0, 0, 0, 0x10, 0});
    port.CheckConnectionMode();
    EXPECT_EQ(port.GetConnectMode(), kvx::kConnectGateway);
}

} // namespace
