/*
 * Holds the fixed list of two-byte code tables and builds chart labels from them. A caller finds a
 * table by name, parses the lead byte typed into a block box and checks the font size text. It
 * then asks for one label per lead byte, either as a TAGO line or in the QX form. Both label
 * builders walk the table's inclusive trail range after the chosen lead byte, and no state is kept
 * between calls.
 */
#include "content/TwoByteCodes.h"

#include <array>
#include <cctype>

namespace marlinq {

namespace {

// Built once on first call and returned by reference, so the pointers FindTwoByteCodeTable hands
// out and the span TwoByteCodeTables returns stay valid for the rest of the program.
const std::array<TwoByteCodeTable, 4>& Tables() {
    static const std::array<TwoByteCodeTable, 4> tables = {{
        {"KS5601",
         "A1 to F7",
         0xA1,
         0xF7,
         0xF7,
         0xA1,
         0xFE,
         {"a", "b", "c", "d", "e", "f"},
         3,
         'K',
         "^XA^CI51^FO20,20^A6,%s,%s^TBN,750,1200^FH_^FD"},
        {"GB2312",
         "A1 to F7",
         0xA1,
         0xF7,
         0xF7,
         0xA1,
         0xFE,
         {"m"},
         0,
         'G',
         "^XA^CI52^FO20,20^A7,%s,%s^TBN,750,1200^FH_^FD"},
        {"BIG5",
         "A1 to E8",
         0xA1,
         0xE8,
         0xE8,
         0x40,
         0xFE,
         {"n"},
         0,
         'B',
         "^XA^CI53^FO20,20^A8,%s,%s^TBN,750,1200^FH_^FD"},
        {"JIS",
         "81 to EE, FA to FC",
         0x81,
         0xFC,
         0xEE,
         0x3F,
         0xFE,
         {"j"},
         0,
         'J',
         "^XA^CI54^FO20,20^A9,%s,%s^TBN,750,1200^FH_^FD"},
    }};
    return tables;
}

// Only upper-case hex letters are taken; ParseBlockValue upper-cases before calling.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The format with its two "%s" filled in order.
std::string Fill(std::string_view format, std::string_view first, std::string_view second) {
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            // The first "%s" gets `first` and every later one gets `second`; a '%' not followed by
            // 's' is copied as it is, so "%s,%s" with "30" and "40" gives "30,40".
            out += used++ == 0 ? first : second;
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    // Lower-case digits: 0xA1 becomes "a1".
    static constexpr char kDigits[] = "0123456789abcdef";
    out += kDigits[value >> 4];
    out += kDigits[value & 0x0F];
}

} // namespace

std::span<const TwoByteCodeTable> TwoByteCodeTables() {
    return Tables();
}

const TwoByteCodeTable* FindTwoByteCodeTable(std::string_view name) {
    for (const TwoByteCodeTable& table : Tables()) {
        const std::string_view own = table.name;
        if (own.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < own.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(name[i])) == own[i];
        if (same)
            return &table;
    }
    return nullptr;
}

bool ParseBlockValue(std::string_view text, std::uint8_t& value) {
    if (text.size() != 2)
        return false;
    const int high = HexDigit(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    const int low = HexDigit(static_cast<char>(std::toupper(static_cast<unsigned char>(text[1]))));
    if (high < 0 || low < 0)
        return false;
    // "a1" and "A1" both give 0xA1 (161); on any false return `value` is left as it was.
    value = static_cast<std::uint8_t>(high * 16 + low);
    return true;
}

bool IsFontSizeText(std::string_view text) {
    // Between one and four decimal digits; signs, spaces and points are refused, while "0" is
    // taken.
    if (text.empty() || text.size() > 4)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::vector<std::uint8_t> TagoChartLabel(const TwoByteCodeTable& table, std::uint8_t lead, bool vectorFont,
                                         std::string_view fontName, std::string_view width,
                                         std::string_view height) {
    std::string head;
    if (vectorFont) {
        head = std::string("V20,20,") + table.vectorLetter + ",";
        head += Fill("%s,%s,1,N,N,N,0,L,0,'", width, height);
    } else {
        head = "T20,20,";
        // With no font name a space takes the font letter's place.
        head += fontName.empty() ? ' ' : fontName[0];
        head += ",1,1,0,0,N,N,'";
    }
    std::vector<std::uint8_t> out(head.begin(), head.end());
    // The counter is an int, so the loop ends after 0xFE instead of wrapping a byte; for KS5601
    // with lead 0xB0 that is 94 pairs, 0xB0 0xA1 through 0xB0 0xFE.
    for (int trail = table.trailFirst; trail <= table.trailLast; ++trail) {
        out.push_back(lead);
        out.push_back(static_cast<std::uint8_t>(trail));
    }
    for (char c : std::string_view("'\rP1\r"))
        out.push_back(static_cast<std::uint8_t>(c));
    return out;
}

std::string QxChartLabel(const TwoByteCodeTable& table, std::uint8_t lead, std::string_view width,
                         std::string_view height) {
    // The table's format takes height before width, hence the swapped argument order.
    std::string out = Fill(table.qxFormat, height, width);
    for (int trail = table.trailFirst; trail <= table.trailLast; ++trail) {
        out += '_';
        AppendHexByte(out, lead);
        out += '_';
        AppendHexByte(out, static_cast<std::uint8_t>(trail));
    }
    out += "^FS^XZ";
    return out;
}

} // namespace marlinq
