/*
 * Turns a glyph's 0..255 coverage into the printer's one-bit form in two steps. DrawInk lays the
 * coverage, and any underline or strikeout across the advance, onto a black canvas, recording the
 * leftmost and rightmost bright column as it goes; FindInkColumns only reads those back.
 * PackColumns then copies a run of columns into a GlyphBitmap from BlankGlyph, setting a bit for
 * each dot above the same threshold.
 */
#include "content/GlyphCanvas.h"

#include <algorithm>
#include <array>

namespace marlinq {

namespace {
constexpr int kInkThreshold = 128;
}

// Dots outside the size, or beyond a bits vector shorter than the size claims, read as unprinted.
// For x = 10 the byte is the row's second and the mask 0x80 >> 2 = 0x20.
bool GlyphBitmap::Dot(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    const std::size_t at = static_cast<std::size_t>(y) * RowBytes() + static_cast<std::size_t>(x / 8);
    return at < bits.size() && (bits[at] & (0x80 >> (x % 8))) != 0;
}

std::uint8_t GreyOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The weights add up to 1, so equal red, green and blue come out near that level, truncated
    // toward zero.
    const double grey = 0.2627 * red + 0.678 * green + 0.0593 * blue;
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(grey), 0, 255));
}

namespace {

// The grey value of each white level, worked out once: the formula runs for every dot of every glyph.
const std::array<std::uint8_t, 256>& GreyOfWhite() {
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> grey{};
        for (int level = 0; level < 256; ++level) {
            const auto v = static_cast<std::uint8_t>(level);
            grey[static_cast<std::size_t>(level)] = GreyOf(v, v, v);
        }
        return grey;
    }();
    return table;
}

} // namespace

GreyCanvas DrawInk(const GlyphInk& ink, int canvasWidth, int canvasHeight, int x, int baseline,
                   const StyleLines& lines) {
    GreyCanvas canvas;
    canvas.width = std::max(0, canvasWidth);
    canvas.height = std::max(0, canvasHeight);
    canvas.grey.assign(static_cast<std::size_t>(canvas.width) * canvas.height, 0);
    const auto& greyOf = GreyOfWhite();
    // Draws `count` levels from `from` into row `row` at column `col`, clipped to the canvas.
    auto span = [&](int row, int col, const std::uint8_t* from, int count, std::uint8_t level) {
        if (row < 0 || row >= canvas.height)
            return;
        const int begin = std::max(col, 0);
        const int end = std::min(col + count, canvas.width);
        std::uint8_t* dots = canvas.grey.data() + static_cast<std::size_t>(row) * canvas.width;
        for (int c = begin; c < end; ++c) {
            // With no source row each dot takes the constant level. Dots only get brighter, so
            // overlapping ink and lines combine rather than overwrite.
            const std::uint8_t grey = greyOf[from ? from[c - col] : level];
            if (grey > dots[c])
                dots[c] = grey;
            // Only dots above the threshold widen the ink columns, the test PackColumns uses, so
            // the columns found are those that print.
            if (grey > kInkThreshold) {
                canvas.inkLeft = canvas.inkLeft < 0 ? c : std::min(canvas.inkLeft, c);
                canvas.inkRight = std::max(canvas.inkRight, c);
            }
        }
    };
    const int originX = x + ink.left;
    const int originY = baseline - ink.top;
    // Rows are capped by what the coverage holds: rows 20 with 150 values at width 10 draws 15
    // rows, and width 0 draws none.
    const std::size_t rows = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, ink.rows)),
                                                   ink.width > 0 ? ink.coverage.size() / ink.width : 0);
    for (std::size_t row = 0; row < rows; ++row)
        span(originY + static_cast<int>(row), originX, ink.coverage.data() + row * ink.width, ink.width, 0);
    // Lines start at the pen x, not the bearing, and span the advance; a row below 0 means the
    // line is off.
    for (const int top : {lines.underlineRow, lines.strikeoutRow}) {
        if (top < 0)
            continue;
        for (int row = top; row < top + std::max(1, lines.thickness); ++row)
            span(row, x, nullptr, ink.advance, 255);
    }
    return canvas;
}

InkColumns FindInkColumns(const GreyCanvas& canvas) {
    return {canvas.inkLeft, canvas.inkRight};
}

GlyphBitmap PackColumns(const GreyCanvas& canvas, int from, int count, int width) {
    GlyphBitmap glyph = BlankGlyph(width, canvas.height);
    const int rowBytes = glyph.RowBytes();
    // begin skips columns left of the canvas; end stops at count, width or the canvas edge,
    // whichever comes first. Example from 5, count 12, width 16, canvas 20 wide: glyph columns
    // 0..11 come from canvas columns 5..16.
    const int begin = std::max(0, -from);
    const int end = std::min({count, width, canvas.width - from});
    for (int row = 0; row < canvas.height; ++row) {
        const std::uint8_t* dots = canvas.grey.data() + static_cast<std::size_t>(row) * canvas.width;
        std::uint8_t* bits = glyph.bits.data() + static_cast<std::size_t>(row) * rowBytes;
        for (int col = begin; col < end; ++col)
            if (dots[from + col] > kInkThreshold)
                bits[col / 8] |= static_cast<std::uint8_t>(0x80 >> (col % 8));
    }
    return glyph;
}

GlyphBitmap BlankGlyph(int width, int height) {
    GlyphBitmap glyph;
    glyph.width = std::max(0, width);
    glyph.height = std::max(0, height);
    glyph.bits.assign(static_cast<std::size_t>(glyph.RowBytes()) * glyph.height, 0);
    return glyph;
}

} // namespace marlinq
