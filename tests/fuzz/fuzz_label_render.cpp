// The label preview on any bytes: it never crashes, never makes a picture beyond its limits and
// never keeps more warnings than it promises. The first byte picks the resolution.
#include "content/preview/LabelRender.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    static preview::LabelRenderer renderer; // faces opened once for the whole run
    preview::RenderOptions options;
    options.dpi = data[0] % 3 == 0 ? 203 : data[0] % 3 == 1 ? 300 : 600;
    options.maxLabels = 8;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const preview::RenderResult result = renderer.Render(input, options);
    if (result.labels.size() > options.maxLabels || result.warnings.size() > preview::kMaxWarnings + 1) {
        std::abort();
    }
    for (const auto& label : result.labels) {
        if (label.image.width > preview::kMaxLabelSide ||
            static_cast<std::size_t>(label.image.width) * label.image.height > preview::kMaxLabelDots) {
            std::abort();
        }
    }
    for (const auto& warning : result.warnings) {
        if (warning.position > input.size()) {
            std::abort();
        }
    }
    return 0;
}
