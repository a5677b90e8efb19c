#include "content/PictureStream.h"

#include "content/GraphicData.h"

#include <algorithm>
#include <vector>

namespace marlinq {

namespace {

// The source positions of the output positions: the side limit, then the chosen size, each nearest
// pixel, composed into one map.
std::vector<int> Positions(int source, int limited, int chosen) {
    const std::vector<int> first = platform::NearestMap(source, limited);
    if (chosen == limited)
        return first;
    std::vector<int> map = platform::NearestMap(limited, chosen);
    for (int& m : map)
        m = first[static_cast<std::size_t>(m)];
    return map;
}

// Reads rows up to `wanted` (counting from 0); false when one cannot be read.
bool Advance(platform::RowReader& rows, int& have, int wanted, std::vector<std::uint8_t>& rgb) {
    while (have < wanted) {
        if (!rows.Next(rgb.data()))
            return false;
        ++have;
    }
    return true;
}

} // namespace

std::optional<platform::MonoImage> ConvertPictureRows(platform::RowReader& rows,
                                                      const PictureChoices& choices) {
    const int w0 = rows.Width(), h0 = rows.Height();
    const LimitedSize limited = LimitGraphicSize(w0, h0);
    // The size is changed only when both sides are given and one differs.
    const bool resize = choices.width > 0 && choices.height > 0 &&
                        (choices.width != limited.width || choices.height != limited.height);
    const int w = resize ? choices.width : limited.width;
    const int h = resize ? choices.height : limited.height;
    const std::vector<int> columns = Positions(w0, limited.width, w);
    const std::vector<int> lines = Positions(h0, limited.height, h);
    const platform::DitherMethod method =
        rows.BitsPerPixel() <= 1 ? platform::DitherMethod::None : choices.dither;
    const int turn =
        choices.rotation == 90 || choices.rotation == 180 || choices.rotation == 270 ? choices.rotation : 0;
    const bool sideways = turn == 90 || turn == 270;
    platform::MonoImage out = platform::MonoImage::Blank(sideways ? h : w, sideways ? w : h);
    platform::RowDither dither(out.width, method);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w0) * 3);
    std::vector<std::uint8_t> tones(static_cast<std::size_t>(w));
    // A turned picture is dithered after the turn, so its tones are collected first.
    std::vector<std::uint8_t> turned(turn ? static_cast<std::size_t>(w) * h : 0);
    int have = -1;
    for (int y = 0; y < h; ++y) {
        if (!Advance(rows, have, lines[static_cast<std::size_t>(y)], rgb))
            return std::nullopt;
        for (int x = 0; x < w; ++x)
            tones[static_cast<std::size_t>(x)] = platform::Tone(
                rgb.data() + static_cast<std::size_t>(columns[static_cast<std::size_t>(x)]) * 3, method);
        if (!turn) {
            dither.Row(tones.data(), y, out.bits.data() + static_cast<std::size_t>(y) * out.stride);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            int nx = x, ny = y;
            if (turn == 90) { // clockwise: the left column becomes the top row
                nx = h - 1 - y;
                ny = x;
            } else if (turn == 180) {
                nx = w - 1 - x;
                ny = h - 1 - y;
            } else {
                nx = y;
                ny = w - 1 - x;
            }
            turned[static_cast<std::size_t>(ny) * out.width + nx] = tones[static_cast<std::size_t>(x)];
        }
    }
    // The rows below the last one used are read too: a cut or corrupt file is refused as a whole.
    if (!Advance(rows, have, h0 - 1, rgb))
        return std::nullopt;
    if (turn)
        for (int y = 0; y < out.height; ++y)
            dither.Row(turned.data() + static_cast<std::size_t>(y) * out.width, y,
                       out.bits.data() + static_cast<std::size_t>(y) * out.stride);
    return out;
}

std::optional<platform::Image> LimitedPicture(platform::RowReader& rows) {
    const int w0 = rows.Width(), h0 = rows.Height();
    const LimitedSize limited = LimitGraphicSize(w0, h0);
    platform::Image image;
    image.width = limited.width;
    image.height = limited.height;
    image.bitsPerPixel = rows.BitsPerPixel();
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    const std::vector<int> columns = platform::NearestMap(w0, limited.width);
    const std::vector<int> lines = platform::NearestMap(h0, limited.height);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w0) * 3);
    int have = -1;
    for (int y = 0; y < image.height; ++y) {
        if (!Advance(rows, have, lines[static_cast<std::size_t>(y)], rgb))
            return std::nullopt;
        std::uint8_t* out = image.Row(y);
        for (int x = 0; x < image.width; ++x)
            std::copy_n(rgb.data() + static_cast<std::size_t>(columns[static_cast<std::size_t>(x)]) * 3, 3,
                        out + x * 3);
    }
    if (!Advance(rows, have, h0 - 1, rgb))
        return std::nullopt;
    return image;
}

} // namespace marlinq
