// The printer parser with status recognition, fed in chunks the input itself chooses. Checks that
// every byte lands in data or status exactly once and in order, whatever the chunking: the result
// equals that of one single read.
#include "device/KVXParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Result {
    Bytes data;
    Bytes status;
};

// Bytes that fit no status position and cannot continue a protected block: they push out whatever
// the parser still holds for the next read.
constexpr std::uint8_t kFlush[12] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

Result Run(const std::uint8_t* data, std::size_t size, const std::uint8_t* cuts, std::size_t cutCount) {
    kvx::CPrinterParser parser;
    parser.SetUseDevice(0, true);
    parser.SetStatusRecognition(0, true);
    std::size_t at = 0;
    for (std::size_t c = 0; at < size; ++c) {
        const std::size_t piece = cutCount == 0 ? size : 1 + cuts[c % cutCount] % 16;
        const std::size_t n = piece < size - at ? piece : size - at;
        parser.Input(data + at, n);
        at += n;
    }
    parser.Input(kFlush, sizeof kFlush);
    const kvx::CKVXQueue* d = parser.DataQueue(0);
    const kvx::CKVXQueue* s = parser.StatusQueue(0);
    return {Bytes(d->Data(), d->Data() + d->Count()), Bytes(s->Data(), s->Data() + s->Count())};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the chunk sizes, the rest is what the printer sent.
    const std::size_t cutCount = size > 0 ? data[0] % 8 : 0;
    if (size < 1 + cutCount)
        return 0;
    const std::uint8_t* cuts = data + 1;
    const std::uint8_t* stream = data + 1 + cutCount;
    const std::size_t length = size - 1 - cutCount;

    const Result whole = Run(stream, length, nullptr, 0);
    const Result chunked = Run(stream, length, cuts, cutCount);
    if (whole.data != chunked.data || whole.status != chunked.status)
        std::abort(); // the chunking changed what was recognised
    if (whole.data.size() + whole.status.size() != length + sizeof kFlush || whole.status.size() % 4 != 0)
        std::abort(); // a byte was lost or doubled
    // Data keeps the stream's order: it is the stream with the statuses taken out.
    const std::size_t fromStream = whole.data.size() - sizeof kFlush;
    std::size_t j = 0;
    for (std::size_t i = 0; i < length && j < fromStream; ++i)
        if (stream[i] == whole.data[j])
            ++j;
    if (j != fromStream)
        std::abort();
    return 0;
}
