// What a user types on the CLI: port specs and escaped byte texts.
#include "app/PortSpec.h"
#include "app/TextEscapes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    marlinq::PortSpec spec;
    std::string error;
    if (marlinq::ParsePortSpec(text, spec, error)) {
        for (const char c : spec.name)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                std::abort(); // a control character passed into a port name
    } else if (error.empty()) {
        std::abort(); // refused without a reason
    }
    std::vector<std::uint8_t> bytes;
    if (marlinq::DecodeEscapes(text, bytes, error)) {
        // Escaping what was decoded and decoding it again gives the same bytes.
        const std::string escaped = marlinq::EscapeBytes(bytes.data(), bytes.size());
        std::vector<std::uint8_t> again;
        if (!marlinq::DecodeEscapes(escaped, again, error) || again != bytes)
            std::abort();
    }
    (void)marlinq::HexRows(data, size);
    return 0;
}
