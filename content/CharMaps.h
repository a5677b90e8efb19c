#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace marlinq {

inline constexpr std::size_t kCharMapCount = 31;
// The Unicode character a map gives for a position the printer leaves empty.
inline constexpr char32_t kEmptyPosition = 0xFFFD;

// The printer's character charts: for each code page of the bitmap font builder, the Unicode
// character drawn for each byte value.
extern const std::array<std::array<char32_t, 256>, kCharMapCount> kCharMaps;

// One row of the builder's code page choice: the item of the drop-down, the codes the font holds,
// and the code page that turns text typed on this computer into printer codes (0: the system ANSI
// code page).
struct CodePageRow {
    std::string_view item;
    int first;
    int last;
    int conversion;
};

std::span<const CodePageRow> CodePageRows();
// nullptr for an index outside 0..30.
const CodePageRow* CodePageRowAt(int index);
// The row whose item starts with `text` (case-insensitive, such as "PC850" or "viscii"), or -1.
int FindCodePageRow(std::string_view text);

// Text typed on this computer as the printer codes of a row's page: each character becomes the code
// whose chart position draws it; one the chart lacks goes through the row's conversion code page
// (the system ANSI page for 0), and '?' when that has none either. Every row converts, also those
// whose page this computer has no converter for.
std::string TextToPrinterCodes(std::u16string_view text, int row);

} // namespace marlinq
