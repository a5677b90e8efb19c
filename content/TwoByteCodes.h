#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// One two-byte code table as the chart windows offer it. Lead and trail ranges are inclusive.
struct TwoByteCodeTable {
    const char* name;      // "KS5601", "GB2312", "BIG5", "JIS"
    const char* blockArea; // what the window shows beside the block boxes
    std::uint8_t leadFirst;
    std::uint8_t leadLast; // the full range printed with "all blocks"
    std::uint8_t boxLast;  // what the end box shows (JIS stops at EE there)
    std::uint8_t trailFirst;
    std::uint8_t trailLast;
    std::vector<std::string> bitmapFonts; // TAGO bitmap font names
    std::size_t selectedFont;             // index of the font chosen with the table
    char vectorLetter;                    // TAGO vector font letter
    const char* qxFormat;                 // "%s" twice: height, then width
};

std::span<const TwoByteCodeTable> TwoByteCodeTables();
// The table of that name (case-insensitive), or nullptr.
const TwoByteCodeTable* FindTwoByteCodeTable(std::string_view name);

// A block box's text: two hexadecimal digits in either case. False for anything else.
bool ParseBlockValue(std::string_view text, std::uint8_t& value);
// Vector font sizes go into the command as typed, so only plain decimal numbers are taken.
bool IsFontSizeText(std::string_view text);

// One chart label of the native language: the text or vector line with every trail byte after the
// lead byte, then the print command.
std::vector<std::uint8_t> TagoChartLabel(const TwoByteCodeTable& table, std::uint8_t lead, bool vectorFont,
                                         std::string_view fontName, std::string_view width,
                                         std::string_view height);
// One chart label of the QX format family: every character written "_hh_hh" so that no trail byte
// can be taken for a command character.
std::string QxChartLabel(const TwoByteCodeTable& table, std::uint8_t lead, std::string_view width,
                         std::string_view height);

} // namespace marlinq
