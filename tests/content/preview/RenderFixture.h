/*
 * Shared checks for preview tests: a RenderLabels call that fails the test unless exactly one
 * label comes back, counts and bounding boxes of black dots in a MonoImage, and a substring search
 * over a result's warnings. The helpers are independent free functions, and the image ones only
 * read width, height and Dot.
 */
#pragma once

#include "content/preview/LabelRender.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace previewtest {

// Renders and expects exactly one label.
inline preview::RenderResult RenderOne(const std::string& input, preview::RenderOptions options = {}) {
    preview::RenderResult result = preview::RenderLabels(input, options);
    // EXPECT rather than ASSERT, so the result is still returned on a wrong count and callers must
    // check labels before indexing; the message shows at most the first 200 characters of the
    // input plus the formatted warnings.
    EXPECT_EQ(result.labels.size(), 1u) << input.substr(0, 200) << "\n" << preview::FormatWarnings(result);
    return result;
}

// Black dots inside [x, x + w) x [y, y + h).
inline int CountDots(const platform::MonoImage& image, int x, int y, int w, int h) {
    int count = 0;
    // The box is clipped to the image on every side, so a box partly outside counts only the dots
    // inside and one wholly outside gives 0; e.g. x = -2, w = 5 scans columns 0 to 2.
    for (int row = std::max(y, 0); row < std::min(y + h, image.height); ++row) {
        for (int col = std::max(x, 0); col < std::min(x + w, image.width); ++col) {
            count += image.Dot(col, row) ? 1 : 0;
        }
    }
    return count;
}

struct Extent {
    int left = 0;
    int top = 0;
    // Right and bottom are inclusive, so the defaults (0, 0, -1, -1) give Width() and Height() of
    // 0.
    int right = -1; // inclusive
    int bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The smallest box around every black dot.
inline Extent InkExtent(const platform::MonoImage& image) {
    // Starts inverted so the first dot sets all four edges; with no dots it stays inverted, e.g. a
    // 10-wide blank image gives Width() = -1 - 10 + 1 = -10.
    Extent e{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.Dot(x, y)) {
                e.left = std::min(e.left, x);
                e.top = std::min(e.top, y);
                e.right = std::max(e.right, x);
                e.bottom = std::max(e.bottom, y);
            }
        }
    }
    return e;
}

inline bool HasWarning(const preview::RenderResult& result, const std::string& part) {
    for (const auto& w : result.warnings) {
        if (w.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace previewtest
