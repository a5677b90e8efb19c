/*
 * Converts between text and raw bytes: DecodeEscapes reads C-style escapes into bytes, EscapeBytes
 * renders bytes as one escaped line, and HexRows lays them out as a dump of 16-byte rows.
 * DecodeEscapes stops at the first bad escape, leaving out holding the bytes decoded before it and
 * error holding the reason; the other two have no failure case.
 */
#include "app/TextEscapes.h"

#include <cstdio>

namespace marlinq {

namespace {

// -1 marks a non-hex character; the \x loop uses it to find where its digits end.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool DecodeEscapes(std::string_view text, std::vector<std::uint8_t>& out, std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out.push_back(static_cast<std::uint8_t>(c));
            continue;
        }
        // Steps onto the escaped character; a backslash as the last character has nothing to
        // escape.
        if (++i == text.size()) {
            error = "the text ends in a lone backslash";
            return false;
        }
        const char e = text[i];
        switch (e) {
        case 'r':
            out.push_back('\r');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'a':
            out.push_back(0x07);
            break;
        case 'b':
            out.push_back(0x08);
            break;
        case 'f':
            out.push_back(0x0C);
            break;
        case 'v':
            out.push_back(0x0B);
            break;
        case 'e':
            out.push_back(0x1B);
            break;
        case '\\':
            out.push_back('\\');
            break;
        case '"':
            out.push_back('"');
            break;
        case '\'':
            out.push_back('\'');
            break;
        case '?':
            out.push_back('?');
            break;
        case 'x': {
            int value = 0;
            int digits = 0;
            // Takes at most two hex digits, which keeps the value within a byte: \x41B gives 0x41
            // followed by the byte 'B'.
            while (digits < 2 && i + 1 < text.size() && HexValue(text[i + 1]) >= 0) {
                value = value * 16 + HexValue(text[++i]);
                ++digits;
            }
            if (digits == 0) {
                error = "\\x without hexadecimal digits";
                return false;
            }
            out.push_back(static_cast<std::uint8_t>(value));
            break;
        }
        default:
            // One to three octal digits, \0 included: \101 gives 0x41, \0 a zero byte, and \1012
            // gives 0x41 followed by '2'.
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                for (int digits = 1;
                     digits < 3 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7'; ++digits)
                    value = value * 8 + (text[++i] - '0');
                // Three octal digits reach up to 0777; \400 is 256 and does not fit a byte.
                if (value > 0xFF) {
                    error = "octal escape above \\377";
                    return false;
                }
                out.push_back(static_cast<std::uint8_t>(value));
                break;
            }
            error = std::string("unknown escape \\") + e;
            return false;
        }
    }
    return true;
}

std::string EscapeBytes(const std::uint8_t* bytes, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t b = bytes[i];
        switch (b) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            // Only 0x20 to 0x7E is copied as is; everything else, including 0x7F and above,
            // becomes \xHH in upper case, e.g. 0x1B gives \x1B.
            if (b >= 0x20 && b < 0x7F) {
                out += static_cast<char>(b);
            } else {
                char hex[8];
                // Eight bytes hold the four characters of \xHH and the terminator.
                std::snprintf(hex, sizeof(hex), "\\x%02X", b);
                out += hex;
            }
        }
    }
    return out;
}

std::string HexRows(const std::uint8_t* bytes, std::size_t count) {
    std::string out;
    // Each row starts with its offset as four or more hex digits; zero bytes give an empty string.
    for (std::size_t row = 0; row < count; row += 16) {
        char cell[32];
        std::snprintf(cell, sizeof(cell), "%04zX ", row);
        out += cell;
        std::string text;
        for (std::size_t i = row; i < row + 16; ++i) {
            if (i < count) {
                std::snprintf(cell, sizeof(cell), " %02X", bytes[i]);
                out += cell;
                text += (bytes[i] >= 0x20 && bytes[i] < 0x7F) ? static_cast<char>(bytes[i]) : '.';
            } else {
                // Pads a short last row with three spaces per missing byte so its character column
                // lines up with the full rows above.
                out += "   ";
            }
        }
        out += "  " + text + "\n";
    }
    return out;
}

} // namespace marlinq
