/*
 * Tests the status checks. DecodeStatus turns a reply into ticked boxes for the four commands, and
 * DescribeStatus names every set bit. StatusReplyAccepted checks the reply length per command. The
 * fixture tests drive RunStatusCheck against the scripted connection: the command written with a
 * CR, the outcome, the numbered messages raised and the draining of late bytes.
 */
#include "AppFixture.h"
#include "app/StatusCheck.h"
#include "support/ScriptedConnection.h"

#include <string>

namespace marlinq::test {
namespace {

using StatusCheckTest = AppFixture;

// Joins the box texts with '|' so a whole decode compares as one string. An empty list gives "".
std::string Texts(const std::vector<StatusBox>& boxes) {
    std::string out;
    for (const StatusBox& b : boxes)
        out += (out.empty() ? "" : "|") + std::string(b.text);
    return out;
}

TEST(StatusDecode, TicksTheBoxesTheBytesSelect) {
    struct Case {
        StatusCommand command;
        Bytes reply;
        const char* ticked;
    };
    // Cp reads two bytes, Cu and Cps one byte, and Ee a two-digit code followed by CR LF. A set
    // bit that has no box ticks nothing, so "" differs from "Status OK". Codes 13, 55 and 85 tick
    // nothing. "00\n\r" still decodes as No Error even though its line ending is reversed.
    const Case cases[] = {
        {StatusCommand::Cp, {0x00, 0x00}, "Status OK"},
        {StatusCommand::Cp, {0x84, 0x40}, "Paper Empty|Ribbon End Error|On Printing label"},
        // Bits without a box: nothing ticked, yet the status is not OK either.
        {StatusCommand::Cp, {0x01, 0x00}, ""},
        {StatusCommand::Cp, {0x00, 0x1F}, ""},
        {StatusCommand::Cp,
         {0x78, 0xA0},
         "Cover Open|Cutter jammed|Thermal Head overheat|Gap Detection Error|"
         "On Building label|Issued label is paused"},
        {StatusCommand::Cu, {0x00}, "Status OK"},
        {StatusCommand::Cu, {0x48}, "Cover Open|Gap Detection Error"},
        {StatusCommand::Cps, {0x00}, "Status OK"},
        {StatusCommand::Cps, {0x81}, "Cover Open|Not defined"},
        {StatusCommand::Cps, {0x0E}, "Paper Empty|Paper Jam|TPH overheat"},
        {StatusCommand::Ee, B("08\r\n"), "Duplicate Name"},
        {StatusCommand::Ee, B("09\r\n"), "Name Not Found"},
        {StatusCommand::Ee, B("83\r\n"), "Illegal Interrupt"},
        {StatusCommand::Ee, B("20\r\n"), "Undefined"},
        {StatusCommand::Ee, B("94\r\n"), "Excessive Feeding"},
        {StatusCommand::Ee, B("50\r\n"), "Printer Busy"},
        {StatusCommand::Ee, B("13\r\n"), ""},
        {StatusCommand::Ee, B("55\r\n"), ""},
        {StatusCommand::Ee, B("85\r\n"), ""},
        {StatusCommand::Ee, B("00\n\r"), "No Error"},
        {StatusCommand::Ee, {0x00, 0x00, 0x00, 0x00}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(DecodeStatus(c.command, c.reply)), c.ticked)
            << StatusCommandText(c.command) << " " << HexDump(c.reply);
    // The last "Not defined" is its own box.
    EXPECT_EQ(DecodeStatus(StatusCommand::Cps, Bytes{0x80}).front().id, 1402);
}

// Every set bit is told, by its place when it has no caption of its own.
TEST(StatusDecode, DescriptionNamesEverySetBit) {
    struct Case {
        StatusCommand command;
        Bytes reply;
        std::vector<std::string> lines;
    };
    // Captioned bits come first, then the uncaptioned ones from the high bit down. Cp names the
    // byte and the bit, while one-byte replies name the bit only. For {0x82, 0x41}, bit 7 and byte
    // 2's bit 6 are captioned, and byte 1 bit 1 and byte 2 bit 0 are not.
    const Case cases[] = {
        {StatusCommand::Cp, {0x00, 0x00}, {"Status OK"}},
        {StatusCommand::Cp, {0x01, 0x00}, {"Not defined (byte 1, bit 0)"}},
        {StatusCommand::Cp,
         {0x82, 0x41},
         {"Paper Empty", "On Printing label", "Not defined (byte 1, bit 1)", "Not defined (byte 2, bit 0)"}},
        {StatusCommand::Cu, {0x03}, {"Not defined (bit 1)", "Not defined (bit 0)"}},
        {StatusCommand::Cps, {0x81}, {"Cover Open", "Not defined (bit 7)"}},
        {StatusCommand::Cps, {0x30}, {"Not defined (bit 5)", "Not defined (bit 4)"}},
        {StatusCommand::Ee, B("08\r\n"), {"Duplicate Name"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeStatus(c.command, c.reply), c.lines)
            << StatusCommandText(c.command) << " " << HexDump(c.reply);
}

TEST(StatusDecode, AcceptsOnlyTheReplyOfItsSize) {
    struct Case {
        StatusCommand command;
        Bytes reply;
        bool accepted;
    };
    // Cp accepts exactly two bytes and Cu exactly one. Ee accepts only "NN\r\n": a reversed
    // ending, an extra CR or a missing LF is refused.
    const Case cases[] = {
        {StatusCommand::Cp, {0x00, 0x00}, true},   {StatusCommand::Cp, {0x00}, false},
        {StatusCommand::Cp, {0, 0, 0}, false},     {StatusCommand::Cu, {0x00}, true},
        {StatusCommand::Cu, {0, 0}, false},        {StatusCommand::Cps, {0x81}, true},
        {StatusCommand::Ee, B("08\r\n"), true},    {StatusCommand::Ee, B("00\n\r"), false},
        {StatusCommand::Ee, B("08\r\n\r"), false}, {StatusCommand::Ee, B("08\r"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusReplyAccepted(c.command, c.reply, static_cast<int>(c.reply.size())), c.accepted)
            << StatusCommandText(c.command) << " " << HexDump(c.reply);
}

// The command goes out in its own spelling ("^cp", "CPS") plus a CR. An accepted reply raises no
// message.
TEST_F(StatusCheckTest, SendsTheCommandWithCrAndDecodes) {
    fake.ExpectWrite("^cp\r").ReplyBytes({0x84, 0x40});
    const StatusCheckResult r = RunStatusCheck(StatusCommand::Cp);
    EXPECT_EQ(r.outcome, StatusCheckResult::Accepted);
    EXPECT_EQ(Texts(r.ticked), "Paper Empty|Ribbon End Error|On Printing label");
    EXPECT_TRUE(prompts.Messages().empty());

    fake.ExpectWrite("CPS\r").ReplyBytes({0x00});
    EXPECT_EQ(Texts(RunStatusCheck(StatusCommand::Cps).ticked), "Status OK");
    EXPECT_TRUE(fake.ScriptDone());
}

// A wrong or missing reply still yields decoded boxes. Each of the three failures here raises
// message 112 once.
TEST_F(StatusCheckTest, AShortOrWrongReplyIsReportedAndStillDecoded) {
    // One byte for "^cp": decoded with a zero second byte.
    fake.ExpectWrite("^cp\r").ReplyBytes({0x40});
    StatusCheckResult r = RunStatusCheck(StatusCommand::Cp);
    EXPECT_EQ(r.outcome, StatusCheckResult::WrongReply);
    EXPECT_EQ(Texts(r.ticked), "Cover Open");

    // Ee is only asked on serial, so the kind is switched before that check.
    CCommonPort::Instance().interfaceKind = kInterfaceSerial;
    fake.ExpectWrite("^ee\r").Reply("00\n\r");
    r = RunStatusCheck(StatusCommand::Ee);
    EXPECT_EQ(r.outcome, StatusCheckResult::WrongReply);
    EXPECT_EQ(Texts(r.ticked), "No Error");

    // No answer: the zeroed area shows "Status OK", as the window always did, but 112 says it failed.
    fake.ExpectWrite("^cu\r");
    r = RunStatusCheck(StatusCommand::Cu);
    EXPECT_EQ(r.outcome, StatusCheckResult::NoReply);
    EXPECT_EQ(Texts(r.ticked), "Status OK");
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{112, 112, 112}));
    EXPECT_TRUE(fake.ScriptDone());
}

// Pending() being 0 shows the extra bytes were read off before returning, so the following check
// decodes only its own 0x80 byte.
TEST_F(StatusCheckTest, LateBytesAreDrainedAfterAFailure) {
    // Three bytes arrive where "^cu" wants one; the rest of the chatter must not answer the next test.
    fake.ExpectWrite("^cu\r").Reply("abc").Reply("xyz");
    EXPECT_EQ(RunStatusCheck(StatusCommand::Cu).outcome, StatusCheckResult::WrongReply);
    EXPECT_EQ(fake.Pending(), 0u);
    fake.ExpectWrite("^cu\r").ReplyBytes({0x80});
    EXPECT_EQ(Texts(RunStatusCheck(StatusCommand::Cu).ticked), "Paper Empty");
}

TEST_F(StatusCheckTest, ErrorCodeAskedOnlyOnSerial) {
    // On every non-serial kind, Ee returns NotSerial without writing anything and raises message
    // 113.
    for (int kind : {kInterfaceEthernet, kInterfaceUsb, kInterfaceParallel, kInterfaceBluetooth}) {
        CCommonPort::Instance().interfaceKind = kind;
        EXPECT_EQ(RunStatusCheck(StatusCommand::Ee).outcome, StatusCheckResult::NotSerial);
    }
    EXPECT_TRUE(fake.Writes().empty());
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{113, 113, 113, 113}));
}

// For family 201 with posEmulation 1, the check is bracketed by control sequences ending 'P', 0
// before it and 'P', 1 after it. Two 500 ms pauses go with them.
TEST_F(StatusCheckTest, ReceiptEmulationFramesEveryTest) {
    currentPrinter = std::make_unique<PrinterModel>();
    currentPrinter->family = 201;
    currentPrinter->posEmulation = 1;
    fake.ExpectControl({0x1B, 0x19, 0x19, 'P', 0});
    fake.ExpectWrite("CPS\r").ReplyBytes({0x01});
    fake.ExpectControl({0x1B, 0x19, 0x19, 'P', 1});
    // Clearing first means only this check's pauses are counted.
    clock.ClearPauses();
    EXPECT_EQ(Texts(RunStatusCheck(StatusCommand::Cps).ticked), "Cover Open");
    EXPECT_TRUE(fake.ScriptDone());
    const auto pauses = clock.Pauses();
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 500), 2);
}

} // namespace
} // namespace marlinq::test
