// PCX files: 1-bit, 16-colour (4 bits in one plane or 1 bit in four planes), 256-colour and 24-bit
// (three planes) pictures read; one-bit pictures written for the printer's image store.
#include "platform/ImageRows.h"

#include <algorithm>

namespace platform {

namespace {

// The fixed header is 128 bytes, and the run-length data starts right after it.
constexpr std::size_t kHeader = 128;

// Reads a little-endian 16-bit field: the bytes 0x7F then 0x02 give 0x027F = 639.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

// Writes the low byte first and then the high byte, the order U16 reads back. Only the low 16 bits
// of `value` are kept.
void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Run-length reader that carries a run across scan lines, as some writers do.
class RunReader {
public:
    RunReader(ByteSource& source, std::uint64_t start, std::uint64_t end) : m_in(source, start, end) {}
    // A byte with both top bits set is a count, taken from its low six bits, followed by the value
    // to repeat. Any other byte stands for itself, so C3 7F yields three 0x7F. m_left survives
    // between calls, so a run begun in one scan line goes on into the next. A count of zero leaves
    // m_left at 0, and the loop reads on. Returns false once the source ends, including when a
    // count byte has no value byte after it.
    bool Next(std::uint8_t& out) {
        while (m_left == 0) {
            std::uint8_t b = 0;
            if (!m_in.Byte(b))
                return false;
            if ((b & 0xC0) == 0xC0) {
                m_left = b & 0x3F; // an empty run carries nothing
                if (!m_in.Byte(m_value))
                    return false;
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
    SequentialReader m_in;
    int m_left = 0;
    std::uint8_t m_value = 0;
};

// PcxRows fills the public flags, planes, lineBytes and palette, then calls Set. Set needs
// lineBytes and planes already in place to size the line buffer.
class PcxReader final : public RowReader {
public:
    PcxReader(std::unique_ptr<ByteSource> source, std::uint64_t end)
        : m_source(std::move(source)), m_runs(*m_source, kHeader, end) {}
    // PcxRows sets exactly one of these flags. Next has no branch for mono, so one-bit pictures go
    // through the plane path with a single plane, giving index 0 or 1.
    bool mono = false, planar16 = false, packed16 = false, indexed = false, rgb = false;
    int planes = 1;
    std::size_t lineBytes = 0;
    std::uint8_t palette[256 * 3] = {};

    void Set(int width, int height, int bits) {
        m_width = width;
        m_height = height;
        m_bits = bits;
        // One scan line holds every plane back to back, each lineBytes long.
        m_line.resize(lineBytes * planes);
    }

    bool Next(std::uint8_t* out) override {
        if (m_row >= m_height)
            return false;
        ++m_row;
        // Every plane of the row is decoded before any pixel is formed, padding included, so the
        // padding is consumed and the next row starts in step.
        for (auto& v : m_line)
            if (!m_runs.Next(v))
                return false; // truncated
        const std::uint8_t* line = m_line.data();
        for (int x = 0; x < m_width; ++x, out += 3) {
            // For 24-bit pictures, plane c holds channel c, and byte x of that plane is the
            // pixel's value.
            if (rgb) {
                for (int c = 0; c < 3; ++c)
                    out[c] = line[c * lineBytes + x];
                continue;
            }
            unsigned index = 0;
            // A 256-colour pixel is the byte itself. Packed 16-colour takes the high nibble for
            // even x and the low nibble for odd x (x=3 reads the low nibble of byte 1). Otherwise
            // plane p supplies bit p of the index, taken from bit 7 - x%8 of byte x/8 (x=10 reads
            // byte 1, shift 5).
            if (indexed)
                index = line[x];
            else if (packed16)
                index = (line[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
            else
                for (int p = 0; p < planes; ++p)
                    index |= ((line[p * lineBytes + x / 8] >> (7 - x % 8)) & 1u) << p;
            std::copy_n(palette + index * 3, 3, out);
        }
        return true;
    }

private:
    std::unique_ptr<ByteSource> m_source;
    RunReader m_runs;
    std::vector<std::uint8_t> m_line;
    int m_row = 0;
};

} // namespace

std::unique_ptr<RowReader> PcxRows(std::unique_ptr<ByteSource> source) {
    std::uint8_t head[kHeader];
    const std::uint64_t size = source->Size();
    if (source->ReadAt(0, head, kHeader) != kHeader)
        return nullptr;
    const std::span<const std::uint8_t> b(head, kHeader);
    // Byte 2 must be 1, the run-length coding that RunReader decodes.
    if (b[0] != 0x0A || b[2] != 1)
        return nullptr;
    const int bpp = b[3];
    // The header stores the first and the last column, so columns 0..639 give 640. Signed
    // arithmetic makes a last column below the first come out non-positive, and
    // StreamedSizeAllowed refuses that.
    const long long width = static_cast<long long>(U16(b, 8)) - U16(b, 4) + 1;
    const long long height = static_cast<long long>(U16(b, 10)) - U16(b, 6) + 1;
    const int planes = b[65];
    const std::size_t lineBytes = U16(b, 66);
    const bool mono = bpp == 1 && planes == 1;
    const bool planar16 = bpp == 1 && planes == 4;
    const bool packed16 = bpp == 4 && planes == 1;
    const bool indexed = bpp == 8 && planes == 1;
    const bool rgb = bpp == 8 && planes == 3;
    if (!(mono || planar16 || packed16 || indexed || rgb) || !StreamedSizeAllowed(width, height))
        return nullptr;
    // This is the fewest bytes a plane line needs: width 100 at 1 bit gives (100 + 7) / 8 = 13.
    // lineBytes may exceed it by up to 64 bytes of padding.
    const std::size_t needed = (static_cast<std::size_t>(width) * bpp + 7) / 8;
    if (lineBytes < needed || lineBytes > needed + 64)
        return nullptr;
    // For example, 80-byte lines in one plane over 480 rows give a total of 38400, so a file under
    // 1200 bytes is refused.
    const std::uint64_t total =
        static_cast<std::uint64_t>(lineBytes) * planes * static_cast<std::uint64_t>(height);
    // A run of at most 63 bytes costs two bytes of file: a header promising more than the file can
    // hold is refused before a row is read.
    if (total / 32 > size)
        return nullptr;
    std::uint64_t end = size;
    std::uint8_t palette[256 * 3] = {};
    if (indexed) {
        std::uint8_t tail[769];
        // A 256-colour palette is the file's last 769 bytes: one marker byte, then 768 RGB bytes.
        // It is taken only when the file can hold both the header and the palette. end then stops
        // the run reader before the palette, so its bytes are not read as pixels.
        if (size >= kHeader + 769 && source->ReadAt(size - 769, tail, 769) == 769 && tail[0] == 0x0C) {
            std::copy_n(tail + 1, 768, palette);
            end = size - 769;
        } else {
            for (int i = 0; i < 256; ++i) // no palette: read as grey levels
                palette[i * 3] = palette[i * 3 + 1] = palette[i * 3 + 2] = static_cast<std::uint8_t>(i);
        }
    } else if (mono) {
        palette[3] = palette[4] = palette[5] = 255; // 0 black, 1 white
    } else {
        // 16-colour pictures take their 16 RGB entries from header bytes 16..63. For 24-bit
        // pictures the palette goes unused.
        std::copy_n(b.data() + 16, 48, palette);
    }
    auto reader = std::make_unique<PcxReader>(std::move(source), end);
    reader->mono = mono, reader->planar16 = planar16, reader->packed16 = packed16;
    reader->indexed = indexed, reader->rgb = rgb;
    reader->planes = planes;
    reader->lineBytes = lineBytes;
    std::copy_n(palette, sizeof palette, reader->palette);
    // The stored depth is bits per plane times planes: 24 for three 8-bit planes, 4 for four 1-bit
    // planes.
    reader->Set(static_cast<int>(width), static_cast<int>(height), bpp * planes);
    return reader;
}

std::vector<std::uint8_t> EncodePcx1(const MonoImage& image) {
    std::vector<std::uint8_t> bytes(kHeader, 0);
    // An empty image gives no bytes at all, not a bare header.
    if (image.Empty())
        return {};
    // For example, width 100 gives (115 / 16) * 2 = 14 bytes per line.
    const int lineBytes = ((image.width + 15) / 16) * 2; // even, as readers expect
    bytes[0] = 0x0A;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = 1;
    // The first column and first row stay 0 in the zeroed header, so the last ones are width - 1
    // and height - 1.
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
        // Bits past the width in the last data byte are forced to 1, which is white. Width 100
        // leaves 100 % 8 = 4 bits of padding, so 0xFF >> 4 = 0x0F sets the low four.
        if (image.width % 8)
            line[image.stride - 1] |= static_cast<std::uint8_t>(0xFF >> (image.width % 8));
        // Runs stop at 63 bytes and at each line's end. A lone byte with both top bits set still
        // goes out as a count of one (C1 FF for a single 0xFF), or a reader would take it for a
        // count. Five 0x00 bytes become C5 00.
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
