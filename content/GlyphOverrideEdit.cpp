/*
 * Connects the character editor with a GlyphRenderer's per-character overrides. SharedEditValues
 * reads what a selection has in common to fill the editor, NormalisedEdit brings edited values
 * into range, and ApplyGlyphEdit writes them to every selected character and switches overrides
 * on.
 */
#include "content/GlyphOverrideEdit.h"

#include <algorithm>

namespace marlinq {

GlyphEditValues SharedEditValues(const GlyphRenderer& engine, const std::vector<char32_t>& codes) {
    if (codes.empty())
        return {};
    const GlyphRenderer::Override first = engine.GetOverride(codes.front());
    GlyphEditValues shared{first.height, first.fit, first.shift};
    for (const char32_t code : codes) {
        const GlyphRenderer::Override own = engine.GetOverride(code);
        if (own.height != first.height)
            shared.height = 0;
        // A fit flag that differs shows as off: a bool has no value for not shared.
        if (own.fit != first.fit)
            shared.fit = false;
        if (own.shift != first.shift)
            shared.shift = 0;
    }
    return shared;
}

GlyphEditValues NormalisedEdit(GlyphEditValues values) {
    if (values.height != 0)
        values.height = std::clamp(values.height, kEditHeightMin, kEngineHeightMax);
    // Example: shift 25 becomes 20, and the step below turns fit off.
    values.shift = std::clamp(values.shift, -kEditShiftLimit, kEditShiftLimit);
    if (values.shift != 0)
        values.fit = false;
    return values;
}

bool ApplyGlyphEdit(GlyphRenderer& engine, const std::vector<char32_t>& codes, const GlyphEditValues& opened,
                    const GlyphEditValues& edited) {
    if (edited == opened || codes.empty() || engine.Busy())
        return false;
    const GlyphEditValues values = NormalisedEdit(edited);
    for (const char32_t code : codes) {
        // Height 0 stands for heights the characters did not share: each keeps its own.
        const int height = values.height != 0 ? values.height : engine.GetOverride(code).height;
        engine.SetOverride(code, {height, values.fit, values.shift});
    }
    engine.SetOverridesInUse(true);
    return true;
}

} // namespace marlinq
