#include "content/GlyphCanvas.h"

#include <algorithm>

namespace marlinq {

namespace {
constexpr int kInkThreshold = 128;
}

bool GlyphBitmap::Dot(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    const std::size_t at = static_cast<std::size_t>(y) * RowBytes() + static_cast<std::size_t>(x / 8);
    return at < bits.size() && (bits[at] & (0x80 >> (x % 8))) != 0;
}

std::uint8_t GreyOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const double grey = 0.2627 * red + 0.678 * green + 0.0593 * blue;
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(grey), 0, 255));
}

GreyCanvas DrawInk(const GlyphInk& ink, int canvasWidth, int canvasHeight, int x, int baseline,
                   const StyleLines& lines) {
    GreyCanvas canvas;
    canvas.width = std::max(0, canvasWidth);
    canvas.height = std::max(0, canvasHeight);
    canvas.grey.assign(static_cast<std::size_t>(canvas.width) * canvas.height, 0);
    auto put = [&canvas](int cx, int cy, std::uint8_t value) {
        if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height)
            return;
        std::uint8_t& dot = canvas.grey[static_cast<std::size_t>(cy) * canvas.width + cx];
        dot = std::max(dot, GreyOf(value, value, value));
    };
    const int originX = x + ink.left;
    const int originY = baseline - ink.top;
    for (int row = 0; row < ink.rows; ++row)
        for (int col = 0; col < ink.width; ++col) {
            const std::size_t at = static_cast<std::size_t>(row) * ink.width + col;
            if (at < ink.coverage.size() && ink.coverage[at] != 0)
                put(originX + col, originY + row, ink.coverage[at]);
        }
    for (const int top : {lines.underlineRow, lines.strikeoutRow}) {
        if (top < 0)
            continue;
        for (int row = top; row < top + std::max(1, lines.thickness); ++row)
            for (int col = x; col < x + ink.advance; ++col)
                put(col, row, 255);
    }
    return canvas;
}

InkColumns FindInkColumns(const GreyCanvas& canvas) {
    InkColumns found;
    for (int col = 0; col < canvas.width; ++col)
        for (int row = 0; row < canvas.height; ++row)
            if (canvas.grey[static_cast<std::size_t>(row) * canvas.width + col] > kInkThreshold) {
                if (found.left < 0)
                    found.left = col;
                found.right = col;
                break;
            }
    return found;
}

GlyphBitmap PackColumns(const GreyCanvas& canvas, int from, int count, int width) {
    GlyphBitmap glyph = BlankGlyph(width, canvas.height);
    const int rowBytes = glyph.RowBytes();
    for (int row = 0; row < canvas.height; ++row)
        for (int col = 0; col < std::min(count, width); ++col) {
            const int source = from + col;
            if (source < 0 || source >= canvas.width)
                continue;
            if (canvas.grey[static_cast<std::size_t>(row) * canvas.width + source] > kInkThreshold)
                glyph.bits[static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(col / 8)] |=
                    static_cast<std::uint8_t>(0x80 >> (col % 8));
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
