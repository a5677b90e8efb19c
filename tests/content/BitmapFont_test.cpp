/*
 * Tests the pure builders for bitmap fonts. For each dpi it checks resolution, point limit and
 * pixel height, and it checks name checking with code page conversion and the delete-and-download
 * stream. It also covers the test print for each family and whether a font was just chosen, and
 * the character chart's labels, escapes and ranges.
 */
#include "content/BitmapFont.h"

#include <gtest/gtest.h>

namespace marlinq {
namespace {

TEST(BitmapFontSizes, ResolutionLimitAndPixelHeight) {
    // Resolution and limit per dpi: 203 gives 231 and 79, 300 gives 338 and 54, 600 gives 668 and
    // 27. At 203 dpi, 79 points give 79*231/72 = 253.4, so 253, while 80 points give 256.7, past
    // 255.
    const struct { int dpi, resolution, limit; } cases[] = {{203, 231, 79}, {300, 338, 54}, {600, 668, 27}};
    for (const auto& c : cases) {
        EXPECT_EQ(BitmapFontResolution(c.dpi), c.resolution) << c.dpi;
        EXPECT_EQ(BitmapFontPointLimit(c.dpi), c.limit) << c.dpi;
        // The largest size offered still fits the height byte of the download stream.
        EXPECT_LE(BitmapFontPixelHeight(c.limit, c.dpi), 255) << c.dpi;
        EXPECT_GT(BitmapFontPixelHeight(c.limit + 1, c.dpi), 255) << c.dpi;
    }
    EXPECT_EQ(BitmapFontPixelHeight(12, 203), 39); // 12 * 231 / 72 = 38.5, rounded half up
    // The sign of the point size is ignored: -12 gives the same 39 as 12.
    EXPECT_EQ(BitmapFontPixelHeight(-12, 203), 39);
}

TEST(BitmapFontNames, ForbiddenBytesLengthAndCodePage) {
    const struct {
        std::u16string name;
        int codePage;
        int message;
        const char* bytes;
    } cases[] = {
        {u"A", 1252, 0, "A"},
        {u"Font-1 x", 1252, 0, "Font-1 x"},
        {u"\u00C4rger", 1252, 0, "\xC4rger"},
        {u"", 1252, 357, ""},
        {std::u16string(256, u'A'), 1252, 357, ""},
        {u"a/b", 1252, 357, ""},
        {u"a?b", 1252, 357, ""},
        {u"a'b", 1252, 357, ""}, // would end the quoted name early
        {u"a\r\nP1", 1252, 357, ""},
        {u"x~", 1252, 357, ""},
        {std::u16string(u"a\0b", 3), 1252, 357, ""},
        {u"\u4E2D", 1252, 321, ""},  // no form in the Western page
        {u"\u4E2D?", 1252, 357, ""}, // a refused byte the user typed wins
        {u"\u0416", 1251, 0, "\xC6"},
    };
    // Accepted names come back as code-page bytes with message 0, and refused ones as empty bytes.
    // Message 357 covers empty or overlong names and bytes such as '/', '?', apostrophe, CR, LF,
    // '~' and NUL. Message 321 covers a character the page cannot encode. The bytes are streamed
    // as the test text.
    for (const auto& c : cases) {
        const PrinterName got = CheckBitmapFontName(c.name, c.codePage);
        EXPECT_EQ(got.message, c.message) << c.bytes;
        EXPECT_EQ(got.bytes, c.bytes);
    }
    // 255 characters is the longest accepted name; 256 is refused.
    EXPECT_EQ(CheckBitmapFontName(std::u16string(255, u'A'), 1252).message, 0);
}

TEST(BitmapFontStream, DeleteDownloadHeaderDataAndLineEnd) {
    const std::vector<std::uint8_t> data = {0x20, 0x02, 0x00, 0x00, 0x41, 0x0A, 0xC0, 0x80};
    const auto stream = BitmapFontStream("A", 224, 255, data);
    // The stream deletes the font first, then sends DT, the second and third arguments as single
    // raw bytes (0xE0, 0xFF), the quoted name, the data unchanged even where it holds 0x00 or
    // 0x0A, and a closing CRLF.
    const std::string expected =
        std::string("DD'A'\r\nDT\xE0\xFF'A'") + std::string("\x20\x02\x00\x00\x41\x0A\xC0\x80", 8) + "\r\n";
    EXPECT_EQ(std::string(stream.begin(), stream.end()), expected);
    // The remove command starts with CRLF, ahead of DD.
    EXPECT_EQ(BitmapFontRemove("F1"), "\r\nDD'F1'\r\n");
    EXPECT_EQ(kBitmapFontList, "DI\r\n");
}

TEST(BitmapFontTestPrint, FormsPerFamilyAndChoice) {
    const std::string c = "\r\nT25,10,A,1,1,0,0,N,N,'Hi'\r\nP1\r\n";
    const std::string d = "\r\nT25,10,A,1,1,0,0,N,N,'This text uses font A'\r\nP1\r\n";
    const struct {
        BitmapFontPrinter printer;
        bool chosen;
        std::string expected;
    } cases[] = {
        {{101, false}, true, "SL69,20,C\r\nSOB" + c + "SL69,20,C\r\nSOB" + d},
        {{201, false}, true, "SL69,20,C\r\nSOT" + c + "SL69,20,C\r\nSOT" + d},
        {{201, true}, true, "SL69,20,C\r\nSOB" + c + "SL69,20,C\r\nSOB" + d},
        {{1, false}, true, c},    // no label length, orientation or second label
        {{101, false}, false, c}, // a font downloaded before: only the test string
        {{201, false}, false, c},
    };
    // On families 101 and 201, a newly chosen font prints two labels, the sample and the "This
    // text uses font" line, each after SL69,20,C and an orientation. Family 201 without kr710 uses
    // SOT, the others SOB. Family 1, or a font not just chosen, gets only the sample label.
    for (const auto& k : cases)
        EXPECT_EQ(BitmapFontTestPrint(k.printer, k.chosen, "A", "Hi", 39), k.expected)
            << k.printer.family << " " << k.chosen;
}

TEST(BitmapFontChart, CodeThirteenAndEscapes) {
    const auto sends = BitmapFontChart({101, false}, 1, "F", 39);
    // Group 1 covers codes 1..22: the line of codes 1..11 and the line of 12..22.
    const std::string prefix = "SOB\r\nT25,0,F,1,1,0,0,N,N,";
    // The chart opens with the label length, the orientation and an empty text line in the chosen
    // font.
    EXPECT_EQ(sends[0].bytes, "SL69,20,C\r\nSOB\r\nT25,0,F,1,1,0,0,N,B,''\r\nP1\r\n");
    EXPECT_EQ(sends[1].bytes, "SOB\r\nT25,0,3,1,1,0,0,N,B,' '\r\nP1\r\n");
    std::string second = prefix + "'";
    for (int code = 12; code <= 22; ++code)
        second += code == 13 ? std::string("  ") : std::string(1, static_cast<char>(code)) + " ";
    EXPECT_EQ(sends[4].bytes, second + "'\r\n");
    // The line of codes 34..44 holds the apostrophe (39), the line of 89..99 the backslash (92).
    const auto find = [&](int firstCode) {
        for (const auto& s : sends)
            if (s.bytes.starts_with(prefix + "'" + std::string(1, static_cast<char>(firstCode))))
                return s.bytes;
        return std::string();
    };
    EXPECT_NE(find(34).find("& \\' ( "), std::string::npos);
    EXPECT_NE(find(89).find("[ \\\\ ] "), std::string::npos);
    // The last line ends after code 255, and nothing past it is sent.
    const std::string last = find(254);
    EXPECT_EQ(last, prefix + "'\xFE \xFF '\r\n");
    // The range text is the first code in hex, "~ 0xFF", and the count from it to 255: 32 gives
    // 224 and 1 gives 255.
    EXPECT_EQ(ChartRangeText(32), "0x20 ~ 0xFF, 224 ");
    EXPECT_EQ(ChartRangeText(1), "0x01 ~ 0xFF, 255 ");
}

TEST(BitmapFontChart, RangeLabelsAndTitlePerPrinter) {
    const std::string range = "T25,0,3,1,1,0,0,N,B,'0x20 ~ 0x35'\r\nP1\r\n";
    const std::string title = "'This characters uses font F'\r\nP1\r\n";
    const struct {
        BitmapFontPrinter printer;
        int rangeAt;     // index of the first range label, -1 none
        bool titleFirst; // title on the first label (else on the last)
    } cases[] = {
        {{201, false}, 2, true},
        {{101, false}, 6, false},
        {{1, false}, 6, false},
        {{201, true}, -1, false},
    };
    // Family 201 without kr710 puts its first range label at index 2 and the title on the first
    // label. Families 101 and 1 put the range label at 6 and the title on the second-to-last
    // label. A kr710 printer has no range label. Every chart ends with "SL600,20,C" flagged true.
    for (const auto& c : cases) {
        // The trace packs family and kr710 into one number, for example 2011 for family 201 with
        // kr710.
        SCOPED_TRACE(c.printer.family * 10 + c.printer.kr710);
        const auto sends = BitmapFontChart(c.printer, 32, "F", 39);
        const std::string o = c.printer.Sot() ? "SOT\r\n" : "SOB\r\n";
        int firstRange = -1;
        for (std::size_t i = 0; i < sends.size(); ++i)
            if (sends[i].bytes == o + range) {
                firstRange = static_cast<int>(i);
                break;
            }
        EXPECT_EQ(firstRange, c.rangeAt);
        EXPECT_EQ(sends.front().bytes.ends_with(title), c.titleFirst);
        ASSERT_GE(sends.size(), 2u);
        EXPECT_EQ(sends[sends.size() - 2].bytes.ends_with(title), !c.titleFirst);
        EXPECT_EQ(sends.back(), (ChartSend{"SL600,20,C\r\n", true}));
    }
}

} // namespace
} // namespace marlinq
