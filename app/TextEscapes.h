#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// Turns C escapes (\r \n \t \\ \" \' \0 \a \b \f \v \e, \xHH, octal \NNN) into bytes.
// False with a reason for an unfinished or unknown escape.
bool DecodeEscapes(std::string_view text, std::vector<std::uint8_t>& out, std::string& error);

// The bytes as one line of text: printable ASCII as it is, the rest as C escapes.
std::string EscapeBytes(const std::uint8_t* bytes, std::size_t count);

// Rows of 16: offset, hex bytes, printable characters.
std::string HexRows(const std::uint8_t* bytes, std::size_t count);

} // namespace marlinq
