// JPEG, TIFF and GIF through their libraries, read through a byte source with the same size limits as
// our own decoders; every library error ends in a plain failure. JPEG and top-first TIFF pictures are
// handed row by row; GIF pictures are small and read whole.
#include "platform/ImageRows.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <gif_lib.h>
#include <jpeglib.h>
#include <memory>
#include <tiffio.h>

namespace platform {

namespace {

// libjpeg keeps only a pointer to the error manager. Because the manager is the first member,
// JpegFail can cast info->err back to the whole struct and reach the jump buffer stored after it.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Takes the place of libjpeg's error_exit and does not return. It jumps back to the most recent
// setjmp on this reader's buffer, in Open or ReadLine, and that call then returns false.
void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
// Warnings and trace messages print nothing.
void JpegQuiet(j_common_ptr, int) {}

// libjpeg's input from a byte source, through a buffer; a cut file ends in an inserted end mark, as
// with libjpeg's own sources.
struct JpegInput {
    // Kept first so the info->src pointer libjpeg hands back can be cast to JpegInput in JpegFill
    // and JpegSkip.
    jpeg_source_mgr manager;
    SequentialReader* in;
    JOCTET buffer[16384];
};

void JpegInit(j_decompress_ptr) {}
void JpegTerm(j_decompress_ptr) {}
// Refills the whole buffer from the sequential reader. When no bytes are left it supplies the two
// bytes FF and EOI, so libjpeg ends the picture instead of waiting. It always returns TRUE, so
// decoding never suspends.
boolean JpegFill(j_decompress_ptr info) {
    auto* input = reinterpret_cast<JpegInput*>(info->src);
    std::size_t n = input->in->Read(input->buffer, sizeof input->buffer);
    if (n == 0) {
        input->buffer[0] = 0xFF;
        input->buffer[1] = JPEG_EOI;
        n = 2;
    }
    input->manager.next_input_byte = input->buffer;
    input->manager.bytes_in_buffer = n;
    return TRUE;
}
// Skips by using up the buffer and refilling it when it is empty. At end of file each refill
// yields the two-byte end mark, so the loop still reaches zero. A count of zero or less does
// nothing.
void JpegSkip(j_decompress_ptr info, long count) {
    auto* input = reinterpret_cast<JpegInput*>(info->src);
    while (count > 0) {
        if (input->manager.bytes_in_buffer == 0)
            JpegFill(info);
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::size_t>(count), input->manager.bytes_in_buffer);
        input->manager.next_input_byte += n;
        input->manager.bytes_in_buffer -= n;
        count -= static_cast<long>(n);
    }
}

class JpegReader final : public RowReader {
public:
    // m_source is declared before m_in, so it is built first and the reference m_in takes to
    // *m_source is already valid.
    explicit JpegReader(std::unique_ptr<ByteSource> source) : m_source(std::move(source)), m_in(*m_source) {}
    // jpeg_destroy_decompress runs only if jpeg_create_decompress was reached. A jump that comes
    // earlier leaves nothing to free.
    ~JpegReader() override {
        if (m_created)
            jpeg_destroy_decompress(&m_decoder);
    }
    // Copying is deleted because m_decoder holds pointers into this object's own m_error and
    // m_input.
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    // The error manager is installed before jpeg_create_decompress, so any library error during
    // creation, header reading or start lands on the setjmp below. A reduceAbove of 0 turns the
    // reduction off.
    bool Open(std::uint64_t reduceAbove) {
        m_decoder.err = jpeg_std_error(&m_error.manager);
        m_error.manager.error_exit = JpegFail;
        m_error.manager.emit_message = JpegQuiet;
        if (setjmp(m_error.jump))
            return false;
        jpeg_create_decompress(&m_decoder);
        m_created = true;
        m_input.in = &m_in;
        m_input.manager.init_source = JpegInit;
        m_input.manager.fill_input_buffer = JpegFill;
        m_input.manager.skip_input_data = JpegSkip;
        m_input.manager.resync_to_restart = jpeg_resync_to_restart;
        m_input.manager.term_source = JpegTerm;
        // An empty buffer makes libjpeg call JpegFill on its first read.
        m_input.manager.bytes_in_buffer = 0;
        m_input.manager.next_input_byte = nullptr;
        m_decoder.src = &m_input.manager;
        // With TRUE, a stream that holds only tables and no picture is an error and jumps back to
        // the setjmp.
        jpeg_read_header(&m_decoder, TRUE);
        const std::uint64_t pixels =
            static_cast<std::uint64_t>(m_decoder.image_width) * m_decoder.image_height;
        // A picture larger than the caller needs whole is decoded at 1/2, 1/4 or 1/8 of its size by
        // libjpeg itself, which is both quicker and smaller than resampling it afterwards.
        if (reduceAbove > 0 && pixels > reduceAbove) {
            // Example: 4000x3000 is 12,000,000 pixels and reduceAbove is 2,000,000. Denominator 2
            // leaves 3,000,000, still above, so it becomes 4, which leaves 750,000, and the output
            // is 1000x750. The denominator stops at 8 even if the picture is still too large.
            unsigned denominator = 2;
            while (denominator < 8 && pixels / (denominator * denominator) > reduceAbove)
                denominator *= 2;
            m_decoder.scale_num = 1;
            m_decoder.scale_denom = denominator;
        }
        // Ink pictures (CMYK, also YCCK) come as ink values and are turned into light here.
        m_cmyk = m_decoder.jpeg_color_space == JCS_CMYK || m_decoder.jpeg_color_space == JCS_YCCK;
        // YCCK files are also asked for as CMYK; libjpeg converts them, so Next only handles one
        // ink layout.
        m_decoder.out_color_space = m_cmyk ? JCS_CMYK : JCS_RGB;
        // This applies the scale factor, so the size check below and m_width and m_height use the
        // reduced size.
        jpeg_calc_output_dimensions(&m_decoder);
        if (!StreamedSizeAllowed(m_decoder.output_width, m_decoder.output_height))
            return false;
        jpeg_start_decompress(&m_decoder);
        m_width = static_cast<int>(m_decoder.output_width);
        m_height = static_cast<int>(m_decoder.output_height);
        // num_components counts the components stored in the file, so this is 8 for grey, 24 for
        // colour and 32 for ink pictures, whatever the output space.
        m_bits = 8 * m_decoder.num_components;
        m_line.resize(static_cast<std::size_t>(m_width) * (m_cmyk ? 4 : 3));
        return true;
    }

