#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace marlinq {

// What the printer stores as a font: a TrueType-outline font file. A face of a collection (.ttc) is
// taken out into a standalone font with only its own tables; a single TrueType font passes unchanged.
// OpenType fonts with PostScript (CFF) outlines, Type 1 fonts and anything else are refused, with
// the reason in `error`.
std::optional<std::vector<std::uint8_t>> TrueTypeFontBytes(std::span<const std::uint8_t> file, int index,
                                                           std::string* error);

} // namespace marlinq
