/*
 * Tests the two-byte code chart: parsing of two-hex-digit block values, the label text built for
 * each lead byte of each code table, and how PrintChart validates its fields and talks to the
 * printer. The first four tests call ParseBlockValue, PlanChart, ChooseTable, TagoChartLabel and
 * QxChartLabel directly and compare the bytes they produce. The ChartPrintTest cases run
 * PrintChart against SettingsFixture's fake link. Each expected write must be queued on fake in
 * the order PrintChart sends it, and prompts records the message numbers shown to the user.
 */
#include "content/TwoByteCodePrint.h"
#include "content/TwoByteCodes.h"
#include "settings/SettingsFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace marlinq::test {
namespace {

// Copies label bytes into a std::string one for one so substr and find can check them; lead bytes
// above 0x7F may come back as negative chars, which is why the checks below cast to uint8_t.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(TwoByteCodes, BlockValuesAreTwoHexDigitsInEitherCase) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Exactly two hex digits are accepted in either case; one or three digits, empty text, a
    // leading space, a sign and a 0x prefix are all refused.
    const Case cases[] = {{"A1", true, 0xA1}, {"a1", true, 0xA1}, {"fE", true, 0xFE}, {"00", true, 0},
                          {"G1", false, 0},   {"A", false, 0},    {"A1B", false, 0},  {"", false, 0},
                          {" A", false, 0},   {"-1", false, 0},   {"0x", false, 0}};
    for (const Case& c : cases) {
        // value starts at 0x55 so a parse that reports success without storing would fail the
        // check; failed parses make no promise about value, so it is not checked for them.
        std::uint8_t value = 0x55;
        EXPECT_EQ(ParseBlockValue(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(TwoByteCodes, AllBlocksPrintOneLabelPerLeadByteWithTheWholeTrailRange) {
    struct Case {
        const char* table;
        std::size_t labels;
        std::size_t characters;
        int firstLead, lastLead, firstTrail;
    };
    // labels is the lead-byte count and characters the trail bytes per label, e.g. KS5601 leads
    // 0xA1..0xF7 give 0xF7-0xA1+1 = 87 labels, and BIG5 trails 0x40..0xFE give 191 characters.
    const Case cases[] = {{"KS5601", 87, 94, 0xA1, 0xF7, 0xA1},
                          {"GB2312", 87, 94, 0xA1, 0xF7, 0xA1},
                          {"BIG5", 72, 191, 0xA1, 0xE8, 0x40},
                          {"JIS", 124, 192, 0x81, 0xFC, 0x3F}};
    for (const Case& c : cases) {
        const TwoByteCodeTable* table = FindTwoByteCodeTable(c.table);
        ASSERT_NE(table, nullptr) << c.table;
        TwoByteChartFields fields;
        // ChooseTable takes an index into TwoByteCodeTables(), so the table found by name is
        // turned back into its index by pointer subtraction.
        fields.ChooseTable(static_cast<int>(table - TwoByteCodeTables().data()));
        fields.start = "B0"; // ignored once every block is asked for
        fields.printAll = true;
        std::vector<std::vector<std::uint8_t>> labels;
        ASSERT_EQ(PlanChart(fields, labels), ChartOutcome::Printed);
        ASSERT_EQ(labels.size(), c.labels) << c.table;
        // Each label is this header, two bytes per character, then the trailer; for KS5601 the
        // body is 2 * 94 = 188 bytes.
        const std::string head = "T20,20," + fields.fontName + ",1,1,0,0,N,N,'";
        const std::string tail = "'\rP1\r";
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const std::string label = Text(labels[i]);
            ASSERT_EQ(label.size(), head.size() + 2 * c.characters + tail.size()) << c.table;
            EXPECT_EQ(label.substr(0, head.size()), head);
            EXPECT_EQ(label.substr(label.size() - tail.size()), tail);
            const std::size_t body = head.size();
            // Label i begins with lead firstLead + i and the table's first trail byte, so the
            // leads rise by one per label with no gaps; every table's last trail byte is 0xFE.
            EXPECT_EQ(static_cast<std::uint8_t>(label[body]), c.firstLead + i);
            EXPECT_EQ(static_cast<std::uint8_t>(label[body + 1]), c.firstTrail);
            EXPECT_EQ(static_cast<std::uint8_t>(label[body + 2 * c.characters - 1]), 0xFE);
        }
        // Together with the count check, this pins the last label to the table's last lead byte.
        EXPECT_EQ(static_cast<std::uint8_t>(labels.back()[head.size()]), c.lastLead);
    }
}

TEST(TwoByteCodes, ChoosingATableSetsItsBlocksAndFont) {
    struct Case {
        int index;
        const char *start, *end, *font, *area;
    };
    // For JIS, ChooseTable sets end to EE while blockArea also names FA to FC; with printAll the
    // plan above still runs the leads on to 0xFC.
    const Case cases[] = {{0, "A1", "F7", "d", "A1 to F7"},
                          {1, "A1", "F7", "m", "A1 to F7"},
                          {2, "A1", "E8", "n", "A1 to E8"},
                          {3, "81", "EE", "j", "81 to EE, FA to FC"}};
    for (const Case& c : cases) {
        TwoByteChartFields fields;
        fields.ChooseTable(c.index);
        EXPECT_EQ(fields.start, c.start);
        EXPECT_EQ(fields.end, c.end);
        EXPECT_EQ(fields.fontName, c.font);
        EXPECT_STREQ(TwoByteCodeTables()[c.index].blockArea, c.area);
    }
}

TEST(TwoByteCodes, VectorAndQxLabelsCarryTheSizesAsTyped) {
    const TwoByteCodeTable& big5 = *FindTwoByteCodeTable("big5");
    const std::string vector = Text(TagoChartLabel(big5, 0xA4, true, "n", "30", "40"));
    // The two size strings appear in the order they were passed, just ahead of the first lead byte
    // 0xA4.
    EXPECT_EQ(vector.substr(0, 31), "V20,20,B,30,40,1,N,N,N,0,L,0,'\xA4");

    // Height first, then width; every character as "_hh_hh"; the trail byte 5F is never a bare "_".
    const std::string qx = QxChartLabel(big5, 0xA4, "30", "40");
    const std::string head = "^XA^CI53^FO20,20^A8,40,30^TBN,750,1200^FH_^FD";
    EXPECT_EQ(qx.substr(0, head.size() + 12), head + "_a4_40_a4_41");
    // Trails 5E, 5F and 60 appear in sequence, each in the same "_hh_hh" form.
    EXPECT_NE(qx.find("_a4_5e_a4_5f_a4_60"), std::string::npos);
    EXPECT_EQ(qx.substr(qx.size() - 12), "_a4_fe^FS^XZ");
    // 191 BIG5 characters at six bytes each, plus the six-byte "^FS^XZ" trailer after the header.
    EXPECT_EQ(qx.size(), head.size() + 6 * 191 + 6);

    // JIS trails start at 0x3F, so its first character is _88_3f and its header differs from the
    // BIG5 one.
    const std::string jis = QxChartLabel(*FindTwoByteCodeTable("JIS"), 0x88, "35", "35");
    const std::string jisHead = "^XA^CI54^FO20,20^A9,35,35^TBN,750,1200^FH_^FD_88_3f_88_40";
    EXPECT_EQ(jis.substr(0, jisHead.size()), jisHead);
}

// SettingsFixture supplies UsePrinter, the fake link fake, prompts, ExpectSwitch and WriteTimes
// used below.
class ChartPrintTest : public SettingsFixture {};

TEST_F(ChartPrintTest, BadBlockValuesAreRefusedBeforeAnythingIsSent) {
    struct Case {
        const char *start, *end;
        ChartOutcome outcome;
        int message;
    };
    // Each refusal shows one message, 229 for a bad start and 230 for a bad end, as the list
    // checked after the loop records.
    const Case cases[] = {{"G1", "F7", ChartOutcome::BadStart, 229},
                          {"A", "F7", ChartOutcome::BadStart, 229},
                          {"A1B", "F7", ChartOutcome::BadStart, 229},
                          {"A1", "Z7", ChartOutcome::BadEnd, 230},
                          {"A1", "", ChartOutcome::BadEnd, 230}};
    // A receipt-mode printer: the label-mode switch must not go out either.
    UsePrinter(201, u"KR-M420").posEmulation = 1;
    for (const Case& c : cases) {
        TwoByteChartFields fields;
        fields.start = c.start;
        fields.end = c.end;
        EXPECT_EQ(PrintChart(fields), c.outcome) << c.start << " " << c.end;
    }
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{229, 229, 229, 230, 230}));
    // Nothing at all was written, not even the label-mode switch that the posEmulation printer
    // otherwise gets.
    EXPECT_TRUE(fake.Writes().empty());
}

TEST_F(ChartPrintTest, ALowerCaseRangeIsPrintedInsideTheLabelModeSwitch) {
    UsePrinter(201, u"KR-M420").posEmulation = 1;
    TwoByteChartFields fields;
    fields.qx = true;
    // Lower-case hex is accepted, so b0..b1 gives two labels between ExpectSwitch(0) before them
    // and ExpectSwitch(1) after them.
    fields.start = "b0";
    fields.end = "b1";
    const TwoByteCodeTable& ks = TwoByteCodeTables()[0];
    ExpectSwitch(0);
    // The unset width and height are expected to come out as 35 by 35.
    fake.ExpectWrite(QxChartLabel(ks, 0xB0, "35", "35"));
    fake.ExpectWrite(QxChartLabel(ks, 0xB1, "35", "35"));
    ExpectSwitch(1);
    int printed = 0;
    EXPECT_EQ(PrintChart(fields, &printed), ChartOutcome::Printed);
    EXPECT_EQ(printed, 2);
    const auto times = WriteTimes();
    // Four writes: switch on, two labels, switch off; times[1] - times[0] is the gap between
    // switching on and the first label.
    ASSERT_EQ(times.size(), 4u);
    EXPECT_GE(times[1] - times[0], 500u); // the printer settles into label mode first
    EXPECT_TRUE(prompts.MessageNumbers().empty());
}

// A start above the end is not refused: no label is planned, printed is set to 0 and Printed is
// returned with nothing written.
TEST_F(ChartPrintTest, AStartAboveTheEndPrintsNothing) {
    TwoByteChartFields fields;
    fields.start = "C0";
    fields.end = "B0";
    int printed = -1;
    EXPECT_EQ(PrintChart(fields, &printed), ChartOutcome::Printed);
    EXPECT_EQ(printed, 0);
    EXPECT_TRUE(fake.Writes().empty());
}

TEST_F(ChartPrintTest, ALostLinkStopsTheChartAndClosesTheSwitch) {
    UsePrinter(201, u"KR-M420").posEmulation = 1;
    TwoByteChartFields fields;
    fields.start = "A1";
    fields.end = "A9";
    const TwoByteCodeTable& ks = TwoByteCodeTables()[0];
    ExpectSwitch(0);
    fake.ExpectWriteBytes(TagoChartLabel(ks, 0xA1, false, "d", "35", "35"));
    // Without qx or vectorFont the labels come from TagoChartLabel with table 0's font d; the
    // second write fails, yet the closing switch is still expected.
    fake.ExpectWriteBytes(TagoChartLabel(ks, 0xA2, false, "d", "35", "35")).FailWrite();
    ExpectSwitch(1);
    int printed = 0;
    EXPECT_EQ(PrintChart(fields, &printed), ChartOutcome::LinkFailed);
    EXPECT_EQ(printed, 1);
}

TEST_F(ChartPrintTest, VectorSizesThatAreNotNumbersAreRefused) {
    // An empty width, a non-digit, text holding the label's quote and carriage return, and five
    // digits are all refused when vectorFont is set.
    for (const char* size : {"", "3a", "1'\r", "12345"}) {
        TwoByteChartFields fields;
        fields.vectorFont = true;
        fields.width = size;
        EXPECT_EQ(PrintChart(fields), ChartOutcome::BadSize) << size;
    }
    EXPECT_TRUE(fake.Writes().empty());
}

} // namespace
} // namespace marlinq::test
