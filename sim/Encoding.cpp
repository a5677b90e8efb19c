/*
 * Small text helpers for the emulator: strict Base64 decoding on top of kvx, hexadecimal digit
 * values and upper-case hex output.
 */
#include "sim/Encoding.h"

#include "foundation/Base64Crc.h"

namespace sim {

bool Base64Decode(std::string_view text, std::string& out) {
    out.clear();
    // kvx decoding runs first, so out may hold decoded bytes even when the answer is false because
    // the length is not a multiple of 4.
    return kvx::Base64Decode(text, out) && text.size() % 4 == 0;
}

int HexDigitValue(unsigned char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

bool IsBase64Char(unsigned char c) {
    // '=' counts as a Base64 character here besides every character kvx gives a value to.
    return c == '=' || kvx::Base64Value(static_cast<char>(c)) >= 0;
}

std::string HexUpper(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // High nibble first: byte 0xA5 gives "A5", and n bytes give 2n characters.
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

} // namespace sim
