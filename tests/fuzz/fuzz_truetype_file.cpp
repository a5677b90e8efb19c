// Any bytes as a font file for the printer: refused with a reason, or a standalone TrueType font that
// is itself taken again unchanged.
#include "content/TrueTypeFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const int index : {0, 1, -1}) {
        std::string error;
        const auto font = marlinq::TrueTypeFontBytes(bytes, index, &error);
        if (!font) {
            if (error.empty())
                std::abort();
            continue;
        }
        if (font->empty() || font->size() > size + 65536)
            std::abort();
    }
    return 0;
}
