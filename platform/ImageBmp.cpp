// Device-independent bitmap files: uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel (16 and 32 also
// with bit-field masks); one-bit files written for the printer downloads.
#include "platform/Image.h"

#include <algorithm>
#include <bit>

namespace platform {

namespace {

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// One channel out of a masked pixel value, scaled to 8 bits.
std::uint8_t Channel(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    return static_cast<std::uint8_t>(((value & mask) >> shift) * 255u / max);
}

void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::optional<Image> DecodeBmp(std::span<const std::uint8_t> b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint32_t dataOffset = U32(b, 10);
    const std::uint32_t headerSize = U32(b, 14);
    long long width = 0, height = 0;
    std::uint32_t bpp = 0, compression = 0, colours = 0;
    std::size_t paletteEntry = 4;
    if (headerSize == 12) {
        width = U16(b, 18);
        height = static_cast<std::int16_t>(U16(b, 20));
        bpp = U16(b, 24);
        paletteEntry = 3;
    } else if (headerSize >= 40 && b.size() >= 14 + 40) {
        width = static_cast<std::int32_t>(U32(b, 18));
        height = static_cast<std::int32_t>(U32(b, 22));
        if (U16(b, 26) != 1)
            return std::nullopt;
        bpp = U16(b, 28);
        compression = U32(b, 30);
        colours = U32(b, 46);
    } else {
        return std::nullopt;
    }
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (!ImageSizeAllowed(width, height))
        return std::nullopt;
    std::uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    if (bpp == 16)
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    if (compression == 3 && (bpp == 16 || bpp == 32)) {
        const std::size_t at = 54; // after a 40-byte header, or inside a longer one: the same place
        if (b.size() < at + 12)
            return std::nullopt;
        for (int i = 0; i < 3; ++i)
            masks[i] = U32(b, at + 4 * i);
    } else if (compression != 0) {
        return std::nullopt; // run-length coded bitmaps are not read
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return std::nullopt;
    std::vector<std::uint8_t> palette; // RGB triples
    if (bpp <= 8) {
        const std::uint32_t count = colours == 0 || colours > (1u << bpp) ? (1u << bpp) : colours;
        const std::size_t at = 14 + headerSize;
        if (at + count * paletteEntry > b.size())
            return std::nullopt;
        palette.assign(static_cast<std::size_t>(1u << bpp) * 3, 0);
        for (std::uint32_t i = 0; i < count; ++i) {
            palette[i * 3] = b[at + i * paletteEntry + 2];
            palette[i * 3 + 1] = b[at + i * paletteEntry + 1];
            palette[i * 3 + 2] = b[at + i * paletteEntry];
        }
    }
    const std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
    if (dataOffset > b.size() || (b.size() - dataOffset) / stride < static_cast<std::size_t>(height))
        return std::nullopt; // truncated: checked before anything is allocated
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.bitsPerPixel = static_cast<int>(bpp);
    image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = b.data() + dataOffset + stride * (topDown ? y : image.height - 1 - y);
        std::uint8_t* out = image.Row(y);
        if (bpp == 24) {
            for (int x = 0; x < image.width; ++x, out += 3)
                out[0] = row[x * 3 + 2], out[1] = row[x * 3 + 1], out[2] = row[x * 3];
            continue;
        }
        for (int x = 0; x < image.width; ++x, out += 3) {
            if (bpp <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * bpp;
                const unsigned index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                std::copy_n(palette.data() + index * 3, 3, out);
            } else if (bpp == 24) {
                out[0] = row[x * 3 + 2], out[1] = row[x * 3 + 1], out[2] = row[x * 3];
            } else {
                const std::uint32_t v = bpp == 16 ? U16({row, stride}, x * 2) : U32({row, stride}, x * 4);
                for (int c = 0; c < 3; ++c)
                    out[c] = Channel(v, masks[c]);
            }
        }
    }
    return image;
}

std::vector<std::uint8_t> EncodeBmp1(const MonoImage& image) {
    std::vector<std::uint8_t> bytes;
    if (image.Empty())
        return bytes;
    const std::uint32_t stride = ((image.width + 31) / 32) * 4;
    const std::uint32_t dataSize = stride * image.height;
    const std::uint32_t offset = 14 + 40 + 8;
    bytes.reserve(offset + dataSize);
    bytes.push_back('B');
    bytes.push_back('M');
    Put(bytes, offset + dataSize, 4);
    Put(bytes, 0, 4);
    Put(bytes, offset, 4);
    Put(bytes, 40, 4);
    Put(bytes, image.width, 4);
    Put(bytes, image.height, 4);
    Put(bytes, 1, 2);
    Put(bytes, 1, 2);
    Put(bytes, 0, 4);
    Put(bytes, dataSize, 4);
    Put(bytes, 8000, 4); // 203 dpi in dots per metre
    Put(bytes, 8000, 4);
    Put(bytes, 2, 4);
    Put(bytes, 2, 4);
    Put(bytes, 0x00000000, 4); // entry 0 black
    Put(bytes, 0x00FFFFFF, 4); // entry 1 white
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint8_t* row = image.bits.data() + static_cast<std::size_t>(y) * image.stride;
        for (std::uint32_t i = 0; i < stride; ++i) {
            // A set bit is a black dot, which is palette entry 0; bits past the width stay 0.
            std::uint8_t v =
                i < static_cast<std::uint32_t>(image.stride) ? static_cast<std::uint8_t>(~row[i]) : 0;
            if (i == static_cast<std::uint32_t>(image.stride) - 1 && image.width % 8)
                v &= static_cast<std::uint8_t>(0xFF << (8 - image.width % 8));
            bytes.push_back(v);
        }
    }
    return bytes;
}

} // namespace platform
