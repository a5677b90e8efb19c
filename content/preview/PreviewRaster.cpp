/*
 * Rasterises label shapes into a one-bit MonoImage whose rows are `stride` bytes, with the
 * leftmost dot in each byte's high bit. Every shape is reduced to horizontal row spans passed to
 * Span, which clips them and applies the ink through Put, so every drawing routine inherits that
 * clipping. RotateQuarter builds a new image instead of drawing, and ToGrey converts a finished
 * raster for display.
 */
#include "content/preview/PreviewRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace preview {

namespace {

// Sets, clears or flips one dot with no bounds check, so callers must clip first. Dot 10 of a row
// is byte 1, mask 0x80 >> 2 = 0x20.
void Put(platform::MonoImage& canvas, int x, int y, Ink ink) {
    std::uint8_t& byte = canvas.bits[static_cast<std::size_t>(y) * canvas.stride + x / 8];
    const auto mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
    switch (ink) {
    case Ink::Black:
        byte |= mask;
        break;
    case Ink::White:
        byte &= static_cast<std::uint8_t>(~mask);
        break;
    case Ink::Xor:
        byte ^= mask;
        break;
    }
}

// One row span [x0, x1) clipped to the canvas.
void Span(platform::MonoImage& canvas, int y, int x0, int x1, Ink ink) {
    // Rows off the canvas are dropped whole; a span lying wholly left or right ends with x0 >= x1
    // after clamping and draws nothing.
    if (y < 0 || y >= canvas.height) {
        return;
    }
    x0 = std::max(x0, 0);
    x1 = std::min(x1, canvas.width);
    for (int x = x0; x < x1; ++x) {
        Put(canvas, x, y, ink);
    }
}

} // namespace

platform::MonoImage RotateQuarter(const platform::MonoImage& source, int quarters) {
    // Folds any count, negatives included, into 0..3: -1 becomes 3, a 270-degree clockwise turn. A
    // zero turn or an empty image returns a copy of the source.
    quarters = ((quarters % 4) + 4) % 4;
    if (quarters == 0 || source.Empty()) {
        return source;
    }
    const bool swap = quarters % 2 == 1;
    platform::MonoImage out =
        platform::MonoImage::Blank(swap ? source.height : source.width, swap ? source.width : source.height);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (!source.Dot(x, y)) {
                continue;
            }
            switch (quarters) {
            case 1:
                // A clockwise quarter turn sends (x, y) to (height - 1 - y, x): in a 4 x 2 source
                // the top-left dot lands at (1, 0), the top-right of the 2 x 4 result.
                out.SetDot(source.height - 1 - y, x);
                break;
            case 2:
                out.SetDot(source.width - 1 - x, source.height - 1 - y);
                break;
            default:
                out.SetDot(y, source.width - 1 - x);
                break;
            }
        }
    }
    return out;
}

void FillRect(platform::MonoImage& canvas, int x, int y, int width, int height, Ink ink) {
    const int y0 = std::max(y, 0);
    // Edges are summed in long long so a huge width or height cannot overflow int; the left edge
    // is clipped by Span.
    const int y1 = std::min<long long>(static_cast<long long>(y) + height, canvas.height);
    const long long right = static_cast<long long>(x) + width;
    for (int row = y0; row < y1; ++row) {
        Span(canvas, row, x, static_cast<int>(std::min<long long>(right, canvas.width)), ink);
    }
}

void Blit(platform::MonoImage& canvas, const platform::MonoImage& source, int x, int y, Ink ink) {
    // Limits the source rectangle so every canvas coordinate stays in range, since Put does not
    // check. Clear source dots are never applied, so white ink only erases where the source is
    // set.
    const int y0 = std::max(0, -y);
    const int y1 = std::min(source.height, canvas.height - y);
    const int x0 = std::max(0, -x);
    const int x1 = std::min(source.width, canvas.width - x);
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* line = source.bits.data() + static_cast<std::size_t>(row) * source.stride;
        for (int col = x0; col < x1; ++col) {
            if ((line[col / 8] >> (7 - col % 8)) & 1) {
                Put(canvas, x + col, y + row, ink);
            }
        }
    }
}

