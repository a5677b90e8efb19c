#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The picture formats the image kit reads; chosen from a file's extension.
enum class ImageFormat { Unknown, Bmp, Pcx, Png, Jpeg, Tiff, Gif };

// A decoded picture: 8-bit RGB, rows top first. `bitsPerPixel` is what the file stored (1, 4, 8,
// 24 ...), which decides whether a picture counts as already black and white.
struct Image {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    std::vector<std::uint8_t> rgb; // width * height * 3

    bool Empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* Row(int y) const { return rgb.data() + static_cast<std::size_t>(y) * width * 3; }
    std::uint8_t* Row(int y) { return rgb.data() + static_cast<std::size_t>(y) * width * 3; }
};

// A one-bit picture: rows top first, packed most significant bit first, a set bit is a black dot.
// The bits after the width in each row's last byte are always clear (white).
struct MonoImage {
    int width = 0;
    int height = 0;
    int stride = 0; // bytes per row: (width + 7) / 8
    std::vector<std::uint8_t> bits;

    static MonoImage Blank(int width, int height);
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Dot(int x, int y) const {
        return (bits[static_cast<std::size_t>(y) * stride + x / 8] >> (7 - x % 8)) & 1;
    }
    void SetDot(int x, int y) { bits[static_cast<std::size_t>(y) * stride + x / 8] |= 0x80 >> (x % 8); }
};

// Limits every decoder keeps, so a hostile header cannot make it allocate without bound: a picture
// held whole keeps within the pixels, one read row by row (ImageRows.h) within the side.
constexpr int kMaxImageSide = 20000;
constexpr std::size_t kMaxImagePixels = 32u * 1024 * 1024;
constexpr std::size_t kMaxImageFileBytes = 256u * 1024 * 1024;

// The format for a file name's extension (case ignored): bmp, pcx, png, jpg/jpeg, tif/tiff, gif.
ImageFormat FormatForPath(std::string_view path);
// True when a picture of this size may be allocated.
bool ImageSizeAllowed(long long width, long long height);

// Decoders: nothing when the bytes are not a picture of that format (truncated, corrupt, too big).
std::optional<Image> DecodeBmp(std::span<const std::uint8_t> bytes);
std::optional<Image> DecodePcx(std::span<const std::uint8_t> bytes);
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);
std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes);
std::optional<Image> DecodeTiff(std::span<const std::uint8_t> bytes);
std::optional<Image> DecodeGif(std::span<const std::uint8_t> bytes);
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, ImageFormat format);
// Reads the file and decodes it whole by its extension (large JPEG pictures come reduced).
std::optional<Image> LoadImageFile(const std::string& path);

// Encoders of one-bit pictures. The BMP is bottom-up with 4-byte row padding and the palette
// black (0), white (1); the PCX is run-length coded with the same palette order; the PNG is one-bit grey.
std::vector<std::uint8_t> EncodeBmp1(const MonoImage& image);
std::vector<std::uint8_t> EncodePcx1(const MonoImage& image);
std::vector<std::uint8_t> EncodePng1(const MonoImage& image);

// Picture operations.
Image ResampleNearest(const Image& source, int width, int height);
// Turns clockwise by `degrees` (0, 90, 180 or 270; anything else leaves the picture as it is).
Image Rotate(const Image& source, int degrees);

enum class DitherMethod { None, ErrorDiffusion, Ordered, Bayer4, Bayer8 };

// Grey value of an RGB pixel: the Rec. 601 luma weights in 8-bit fixed point.
inline std::uint8_t Grey(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<std::uint8_t>((77u * r + 150u * g + 29u * b + 128u) >> 8);
}

// What dithering needs of a pixel: its grey value; for `None`, 0 or 255 for the nearer of black and
// white in RGB space (which the grey value alone does not decide).
std::uint8_t Tone(const std::uint8_t* rgb, DitherMethod method);

// Dithers a picture one row of tones at a time, top row first: the same dots as Dither, with only
// the error rows of the diffusion kept between rows.
class RowDither {
public:
    RowDither(int width, DitherMethod method);
    // `bits`: (width + 7) / 8 bytes, a set bit a black dot, the bits after the width clear.
    void Row(const std::uint8_t* tones, int y, std::uint8_t* bits);

private:
    int m_width;
    DitherMethod m_method;
    std::vector<int> m_current, m_next;
};

// To black and white in one pass over the rows. `None` takes for each pixel the nearer of black and
// white; a picture that was one bit per pixel is only reduced, never dithered.
MonoImage Dither(const Image& source, DitherMethod method);

// A one-bit picture back to RGB (black and white), for previews.
Image Expand(const MonoImage& mono);

} // namespace platform
