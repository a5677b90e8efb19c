/*
 * Checks the pure calibration helpers. AnalyseSensing turns a histogram of sensor readings into
 * two hump positions L and H, a boundary b, a proposed level m and a range of enabled levels. The
 * command builders, scan wait, bin width, reply decoder, detail-level arithmetic and length parser
 * are each checked against fixed texts and numbers. Each TEST runs a table of cases through one
 * helper, so a new case needs only a row. The expected numbers also serve as worked examples of
 * the arithmetic the page code relies on.
 */
#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "settings/CalibrationAnalysis.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace marlinq {
namespace {

// Builds a histogram from sparse bin→count pairs. Bins left out stay zero, and counts are narrowed
// to 16 bits, so the tables keep to 0..65535.
SensingHistogram Counts(const std::map<int, int>& bins) {
    SensingHistogram a{};
    for (const auto& [bin, count] : bins)
        a[static_cast<std::size_t>(bin)] = static_cast<std::uint16_t>(count);
    return a;
}

// Media low, gaps high: the example the calibration window is judged by.
const std::map<int, int> kTwoHumps = {{3, 500}, {4, 900}, {5, 200}, {20, 150}, {21, 400}, {22, 50}};

// Rows read: L, H, b, m, then the first and last enabled level. For kTwoHumps, b = (4 + 21) / 2 =
// 12. A gap scan proposes m = (12 + 21) / 2 = 16 and enables 12..20 (b to H − 1). A black-mark
// scan proposes (4 + 12) / 2 = 8 and enables 5..12 (L + 1 to b). The empty and small-count rows
// expect a first enabled level above the last, which is an empty range.
TEST(SensingAnalysis, FindsTheHumpsAndProposesALevel) {
    struct Case {
        const char* what;
        std::map<int, int> counts;
        SensingType type;
        int L, H, b, m;
        int firstEnabled, lastEnabled;
    };
    const Case cases[] = {
        {"gap example", kTwoHumps, SensingType::Gap, 4, 21, 12, 16, 12, 20},
        {"black-mark example, the mirror image", kTwoHumps, SensingType::BlackMark, 4, 21, 12, 8, 5, 12},
        // The lower hump's long shoulder ends in a steep step (150 after 700): b is taken above it,
        // while L still climbs back to the hump's top.
        {"gap, steep step below the upper hump",
         {{3, 500}, {4, 900}, {5, 850}, {6, 800}, {7, 700}, {8, 150}, {20, 300}},
         SensingType::Gap,
         4,
         20,
         13,
         16,
         13,
         19},
        {"black mark, steep step above the lower hump",
         {{10, 300}, {23, 150}, {24, 700}, {25, 800}, {26, 850}, {27, 900}, {28, 500}},
         SensingType::BlackMark,
         10,
         27,
         17,
         13,
         11,
         17},
        // A hump starts only above 100 samples: the 100 at bin 3 is not one.
        {"gap, 100 samples are no hump",
         {{3, 100}, {4, 50}, {20, 300}},
         SensingType::Gap,
         20,
         21,
         20,
         20,
         20,
         20},
        {"gap, 101 samples are", {{3, 101}, {4, 50}, {20, 300}}, SensingType::Gap, 3, 20, 11, 15, 11, 19},
        {"gap, humps two apart",
         {{4, 200}, {5, 500}, {6, 300}, {7, 400}},
         SensingType::Gap,
         5,
         7,
         6,
         6,
         6,
         6},
        {"gap, nothing scanned", {}, SensingType::Gap, 31, 0, 15, 7, 15, -1},
        {"black mark, nothing scanned", {}, SensingType::BlackMark, 0, 0, 0, 0, 1, 0},
        {"gap, only small counts", {{2, 40}, {9, 60}}, SensingType::Gap, 9, 0, 15, 7, 15, -1},
    };
    // Each field is compared on its own and tagged with the case name, so a failure points to its
    // row.
    for (const Case& c : cases) {
        const SensingAnalysis r = AnalyseSensing(Counts(c.counts), c.type);
        EXPECT_EQ(r.L, c.L) << c.what;
        EXPECT_EQ(r.H, c.H) << c.what;
        EXPECT_EQ(r.b, c.b) << c.what;
        EXPECT_EQ(r.m, c.m) << c.what;
        EXPECT_EQ(r.firstEnabled, c.firstEnabled) << c.what;
        EXPECT_EQ(r.lastEnabled, c.lastEnabled) << c.what;
    }
}

// Humps at 4 and 21 count as separated and humps at 5 and 7 as close. An empty scan gives neither
// answer.
TEST(SensingAnalysis, DistanceDecidesWhatFollows) {
    struct Case {
        std::map<int, int> counts;
        SensingType type;
        bool separated, close;
    };
    const Case cases[] = {
        {kTwoHumps, SensingType::Gap, true, false},
        {{{4, 200}, {5, 500}, {6, 300}, {7, 400}}, SensingType::Gap, false, true},
        {{{5, 500}}, SensingType::Gap, false, true}, // one hump: its edge is taken for the other
        {{}, SensingType::Gap, false, false},
        {{}, SensingType::BlackMark, false, false},
    };
    for (const Case& c : cases) {
        const SensingAnalysis r = AnalyseSensing(Counts(c.counts), c.type);
        // L..H is printed on failure because both answers are derived from that pair.
        EXPECT_EQ(r.Separated(), c.separated) << r.L << ".." << r.H;
        EXPECT_EQ(r.Close(), c.close) << r.L << ".." << r.H;
    }
}

// Every shape runs as both gap and black-mark. Each of L, H, b and m must stay within
// 0..kSensingBins − 1, so the results can index the histogram.
TEST(SensingAnalysis, AnyCountsGiveBinsInRange) {
    // Spikes and plateaus at both ends and in between: the result always names real bins.
    const std::vector<std::map<int, int>> shapes = {
        {{0, 65535}},
        {{31, 65535}},
        {{0, 500}, {31, 500}},
        {{30, 101}, {31, 101}},
        {{0, 1}, {1, 1}, {2, 1}},
        {{15, 200}, {16, 200}, {17, 200}},
        {{1, 101}, {2, 404}, {3, 101}},
    };
    for (const auto& shape : shapes)
        for (SensingType type : {SensingType::Gap, SensingType::BlackMark}) {
            const SensingAnalysis r = AnalyseSensing(Counts(shape), type);
            for (int v : {r.L, r.H, r.b, r.m}) {
                EXPECT_GE(v, 0);
                EXPECT_LT(v, kSensingBins);
            }
        }
}

// The scan length goes out as millimetres × 8 (100 → 800, 150 → 1200), followed by G or B for the
// sensing type. Saves carry the level value and then the gap count. Each command starts with the
// printer's prefix and ends in a carriage return.
TEST(SensingCommands, BuildTheWireText) {
    struct Case {
        std::string built, expected;
    };
    const Case cases[] = {
        {SensingScanCommand('^', 100, SensingType::Gap), "^MXd,800,G\r"},
        {SensingScanCommand('*', 150, SensingType::BlackMark), "*MXd,1200,B\r"},
        {SensingSaveCommand('^', 136, 7), "^MXs,136,7\r"},
        {SensingSaveCommand('*', 544, 10), "*MXs,544,10\r"},
        {SensingCancelCommand('*'), "*MXc\r"},
        {SensingCancelCommand('^'), "^MXc\r"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built, c.expected);
}

// The wait is length × 32 ms on serial (150 → 4800, 1 → 32) and length × 48 ms on USB, Ethernet,
// Bluetooth and parallel (100 → 4800, 150 → 7200).
TEST(SensingCommands, WaitFollowsLengthAndAttachment) {
    struct Case {
        int lengthMm, interface, expectedMs;
    };
    const Case cases[] = {
        {100, kInterfaceUsb, 4800},       {150, kInterfaceSerial, 4800},   {150, kInterfaceEthernet, 7200},
        {150, kInterfaceBluetooth, 7200}, {150, kInterfaceParallel, 7200}, {1, kInterfaceSerial, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SensingScanWaitMs(c.lengthMm, c.interface), c.expectedMs)
            << c.lengthMm << " " << c.interface;
}

// Family 1 decides the '^' prefix, but the width follows the model: only the KR-T420 row gets the
// 8-wide scale, and the KR-T520 in family 1 gets 32.
TEST(SensingCommands, ScaleAndPrefixFollowThePrinter) {
    struct Case {
        int family;
        const char16_t* model;
        int binWidth;
        char prefix;
    };
    const Case cases[] = {{1, u"KR-T420", 8, '^'},
                          {1, u"KR-T520", 32, '^'},
                          {101, u"KR-D420", 32, '*'},
                          {201, u"KR-M420", 32, '*'}};
    for (const Case& c : cases) {
        PrinterModel p;
        p.family = c.family;
        p.qxSettings = c.family == 1 ? 0 : 1;
        p.modelName = c.model;
        EXPECT_EQ(SensingBinWidth(&p), c.binWidth) << c.family;
        EXPECT_EQ(SensingCommandPrefix(&p), c.prefix) << c.family;
    }
    // Not identified (the TAGO panel opens the window all the same).
    EXPECT_EQ(SensingBinWidth(nullptr), 8);
    EXPECT_EQ(SensingCommandPrefix(nullptr), '^');
    // LevelValue(bin, width) is (bin + 1) × width: 16 on the 8 scale is 17 × 8 = 136, and on the
    // 32 scale 17 × 32 = 544.
    EXPECT_EQ(LevelValue(16, 8), 136);
    EXPECT_EQ(LevelValue(16, 32), 544);
    EXPECT_EQ(LevelValue(8, 8), 72);
}

// Bin i is read from byte 2i (low) and byte 2i + 1 (high), so 0x34, 0x12 gives 0x1234, and the
// last pair fills bin 31. Any size other than 64 gives an empty optional, never a partial
// histogram.
TEST(SensingReply, TakesExactlySixtyFourBytesLittleEndian) {
    std::vector<std::uint8_t> reply(64, 0);
    reply[0] = 0x34;
    reply[1] = 0x12;
    reply[62] = 0xFF;
    reply[63] = 0xFF;
    const auto counts = DecodeSensingReply(reply);
    ASSERT_TRUE(counts);
    EXPECT_EQ((*counts)[0], 0x1234);
    EXPECT_EQ((*counts)[1], 0);
    EXPECT_EQ((*counts)[31], 0xFFFF);
    for (std::size_t size : {0u, 1u, 63u, 65u, 128u}) {
        const std::vector<std::uint8_t> wrong(size, 0x01);
        EXPECT_FALSE(DecodeSensingReply(wrong)) << size;
    }
}

// DetailStep is d × binWidth / 8 (2 × 32 / 8 = 8). Level i gives L × binWidth + i × step. With L =
// 5 on the 32 scale, level 1 is 168, the default level (4 by these numbers) is 192, and level
// kDetailLevels (7) is 216.
TEST(SensingDetail, SevenLevelsBetweenCloseHumps) {
    struct Case {
        int L, d, binWidth, step;
        int first, middle, last;
    };
    const Case cases[] = {
        {5, 2, 32, 8, 168, 192, 216}, // middle L × 32 + 32
        {5, 1, 32, 4, 164, 176, 188},
        {5, 3, 32, 12, 172, 208, 244},
        {5, 2, 8, 2, 42, 48, 54}, // the 8-level scale of TAGO printers
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetailStep(c.d, c.binWidth), c.step);
        EXPECT_EQ(DetailLevelValue(c.L, c.d, c.binWidth, 1), c.first);
        EXPECT_EQ(DetailLevelValue(c.L, c.d, c.binWidth, kDefaultDetailLevel), c.middle);
        EXPECT_EQ(DetailLevelValue(c.L, c.d, c.binWidth, kDetailLevels), c.last);
    }
}

// Only plain decimal digits are accepted, with leading zeros allowed, and 0 and 1000 fall outside
// the range. Signs, spaces, fractions, letters, empty text and numbers too long for an int all
// read as 0.
TEST(SensingLength, WholeMillimetresWithinBounds) {
    struct Case {
        const char* text;
        int expected; // 0: refused
    };
    const Case cases[] = {{"150", 150}, {"1", 1},    {"999", 999}, {"0999", 999},
                          {"0", 0},     {"1000", 0}, {"", 0},      {"12.5", 0},
                          {"-5", 0},    {" 5", 0},   {"abc", 0},   {"99999999999", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseScanLength(c.text).value_or(0), c.expected) << c.text;
}

} // namespace
} // namespace marlinq
