/*
 * Checks the printer code-page tables in kCharMaps and the rows that describe them. It covers
 * chosen positions on named pages, that printable ASCII maps to itself, the first and last chart
 * code of each page, and lookup by name or index. It also checks that text converted with
 * TextToPrinterCodes lands on positions whose chart entry draws the same character.
 */
#include "content/CharMaps.h"

#include <gtest/gtest.h>

namespace marlinq {
namespace {

TEST(CharMaps, PrinterPagesAndTheirDifferencesFromThePublishedPages) {
    const struct {
        const char* page;
        int byte;
        char32_t expected;
    } cases[] = {
        {"PC437", 0x80, 0x00C7},
        {"PC437", 0xFF, 0x00A0},
        {"PC850", 0xD5, 0x0130}, // the printer draws a dotted capital I, not the dotless i
        {"PC858", 0xD5, 0x20AC},
        {"WPC1250", 0xA3, 0x00A3},
        {"WPC1256", 0x9E, 0x0020},
        {"CP874", 0x80, 0x0020},
        {"CP874", 0x9F, 0x0020},
        {"CP874", 0xA0, 0x0E48},
        {"CP874", 0xA1, 0x0E01},
        {"WPC1252", 0x81, 0x0081}, // undefined Windows position: the code
        {"WPC1252", 0x80, 0x20AC},
        {"Katakana", 0x80, 0x2581},
        {"Katakana", 0xB1, 0xFF71},
        {"Farsi", 0x80, 0x06F0},
        {"Farsi", 0x89, 0x06F9},
        {"Khmer", 0x80, 0x1780},
        {"Khmer", 0xA2, 0x17A2},
        {"VISCII", 0x02, 0x1EB2},
        {"VISCII", 0xFF, 0x1EEE},
        {"TCVN-3 (Vietnamese 1)", 0xB8, 0x00E1},
        {"TCVN-3 (Vietnamese 2)", 0xB8, 0x00C1},
        {"PC928", 0xC1, 0x0391},
        {"PC928", 0x85, 0xFFFD},
        {"PC866", 0x80, 0x0410},
        {"PC864", 0x41, 0x0041},
    };
    for (const auto& c : cases) {
        // FindCodePageRow gives the row index into kCharMaps; each case then reads a single byte
        // position of that page.
        const int row = FindCodePageRow(c.page);
        ASSERT_GE(row, 0) << c.page;
        EXPECT_EQ(kCharMaps[static_cast<std::size_t>(row)][static_cast<std::size_t>(c.byte)], c.expected)
            << c.page << " 0x" << std::hex << c.byte;
    }
}

TEST(CharMaps, EveryPageSpellsTheTextPartAsAsciiAndVisciiAloneStartsAtOne) {
    ASSERT_EQ(CodePageRows().size(), kCharMapCount);
    for (std::size_t i = 0; i < kCharMapCount; ++i) {
        const CodePageRow& row = CodePageRows()[i];
        SCOPED_TRACE(std::string(row.item));
        // The Arabic DOS page alone puts the Arabic percent sign in the ASCII half.
        const bool arabic = row.item.starts_with("PC864");
        for (char32_t c = 0x20; c < 0x7F; ++c)
            EXPECT_EQ(kCharMaps[i][c], arabic && c == U'%' ? U'\u066A' : c);
        const bool viscii = row.item.starts_with("VISCII");
        EXPECT_EQ(row.first, viscii ? 1 : 32);
        // VISCII charts codes 1 to 255, giving 255 positions; every other page charts 32 to 255,
        // giving 224.
        EXPECT_EQ(row.last - row.first + 1, viscii ? 255 : 224);
    }
    // Index 31 and negative indexes give no row; name lookup ignores case and an empty name finds
    // nothing.
    EXPECT_EQ(CodePageRowAt(31), nullptr);
    EXPECT_EQ(CodePageRowAt(-1), nullptr);
    EXPECT_EQ(FindCodePageRow(""), -1);
    EXPECT_EQ(FindCodePageRow("pc850"), 2);
    EXPECT_EQ(CodePageRowAt(11)->conversion, 1256); // the Arabic DOS page converts through 1256
}

// Code points past 0xFFFF become a surrogate pair. For U+1F600, 0xF600 >> 10 = 0x3D gives 0xD83D,
// and the low ten bits, 0x200, give 0xDE00.
std::u16string Utf16Of(char32_t c) {
    if (c < 0x10000)
        return std::u16string(1, static_cast<char16_t>(c));
    c -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

// Every page turns text into codes whose chart positions draw that text again, also the pages this
// computer has no converter for (their test labels once went out empty).
TEST(CharMaps, EveryPageConvertsTextToTheCodesItsChartDraws) {
    for (std::size_t i = 0; i < kCharMapCount; ++i) {
        const CodePageRow& row = CodePageRows()[i];
        SCOPED_TRACE(std::string(row.item));
        const int index = static_cast<int>(i);
        EXPECT_EQ(TextToPrinterCodes(u"ABC", index), "ABC");
        // Each drawable chart position, skipping empty positions and control codes, must convert
        // to one byte whose chart entry is the same character. The byte may differ from the
        // starting code where a page lists a character twice.
        for (int code = row.first; code <= row.last; ++code) {
            const char32_t c = kCharMaps[i][static_cast<std::size_t>(code)];
            if (c == kEmptyPosition || c < 0x20)
                continue;
            const std::string bytes = TextToPrinterCodes(Utf16Of(c), index);
            ASSERT_EQ(bytes.size(), 1u) << std::hex << code;
            EXPECT_EQ(kCharMaps[i][static_cast<unsigned char>(bytes[0])], c) << std::hex << code;
        }
    }
    const struct {
        const char* page;
        std::u16string text;
        std::string codes;
    } cases[] = {
        {"PC860", u"\u00C3o", "\x8Eo"}, // Portuguese A with tilde
        {"PC863", u"\u00C9t\u00E9", "\x90t\x82"},
        {"PC865", u"\u00D8", "\x9D"},
        {"PC858", u"\u20AC5",
         "\xD5"
         "5"},
        {"PC862", u"\u05D0", "\x80"},
        {"PC737", u"\u0391", "\x80"},
        {"PC775", u"\u0106", "\x80"},
        {"PC855", u"\u0452", "\x80"},
        {"PC857", u"\u0131", "\x8D"},
        {"PC850", u"\u0130", "\xD5"}, // the printer's chart, not the published page
        {"PC437", u"\u4E00", "?"},    // nowhere on the page
    };
    for (const auto& c : cases) {
        const int row = FindCodePageRow(c.page);
        ASSERT_GE(row, 0) << c.page;
        // A character found nowhere on the page becomes '?'.
        EXPECT_EQ(TextToPrinterCodes(c.text, row), c.codes) << c.page;
    }
    // An index with no row converts to an empty string.
    EXPECT_EQ(TextToPrinterCodes(u"A", 31), "");
}

} // namespace
} // namespace marlinq
