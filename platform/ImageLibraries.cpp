// JPEG, TIFF and GIF through their libraries, read from memory with the same size limits as our own
// decoders; every library error ends in a plain failure.
#include "platform/Image.h"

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

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
void JpegQuiet(j_common_ptr, int) {}

struct Memory {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

tsize_t TiffRead(thandle_t h, tdata_t out, tsize_t size) {
    auto* m = static_cast<Memory*>(h);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), m->bytes.size() - m->at);
    std::memcpy(out, m->bytes.data() + m->at, n);
    m->at += n;
    return static_cast<tsize_t>(n);
}
tsize_t TiffWrite(thandle_t, tdata_t, tsize_t) {
    return 0;
}
toff_t TiffSeek(thandle_t h, toff_t offset, int whence) {
    auto* m = static_cast<Memory*>(h);
    std::uint64_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->bytes.size() : 0;
    const std::uint64_t target = base + offset;
    if (target > m->bytes.size())
        return static_cast<toff_t>(-1);
    m->at = static_cast<std::size_t>(target);
    return target;
}
int TiffClose(thandle_t) {
    return 0;
}
toff_t TiffSize(thandle_t h) {
    return static_cast<Memory*>(h)->bytes.size();
}
int TiffMap(thandle_t, tdata_t*, toff_t*) {
    return 0;
}
void TiffUnmap(thandle_t, tdata_t, toff_t) {}

int GifRead(GifFileType* gif, GifByteType* out, int size) {
    auto* m = static_cast<Memory*>(gif->UserData);
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(size, 0)), m->bytes.size() - m->at);
    std::memcpy(out, m->bytes.data() + m->at, n);
    m->at += n;
    return static_cast<int>(n);
}

} // namespace

std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return std::nullopt;
    auto image = std::make_unique<Image>();
    auto decoder = std::make_unique<jpeg_decompress_struct>();
    auto error = std::make_unique<JpegError>();
    decoder->err = jpeg_std_error(&error->manager);
    error->manager.error_exit = JpegFail;
    error->manager.emit_message = JpegQuiet;
    if (setjmp(error->jump)) {
        jpeg_destroy_decompress(decoder.get());
        return std::nullopt;
    }
    jpeg_create_decompress(decoder.get());
    jpeg_mem_src(decoder.get(), bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(decoder.get(), TRUE);
    if (!ImageSizeAllowed(decoder->image_width, decoder->image_height)) {
        jpeg_destroy_decompress(decoder.get());
        return std::nullopt;
    }
    decoder->out_color_space = JCS_RGB;
    jpeg_start_decompress(decoder.get());
    image->width = static_cast<int>(decoder->output_width);
    image->height = static_cast<int>(decoder->output_height);
    image->bitsPerPixel = 8 * decoder->num_components;
    image->rgb.resize(static_cast<std::size_t>(image->width) * image->height * 3);
    while (decoder->output_scanline < decoder->output_height) {
        JSAMPROW row = image->Row(static_cast<int>(decoder->output_scanline));
        jpeg_read_scanlines(decoder.get(), &row, 1);
    }
    jpeg_finish_decompress(decoder.get());
    jpeg_destroy_decompress(decoder.get());
    return std::move(*image);
}

std::optional<Image> DecodeTiff(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8)
        return std::nullopt;
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    Memory memory{bytes};
    TIFF* tiff = TIFFClientOpen("memory", "rm", &memory, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                TiffMap, TiffUnmap);
    if (!tiff)
        return std::nullopt;
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 1, samples = 1;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    std::optional<Image> result;
    if (ImageSizeAllowed(width, height)) {
        std::vector<std::uint32_t> rgba(static_cast<std::size_t>(width) * height);
        if (TIFFReadRGBAImageOriented(tiff, width, height, rgba.data(), ORIENTATION_TOPLEFT, 0)) {
            Image image;
            image.width = static_cast<int>(width);
            image.height = static_cast<int>(height);
            image.bitsPerPixel = bits * samples;
            image.rgb.resize(rgba.size() * 3);
            for (std::size_t i = 0; i < rgba.size(); ++i) {
                const std::uint32_t p = rgba[i];
                const unsigned a = TIFFGetA(p);
                // Transparent parts on white, as for PNG.
                image.rgb[i * 3] = static_cast<std::uint8_t>((TIFFGetR(p) * a + 255 * (255 - a)) / 255);
                image.rgb[i * 3 + 1] = static_cast<std::uint8_t>((TIFFGetG(p) * a + 255 * (255 - a)) / 255);
                image.rgb[i * 3 + 2] = static_cast<std::uint8_t>((TIFFGetB(p) * a + 255 * (255 - a)) / 255);
            }
            result = std::move(image);
        }
    }
    TIFFClose(tiff);
    return result;
}

std::optional<Image> DecodeGif(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 6 || std::memcmp(bytes.data(), "GIF", 3) != 0)
        return std::nullopt;
    Memory memory{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&memory, GifRead, &error);
    if (!gif)
        return std::nullopt;
    // Record by record up to the first frame, so its size is checked before its rows are allocated.
    std::optional<Image> result;
    int transparent = -1;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (!result && DGifGetRecordType(gif, &record) == GIF_OK && record != TERMINATE_RECORD_TYPE) {
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK)
                break;
            GraphicsControlBlock control;
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 &&
                DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                transparent = control.TransparentColor;
            while (block && DGifGetExtensionNext(gif, &block) == GIF_OK) {
            }
            if (block)
                break;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK)
            break;
        const GifImageDesc& d = gif->Image;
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
    DGifCloseFile(gif, &error);
    return result;
}

} // namespace platform
