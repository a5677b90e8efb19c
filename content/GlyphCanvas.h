#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace marlinq {

// A glyph as the printer takes it: one bit per dot, 1 = printed, rows top first, each row
// ceil(width / 8) bytes with the leftmost dot in the most significant bit.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits;

    int RowBytes() const { return (width + 7) / 8; }
    bool Dot(int x, int y) const;
    friend bool operator==(const GlyphBitmap&, const GlyphBitmap&) = default;
};

// The ink of one rendered glyph as the font engine hands it over: coverage 0..255 per dot, placed
// relative to the pen position (left bearing) and the baseline (rows above it).
struct GlyphInk {
    int width = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::span<const std::uint8_t> coverage; // width * rows values, rows top first
};

// Lines the font style draws across the glyph's advance, as rows below the top of the canvas.
struct StyleLines {
    int underlineRow = -1;
    int strikeoutRow = -1;
    int thickness = 1;
};

// A canvas of grey values (0 black .. 255 white), the glyph drawn white on black.
struct GreyCanvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> grey;
    // The first and last column holding a grey value above 128, kept while drawing (-1: none).
    int inkLeft = -1;
    int inkRight = -1;
};

// The grey value of a white-on-black colour, as the printer font was always measured.
std::uint8_t GreyOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Draws the ink with its pen at x and its baseline at row `baseline` onto a new black canvas.
GreyCanvas DrawInk(const GlyphInk& ink, int canvasWidth, int canvasHeight, int x, int baseline,
                   const StyleLines& lines);

// The columns holding a grey value above the threshold: first and last, or {-1, -1} when none.
struct InkColumns {
    int left = -1;
    int right = -1;
};
InkColumns FindInkColumns(const GreyCanvas& canvas);

// Packs columns [from, from + count) of the canvas into a glyph `width` dots wide (the columns
// beyond `count` stay empty); a dot is printed when its grey value is above 128.
GlyphBitmap PackColumns(const GreyCanvas& canvas, int from, int count, int width);

// A glyph with no dot printed.
GlyphBitmap BlankGlyph(int width, int height);

} // namespace marlinq
