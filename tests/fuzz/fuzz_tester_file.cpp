// Any file as a command file of the tester: it loads without reading past its end, every line break
// in the loaded text is CR LF, and a saved copy loads back as the same text.
#include "app/CommunicationTool.h"
#include "tago/TagoTester.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = marlinq::tago::CommandTextFromFile(std::span<const std::uint8_t>(data, size));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crWithoutLf = text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n');
        const bool lfWithoutCr = text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r');
        if (crWithoutLf || lfWithoutCr)
            std::abort();
    }
    const std::vector<std::uint8_t> saved = marlinq::EncodeSavedText(text);
    if (marlinq::tago::CommandTextFromFile(saved) != text)
        std::abort();
    (void)marlinq::tago::HoldsPasswordLine(text);
    return 0;
}
