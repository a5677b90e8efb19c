// Any bytes as the start of a WAV file, whole or cut short: the reader either refuses it or gives a
// layout of 16-bit PCM whose samples lie within the file and hold whole frames.
#include "platform/SpeechWav.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // The head read from a file may be the whole file or only its start.
    for (const std::uint64_t fileSize :
         {static_cast<std::uint64_t>(size), static_cast<std::uint64_t>(size) + 4096,
          static_cast<std::uint64_t>(size / 2)}) {
        const auto layout = platform::ParseWavHeader(bytes, fileSize);
        if (!layout)
            continue;
        if (layout->channels < 1 || layout->channels > 2 || layout->sampleRate < 8000 ||
            layout->sampleRate > 192000 || layout->dataOffset + layout->dataSize > fileSize ||
            layout->dataSize % (static_cast<std::uint64_t>(layout->channels) * 2) != 0)
            std::abort();
    }
    return 0;
}
