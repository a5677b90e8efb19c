// The title banner's fade: band widths and colours, as computed and as rendered.
#include "app/BannerColours.h"
#include "app/ui/PrefsStatic.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

using marlinq::shell::BannerBands;
using marlinq::shell::Rgb;

namespace {

const Rgb kBanner{128, 128, 236};
const Rgb kFace{240, 240, 240};

// The fade formula written out independently: c - floor(d^2 * c / w^2).
int Expected(int c, int d, int w) {
    return c - static_cast<int>((1LL * d * d * c) / (1LL * w * w));
}

TEST(BannerBands, BandWidthFollowsTheWidth) {
    const struct {
        int width, band;
    } cases[] = {{100, 1}, {128, 1}, {255, 1}, {256, 2}, {383, 2}, {384, 3}, {1, 1}};
    for (const auto& c : cases) {
        const auto bands = BannerBands(c.width, kBanner, kFace);
        ASSERT_FALSE(bands.empty()) << c.width;
        EXPECT_EQ(bands.front().x0, 0);
        EXPECT_EQ(bands.front().x1 - bands.front().x0, c.band) << c.width;
        // Bands tile the width without gaps, and the last one reaches the right edge or past it.
        for (std::size_t i = 1; i < bands.size(); ++i)
            EXPECT_EQ(bands[i].x0, bands[i - 1].x1);
        EXPECT_GE(bands.back().x1, c.width);
        EXPECT_LT(bands.back().x0, c.width + c.band);
    }
}

TEST(BannerBands, LeftmostIsNearlyBlackAndTheBandAtTheEdgeIsTheBannerColour) {
    const auto bands = BannerBands(128, kBanner, kFace);
    EXPECT_EQ(bands.front().colour.r, Expected(128, 127, 128));
    EXPECT_EQ(bands.front().colour.b, Expected(236, 127, 128));
    EXPECT_LE(bands.front().colour.b, 4);
    const auto edge = std::find_if(bands.begin(), bands.end(), [](const auto& b) { return b.x1 == 128; });
    ASSERT_NE(edge, bands.end());
    EXPECT_EQ(edge->colour, kBanner);
}

TEST(BannerBands, ReverseFadeWhenTheBannerHasTheButtonFaceColour) {
    const int w = 256;
    const auto bands = BannerBands(w, kFace, kFace);
    ASSERT_GE(bands.size(), 2u);
    // First band at the right edge with d = b, then leftwards; the rest on the left is black.
    EXPECT_EQ(bands.front().x1, w);
    EXPECT_EQ(bands.front().x0, w - 2);
    EXPECT_EQ(bands.front().colour.r, Expected(240, 2, w));
    EXPECT_EQ(bands.back().x0, 0);
    EXPECT_EQ(bands.back().colour, Rgb{});
    for (std::size_t i = 1; i + 1 < bands.size(); ++i)
        EXPECT_EQ(bands[i].x1, bands[i - 1].x0);
}

TEST(BannerRender, EveryColumnHasTheColourOfItsBand) {
    const QColor banner(128, 128, 236);
    for (int w : {100, 128, 256}) {
        const QImage image = CPrefsStatic::RenderBackground(QSize(w, 20), banner, QColor(240, 240, 240));
        ASSERT_EQ(image.width(), w);
        const int b = std::max(1, w / 128);
        for (int x = 0; x < w; ++x) {
            const int k = x / b + 1;
            const int d = w - k * b;
            const QColor top = image.pixelColor(x, 0);
            const QColor bottom = image.pixelColor(x, 19);
            EXPECT_EQ(top, bottom) << "width " << w << " x " << x;
            EXPECT_EQ(top.red(), Expected(128, d, w)) << "width " << w << " x " << x;
            EXPECT_EQ(top.green(), Expected(128, d, w)) << "width " << w << " x " << x;
            EXPECT_EQ(top.blue(), Expected(236, d, w)) << "width " << w << " x " << x;
        }
        // Bands of two pixels at 256: each pair of columns shares a colour.
        if (w == 256) {
            EXPECT_EQ(image.pixelColor(10, 0), image.pixelColor(11, 0));
            EXPECT_NE(image.pixelColor(11, 0), image.pixelColor(12, 0));
        }
        EXPECT_EQ(image.pixelColor(w - 1, 0), banner) << w;
    }
}

} // namespace
