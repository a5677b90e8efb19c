#pragma once

#include <cstdint>
#include <vector>

namespace marlinq::shell {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One vertical band of the title banner: x from x0 (inclusive) to x1 (exclusive), full height.
struct BannerBand {
    int x0;
    int x1;
    Rgb colour;
};

// The bands of a banner of the given width. The fade runs quadratically from black to the banner
// colour, left to right; when the banner colour is the button-face colour it runs from the right edge
// leftwards instead and the remaining width on the left is black. Bands are b = max(1, width / 128)
// wide; the last one may reach past the right edge.
std::vector<BannerBand> BannerBands(int width, Rgb banner, Rgb buttonFace);

// One colour component at distance d from the banner colour's edge: c - floor(d^2 * c / w^2).
std::uint8_t FadeComponent(std::uint8_t c, long long d, long long w);

} // namespace marlinq::shell