void DrawBox(platform::MonoImage& canvas, int x, int y, int width, int height, int thickness, int rounding,
             Ink ink) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    thickness = std::clamp(thickness, 1, std::max(width, height));
    // Rounding 8 on a 100 x 60 box gives 8 * 60 / 16 = 30, half the shorter side, so the corners
    // become semicircles.
    const int radius = std::clamp(rounding, 0, 8) * std::min(width, height) / 16;
    for (int row = 0; row < height; ++row) {
        if (y + row < 0 || y + row >= canvas.height) {
            continue;
        }
        // The corner arcs pull the outer edge in; the inner edge follows them by the thickness.
        auto inset = [&](int r, int edge) {
            if (r <= 0) {
                return 0;
            }
            // d is the row's distance from the nearer top or bottom edge; the inset is the arc
            // taken at the row's middle. With r = 30, row 0 gives dy = 29.5 and 30 - sqrt(900 -
            // 870.25), about 24.55, so 25 dots.
            const int d = std::min(edge, height - 1 - edge);
            if (d >= r) {
                return 0;
            }
            const double dy = r - d - 0.5;
            return static_cast<int>(std::lround(r - std::sqrt(std::max(0.0, r * r - dy * dy))));
        };
        const int outer = inset(radius, row);
        const bool band = row < thickness || row >= height - thickness;
        // Top and bottom bands, and rows whose two side strokes would meet, are one span between
        // the arcs.
        if (band || 2 * thickness >= width) {
            Span(canvas, y + row, x + outer, x + width - outer, ink);
            continue;
        }
        // Elsewhere a left and a mirrored right stroke, each reaching the thickness in from the
        // arc, leave the inside untouched.
        const int inner = std::max(thickness, inset(radius, row) + thickness);
        Span(canvas, y + row, x + outer, x + inner, ink);
        Span(canvas, y + row, x + width - inner, x + width - outer, ink);
    }
}

void DrawEllipse(platform::MonoImage& canvas, int x, int y, int width, int height, int thickness, Ink ink) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const double a = width / 2.0;
    const double b = height / 2.0;
    const double ia = a - thickness;
    const double ib = b - thickness;
    const int y0 = std::max(y, 0);
    const int y1 = std::min(y + height, canvas.height);
    for (int row = y0; row < y1; ++row) {
        // dy is the row's middle measured from the centre. For a 10 x 10 ellipse, row 0 has dy =
        // -4.5 and half-width 5 * sqrt(1 - 20.25 / 25), about 2.18, so it spans dots 3 to 7.
        const double dy = row - y + 0.5 - b;
        const double outer = a * std::sqrt(std::max(0.0, 1.0 - (dy * dy) / (b * b)));
        const int left = static_cast<int>(std::lround(a - outer));
        const int right = static_cast<int>(std::lround(a + outer));
        // A thickness reaching the middle, or a row above or below the hollow, fills the whole
        // row; otherwise only the two rims are drawn.
        if (ia <= 0 || ib <= 0 || std::abs(dy) >= ib) {
            Span(canvas, row, x + left, x + right, ink);
            continue;
        }
        const double inner = ia * std::sqrt(std::max(0.0, 1.0 - (dy * dy) / (ib * ib)));
        Span(canvas, row, x + left, x + static_cast<int>(std::lround(a - inner)), ink);
        Span(canvas, row, x + static_cast<int>(std::lround(a + inner)), x + right, ink);
    }
}

void DrawLine(platform::MonoImage& canvas, int x0, int y0, int x1, int y1, int thickness, Ink ink) {
    thickness = std::clamp(thickness, 1, 4096);
    // One pen position per dot along the longer axis, so consecutive positions touch.
    const long long steps =
        std::max(std::llabs(static_cast<long long>(x1) - x0), std::llabs(static_cast<long long>(y1) - y0));
    // A square pen swept along a straight line covers one unbroken run in each row, so each row is
    // inked once as a span (which keeps an exclusive-or line whole where pen positions overlap).
    const int top = std::max(std::min(y0, y1), 0);
    // The pen's top-left corner follows the line, so it reaches `thickness` past the lower and
    // rightmost endpoint: (0, 0) to (10, 0) at thickness 2 inks columns 0..11 of rows 0 and 1.
    const int bottom = std::min(std::max(y0, y1) + thickness, canvas.height);
    if (bottom <= top) {
        return;
    }
    std::vector<int> first(static_cast<std::size_t>(bottom - top), std::numeric_limits<int>::max());
    std::vector<int> last(first.size(), std::numeric_limits<int>::min());
    for (long long i = 0; i <= steps; ++i) {
        const int px = steps == 0 ? x0 : x0 + static_cast<int>(std::llround(double(x1 - x0) * i / steps));
        const int py = steps == 0 ? y0 : y0 + static_cast<int>(std::llround(double(y1 - y0) * i / steps));
        const int r0 = std::max(py, top);
        const int r1 = std::min(py + thickness, bottom);
        for (int row = r0; row < r1; ++row) {
            int& f = first[static_cast<std::size_t>(row - top)];
            int& l = last[static_cast<std::size_t>(row - top)];
            f = std::min(f, px);
            l = std::max(l, px + thickness);
        }
    }
    for (int row = top; row < bottom; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - top);
        // Rows no pen reached keep their sentinels (first > last) and are skipped.
        if (first[i] < last[i]) {
            Span(canvas, row, first[i], last[i], ink);
        }
    }
}

std::vector<std::uint8_t> ToGrey(const platform::MonoImage& image) {
    // One byte per dot, row-major without padding: 0 for ink, 255 for paper; negative sizes give
    // an empty buffer.
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(std::max(image.width, 0)) *
                                   std::max(image.height, 0));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            grey[static_cast<std::size_t>(y) * image.width + x] = image.Dot(x, y) ? 0 : 255;
        }
    }
    return grey;
}

} // namespace preview
