// Any bytes as a picture file of every format the image kit reads: a decoder either fails or gives a
// picture of the size it reports, within the kit's limits, and the converter's steps run on it.
#include "content/GraphicData.h"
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
            (void)marlinq::GrfData(mono, "R:", "FUZZ");
        }
    }
    return 0;
}
