/*
 * Tests the port-level calls against the scripted connection: opening and closing a port,
 * reporting a lost link, waits on a parallel port, sending and querying the shared command buffer,
 * and wrapping label-mode output. ConnectionOps installs two counting hooks on the singleton.
 * AppFixture's constructor has already reset the singleton by then, so the hooks last until its
 * destructor resets it again.
 */
#include "AppFixture.h"
#include "foundation/CommandBuffer.h"

#include <string>
#include <vector>

namespace marlinq::test {
namespace {

using Calls = std::vector<std::string>;

class ConnectionOps : public AppFixture {
protected:
    ConnectionOps() {
        // Each hook only counts, so a test can check how many times the port reported a lost link
        // and asked for the active window to close.
        CCommonPort::Instance().onConnectionLost = [this] { ++lostCalls; };
        CCommonPort::Instance().closeActiveWindow = [this] { ++closeCalls; };
    }
    int lostCalls = 0;
    int closeCalls = 0;
};

TEST_F(ConnectionOps, OpenCallsThePortManagerInOrderAndUndoesAFailedOpen) {
    // The fixture marks the port open; clearing the flag lets the open run its full sequence of
    // calls.
    CCommonPort::Instance().isOpen = false;
    EXPECT_TRUE(OpenPrinterPort(u"10.0.0.5:6101", kPortNetwork, true, true, false));
    EXPECT_TRUE(CCommonPort::Instance().isOpen);
    // The port type is passed as 2 for this network name, then the options are set before
    // OpenPort. Here the three flags true, true, false show up as 1, 1, 0.
    EXPECT_EQ(fake.Calls(), (Calls{"Create 2 10.0.0.5:6101", "SetConnectMode 100", "SetUseReadThread 100 1",
                                   "SetUseOverlappedIO 100 1", "SetUseWriteNullByte 100 0", "OpenPort 100"}));
    EXPECT_TRUE(ClosePrinterPort());
    EXPECT_FALSE(CCommonPort::Instance().isOpen);
    EXPECT_TRUE(ClosePrinterPort()); // closing twice is harmless
    const Calls afterClose = fake.Calls();
    // Only the last two calls are compared, because the history still holds the open sequence.
    EXPECT_EQ(Calls(afterClose.end() - 2, afterClose.end()), (Calls{"ClosePort 100", "Remove 100"}));

    // The script makes the first OpenPort fail, and the half-made port is undone with ClosePort
    // and Remove.
    fake.openResults = {0};
    EXPECT_FALSE(OpenPrinterPort(u"COM3:9600", kPortSerial, true, false, false));
    EXPECT_FALSE(CCommonPort::Instance().isOpen);
    const Calls failed = fake.Calls();
    EXPECT_EQ(Calls(failed.end() - 2, failed.end()), (Calls{"ClosePort 100", "Remove 100"}));

    // With Create returning 0, the undo still calls Remove with that 0 as the port id.
    fake.createResult = 0;
    EXPECT_FALSE(OpenPrinterPort(u"nonsense", kPortSerial, true, false, false));
    EXPECT_EQ(fake.Calls().back(), "Remove 0");
}

// While disconnected, all three calls fail: 0 bytes, -1 and 0. The warning prompt, the lost hook
// and the close hook each fire once, and nothing is written. A CheckConnection that succeeds
// re-arms the report, so the next failure prompts again and the lost count reaches 2.
TEST_F(ConnectionOps, LostConnectionIsReportedOnceUntilACheckSucceeds) {
    fake.connected = false;
    const std::uint8_t data[] = {'~', 'J', 'C'};
    EXPECT_EQ(SendBytes(data, 3), 0);
    // On failure SendCommandBuffer returns -1, where SendBytes returned 0.
    EXPECT_EQ(SendCommandBuffer(), -1);
    std::uint8_t reply[8] = {};
    EXPECT_EQ(QueryPrinter(data, 3, 1, reply, 8), 0);
    EXPECT_EQ(prompts.Messages(), (std::vector<PromptRecorder::Message>{{111, Icon::Warning}}));
    EXPECT_EQ(lostCalls, 1);
    EXPECT_EQ(closeCalls, 1);
    EXPECT_TRUE(fake.Writes().empty());

    fake.connected = true;
    EXPECT_TRUE(CheckConnection());
    fake.connected = false;
    EXPECT_FALSE(CheckConnection());
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{111, 111}));
    EXPECT_EQ(lostCalls, 2);
}

TEST_F(ConnectionOps, ConnectionLostMidExchangeEndsByTheTimeoutThenReportsOnce) {
    // The script answers with five bytes and then drops the link in the middle of the exchange.
    fake.ExpectWrite("^PI0\r\n").Reply("KR-T5").ThenDisconnect();
    std::uint8_t reply[64] = {};
    const std::uint64_t start = Now();
    const int n = QueryPrinter(reinterpret_cast<const std::uint8_t*>("^PI0\r\n"), 6, -1, reply, 64);
    EXPECT_EQ(n, 5); // what came before the link dropped
    // The exchange has to end within the fixture's 2000 ms reply timeout, plus 100 ms of slack.
    EXPECT_LE(Now() - start, 2100u);
    EXPECT_TRUE(prompts.Messages().empty());
    // This later query finds the link down, returns 0 and raises the single deferred prompt.
    EXPECT_EQ(QueryPrinter(reinterpret_cast<const std::uint8_t*>("^PI0\r\n"), 6, -1, reply, 64), 0);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{111}));
}

