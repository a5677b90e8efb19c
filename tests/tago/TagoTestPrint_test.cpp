// Test prints of the builders and the character-set test pages, byte for byte on the scripted printer.
#include "settings/SettingsFixture.h"
#include "tago/CharacterSetTest.h"
#include "tago/TagoLines.h"
#include "tago/TagoTestPrint.h"

namespace marlinq::test {
namespace {

using tago::CharsetFields;
using tago::CharsetTest;

using TagoTestPrintTest = SettingsFixture;

// Turns the byte vectors the builders return into strings, so EXPECT_EQ can compare them with
// string literals and print a readable difference.
std::string S(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The field's data goes between the apostrophes exactly as typed, with its apostrophe and
// backslash left unmarked, and one "P1" follows the line.
TEST_F(TagoTestPrintTest, ALineIsPrintedOnceWithDataAsTyped) {
    tago::BitmapTextFields t;
    t.data = "it's a \\ test";
    fake.ExpectWrite("T20,20,3,1,1,0,0,N,N,'it's a \\ test'\rP1\r");
    EXPECT_TRUE(tago::SendTestPrint({t.Line()}));
    // TestPrintText ends every line with a carriage return alone and appends a single "P1" after
    // the given lines.
    EXPECT_EQ(tago::TestPrintText({"SW812", "SL1219,24,G"}), "SW812\rSL1219,24,G\rP1\r");
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoTestPrintTest, AReceiptPrinterIsSwitchedToLabelsAroundTheTestPrint) {
    // Family 201 with posEmulation 1 is the case that makes SendTestPrint wrap the print in a
    // switch to 0 and a switch back to 1.
    UsePrinter(201, u"KR-M710").posEmulation = 1;
    ExpectSwitch(0);
    fake.ExpectWrite("P1,1\rP1\r");
    ExpectSwitch(1);
    EXPECT_TRUE(tago::SendTestPrint({tago::CopiesFields{}.Line()}));
    // The three write times are the switch to 0, the print and the switch back. The print must
    // come at least 500 ticks after the first switch, and the call must wait 500 more after the
    // last one.
    const auto times = WriteTimes();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GE(times[1] - times[0], 500u);
    EXPECT_GE(clock.Tick() - times[2], 500u) << "the printer gets its time after the switch back too";

    // Without the emulation running (or on other families) nothing is switched.
    UsePrinter(201, u"KR-M710").posEmulation = 0;
    // With posEmulation 0 on the same family, the script holds only the print, so any switch write
    // would not match it.
    fake.ExpectWrite("P1,1\rP1\r");
    EXPECT_TRUE(tago::SendTestPrint({"P1,1"}));
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoTestPrintTest, AWriteThatFailsIsReported) {
    // The scripted write fails, and SendTestPrint must report that as false.
    fake.ExpectWrite("P1,1\rP1\r").FailWrite();
    EXPECT_FALSE(tago::SendTestPrint({"P1,1"}));
}

TEST(CharacterSetTest, EscapingMarksOnlyApostropheAndBackslash) {
    EXPECT_EQ(S(tago::EscapeRun({'a', '\'', '\\', 0x5C, 0xFF, '"'})), "a\\'\\\\\\\\\xFF\"");
    EXPECT_TRUE(tago::EscapeRun({}).empty());
}

TEST(CharacterSetTest, UnderAndOver80HPrintOneLabelAndSetTheWidthBack) {
    CharsetFields f;
    f.international = 2;
    f.codeTable = 6;
    f.x = 20.7;
    auto sends = tago::CharsetSends(CharsetTest::Under80, f);
    ASSERT_EQ(sends.size(), 2u);
    std::string run;
    // Builds the expected run from 0x20 to 0x7F with a backslash before the apostrophe and before
    // the backslash: 96 bytes plus 2 marks.
    for (int b = 0x20; b <= 0x7F; ++b) {
        if (b == '\'' || b == '\\')
            run += '\\';
        run += static_cast<char>(b);
    }
    // The international set and code table become CS2,6, and x 20.7 appears as 20. The page opens
    // with width 780, and a second send puts width 830 back.
    EXPECT_EQ(S(sends[0]), "SW780\rCS2,6\rT20,20,3,1,1,10,0,N,N,'" + run + "'\rP1\r");
    EXPECT_EQ(S(sends[1]), "SW830\r");

    // ChooseVector(true) turns the text line into the V form. Bytes 0x80 to 0xFF go in raw, since
    // none of them is an apostrophe or a backslash.
    f.ChooseVector(true);
    sends = tago::CharsetSends(CharsetTest::Over80, f);
    ASSERT_EQ(sends.size(), 2u);
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += static_cast<char>(b);
    EXPECT_EQ(S(sends[0]), "SW780\rCS2,6\rV20,20,U,35,35,+1,N,N,N,0,L,0,'" + high + "'\rP1\r");
}

TEST(CharacterSetTest, InternationalIsSixteenSendsAndOnePrint) {
    CharsetFields f;
    f.international = 9; // the sets go 0 to 15 whatever is chosen
    f.codeTable = 1;
    const auto sends = tago::CharsetSends(CharsetTest::International, f);
    ASSERT_EQ(sends.size(), 17u);
    // The national characters hold one escaped backslash, which the C++ literal writes as four.
    const std::string national = "#$@[\\\\]^`{|}~";
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(S(sends[static_cast<std::size_t>(i)]), "CS" + std::to_string(i) + ",1\rT30," +
                                                             std::to_string(50 + 70 * i) +
                                                             ",3,1,1,10,0,N,N,'" + national + "'\r");
    EXPECT_EQ(S(sends[16]), "P1\r");
    // The international page never touches the width.
    for (const auto& s : sends)
        EXPECT_EQ(S(s).find("SW"), std::string::npos);
}

TEST(CharacterSetTest, AllCodeTablesPrintTwentyFiveLabelsEachFollowedByTheWidth) {
    CharsetFields f;
    f.international = 3;
    const auto sends = tago::CharsetSends(CharsetTest::AllCodeTables, f);
    ASSERT_EQ(sends.size(), 50u);
    // Sends alternate between a label and its width line, so code table j has its label at index
    // 2j and its width reset at 2j+1.
    for (std::size_t j = 0; j < 25; ++j) {
        const std::string label = S(sends[2 * j]);
        EXPECT_EQ(label.rfind("SW780\rCS3," + std::to_string(j) + "\rT20,20,", 0), 0u) << j;
        EXPECT_EQ(label.substr(label.size() - 5), "'\rP1\r");
        // 96 escaped-run bytes (plus 2 marks) and 128 raw ones between the apostrophes.
        const std::size_t open = label.find(",N,N,'") + 6;
        EXPECT_EQ(label.size() - 5 - open, 96u + 2u + 128u) << j;
        EXPECT_EQ(S(sends[2 * j + 1]), "SW830\r");
    }
}

TEST_F(TagoTestPrintTest, ACharsetTestRunsInsideOneWrapAndStopsAtALostWrite) {
    UsePrinter(201, u"KR-M710").posEmulation = 1;
    CharsetFields f;
    const auto sends = tago::CharsetSends(CharsetTest::International, f);
    // All seventeen International sends must sit between one switch to 0 and one switch back, so
    // the whole page is wrapped once rather than each send.
    ExpectSwitch(0);
    for (const auto& s : sends)
        fake.ExpectWriteBytes(s);
    ExpectSwitch(1);
    EXPECT_TRUE(tago::RunCharsetTest(CharsetTest::International, f));
    EXPECT_TRUE(fake.ScriptDone());

    // Family 1 has no wrap, so the Under80 page is written directly, and its first write fails.
    UsePrinter(1, u"KR-T520");
    const auto pages = tago::CharsetSends(CharsetTest::Under80, f);
    fake.ExpectWriteBytes(pages[0]).FailWrite();
    EXPECT_FALSE(tago::RunCharsetTest(CharsetTest::Under80, f));
    // The count adds only one write for the second run, so RunCharsetTest must stop right after
    // the failed label.
    EXPECT_EQ(fake.Writes().size(), sends.size() + 3) << "the width line after a lost label is not sent";
}

} // namespace
} // namespace marlinq::test