    bool Next(std::uint8_t* rgb) override {
        // Ends after output_height rows, or when ReadLine reports a library error.
        if (m_decoder.output_scanline >= m_decoder.output_height || !ReadLine())
            return false;
        if (!m_cmyk) {
            std::copy_n(m_line.data(), static_cast<std::size_t>(m_width) * 3, rgb);
            return true;
        }
        // Files with the Adobe marker (nearly all) store the inks inverted: 255 is no ink.
        const bool inverted = m_decoder.saw_Adobe_marker;
        const std::uint8_t* p = m_line.data();
        for (int x = 0; x < m_width; ++x, p += 4, rgb += 3) {
            // Example: an inverted file with c=m=y=255 (no ink) and k=128 gives k=128 and
            // (255*128+127)/255 = 128 per channel, a middle grey.
            const unsigned k = inverted ? p[3] : 255u - p[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = static_cast<std::uint8_t>(((inverted ? p[c] : 255u - p[c]) * k + 127) / 255);
        }
        return true;
    }

private:
    // Only members live across the jump back from a library error.
    bool ReadLine() {
        // The jump target is set again on every row, because Open's stack frame is gone once it
        // has returned.
        if (setjmp(m_error.jump))
            return false;
        m_row = m_line.data();
        return jpeg_read_scanlines(&m_decoder, &m_row, 1) == 1;
    }

    std::unique_ptr<ByteSource> m_source;
    SequentialReader m_in;
    JSAMPROW m_row = nullptr;
    jpeg_decompress_struct m_decoder{};
    JpegError m_error{};
    JpegInput m_input{};
    bool m_created = false;
    bool m_cmyk = false;
    std::vector<std::uint8_t> m_line;
};

// The handle libtiff passes back to every callback: the byte source and the current read position.
struct TiffSource {
    ByteSource* source;
    std::uint64_t at = 0;
};

// Reads at the current position and moves forward only by the bytes actually read, so libtiff sees
// a short count at end of file.
tsize_t TiffRead(thandle_t h, tdata_t out, tsize_t size) {
    auto* m = static_cast<TiffSource*>(h);
    const std::size_t n =
        m->source->ReadAt(m->at, static_cast<std::uint8_t*>(out), static_cast<std::size_t>(size));
    m->at += n;
    return static_cast<tsize_t>(n);
}
// Nothing is ever written; the file is opened for reading only.
tsize_t TiffWrite(thandle_t, tdata_t, tsize_t) {
    return 0;
}
// The base is the current position for SEEK_CUR, the size for SEEK_END, and 0 otherwise. A target
// past the end returns -1 and leaves the position alone; for example, size 1000, at 900 and
// SEEK_CUR by 200 gives 1100, which is refused.
toff_t TiffSeek(thandle_t h, toff_t offset, int whence) {
    auto* m = static_cast<TiffSource*>(h);
    std::uint64_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->source->Size() : 0;
    const std::uint64_t target = base + offset;
    if (target > m->source->Size())
        return static_cast<toff_t>(-1);
    m->at = target;
    return target;
}
// Nothing to close here: the TiffSource belongs to the reader, or to the handle in TiffRows.
int TiffClose(thandle_t) {
    return 0;
}
toff_t TiffSize(thandle_t h) {
    return static_cast<TiffSource*>(h)->source->Size();
}
// Returning 0 reports that no mapping is offered, so libtiff reads through TiffRead.
int TiffMap(thandle_t, tdata_t*, toff_t*) {
    return 0;
}
void TiffUnmap(thandle_t, tdata_t, toff_t) {}

// libtiff hands colours with the alpha already multiplied in; on white that is the colour plus the
// uncovered part.
std::uint8_t TiffOnWhite(unsigned colour, unsigned alpha) {
    // Example: colour 64 with alpha 128 gives 64 + 127 = 191. Alpha 255 leaves the colour as it
    // is, and colour 0 with alpha 0 gives white. min keeps the result within 255.
    return static_cast<std::uint8_t>(std::min(255u, colour + 255u - alpha));
}

void TiffRowOnWhite(const std::uint32_t* in, int width, std::uint8_t* rgb) {
    for (int x = 0; x < width; ++x, rgb += 3) {
        const std::uint32_t p = in[x];
        const unsigned a = TIFFGetA(p);
        rgb[0] = TiffOnWhite(TIFFGetR(p), a);
        rgb[1] = TiffOnWhite(TIFFGetG(p), a);
        rgb[2] = TiffOnWhite(TIFFGetB(p), a);
    }
}

// Reads a top-left TIFF a strip (or a row of tiles) at a time.
class TiffReader final : public RowReader {
public:
    // Takes ownership of the TIFF and the handle; the source moved in keeps alive the ByteSource
    // the handle points to.
    TiffReader(std::unique_ptr<ByteSource> source, TIFF* tiff, TiffSource* handle)
        : m_source(std::move(source)), m_handle(handle), m_tiff(tiff) {}
    // TIFFRGBAImageEnd runs only after TIFFRGBAImageBegin succeeded. TIFFClose always runs,
    // because the reader owns the TIFF from construction. The handle and the source are destroyed
    // after this body.
    ~TiffReader() override {
        if (m_begun)
            TIFFRGBAImageEnd(&m_image);
        TIFFClose(m_tiff);
    }
    TiffReader(const TiffReader&) = delete;
    TiffReader& operator=(const TiffReader&) = delete;

