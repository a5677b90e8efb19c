#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text encodings of the label language's graphic downloads, shared by the tools that build them
// and the emulator that reads them.
namespace kvx {

// The value of one Base64 letter (standard alphabet), or -1.
int Base64Value(char c);
// Appends the decoded bytes to `out`; false on a letter outside the alphabet, data after the padding
// or more than two padding signs.
bool Base64Decode(std::string_view text, std::string& out);
// Standard alphabet with "=" padding.
std::string Base64Encode(std::string_view bytes);
// CRC-16/XMODEM: polynomial 0x1021, start 0, no reflection, no final inversion.
std::uint16_t Crc16Xmodem(std::string_view bytes);

} // namespace kvx
