/*
 * Holds the 31 code page rows of the font builder and looks them up by index or by item prefix. It
 * also turns typed UTF-16 text into printer byte codes. Each character is first searched for in
 * the row's kCharMaps chart. When the chart lacks it, the row's conversion code page or the system
 * ANSI page is used instead. A row index selects both kRows and kCharMaps entries, so the two
 * tables share their order.
 */
#include "content/CharMaps.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cctype>

namespace marlinq {

namespace {

// Rows with conversion 0 fall back to the system ANSI code page. Every row holds codes 32 to 255,
// except the VISCII row, which starts at 1.
constexpr std::array<CodePageRow, kCharMapCount> kRows{{
    {"PC437 (USA: Standard Europe)", 32, 255, 437},
    {"Katakana", 32, 255, 0},
    {"PC850 (Multilingual)", 32, 255, 850},
    {"PC860 (Portugues)", 32, 255, 860},
    {"PC863 (Canadian-French)", 32, 255, 863},
    {"PC865 (Nordic)", 32, 255, 865},
    {"WPC1252 (Lantin 1)", 32, 255, 1252},
    {"PC866 (Cyrillic #2)", 32, 255, 866},
    {"PC852 (Latin 2)", 32, 255, 852},
    {"PC858 (Euro)", 32, 255, 858},
    {"PC862 (Hebrew DOS code)", 32, 255, 862},
    {"PC864 (Arabic)", 32, 255, 1256},
    {"WPC1253 (Greek)", 32, 255, 1253},
    {"WPC1254 (Turkish)", 32, 255, 1254},
    {"WPC1257 (Baltic)", 32, 255, 1257},
    {"Farsi", 32, 255, 0},
    {"WPC1251 (Cyrillic)", 32, 255, 1251},
    {"PC737 (Greek)", 32, 255, 737},
    {"PC775 (Baltic)", 32, 255, 775},
    {"WPC1255 (Hebrew)", 32, 255, 1255},
    {"PC855 (Cyrillic)", 32, 255, 855},
    {"PC857 (Turkish)", 32, 255, 857},
    {"PC928 (Greek)", 32, 255, 1253},
    {"WPC1256 (ARB)", 32, 255, 1256},
    {"WPC1258 (Vietnam)", 32, 255, 1258},
    {"Khmer (Cambodia)", 32, 255, 0},
    {"WPC1250 (Czech)", 32, 255, 1250},
    {"TCVN-3 (Vietnamese 1)", 32, 255, 0},
    {"TCVN-3 (Vietnamese 2)", 32, 255, 0},
    {"VISCII (Vietnamese)", 1, 255, 0},
    {"CP874(Thai)", 32, 255, 874},
}};

// Only the prefix's length is compared, and the text must be at least that long.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The code a chart draws `c` at, or -1. Control positions below the row's first code are not
// printable characters, so they are never chosen.
int ChartCode(const CodePageRow& row, const std::array<char32_t, 256>& chart, char32_t c) {
    // A typed U+FFFD is never matched to an empty position.
    if (c == kEmptyPosition)
        return -1;
    // Printable ASCII the chart keeps in place returns at once: 'A' gives 0x41 when chart[0x41] is
    // 'A'.
    if (c >= 0x20 && c < 0x7F && chart[c] == c)
        return static_cast<int>(c);
    // Otherwise the lowest code from max(first, 1) up to last wins. Code 0 is never picked, and
    // codes 1 to 31 can be picked only for the VISCII row.
    for (int code = std::max(row.first, 1); code <= row.last; ++code)
        if (chart[static_cast<std::size_t>(code)] == c)
            return code;
    return -1;
}

} // namespace

std::string TextToPrinterCodes(std::u16string_view text, int rowIndex) {
    const CodePageRow* row = CodePageRowAt(rowIndex);
    if (!row)
        return {};
    const auto& chart = kCharMaps[static_cast<std::size_t>(rowIndex)];
    const int conversion = row->conversion == 0 ? platform::SystemCodePage() : row->conversion;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t units = 1;
        char32_t c = text[i];
        // A high surrogate followed by a low one is decoded as one code point taking two units. A
        // lone surrogate stays a single unit.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // For example, 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            units = 2;
        }
        if (const int code = ChartCode(*row, chart, c); code >= 0) {
            out += static_cast<char>(code);
        } else {
            // Only this character's units are converted. The result may be several bytes, and an
            // empty result becomes '?'.
            const std::string converted = platform::WideToCodePage(text.substr(i, units), conversion);
            out += converted.empty() ? std::string("?") : converted;
        }
        // Skips the low surrogate already consumed, so i lands on the next character.
        i += units - 1;
    }
    return out;
}

std::span<const CodePageRow> CodePageRows() {
    return kRows;
}

const CodePageRow* CodePageRowAt(int index) {
    return index >= 0 && index < static_cast<int>(kRows.size()) ? &kRows[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

int FindCodePageRow(std::string_view text) {
    // An empty text would match every item as a prefix, so it is refused.
    if (text.empty())
        return -1;
    // The first row in table order wins: "PC85" finds the PC850 row before PC852.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (StartsWithNoCase(kRows[i].item, text))
            return static_cast<int>(i);
    return -1;
}

} // namespace marlinq
