/*
 * Helpers for pictures held as 24-bit RGB and as packed one-bit dots: a blank dot picture, a
 * format chosen from the file extension, the size limit, nearest-neighbour resampling, right-angle
 * rotation, and conversion between RGB and dots. Dither turns each pixel into a tone with Tone and
 * hands each row of tones to RowDither. For error diffusion RowDither keeps error buffers from row
 * to row, so rows must be given top to bottom, each exactly once. Dots are packed most significant
 * bit first, and a set bit is a black dot.
 */
#include "platform/Image.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

// Any size of zero or less gives an empty picture. The stride rounds up to whole bytes, so width
// 10 takes 2 bytes.
MonoImage MonoImage::Blank(int width, int height) {
    MonoImage m;
    if (width <= 0 || height <= 0)
        return m;
    m.width = width;
    m.height = height;
    m.stride = (width + 7) / 8;
    m.bits.assign(static_cast<std::size_t>(m.stride) * height, 0);
    return m;
}

// The extension counts only if its dot comes after the last slash, so "a.d/file" is Unknown. The
// comparison ignores case.
ImageFormat FormatForPath(std::string_view path) {
    const auto dot = path.rfind('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return ImageFormat::Unknown;
    std::string ext(path.substr(dot + 1));
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "bmp")
        return ImageFormat::Bmp;
    if (ext == "pcx")
        return ImageFormat::Pcx;
    if (ext == "png")
        return ImageFormat::Png;
    if (ext == "jpg" || ext == "jpeg")
        return ImageFormat::Jpeg;
    if (ext == "tif" || ext == "tiff")
        return ImageFormat::Tiff;
    if (ext == "gif")
        return ImageFormat::Gif;
    return ImageFormat::Unknown;
}

// Both sides must be positive and within the side limit, and their product within the pixel limit.
bool ImageSizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           static_cast<unsigned long long>(width * height) <= kMaxImagePixels;
}

// An empty source or a target outside the limits returns the source unchanged. Columns and rows
// map by floor: source width 3 to target 6 reads columns 0, 0, 1, 1, 2, 2.
Image ResampleNearest(const Image& source, int width, int height) {
    if (source.Empty() || !ImageSizeAllowed(width, height))
        return source;
    Image out;
    out.width = width;
    out.height = height;
    out.bitsPerPixel = source.bitsPerPixel;
    out.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    std::vector<int> columns(width);
    for (int x = 0; x < width; ++x)
        columns[x] = static_cast<int>(static_cast<long long>(x) * source.width / width);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in =
            source.Row(static_cast<int>(static_cast<long long>(y) * source.height / height));
        std::uint8_t* o = out.Row(y);
        for (int x = 0; x < width; ++x)
            std::copy_n(in + columns[x] * 3, 3, o + x * 3);
    }
    return out;
}

// Any angle other than 90, 180 or 270 returns the source unchanged. Example with 90 on a picture 2
// wide and 3 high: pixel (0,0) goes to x=2, y=0, the top right of the 3x2 output.
Image Rotate(const Image& source, int degrees) {
    if (source.Empty() || (degrees != 90 && degrees != 180 && degrees != 270))
        return source;
    Image out;
    out.bitsPerPixel = source.bitsPerPixel;
    out.width = degrees == 180 ? source.width : source.height;
    out.height = degrees == 180 ? source.height : source.width;
    out.rgb.resize(source.rgb.size());
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* in = source.Row(y);
        for (int x = 0; x < source.width; ++x) {
            int nx = x, ny = y;
            if (degrees == 90) { // clockwise: the left column becomes the top row
                nx = source.height - 1 - y;
                ny = x;
            } else if (degrees == 180) {
                nx = source.width - 1 - x;
                ny = source.height - 1 - y;
            } else {
                nx = y;
                ny = source.width - 1 - x;
            }
            std::copy_n(in + x * 3, 3, out.Row(ny) + nx * 3);
        }
    }
    return out;
}

