/*
 * Standard-alphabet Base64 encoding and decoding, plus a bitwise CRC-16/XMODEM.
 */
#include "foundation/Base64Crc.h"

namespace kvx {

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Each letter adds 6 bits, and a byte is emitted from the top whenever 8 or more are held.
// Example: "TQ==" gives T=19 and Q=16, so bits=1232 and held=12→4, which emits (1232>>4)&0xFF=77.
// The 4 leftover bits are discarded. On a false return, bytes decoded before the fault stay in
// out.
bool Base64Decode(std::string_view text, std::string& out) {
    std::uint32_t bits = 0;
    int held = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (c == '=') {
            ++padding;
            continue;
        }
        const int v = Base64Value(c);
        if (v < 0 || padding > 0)
            return false; // data after the padding
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    // The padding count is not checked against the text length, so "TQ=" also succeeds.
    return padding <= 2;
}

// Each 3 bytes become 4 letters. A remainder of 1 byte gives 2 letters plus "==", and 2 bytes give
// 3 letters plus "=". Example: 77 gives 19 and 16, which is "TQ==".
std::string Base64Encode(std::string_view text) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
    };
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        const std::uint32_t v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], kAlphabet[v & 63]};
    }
    if (i + 1 == text.size()) {
        const std::uint32_t v = byte(i) << 16;
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == text.size()) {
        const std::uint32_t v = (byte(i) << 16) | (byte(i + 1) << 8);
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
    }
    return out;
}

// Each byte is XORed into the high half, then shifted out bit by bit, XORing 0x1021 whenever the
// top bit falls off.
std::uint16_t Crc16Xmodem(std::string_view bytes) {
    std::uint16_t crc = 0;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

} // namespace kvx
