#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sim {

int HexDigitValue(unsigned char c); // -1 when not a hexadecimal digit
bool IsBase64Char(unsigned char c);
bool Base64Decode(std::string_view text, std::string& out);
std::string Base64Encode(std::string_view bytes);
std::string HexUpper(std::string_view bytes);
// CRC-16 with polynomial 0x1021, initial value 0, no reflection (the XMODEM parameters).
std::uint16_t Crc16Xmodem(std::string_view bytes);

} // namespace sim
