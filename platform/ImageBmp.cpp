// Device-independent bitmap files: uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel (16 and 32 also
// with bit-field masks) and run-length coded 4 and 8 bits per pixel; one-bit files written for the
// printer downloads.
#include "platform/ImageRows.h"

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

class BmpReader final : public RowReader {
public:
    std::unique_ptr<ByteSource> source;
    std::uint64_t dataOffset = 0;
    std::size_t stride = 0;
    bool topDown = false;
    std::uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    std::vector<std::uint8_t> palette; // RGB triples, 2^bpp entries
    std::vector<std::uint8_t> indices; // run-length pictures: decoded whole, top row first
    std::vector<std::uint8_t> line;

    void Set(int width, int height, int bits) {
        m_width = width;
        m_height = height;
        m_bits = bits;
    }

    bool Next(std::uint8_t* out) override {
        if (m_row >= m_height)
            return false;
        const int y = m_row++;
        if (!indices.empty()) {
            const std::uint8_t* in = indices.data() + static_cast<std::size_t>(y) * m_width;
            for (int x = 0; x < m_width; ++x, out += 3)
                std::copy_n(palette.data() + in[x] * 3, 3, out);
            return true;
        }
        const std::uint64_t at =
            dataOffset + stride * static_cast<std::uint64_t>(topDown ? y : m_height - 1 - y);
        if (source->ReadAt(at, line.data(), stride) != stride)
            return false;
        const std::uint8_t* row = line.data();
        const int bpp = m_bits;
        if (bpp == 24) {
            for (int x = 0; x < m_width; ++x, out += 3)
                out[0] = row[x * 3 + 2], out[1] = row[x * 3 + 1], out[2] = row[x * 3];
            return true;
        }
        for (int x = 0; x < m_width; ++x, out += 3) {
            if (bpp <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * bpp;
                const unsigned index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                std::copy_n(palette.data() + index * 3, 3, out);
            } else {
                const std::uint32_t v = bpp == 16 ? U16({row, stride}, x * 2) : U32({row, stride}, x * 4);
                for (int c = 0; c < 3; ++c)
                    out[c] = Channel(v, masks[c]);
            }
        }
        return true;
    }

    // Run-length pictures (8 bits, or 4 bits per pixel) are stored bottom row first with jumps, so
    // they are decoded whole into palette indices; pixels a jump skips keep entry 0.
    bool DecodeRuns() {
        const int w = m_width, h = m_height, bpp = m_bits;
        indices.assign(static_cast<std::size_t>(w) * h, 0);
        SequentialReader in(*source, dataOffset);
        int x = 0, y = h - 1; // y counts from the bottom row up
        auto put = [&](unsigned index) {
            if (x < w && y >= 0)
                indices[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(index);
            ++x;
        };
        std::uint8_t count = 0, value = 0;
        while (y >= 0) {
            if (!in.Byte(count) || !in.Byte(value))
                return y < h - 1 || x > 0; // some encoders leave out the end mark
            if (count > 0) {
                for (int i = 0; i < count; ++i)
                    put(bpp == 8 ? value : (i % 2 ? value & 0x0F : value >> 4));
                continue;
            }
            if (value == 0) { // end of line
                x = 0;
                --y;
            } else if (value == 1) { // end of picture
                break;
            } else if (value == 2) { // jump right and up
                std::uint8_t dx = 0, dy = 0;
                if (!in.Byte(dx) || !in.Byte(dy))
                    return false;
                x += dx;
                y -= dy;
            } else { // literal pixels, padded to an even byte count
                const int bytes = bpp == 8 ? value : (value + 1) / 2;
                std::uint8_t b = 0;
                for (int i = 0; i < bytes; ++i) {
                    if (!in.Byte(b))
                        return false;
                    if (bpp == 8) {
                        put(b);
                    } else {
                        put(b >> 4);
                        if (2 * i + 1 < value)
                            put(b & 0x0F);
                    }
                }
                if (bytes % 2 && !in.Byte(b))
                    return false;
            }
        }
        return true;
    }

private:
    int m_row = 0;
};

} // namespace

std::unique_ptr<RowReader> BmpRows(std::unique_ptr<ByteSource> source) {
    std::uint8_t head[14 + 40 + 12] = {};
    const std::size_t got = source->ReadAt(0, head, sizeof head);
    const std::span<const std::uint8_t> b(head, got);
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M')
        return nullptr;
    auto reader = std::make_unique<BmpReader>();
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
            return nullptr;
        bpp = U16(b, 28);
        compression = U32(b, 30);
        colours = U32(b, 46);
    } else {
        return nullptr;
    }
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    const bool runs = (compression == 1 && bpp == 8) || (compression == 2 && bpp == 4);
    // Run-length pictures are held whole, so they keep the whole-picture limit.
    if (runs ? (topDown || !ImageSizeAllowed(width, height)) : !StreamedSizeAllowed(width, height))
        return nullptr;
    if (bpp == 16)
        reader->masks[0] = 0x7C00, reader->masks[1] = 0x03E0, reader->masks[2] = 0x001F;
    if (compression == 3 && (bpp == 16 || bpp == 32)) {
        const std::size_t at = 54; // after a 40-byte header, or inside a longer one: the same place
        if (b.size() < at + 12)
            return nullptr;
        for (int i = 0; i < 3; ++i)
            reader->masks[i] = U32(b, at + 4 * i);
    } else if (compression != 0 && !runs) {
        return nullptr;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return nullptr;
    if (bpp <= 8) {
        const std::uint32_t count = colours == 0 || colours > (1u << bpp) ? (1u << bpp) : colours;
        const std::size_t at = 14 + headerSize;
        std::vector<std::uint8_t> entries(count * paletteEntry);
        if (source->ReadAt(at, entries.data(), entries.size()) != entries.size())
            return nullptr;
        reader->palette.assign(static_cast<std::size_t>(1u << bpp) * 3, 0);
        for (std::uint32_t i = 0; i < count; ++i) {
            reader->palette[i * 3] = entries[i * paletteEntry + 2];
            reader->palette[i * 3 + 1] = entries[i * paletteEntry + 1];
            reader->palette[i * 3 + 2] = entries[i * paletteEntry];
        }
    }
    const std::uint64_t size = source->Size();
    reader->stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
    if (dataOffset > size ||
        (!runs && (size - dataOffset) / reader->stride < static_cast<std::uint64_t>(height)))
        return nullptr; // truncated: checked before anything is allocated
    // A run of at most 255 pixels costs two bytes of file: a header promising far more than the file
    // can hold is refused before the picture is allocated.
    if (runs && static_cast<std::uint64_t>(width) * height / 1024 > size)
        return nullptr;
    reader->dataOffset = dataOffset;
    reader->topDown = topDown;
    reader->Set(static_cast<int>(width), static_cast<int>(height), static_cast<int>(bpp));
    reader->source = std::move(source);
    if (runs) {
        if (!reader->DecodeRuns())
            return nullptr;
    } else {
        reader->line.resize(reader->stride);
    }
    return reader;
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
