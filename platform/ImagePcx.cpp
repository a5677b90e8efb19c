// PCX files: 1-bit, 16-colour (4 bits in one plane or 1 bit in four planes), 256-colour and 24-bit
// (three planes) pictures read; one-bit pictures written for the printer's image store.
#include "platform/Image.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t kHeader = 128;

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Run-length reader that carries a run across scan lines, as some writers do.
class RunReader {
public:
    explicit RunReader(std::span<const std::uint8_t> data) : m_data(data) {}
    bool Next(std::uint8_t& out) {
        if (m_left == 0) {
            if (m_at >= m_data.size())
                return false;
            const std::uint8_t b = m_data[m_at++];
            if ((b & 0xC0) == 0xC0) {
                if (m_at >= m_data.size())
                    return false;
                m_left = b & 0x3F;
                m_value = m_data[m_at++];
                if (m_left == 0)
                    return Next(out); // an empty run carries nothing
            } else {
                m_left = 1;
                m_value = b;
            }
        }
        --m_left;
        out = m_value;
        return true;
    }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_at = 0;
    int m_left = 0;
    std::uint8_t m_value = 0;
};

} // namespace

std::optional<Image> DecodePcx(std::span<const std::uint8_t> b) {
    if (b.size() < kHeader || b[0] != 0x0A || b[2] != 1)
        return std::nullopt;
    const int bpp = b[3];
    const long long width = static_cast<long long>(U16(b, 8)) - U16(b, 4) + 1;
    const long long height = static_cast<long long>(U16(b, 10)) - U16(b, 6) + 1;
    const int planes = b[65];
    const std::size_t lineBytes = U16(b, 66);
    const bool mono = bpp == 1 && planes == 1;
    const bool planar16 = bpp == 1 && planes == 4;
    const bool packed16 = bpp == 4 && planes == 1;
    const bool indexed = bpp == 8 && planes == 1;
    const bool rgb = bpp == 8 && planes == 3;
    if (!(mono || planar16 || packed16 || indexed || rgb) || !ImageSizeAllowed(width, height))
        return std::nullopt;
    const std::size_t needed = (static_cast<std::size_t>(width) * bpp + 7) / 8;
    if (lineBytes < needed || lineBytes > needed + 64)
        return std::nullopt;
    const std::size_t total = lineBytes * planes * static_cast<std::size_t>(height);
    // A run of at most 63 bytes costs two bytes of file: a header promising more than the file can
    // hold is refused before the picture is allocated.
    if (total / 32 > b.size())
        return std::nullopt;
    std::span<const std::uint8_t> data = b.subspan(kHeader);
    std::uint8_t palette[256 * 3] = {};
    if (indexed) {
        if (b.size() >= kHeader + 769 && b[b.size() - 769] == 0x0C) {
            std::copy_n(b.data() + b.size() - 768, 768, palette);
            data = b.subspan(kHeader, b.size() - kHeader - 769);
        } else {
            for (int i = 0; i < 256; ++i) // no palette: read as grey levels
                palette[i * 3] = palette[i * 3 + 1] = palette[i * 3 + 2] = static_cast<std::uint8_t>(i);
        }
    } else if (mono) {
        palette[3] = palette[4] = palette[5] = 255; // 0 black, 1 white
    } else {
        std::copy_n(b.data() + 16, 48, palette);
    }
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.bitsPerPixel = bpp * planes;
    image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    RunReader runs(data);
    std::vector<std::uint8_t> line(lineBytes * planes);
    for (int y = 0; y < image.height; ++y) {
        for (auto& v : line)
            if (!runs.Next(v))
                return std::nullopt; // truncated
        std::uint8_t* out = image.Row(y);
        for (int x = 0; x < image.width; ++x, out += 3) {
            if (rgb) {
                for (int c = 0; c < 3; ++c)
                    out[c] = line[c * lineBytes + x];
                continue;
            }
            unsigned index = 0;
            if (indexed)
                index = line[x];
            else if (packed16)
                index = (line[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
            else
                for (int p = 0; p < planes; ++p)
                    index |= ((line[p * lineBytes + x / 8] >> (7 - x % 8)) & 1u) << p;
            std::copy_n(palette + index * 3, 3, out);
        }
    }
    return image;
}

std::vector<std::uint8_t> EncodePcx1(const MonoImage& image) {
    std::vector<std::uint8_t> bytes(kHeader, 0);
    if (image.Empty())
        return {};
    const int lineBytes = ((image.width + 15) / 16) * 2; // even, as readers expect
    bytes[0] = 0x0A;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = 1;
    Put16(bytes, 8, image.width - 1);
    Put16(bytes, 10, image.height - 1);
    Put16(bytes, 12, 203);
    Put16(bytes, 14, 203);
    bytes[19] = bytes[20] = bytes[21] = 255; // palette entry 1 white, entry 0 black
    bytes[65] = 1;
    Put16(bytes, 66, lineBytes);
    Put16(bytes, 68, 1);
    std::vector<std::uint8_t> line(lineBytes);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.bits.data() + static_cast<std::size_t>(y) * image.stride;
        // A set bit in the file is white (entry 1); the padding is white too.
        for (int i = 0; i < lineBytes; ++i)
            line[i] = i < image.stride ? static_cast<std::uint8_t>(~row[i]) : 0xFF;
        if (image.width % 8)
            line[image.stride - 1] |= static_cast<std::uint8_t>(0xFF >> (image.width % 8));
        for (int i = 0; i < lineBytes;) {
            int run = 1;
            while (i + run < lineBytes && run < 63 && line[i + run] == line[i])
                ++run;
            if (run > 1 || (line[i] & 0xC0) == 0xC0)
                bytes.push_back(static_cast<std::uint8_t>(0xC0 | run));
            bytes.push_back(line[i]);
            i += run;
        }
    }
    return bytes;
}

} // namespace platform
