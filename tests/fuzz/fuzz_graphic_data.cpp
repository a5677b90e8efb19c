// The graphic text decoder on any text and any declared sizes: it never takes more than it was given,
// never makes more than the declared size, and a graphic it calls complete has exactly that size.
#include "foundation/GraphicData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    // Sizes up to 64 KB, rows up to 255 bytes (0 included), from the first three bytes.
    const std::size_t total = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % 65536;
    const std::size_t row = data[2];
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    const kvx::GraphicResult result = kvx::DecodeGraphicText(text, total, row);
    if (result.used > text.size() || result.bytes.size() > total)
        std::abort();
    if (result.complete && (result.bytes.size() != total || !result.error.empty()))
        std::abort();
    return 0;
}
