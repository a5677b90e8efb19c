/*
 * Turns a BitmapFontChoice into a GlyphFontStyle and feeds it to two GlyphRenderer engines:
 * m_engine renders the printer font and m_cells the fixed-size preview cells. ChooseFont must
 * succeed first, because Prepare refuses until m_fontChosen is set. Prepare then points both
 * engines at the selected code page row and applies kerning and space width. StartBuild and
 * StartRefresh start the engine's run, and Stream packs its glyph count and data into the download
 * stream.
 */
#include "content/BitmapFontBuilder.h"

#include "content/BitmapFont.h"
#include "content/CharMaps.h"
#include "platform/FontFiles.h"

#include <algorithm>
#include <filesystem>

namespace marlinq {

// A zero or negative dpi falls back to 203, so the resolution, point limit and pixel height always
// get a positive value.
BitmapFontBuilder::BitmapFontBuilder(int dpi) : m_dpi(dpi > 0 ? dpi : 203) {}

int BitmapFontBuilder::PointLimit() const {
    return BitmapFontPointLimit(m_dpi);
}

int BitmapFontBuilder::PixelHeight() const {
    return BitmapFontPixelHeight(m_choice.points, m_dpi);
}

// Refuses while the engine is busy, so the font never changes under a running build.
int BitmapFontBuilder::ChooseFont(const BitmapFontChoice& choice, std::string* error) {
    if (choice.family.empty() || Busy())
        return 285;
    GlyphFontStyle style;
    std::string faceName = choice.family;
    std::error_code fileError;
    // A path naming an existing regular file is used as the font file itself, and the face name
    // stays that path. Otherwise MatchFace looks up an installed face by family, bold and italic.
    // The error_code overload keeps a bad path from throwing.
    if (std::filesystem::is_regular_file(choice.family, fileError)) {
        style.file = choice.family;
    } else {
        const auto face = platform::MatchFace(choice.family, choice.bold, choice.italic);
        if (!face) {
            if (error)
                *error = "no installed scalable face \"" + choice.family + "\"";
            return 285;
        }
        style.file = face->file;
        style.index = face->index;
        faceName = face->family;
    }
    style.bold = choice.bold;
    style.italic = choice.italic;
    style.underline = choice.underline;
    style.strikeout = choice.strikeout;
    if (!m_engine.SetFont(style, error) || !m_cells.SetFont(style, error))
        return 285;
    m_choice = choice;
    // The size is clamped: -12 becomes 12, 0 becomes 1, and anything above PointLimit() is capped
    // at it.
    m_choice.points = std::clamp(std::abs(choice.points), 1, PointLimit());
    m_style = style;
    m_faceName = faceName;
    m_fontChosen = true;
    return 0;
}

// codePage is a public field, so an out-of-range value is caught here, before kCharMaps is
// indexed. resetOverrides is true for a fresh build and false for a refresh, which keeps the
// editor's fit flags, cell height and overrides.
bool BitmapFontBuilder::Prepare(bool resetOverrides) {
    const CodePageRow* row = CodePageRowAt(codePage);
    if (!m_fontChosen || Busy() || !row)
        return false;
    m_engine.ClearCache();
    if (resetOverrides) {
        m_engine.ResetFitFlags();
        if (!m_engine.SetCellHeight(PixelHeight()))
            return false;
        m_engine.SetOverridesInUse(false);
    }
    m_engine.SetCanvasWidth(GlyphRenderer::kCanvasWidth);
    m_cells.ClearCache();
    // The preview engine always gets a kPreviewCell square, whatever the chosen point size.
    m_cells.SetCellHeight(kPreviewCell);
    m_cells.SetCanvasWidth(kPreviewCell);
    const auto& map = kCharMaps[static_cast<std::size_t>(codePage)];
    m_engine.SetFitCharacters(map, row->first, row->last);
    m_cells.SetFitCharacters(map, row->first, row->last);
    m_defaultSpace = m_engine.DefaultSpaceWidth(map);
    if (useDefaults) {
        m_engine.SetKerning(0);
        m_engine.SetSpaceWidth(m_defaultSpace);
    } else {
        // Typed values are bounded: kerning 70 becomes 50, a spaceWidth of 300 becomes 255, and 0
        // or less uses the width just measured.
        m_engine.SetKerning(std::clamp(kerning, 0, 50));
        m_engine.SetSpaceWidth(spaceWidth > 0 ? std::min(spaceWidth, 255) : m_defaultSpace);
    }
    return true;
}

bool BitmapFontBuilder::StartBuild() {
    if (!Prepare(true))
        return false;
    // The row is non-null here, because Prepare has just checked the same codePage.
    const CodePageRow* row = CodePageRowAt(codePage);
    return m_engine.StartBuild(row->first, row->last, kCharMaps[static_cast<std::size_t>(codePage)]);
}

bool BitmapFontBuilder::BuildNow() {
    if (!StartBuild())
        return false;
    // Blocks until the engine's thread ends, so Built() reports the finished run rather than a
    // busy engine.
    m_engine.Wait();
    return Built();
}

bool BitmapFontBuilder::StartRefresh() {
    if (!Prepare(false))
        return false;
    const CodePageRow* row = CodePageRowAt(codePage);
    return m_engine.StartBuild(row->first, row->last, kCharMaps[static_cast<std::size_t>(codePage)]);
}

// The height comes from the current choice's points, and the count and data come from the engine's
// last run.
std::vector<std::uint8_t> BitmapFontBuilder::Stream(const std::string& nameBytes) const {
    return BitmapFontStream(nameBytes, m_engine.GlyphCount(), PixelHeight(), m_engine.FontData());
}

} // namespace marlinq