// On a parallel interface each write, data or control, waits 200 ms on the fake clock first: the
// data lands at start + 200 and the control write 200 ms after it. On Ethernet the write lands at
// the current tick.
TEST_F(ConnectionOps, WritesOnAParallelPortWaitFirst) {
    CCommonPort::Instance().interfaceKind = kInterfaceParallel;
    fake.ExpectWrite("A");
    fake.ExpectControl({0x1B, 0x19, 0x19, 'P', 0});
    const std::uint64_t start = Now();
    const std::uint8_t a = 'A';
    EXPECT_EQ(SendBytes(&a, 1), 1);
    const std::uint8_t seq[5] = {0x1B, 0x19, 0x19, 'P', 0};
    EXPECT_EQ(SendSwitchSequence(seq), 5);
    const auto writes = fake.Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].atMs - start, 200u);
    EXPECT_FALSE(writes[0].control);
    EXPECT_TRUE(writes[1].control);
    EXPECT_EQ(writes[1].atMs - writes[0].atMs, 200u);

    CCommonPort::Instance().interfaceKind = kInterfaceEthernet;
    fake.ExpectWrite("B");
    const std::uint64_t t = Now();
    const std::uint8_t b = 'B';
    SendBytes(&b, 1);
    EXPECT_EQ(fake.Writes().back().atMs, t);
}

// Neither the query nor the send empties the command buffer, so the same command goes out three
// times. The buffer is shared across tests, so it is cleared at both ends.
TEST_F(ConnectionOps, CommandBufferIsSentAndQueriedAsText) {
    kvx::commandBuffer.Clear();
    EXPECT_EQ(SendCommandBuffer(), 0); // nothing to send
    kvx::AppendCommand(u"^PI2\r\n");
    fake.ExpectWrite("^PI2\r\n").Reply("V1.20 2025/01/07\r\nrest");
    const std::uint8_t term[] = {'\r', '\n'};
    // The text stops at the first CR LF terminator, so "rest" is dropped.
    EXPECT_EQ(kvx::Narrow(QueryCommandBufferText(2000, nullptr, 0, term, 2)), "V1.20 2025/01/07\r\n");
    fake.ExpectWrite("^PI2\r\n");
    EXPECT_EQ(SendCommandBuffer(), 6);
    // A reply with a zero byte ends the text there.
    fake.ExpectWrite("^PI2\r\n").ReplyBytes({'A', 0, 'B', '\r', '\n'});
    EXPECT_EQ(kvx::Narrow(QueryCommandBufferText(2000, nullptr, 0, term, 2)), "A");
    kvx::commandBuffer.Clear();
}

// Only family 201 with receipt emulation on gets the control sequence ending in 0 before the line
// and the one ending in 1 after it. The other three cases send just the line.
TEST_F(ConnectionOps, LabelModeWrapOnlyForAMobilePrinterInReceiptEmulation) {
    struct Case {
        int family;
        int posEmulation;
        bool wrapped;
    };
    for (const Case c : {Case{201, 1, true}, Case{201, 0, false}, Case{101, 1, false}, Case{1, 0, false}}) {
        currentPrinter = std::make_unique<PrinterModel>();
        currentPrinter->family = c.family;
        currentPrinter->posEmulation = c.posEmulation;
        if (c.wrapped) {
            fake.ExpectControl({0x1B, 0x19, 0x19, 'P', 0});
            fake.ExpectWrite("T 10,10,0,3,pt9;Hello\r\n");
            fake.ExpectControl({0x1B, 0x19, 0x19, 'P', 1});
        } else {
            fake.ExpectWrite("T 10,10,0,3,pt9;Hello\r\n");
        }
        const std::size_t before = fake.Writes().size();
        const std::uint64_t start = Now();
        LabelModeWrap(true);
        const std::string line = "T 10,10,0,3,pt9;Hello\r\n";
        SendBytes(reinterpret_cast<const std::uint8_t*>(line.data()), static_cast<int>(line.size()));
        LabelModeWrap(false);
        const auto writes = fake.Writes();
        ASSERT_EQ(writes.size() - before, c.wrapped ? 3u : 1u);
        if (c.wrapped) {
            // 200 ms of the control write and 500 ms of the wrap on each side.
            EXPECT_EQ(writes[before + 1].atMs - start, 700u);
            // The 1400 ms total is the 700 ms before the data write repeated after it.
            EXPECT_EQ(Now() - start, 1400u);
        }
        // ScriptDone confirms every scripted write was used, so no case sent fewer writes than its
        // script.
        EXPECT_TRUE(fake.ScriptDone());
    }
    currentPrinter.reset();
    LabelModeWrap(true); // no printer: nothing sent
}

} // namespace
} // namespace marlinq::test
