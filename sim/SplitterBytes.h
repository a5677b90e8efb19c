#pragma once

// Byte tests shared by the parts of the command splitter.

#include <cstdint>
#include <string>
#include <string_view>

namespace sim::splitter {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kUs = 0x1F;
constexpr const char* kLineEnds = "\r\n";
constexpr const char* kZplEnds = "^~\r\n";
constexpr const char* kQuoteOrLineEnd = "'\r\n";

// Longest head field (a name, a size, a PIN) a head may hold before its end is due. A head that runs
// past it is cut off as malformed, so an unfinished head arriving in small pieces is never scanned
// again from its start beyond this many bytes.
constexpr std::size_t kMaxFieldHead = 256;

inline unsigned char At(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// Bytes a printer skips between commands.
inline bool IsBoundary(unsigned char c) {
    return c == '\r' || c == '\n' || c == 0 || c == ' ' || c == '\t';
}

inline bool IsPrintable(unsigned char c) {
    return c > 0x20 && c < 0x7F;
}

inline bool IsHeadStart(unsigned char c) {
    return c == kEsc || c == kUs || IsPrintable(c);
}

inline std::uint32_t Le32(std::string_view s, std::size_t at) {
    return static_cast<std::uint32_t>(At(s, at)) | (static_cast<std::uint32_t>(At(s, at + 1)) << 8) |
           (static_cast<std::uint32_t>(At(s, at + 2)) << 16) |
           (static_cast<std::uint32_t>(At(s, at + 3)) << 24);
}

inline std::string TrimZeros(std::string_view field) {
    return std::string(field.substr(0, field.find('\0')));
}

} // namespace sim::splitter