namespace {

// Thresholds 0 to 15, shared by the Ordered and Bayer4 methods.
constexpr std::array<std::array<int, 4>, 4> kMatrix4 = {
    {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

// Thresholds 0 to 63 for Bayer8, scaled by 4 to the 0 to 255 range.
constexpr std::array<std::array<int, 8>, 8> kBayer8 = {{{0, 32, 8, 40, 2, 34, 10, 42},
                                                        {48, 16, 56, 24, 50, 18, 58, 26},
                                                        {12, 44, 4, 36, 14, 46, 6, 38},
                                                        {60, 28, 52, 20, 62, 30, 54, 22},
                                                        {3, 35, 11, 43, 1, 33, 9, 41},
                                                        {51, 19, 59, 27, 49, 17, 57, 25},
                                                        {15, 47, 7, 39, 13, 45, 5, 37},
                                                        {63, 31, 55, 23, 61, 29, 53, 21}}};

// Black when the pixel is nearer to black than to white in RGB space: the sum of the squared
// distances differ by 2*255*(r+g+b) - 3*255*255, so the sum of the channels decides.
bool NearerBlack(const std::uint8_t* p) {
    // 383 is 3*255/2 rounded up: a sum of 382 is black, and (128,128,127), which sums to 383, is
    // white.
    return p[0] + p[1] + p[2] < 383;
}

// Errors are carried in sixteenths of a grey step and each pixel's error is shared out whole (the
// last share takes what the others' rounding left), so the average darkness of a flat grey is kept:
// rounding every share toward zero lost the small errors, and greys 252-254 printed no dot at all.
constexpr int kErrorScale = 16;

// here and below point one element into buffers of width+2, so the writes at x-1 and x+1 on the
// edges land in padding. Bits are stored every 8 pixels, and a last partial byte is shifted to the
// left.
void DiffuseRow(const std::uint8_t* grey, int w, int* here, int* below, std::uint8_t* bits) {
    std::uint8_t byte = 0;
    for (int x = 0; x < w; ++x) {
        const int value = grey[x] * kErrorScale + here[x];
        // Example: grey 128 with no carried error is 2048 < 2064, so it is black and carries 2048.
        // Grey 129 is 2064, so it is white and carries 2064 - 4080 = -2016.
        const bool black = value < 129 * kErrorScale;
        const int error = black ? value : value - 255 * kErrorScale;
        byte = static_cast<std::uint8_t>(byte << 1 | (black ? 1 : 0));
        if ((x & 7) == 7)
            bits[x >> 3] = byte;
        // Example: an error of 100 gives right 43, left 18 and down 31, and the last share takes
        // 100 - 92 = 8, so all 100 is passed on.
        const int right = error * 7 / 16, left = error * 3 / 16, down = error * 5 / 16;
        here[x + 1] += right;
        below[x - 1] += left;
        below[x] += down;
        below[x + 1] += error - right - left - down;
    }
    if (w & 7)
        bits[w >> 3] = static_cast<std::uint8_t>(byte << (8 - (w & 7)));
}

} // namespace

// For None the tone is already 0 or 255 from NearerBlack; the other methods get a grey value.
std::uint8_t Tone(const std::uint8_t* rgb, DitherMethod method) {
    if (method == DitherMethod::None)
        return NearerBlack(rgb) ? 0 : 255;
    return Grey(rgb[0], rgb[1], rgb[2]);
}

// Error buffers exist only for error diffusion, with one padding element on each side.
RowDither::RowDither(int width, DitherMethod method) : m_width(width), m_method(method) {
    if (method == DitherMethod::ErrorDiffusion) {
        m_current.assign(static_cast<std::size_t>(width) + 2, 0);
        m_next.assign(static_cast<std::size_t>(width) + 2, 0);
    }
}

void RowDither::Row(const std::uint8_t* tones, int y, std::uint8_t* bits) {
    if (m_method == DitherMethod::ErrorDiffusion) {
        // m_current holds the error pushed into this row by the row above. After the swap, the
        // cleared and refilled m_next becomes the next row's m_current.
        std::fill(m_next.begin(), m_next.end(), 0);
        DiffuseRow(tones, m_width, m_current.data() + 1, m_next.data() + 1, bits);
        std::swap(m_current, m_next);
        return;
    }
    // The other methods only set bits, so the row's bytes are cleared first.
    std::fill_n(bits, (m_width + 7) / 8, 0);
    for (int x = 0; x < m_width; ++x) {
        const int tone = tones[x];
        bool black = false;
        switch (m_method) {
        case DitherMethod::None:
            black = tone < 128;
            break;
        case DitherMethod::Ordered: {
            // Two output levels: the grey value plus the cell's offset (the cell's centre, in
            // sixteenths of the full range) decides whether the pixel reaches white.
            const int cell = kMatrix4[y % 4][x % 4];
            // Example: in cell 0 a tone of 247 or less is black, and in cell 15 only a tone of 7
            // or less is.
            black = 32 * tone + (2 * cell + 1) * 255 < 32 * 255;
            break;
        }
        case DitherMethod::Bayer4:
            // Example: in cell 0 only tone 0 is black, and in cell 15 a tone of 240 or less is
            // black.
            black = !(tone > kMatrix4[y % 4][x % 4] * 16);
            break;
        case DitherMethod::Bayer8:
            black = !(tone > kBayer8[y % 8][x % 8] * 4);
            break;
        // Any other method leaves the whole row white.
        default:
            break;
        }
        if (black)
            bits[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
}

// An empty source gives an empty dot picture. A one-bit source is already two tones, so it is
// thresholded, not dithered. Each row of tones goes to the dither in order, top to bottom.
MonoImage Dither(const Image& source, DitherMethod method) {
    MonoImage out = MonoImage::Blank(source.width, source.height);
    if (source.Empty())
        return out;
    if (source.bitsPerPixel <= 1)
        method = DitherMethod::None;
    RowDither dither(source.width, method);
    std::vector<std::uint8_t> tones(static_cast<std::size_t>(source.width));
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* p = source.Row(y);
        for (int x = 0; x < source.width; ++x, p += 3)
            tones[static_cast<std::size_t>(x)] = Tone(p, method);
        dither.Row(tones.data(), y, out.bits.data() + static_cast<std::size_t>(y) * out.stride);
    }
    return out;
}

// bitsPerPixel 1 means that passing the result through Dither again thresholds it, with no
// dithering.
Image Expand(const MonoImage& mono) {
    Image out;
    if (mono.Empty())
        return out;
    out.width = mono.width;
    out.height = mono.height;
    out.bitsPerPixel = 1;
    out.rgb.resize(static_cast<std::size_t>(mono.width) * mono.height * 3);
    for (int y = 0; y < mono.height; ++y)
        for (int x = 0; x < mono.width; ++x)
            std::fill_n(out.Row(y) + x * 3, 3, mono.Dot(x, y) ? 0 : 255);
    return out;
}

} // namespace platform
