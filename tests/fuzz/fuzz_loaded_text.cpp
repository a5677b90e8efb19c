// Any file as the communication tool's loaded text, and any reply as its received view: the text
// decodes without reading past the file, saving it again gives the same text, a file without a mark
// keeps every byte, and the rendering has exactly the size its rule gives.
#include "app/CommunicationTool.h"
#include "platform/CodePage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::u16string text = marlinq::DecodeLoadedText(bytes);
    const std::vector<std::uint8_t> saved = marlinq::EncodeSavedText(text);
    if (marlinq::DecodeLoadedText(saved) != text)
        std::abort();
    // A file without a byte-order mark is sent as it was read, and its text converts back to it.
    if (!marlinq::HasByteOrderMark(bytes)) {
        const marlinq::LoadedText loaded = marlinq::LoadedFromFile(bytes);
        if (loaded.bytes != std::string(bytes.begin(), bytes.end()) ||
            platform::WideToCodePage(loaded.text, platform::SystemCodePage()) != loaded.bytes)
            std::abort();
    }
    for (bool hex : {false, true}) {
        const std::string shown = marlinq::RenderReceived(bytes, hex);
        const std::size_t expected = size * (hex ? 3 : 2) + size / 20;
        if (shown.size() != expected)
            std::abort();
    }
    return 0;
}
