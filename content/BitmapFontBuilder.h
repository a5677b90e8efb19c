#pragma once

#include "content/GlyphRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace marlinq {

// The font the user chose: family (or a font file), size and style.
struct BitmapFontChoice {
    std::string family = "Arial";
    int points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// The bitmap font builder's state and its build, shared by the window and the command line: the
// chosen font at the printer's resolution, the code page, kerning and space width, and the two
// engines (proportional for the printer font, fixed-cell for the preview cells).
class BitmapFontBuilder {
public:
    // The side of a preview cell in dots.
    static constexpr int kPreviewCell = 40;
    static constexpr const char* kDefaultTestString = "The quick brown fox jumps over the lazy dog.";

    explicit BitmapFontBuilder(int dpi = 203);

    // Takes a chosen font: 0 when taken, 285 when the family is empty, not installed or a file
    // FreeType refuses (`error` says which). Nothing changes on a refusal.
    int ChooseFont(const BitmapFontChoice& choice, std::string* error = nullptr);
    bool FontChosen() const { return m_fontChosen; }
    const BitmapFontChoice& Choice() const { return m_choice; }
    std::string FaceName() const { return m_faceName; }

    int Dpi() const { return m_dpi; }
    int PointLimit() const;
    int PixelHeight() const;

    int codePage = 0; // row of the code page table
    bool useDefaults = true;
    int kerning = 0;    // typed, 0-50 (used when the defaults are off)
    int spaceWidth = 0; // typed, 1-255 (used when the defaults are off); 0 the font's own
    std::string testString = kDefaultTestString;

    // Starts a build on the proportional engine's thread: cache cleared, fit flags on, sizes and
    // per-character heights reset, the default space width measured. False while a build runs,
    // before a font is chosen, or when the face cannot be sized.
    bool StartBuild();
    // The same on the caller's thread; true when the font data was made.
    bool BuildNow();
    // After the character editor: renders all glyphs again with the overrides (heights kept).
    bool StartRefresh();
    bool Busy() const { return m_engine.Busy(); }
    bool Built() const { return !m_engine.Busy() && !m_engine.BuildFailed() && m_engine.GlyphCount() > 0; }

    // The space width the font gives by default (half the width of its "A"), measured at the last
    // build start.
    int DefaultSpaceWidth() const { return m_defaultSpace; }
    int KerningInUse() const { return m_engine.Kerning(); }
    int SpaceWidthInUse() const { return m_engine.SpaceWidth(); }

    // The download stream of the last build under a name (bytes in the printer's code page).
    std::vector<std::uint8_t> Stream(const std::string& nameBytes) const;

    GlyphRenderer& Engine() { return m_engine; }
    const GlyphRenderer& Engine() const { return m_engine; }
    GlyphRenderer& Cells() { return m_cells; }

private:
    bool Prepare(bool resetOverrides);

    int m_dpi;
    BitmapFontChoice m_choice;
    GlyphFontStyle m_style;
    std::string m_faceName;
    bool m_fontChosen = false;
    int m_defaultSpace = 0;
    GlyphRenderer m_engine{GlyphRenderer::Mode::Proportional};
    GlyphRenderer m_cells{GlyphRenderer::Mode::FixedCell};
};

} // namespace marlinq
