/*
 * Turns a CalibrationPage's last scan into a one-bit bar chart and writes it as a PNG. ChartOf
 * reduces the page to bar heights, the hump and proposed bins and the threshold in bin units.
 * DrawSensingChart lays the 32 bars out at a fixed pitch and marks them; WriteSensingChart chains
 * both with platform::EncodePng1.
 */
#include "settings/CalibrationChart.h"

#include "settings/CalibrationPage.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace marlinq {

namespace {

// Each bin takes an 18-dot pitch, so the picture is 596 dots wide and 190 high, with the axis at
// row 172.
constexpr int kBarWidth = 14, kGap = 4, kMargin = 12, kPlotHeight = 160, kBelow = 18;

int BarLeft(int bin) {
    return kMargin + bin * (kBarWidth + kGap);
}

// Fills the half-open rectangle [x0, x1) × [y0, y1), clipped to the image.
void Fill(platform::MonoImage& image, int x0, int y0, int x1, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x)
            image.SetDot(x, y);
}

} // namespace

SensingChart ChartOf(const CalibrationPage& page) {
    SensingChart chart;
    // An all-zero scan gives every bar height 0 instead of dividing by zero.
    const int largest = *std::max_element(page.counts.begin(), page.counts.end());
    for (int i = 0; i < kSensingBins; ++i)
        chart.heights[static_cast<std::size_t>(i)] =
            largest > 0 ? static_cast<double>(page.counts[static_cast<std::size_t>(i)]) / largest : 0.0;
    // Humps and proposal stay −1, unmarked, unless the analysis found two humps in order.
    if (const auto& a = page.Analysis(); a && a->Distance() > 0) {
        chart.humpL = a->L;
        chart.humpH = a->H;
        chart.proposed = a->m;
    }
    if (page.middleGapValue > 0 && page.binWidth > 0)
        chart.threshold = static_cast<double>(page.middleGapValue) / page.binWidth;
    return chart;
}

platform::MonoImage DrawSensingChart(const SensingChart& chart) {
    const int width = BarLeft(kSensingBins) - kGap + kMargin;
    const int axis = kMargin + kPlotHeight;
    platform::MonoImage image = platform::MonoImage::Blank(width, axis + kBelow);
    for (int i = 0; i < kSensingBins; ++i) {
        const double share = std::clamp(chart.heights[static_cast<std::size_t>(i)], 0.0, 1.0);
        // Heights round to whole dots, so a share under 1/320 draws no bar.
        const int height = static_cast<int>(std::lround(share * kPlotHeight));
        const int x0 = BarLeft(i), x1 = x0 + kBarWidth, y0 = axis - height;
        if (height > 0) {
            // A hump bar that is also the proposed bin is drawn solid, without hatching.
            if (i == chart.humpL || i == chart.humpH) {
                Fill(image, x0, y0, x1, axis);
            } else {
                Fill(image, x0, y0, x1, y0 + 1);
                Fill(image, x0, y0, x0 + 1, axis);
                Fill(image, x1 - 1, y0, x1, axis);
                if (i == chart.proposed)
                    for (int y = y0; y < axis; ++y)
                        for (int x = x0; x < x1; ++x)
                            if ((x + y) % 4 == 0)
                                image.SetDot(x, y);
            }
        }
        if (i == chart.proposed) // a hatched strip under the axis, also for an empty bin
            for (int y = axis + 2; y < axis + 8; ++y)
                for (int x = x0; x < x1; ++x)
                    if ((x + y) % 3 == 0)
                        image.SetDot(x, y);
        if (i % 4 == 0)
            Fill(image, x0, axis, x0 + 1, axis + 5);
    }
    Fill(image, kMargin - 4, axis, width - kMargin + 4, axis + 1);
    if (chart.threshold >= 0) {
        // The threshold is the top of its bin: the right edge of that bar.
        const int whole = static_cast<int>(std::floor(chart.threshold));
        const double part = chart.threshold - whole;
        // 13.0 lands on BarLeft(13) − 2 = 244, the middle of the gap after bar 12; a fraction
        // moves across the 18-dot pitch proportionally.
        const int x = BarLeft(whole) - kGap / 2 + static_cast<int>(std::lround(part * (kBarWidth + kGap)));
        Fill(image, x - 1, kMargin / 2, x + 1, axis);
        for (int d = 0; d < 6; ++d) // a notch pointing up at the axis
            Fill(image, x - d, axis + 9 + d, x + d + 1, axis + 10 + d);
    }
    return image;
}

bool WriteSensingChart(const std::string& path, const CalibrationPage& page, std::string& error) {
    const std::vector<std::uint8_t> png = platform::EncodePng1(DrawSensingChart(ChartOf(page)));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // The file is already truncated and written when this is checked; an empty encoding and a
    // stream error give the same message.
    if (png.empty() || !out) {
        error = "cannot write the chart to \"" + path + "\"";
        return false;
    }
    return true;
}

} // namespace marlinq
