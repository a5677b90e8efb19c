/*
 * Declares the emulator's hex and Base64 helpers and brings kvx Base64Encode and Crc16Xmodem into
 * namespace sim.
 */
#pragma once

#include "foundation/Base64Crc.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sim {

int HexDigitValue(unsigned char c); // -1 when not a hexadecimal digit
bool IsBase64Char(unsigned char c);
bool Base64Decode(std::string_view text, std::string& out);
using kvx::Base64Encode;
std::string HexUpper(std::string_view bytes);
using kvx::Crc16Xmodem;

} // namespace sim
