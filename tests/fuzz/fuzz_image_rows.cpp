// Any bytes as a picture read row by row in every format: a reader either refuses the header or hands
// rows of the width it reports until it says the file ended; it never reads past its source.
#include "platform/ImageRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    using platform::ImageFormat;
    for (const ImageFormat format : {ImageFormat::Bmp, ImageFormat::Pcx, ImageFormat::Png, ImageFormat::Jpeg,
                                     ImageFormat::Tiff, ImageFormat::Gif}) {
        auto reader = platform::ImageRows(platform::MemorySource(bytes), format, 1u << 20);
        if (!reader)
            continue;
        if (reader->Width() <= 0 || reader->Height() <= 0 ||
            !platform::StreamedSizeAllowed(reader->Width(), reader->Height()))
            std::abort();
        // A claimed picture may be huge; a few rows show the reader's bounds as well as all of them.
        std::vector<std::uint8_t> row(static_cast<std::size_t>(reader->Width()) * 3);
        for (int y = 0; y < reader->Height() && y < 64 && reader->Next(row.data()); ++y) {
        }
    }
    return 0;
}
