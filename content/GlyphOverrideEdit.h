#pragma once

#include "content/GlyphRenderer.h"

#include <vector>

namespace marlinq {

// The values the character editor shows and edits for a set of characters: height (1-72), fit to
// width and horizontal shift (-20..20, negative to the left). A value the characters do not share
// shows as 0.
struct GlyphEditValues {
    int height = 0;
    bool fit = false;
    int shift = 0;
    friend bool operator==(const GlyphEditValues&, const GlyphEditValues&) = default;
};

inline constexpr int kEditHeightMin = 1;
inline constexpr int kEditHeightMax = 72;
// What the engine takes: a font taller than 72 dots keeps its own height through the editor.
inline constexpr int kEngineHeightMax = 255;
inline constexpr int kEditShiftLimit = 20;

GlyphEditValues SharedEditValues(const GlyphRenderer& engine, const std::vector<char32_t>& codes);

// Values clamped to their ranges (height 0 stays: the characters keep their own heights). A shift
// other than 0 places the glyph by hand, so it cannot also be fitted.
GlyphEditValues NormalisedEdit(GlyphEditValues values);

// OK in the editor: when the values differ from those the editor opened with, writes all three for
// every character and turns the engine's overrides on. True when something was written.
bool ApplyGlyphEdit(GlyphRenderer& engine, const std::vector<char32_t>& codes, const GlyphEditValues& opened,
                    const GlyphEditValues& edited);

} // namespace marlinq
