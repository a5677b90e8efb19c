/*
 * Builds the vertical bands of a title banner. Each band takes the banner colour faded
 * quadratically by its distance from the edge that carries the full colour, and BannerBands picks
 * the fade direction by comparing the two colours.
 */
#include "app/BannerColours.h"

#include <algorithm>

namespace marlinq::shell {

std::uint8_t FadeComponent(std::uint8_t c, long long d, long long w) {
    if (w <= 0)
        return c;
    // For c=200, d=64, w=128: 200 - 819200/16384 = 150. A d larger than w drives the value
    // negative, and the clamp turns that into 0.
    const long long value = c - (d * d * c) / (w * w);
    return static_cast<std::uint8_t>(std::clamp<long long>(value, 0, 255));
}

namespace {
Rgb Fade(Rgb c, long long d, long long w) {
    return {FadeComponent(c.r, d, w), FadeComponent(c.g, d, w), FadeComponent(c.b, d, w)};
}
} // namespace

std::vector<BannerBand> BannerBands(int width, Rgb banner, Rgb buttonFace) {
    std::vector<BannerBand> bands;
    if (width <= 0)
        return bands;
    const int b = std::max(1, width / 128);
    if (!(banner == buttonFace)) {
        // The next band follows while k * b <= width, so the last one may reach past the edge.
        for (int k = 1;; ++k) {
            const long long right = static_cast<long long>(k) * b;
            bands.push_back({(k - 1) * b, k * b, Fade(banner, width - right, width)});
            if (right > width)
                break;
        }
        return bands;
    }
    int k = 1;
    // With width 10 and b=1, the bands run from 9-10 down to 2-3, then a black band covers 0-2.
    for (; width - k * b > b; ++k)
        bands.push_back(
            {width - k * b, width - (k - 1) * b, Fade(banner, static_cast<long long>(k) * b, width)});
    bands.push_back({0, width - (k - 1) * b, Rgb{}});
    return bands;
}

} // namespace marlinq::shell