    // The band is clamped to the range 1 to height, so a missing strip length of 0 becomes 1 and a
    // strip longer than the picture becomes the whole height. The raster holds width times band
    // packed pixels.
    bool Open(int width, int height, int bits, std::uint32_t band) {
        char message[1024];
        if (!TIFFRGBAImageOK(m_tiff, message) || !TIFFRGBAImageBegin(&m_image, m_tiff, 0, message))
            return false;
        m_begun = true;
        // Set after Begin so that every TIFFRGBAImageGet hands rows top first.
        m_image.req_orientation = ORIENTATION_TOPLEFT;
        m_width = width;
        m_height = height;
        m_bits = bits;
        m_band = static_cast<int>(std::clamp<std::uint32_t>(band, 1, static_cast<std::uint32_t>(height)));
        m_raster.resize(static_cast<std::size_t>(width) * m_band);
        return true;
    }

    bool Next(std::uint8_t* rgb) override {
        if (m_row >= m_height)
            return false;
        // A new band is fetched once the row passes the end of the current one. Example: band 16
        // and height 40 give bands starting at 0, 16 and 32, with 16, 16 and 8 rows.
        if (m_row >= m_bandStart + m_bandRows) {
            m_bandStart = m_row;
            m_bandRows = std::min(m_band, m_height - m_row);
            // row_offset makes TIFFRGBAImageGet start at this row of the picture, not at its top.
            m_image.row_offset = m_row;
            m_image.col_offset = 0;
            if (!TIFFRGBAImageGet(&m_image, m_raster.data(), static_cast<std::uint32_t>(m_width),
                                  static_cast<std::uint32_t>(m_bandRows)))
                return false;
        }
        TiffRowOnWhite(m_raster.data() + static_cast<std::size_t>(m_row - m_bandStart) * m_width, m_width,
                       rgb);
        ++m_row;
        return true;
    }

private:
    std::unique_ptr<ByteSource> m_source;
    std::unique_ptr<TiffSource> m_handle;
    TIFF* m_tiff;
    TIFFRGBAImage m_image{};
    bool m_begun = false;
    std::vector<std::uint32_t> m_raster;
    int m_band = 1;
    int m_bandStart = 0;
    int m_bandRows = 0;
    int m_row = 0;
};

// UserData is the SequentialReader passed to DGifOpen. A negative size is read as 0.
int GifRead(GifFileType* gif, GifByteType* out, int size) {
    auto* in = static_cast<SequentialReader*>(gif->UserData);
    return static_cast<int>(in->Read(out, static_cast<std::size_t>(std::max(size, 0))));
}

} // namespace

// The FF D8 start-of-image mark is checked before libjpeg sees the source. If Open fails, the
// reader is freed and its destructor frees the decoder.
std::unique_ptr<RowReader> JpegRows(std::unique_ptr<ByteSource> source, std::uint64_t reduceAbove) {
    std::uint8_t start[2];
    if (source->Size() < 4 || source->ReadAt(0, start, 2) != 2 || start[0] != 0xFF || start[1] != 0xD8)
        return nullptr;
    auto reader = std::make_unique<JpegReader>(std::move(source));
    if (!reader->Open(reduceAbove))
        return nullptr;
    return reader;
}

std::unique_ptr<RowReader> TiffRows(std::unique_ptr<ByteSource> source) {
    if (source->Size() < 8)
        return nullptr;
    // Null handlers silence libtiff's messages. The setting is process-wide, not per file.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    // The handle holds a raw pointer into the source, so both must live as long as the TIFF does.
    auto handle = std::make_unique<TiffSource>(TiffSource{source.get()});
    // "rm" opens for reading with memory mapping turned off, so all input goes through TiffRead.
    TIFF* tiff = TIFFClientOpen("picture", "rm", handle.get(), TiffRead, TiffWrite, TiffSeek, TiffClose,
                                TiffSize, TiffMap, TiffUnmap);
    if (!tiff)
        return nullptr;
    std::uint32_t width = 0, height = 0;
    // A missing width or height stays 0, which makes both size checks below fail.
    std::uint16_t bits = 1, samples = 1, orientation = ORIENTATION_TOPLEFT;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    // Rows stored top first are read a strip at a time; any other order is turned whole.
    if (orientation == ORIENTATION_TOPLEFT && StreamedSizeAllowed(width, height)) {
        std::uint32_t band = 0;
        if (TIFFIsTiled(tiff))
            TIFFGetField(tiff, TIFFTAG_TILELENGTH, &band);
        else
            TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &band);
        // The handle is released into the reader. From here a failed Open is cleaned up by the
        // reader's destructor, which closes the TIFF.
        auto reader = std::make_unique<TiffReader>(std::move(source), tiff, handle.release());
        if (!reader->Open(static_cast<int>(width), static_cast<int>(height), bits * samples, band))
            return nullptr;
        return reader;
    }
    std::unique_ptr<RowReader> result;
    if (ImageSizeAllowed(width, height)) {
        std::vector<std::uint32_t> rgba(static_cast<std::size_t>(width) * height);
        // The last argument, 0, lets libtiff carry on past errors, and the call turns any stored
        // orientation into top-left.
        if (TIFFReadRGBAImageOriented(tiff, width, height, rgba.data(), ORIENTATION_TOPLEFT, 0)) {
            Image image;
            image.width = static_cast<int>(width);
            image.height = static_cast<int>(height);
            image.bitsPerPixel = bits * samples;
            image.rgb.resize(rgba.size() * 3);
            for (int y = 0; y < image.height; ++y)
                TiffRowOnWhite(rgba.data() + static_cast<std::size_t>(y) * width, image.width, image.Row(y));
            result = WholeRows(std::move(image));
        }
    }
    // Closed here on the whole-picture path, before the handle and the source are destroyed on
    // return.
    TIFFClose(tiff);
    return result;
}

