// PNG through libpng: any PNG read row by row to RGB (transparency put on white); one-bit grey written.
#include "platform/ImageRows.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <png.h>

namespace platform {

namespace {

void ReadFromSource(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<SequentialReader*>(png_get_io_ptr(png));
    if (in->Read(out, length) != length)
        png_error(png, "truncated");
}

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

void QuietWarning(png_structp, png_const_charp) {}
// Failures are answered by the caller; nothing is printed.
[[noreturn]] void QuietError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// Transparent parts go on white by the pixel's own alpha, in the file's own values: a gamma chunk
// does not change how dark a half-covered pixel prints (libpng's background composition works in
// linear light then, and 60 % black came out as a light grey).
void OnWhite(const std::uint8_t* rgba, int width, std::uint8_t* rgb) {
    for (int x = 0; x < width; ++x, rgba += 4, rgb += 3) {
        const unsigned a = rgba[3];
        for (int c = 0; c < 3; ++c)
            rgb[c] = static_cast<std::uint8_t>((rgba[c] * a + 255 * (255 - a) + 127) / 255);
    }
}

class PngReader final : public RowReader {
public:
    explicit PngReader(std::unique_ptr<ByteSource> source) : m_source(std::move(source)), m_in(*m_source) {}
    ~PngReader() override {
        if (m_png)
            png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool Open() {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
        if (!m_png)
            return false;
        m_info = png_create_info_struct(m_png);
        if (!m_info || setjmp(png_jmpbuf(m_png)))
            return false;
        // A picture bomb stops at the header: the sizes are checked before a row is inflated, and no
        // chunk may ask for more than a few megabytes.
        png_set_user_limits(m_png, kMaxStreamedSide, kMaxStreamedSide);
        png_set_chunk_malloc_max(m_png, 8u * 1024 * 1024);
        png_set_read_fn(m_png, &m_in, ReadFromSource);
        png_read_info(m_png, m_info);
        const png_uint_32 width = png_get_image_width(m_png, m_info);
        const png_uint_32 height = png_get_image_height(m_png, m_info);
        const int depth = png_get_bit_depth(m_png, m_info);
        const int type = png_get_color_type(m_png, m_info);
        m_interlaced = png_get_interlace_type(m_png, m_info) != PNG_INTERLACE_NONE;
        // Interlaced rows arrive in passes, so such a picture is held whole.
        if (m_interlaced ? !ImageSizeAllowed(width, height) : !StreamedSizeAllowed(width, height))
            return false;
        m_bits = type == PNG_COLOR_TYPE_PALETTE ? depth : depth * png_get_channels(m_png, m_info);
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        m_alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(m_png, m_info, PNG_INFO_tRNS);
        if (m_interlaced)
            png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        if (png_get_rowbytes(m_png, m_info) != static_cast<png_size_t>(width) * (m_alpha ? 4 : 3))
            return false;
        m_width = static_cast<int>(width);
        m_height = static_cast<int>(height);
        const std::size_t rowBytes = static_cast<std::size_t>(width) * (m_alpha ? 4 : 3);
        if (m_interlaced) {
            m_whole.resize(rowBytes * height);
            m_rows.resize(height);
            for (png_uint_32 y = 0; y < height; ++y)
                m_rows[y] = m_whole.data() + rowBytes * y;
            png_read_image(m_png, m_rows.data());
        } else {
            m_line.resize(rowBytes);
        }
        return true;
    }

    bool Next(std::uint8_t* rgb) override {
        if (m_row >= m_height)
            return false;
        const std::size_t rowBytes = static_cast<std::size_t>(m_width) * (m_alpha ? 4 : 3);
        const std::uint8_t* in = nullptr;
        if (m_interlaced) {
            in = m_whole.data() + rowBytes * static_cast<std::size_t>(m_row);
        } else {
            if (!ReadLine())
                return false;
            in = m_line.data();
        }
        ++m_row;
        if (m_alpha)
            OnWhite(in, m_width, rgb);
        else
            std::copy_n(in, rowBytes, rgb);
        return true;
    }

private:
    // Only members live across the jump back from a library error.
    bool ReadLine() {
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        png_read_row(m_png, m_line.data(), nullptr);
        return true;
    }

    std::unique_ptr<ByteSource> m_source;
    SequentialReader m_in;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    bool m_interlaced = false;
    bool m_alpha = false;
    std::vector<std::uint8_t> m_line;
    std::vector<std::uint8_t> m_whole;
    std::vector<png_bytep> m_rows;
    int m_row = 0;
};

} // namespace

std::unique_ptr<RowReader> PngRows(std::unique_ptr<ByteSource> source) {
    std::uint8_t signature[8];
    if (source->ReadAt(0, signature, 8) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return nullptr;
    auto reader = std::make_unique<PngReader>(std::move(source));
    if (!reader->Open())
        return nullptr;
    return reader;
}

std::vector<std::uint8_t> EncodePng1(const MonoImage& image) {
    std::vector<std::uint8_t> out;
    if (image.Empty())
        return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!png)
        return out;
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> row(image.stride);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, WriteToVector, Flush);
    png_set_IHDR(png, info, image.width, image.height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, 8000, 8000, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* bits = image.bits.data() + static_cast<std::size_t>(y) * image.stride;
        for (int i = 0; i < image.stride; ++i)
            row[i] = static_cast<std::uint8_t>(~bits[i]); // grey 1 is white
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace platform
