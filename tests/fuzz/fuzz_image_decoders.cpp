// Any bytes as a picture file of every format the image kit reads: a decoder either fails or gives a
// picture of the size it reports, within the kit's limits, and a small one is dithered and written again.
#include "platform/Image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    using platform::ImageFormat;
    for (const ImageFormat format : {ImageFormat::Bmp, ImageFormat::Pcx, ImageFormat::Png, ImageFormat::Jpeg,
                                     ImageFormat::Tiff, ImageFormat::Gif}) {
        const auto image = platform::DecodeImage(bytes, format);
        if (!image)
            continue;
        if (!platform::ImageSizeAllowed(image->width, image->height) ||
            image->rgb.size() != static_cast<std::size_t>(image->width) * image->height * 3)
            std::abort();
        if (static_cast<std::size_t>(image->width) * image->height <= 4096) {
            const platform::MonoImage mono = platform::Dither(*image, platform::DitherMethod::ErrorDiffusion);
            if (mono.bits.size() != static_cast<std::size_t>(mono.stride) * mono.height)
                std::abort();
            (void)platform::EncodePcx1(mono);
        }
    }
    return 0;
}