std::unique_ptr<RowReader> GifRows(std::unique_ptr<ByteSource> source) {
    std::uint8_t start[3];
    if (source->Size() < 6 || source->ReadAt(0, start, 3) != 3 || std::memcmp(start, "GIF", 3) != 0)
        return nullptr;
    // Declared before the GIF and outliving DGifCloseFile, since giflib reads through it until it
    // is closed.
    SequentialReader in(*source);
    int error = 0;
    GifFileType* gif = DGifOpen(&in, GifRead, &error);
    if (!gif)
        return nullptr;
    // Record by record up to the first frame, so its size is checked before its rows are allocated.
    std::optional<Image> result;
    // -1 matches no palette index. TransparentColor from the control block is also -1 when the
    // frame has no transparent colour.
    int transparent = -1;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    // Stops once the first frame is decoded; later frames and records are never read.
    while (!result && DGifGetRecordType(gif, &record) == GIF_OK && record != TERMINATE_RECORD_TYPE) {
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK)
                break;
            GraphicsControlBlock control;
            // block[0] is the sub-block's length, and the control block needs at least 4 bytes.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 &&
                DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                transparent = control.TransparentColor;
            // Drains the remaining sub-blocks until giflib returns a null block. A non-null block
            // left after the loop means the read failed.
            while (block && DGifGetExtensionNext(gif, &block) == GIF_OK) {
            }
            if (block)
                break;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK)
            break;
        const GifImageDesc& d = gif->Image;
        // The frame's own colour map takes precedence over the screen's global one.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!map || !ImageSizeAllowed(d.Width, d.Height))
            break;
        Image image;
        image.width = d.Width;
        image.height = d.Height;
        image.bitsPerPixel = map->BitsPerPixel;
        image.rgb.resize(static_cast<std::size_t>(d.Width) * d.Height * 3);
        std::vector<GifPixelType> line(d.Width);
        bool ok = true;
        // Interlaced frames arrive in four passes: every 8th row from 0, from 4, every 4th from 2,
        // every 2nd from 1.
        const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
        for (int pass = 0; ok && pass < (d.Interlace ? 4 : 1); ++pass) {
            const int first = d.Interlace ? starts[pass] : 0, step = d.Interlace ? steps[pass] : 1;
            for (int y = first; ok && y < d.Height; y += step) {
                ok = DGifGetLine(gif, line.data(), d.Width) == GIF_OK;
                for (int x = 0; ok && x < d.Width; ++x) {
                    std::uint8_t* out = image.Row(y) + x * 3;
                    const int index = line[x];
                    // Transparent pixels and indexes beyond the map's colour count become white.
                    if (index == transparent || index >= map->ColorCount) {
                        std::fill_n(out, 3, 255);
                        continue;
                    }
                    const GifColorType& c = map->Colors[index];
                    out[0] = c.Red, out[1] = c.Green, out[2] = c.Blue;
                }
            }
        }
        if (!ok)
            break;
        result = std::move(image);
    }
    // Frees the GIF whether or not a frame was kept; the kept frame is already copied into result.
    DGifCloseFile(gif, &error);
    return result ? WholeRows(std::move(*result)) : nullptr;
}

} // namespace platform
