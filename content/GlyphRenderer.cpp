/*
 * Renders characters of a font face into the printer's one-bit glyphs, either centred in a fixed
 * cell or cropped to their ink, and builds a download block from a range of a 256-entry character
 * map. Every setter refuses while a build runs. Heights are asked for as cell heights and turned
 * into an em through a table kept per height. Glyphs are cached per code until the font, the fit
 * characters or a failed build drop them. StartBuild runs RunBuild on a worker thread.
 */
#include "content/GlyphRenderer.h"

#include "content/CharMaps.h"

#include <algorithm>
#include <utility>

namespace marlinq {

namespace {

// Widest cropped glyph, ink plus kerning plus one, kept as is; wider ones take the space width or
// are cut.
constexpr int kWidestCropped = 199;
constexpr char32_t kSpace = U' ';

// The span points into the glyph's grey buffer, so the Glyph must outlive this GlyphInk.
GlyphInk InkOf(const platform::FontFace::Glyph& glyph) {
    return {glyph.width, glyph.rows, glyph.left, glyph.top, glyph.advance, std::span(glyph.grey)};
}

} // namespace

GlyphRenderer::GlyphRenderer(Mode mode)
    : m_mode(mode), m_heights(kCodePoints, 0), m_fits(kCodePoints, 1), m_shifts(kCodePoints, 0) {}

GlyphRenderer::~GlyphRenderer() {
    Stop();
}

void GlyphRenderer::JoinThread() {
    if (m_thread.joinable())
        m_thread.join();
}

void GlyphRenderer::Wait() {
    JoinThread();
}

// RunBuild checks m_stop before each character, so a running build ends as failed; clearing it
// after the join lets the next build run.
void GlyphRenderer::Stop() {
    m_stop = true;
    JoinThread();
    m_stop = false;
}

bool GlyphRenderer::SetFont(const GlyphFontStyle& style, std::string* error) {
    if (Busy())
        return false;
    auto face = style.bytes.empty() ? platform::FontFace::Open(style.file, style.index, error)
                                    : platform::FontFace::FromBytes(style.bytes, style.index, error);
    if (!face)
        return false;
    // A style the family has no face of is made from the regular face rather than left out.
    face->SetSynthetic(style.bold && !face->IsBold(), style.italic && !face->IsItalic());
    m_face = std::move(face);
    m_style = style;
    m_emForHeight.clear();
    m_currentEm = 0;
    m_cache.clear();
    return true;
}

bool GlyphRenderer::SetCellHeight(int pixels) {
    if (Busy() || pixels < 1 || pixels > 255)
        return false;
    m_cellHeight = pixels;
    // Every per-code height becomes the cell height, discarding earlier height overrides.
    std::fill(m_heights.begin(), m_heights.end(), static_cast<std::uint8_t>(pixels));
    return true;
}

bool GlyphRenderer::SetCanvasWidth(int width) {
    if (Busy() || width < 1)
        return false;
    m_canvasWidth = width;
    return true;
}

bool GlyphRenderer::SetKerning(int kerning) {
    if (Busy() || kerning < 0)
        return false;
    m_kerning = kerning;
    return true;
}

bool GlyphRenderer::SetSpaceWidth(int width) {
    if (Busy() || width < 0)
        return false;
    m_spaceWidth = width;
    return true;
}

GlyphRenderer::Override GlyphRenderer::GetOverride(char32_t code) const {
    if (code >= kCodePoints)
        return {};
    return {m_heights[code], m_fits[code] != 0, m_shifts[code]};
}

bool GlyphRenderer::SetOverride(char32_t code, const Override& value) {
    if (Busy() || code >= kCodePoints || value.height < 1 || value.height > 255 || value.shift < -128 ||
        value.shift > 127)
        return false;
    m_heights[code] = static_cast<std::uint8_t>(value.height);
    m_fits[code] = value.fit ? 1 : 0;
    m_shifts[code] = static_cast<std::int8_t>(value.shift);
    return true;
}

void GlyphRenderer::ResetFitFlags() {
    std::fill(m_fits.begin(), m_fits.end(), std::uint8_t{1});
}

void GlyphRenderer::ClearCache() {
    if (!Busy())
        m_cache.clear();
}

// Sorted and without duplicates, so the same set in any order compares equal. Only a change drops
// the em table and cache, because the extent each size is measured by depends on these characters.
bool GlyphRenderer::SetFitCharacters(const std::array<char32_t, 256>& map, int first, int last) {
    if (Busy())
        return false;
    std::vector<char32_t> chars;
    for (int code = std::max(first, 0); code <= std::min(last, 255); ++code) {
        const char32_t c = map[static_cast<std::size_t>(code)];
        if (c >= 0x20 && c != kEmptyPosition)
            chars.push_back(c);
    }
    std::sort(chars.begin(), chars.end());
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
    if (chars != m_fitChars) {
        m_fitChars = std::move(chars);
        m_emForHeight.clear();
        m_currentEm = 0;
        m_cache.clear();
    }
    return true;
}

platform::FontFace::LineMetrics GlyphRenderer::ExtentAtCurrentSize() const {
    // The line metrics of many faces leave out the accents of capitals (Ä, Å, É in the common URW
    // fonts reach above the ascender): the ink of every character of the page counts as well.
    platform::FontFace::LineMetrics extent = m_face->Metrics();
    for (const char32_t c : m_fitChars) {
        if (!m_face->HasGlyph(c))
            continue;
        const auto glyph = m_face->Render(c);
        if (!glyph || glyph->rows <= 0 || glyph->width <= 0)
            continue;
        extent.ascender = std::max(extent.ascender, glyph->top);
        extent.descender = std::max(extent.descender, glyph->rows - glyph->top);
    }
    return extent;
}

bool GlyphRenderer::SizeFor(int height, platform::FontFace::LineMetrics& metrics) {
    // A font is asked for by its cell height (ascender plus descender, or the ink of the page's
    // characters where it reaches further), FreeType by its em: find the em whose cell fills the
    // height without exceeding it. A size change reruns the face's hinting set-up, so the face stays
    // at its size while the heights asked for stay the same.
    auto known = m_emForHeight.find(height);
    if (known == m_emForHeight.end()) {
        m_currentEm = 0;
        if (!m_face->SetPixelSize(height))
            return false;
        const auto first = ExtentAtCurrentSize();
        const int cell = std::max(1, first.ascender + first.descender);
        // Example height 24: at pixel size 24 the extent is 20 + 6, cell 26, so em starts at (576
        // + 13) / 26 = 22, and the loop steps down until the extent fits 24. The em never goes
        // below 1.
        int em = std::max(1, (height * height + cell / 2) / cell);
        platform::FontFace::LineMetrics extent{};
        while (m_face->SetPixelSize(em)) {
            extent = ExtentAtCurrentSize();
            if (em == 1 || extent.ascender + extent.descender <= height)
                break;
            --em;
        }
        known = m_emForHeight.emplace(height, std::make_pair(em, extent)).first;
        // Probing left the face at the last size tried, so the block below sets the stored em
        // again.
        m_currentEm = 0;
    }
    if (m_currentEm != known->second.first) {
        if (!m_face->SetPixelSize(known->second.first)) {
            m_currentEm = 0;
            return false;
        }
        m_currentEm = known->second.first;
        m_currentMetrics = known->second.second;
    }
    metrics = m_currentMetrics;
    return true;
}

StyleLines GlyphRenderer::LinesFor(const platform::FontFace::LineMetrics& metrics, int top) const {
    StyleLines lines;
    // Example ascender 20, descender 6: thickness 1, underline 3 rows below the baseline,
    // strikeout 6 above it.
    lines.thickness = std::max(1, (metrics.ascender + metrics.descender) / 20);
    const int baseline = top + metrics.ascender;
    if (m_style.underline)
        lines.underlineRow = baseline + std::max(1, metrics.descender / 2);
    if (m_style.strikeout)
        lines.strikeoutRow = baseline - metrics.ascender * 3 / 10;
    return lines;
}

std::optional<GlyphBitmap> GlyphRenderer::RenderGlyph(char32_t code) {
    if (Busy() || !m_face || m_cellHeight < 1)
        return std::nullopt;
    return Render(code);
}

std::optional<GlyphBitmap> GlyphRenderer::Render(char32_t code) {
    if (const auto cached = m_cache.find(code); cached != m_cache.end())
        return cached->second;
    auto made = m_mode == Mode::FixedCell ? RenderFixedCell(code) : std::optional<GlyphBitmap>();
    if (m_mode == Mode::Proportional) {
        char32_t drawn = code;
        // Such codes draw as a space; all but the empty position are recorded as missing.
        if (code >= kCodePoints || code == kEmptyPosition || !m_face->HasGlyph(code)) {
            if (code != kEmptyPosition)
                m_missing.insert(code);
            drawn = kSpace;
        }
        // The override height only picks the em; the glyph still sits in a cell of m_cellHeight.
        const int height = m_overridesInUse && code < kCodePoints ? m_heights[code] : m_cellHeight;
        platform::FontFace::LineMetrics metrics;
        if (!SizeFor(height, metrics))
            return std::nullopt;
        const auto glyph = m_face->Render(drawn);
        if (!glyph)
            return std::nullopt;
        const int a = glyph->left;
        const int b = std::max(0, glyph->width);
        const int c = glyph->advance - glyph->left - glyph->width;
        if (b == 0) {
            made = BlankGlyph(m_spaceWidth == 0 ? kCanvasWidth : m_spaceWidth, m_cellHeight);
        } else {
            const Override own = code < kCodePoints ? GetOverride(code) : Override{};
            // Centres the font's extent in the cell: a 30-dot cell with extent 26 gives top 2.
            const int top = (m_cellHeight - (metrics.ascender + metrics.descender)) / 2;
            // Bearing below 1 and right side below 1 count as nothing: a = 2, b = 10, c = 3 takes
            // 15 columns.
            const int x0 = (kCanvasWidth - (a < 1 ? b : a + b) - (c < 1 ? 0 : c)) / 2;
            // A fitted glyph starts at column 1 and ignores the shift; otherwise the shift moves
            // the centred pen.
            const int x = own.fit ? 1 : own.shift + x0 + 1;
            const int width = own.fit ? std::max(3 * b, m_canvasWidth) : m_canvasWidth;
            const GlyphInk ink = InkOf(*glyph);
            const StyleLines lines = LinesFor(metrics, top);
            const GreyCanvas canvas = DrawInk(ink, width, m_cellHeight, x, top + metrics.ascender, lines);
            const InkColumns columns = FindInkColumns(canvas);
            const int inked = columns.left < 0 ? 0 : columns.right - columns.left + 1;
            // Ink in columns 3..12 gives 10; kerning 2 makes the cropped width 13, the last
            // columns blank.
            const int cropped = inked + m_kerning + 1;
            // With a space width set, empty or over-wide glyphs are drawn again on a canvas that
            // wide and packed whole.
            if ((inked == 0 || cropped > kWidestCropped) && m_spaceWidth >= 1) {
                const GreyCanvas space =
                    DrawInk(ink, m_spaceWidth, m_cellHeight, x, top + metrics.ascender, lines);
                made = PackColumns(space, 0, m_spaceWidth, m_spaceWidth);
            } else if (inked == 0) {
                made = BlankGlyph(m_kerning + 1, m_cellHeight);
            } else {
                // Without a space width to fall back on, a glyph still has to fit its width byte.
                const int kept = std::min(inked, kWidestCropped);
                made = PackColumns(canvas, columns.left, kept, std::min(255, kept + m_kerning + 1));
            }
        }
    }
    if (made)
        m_cache.emplace(code, *made);
    return made;
}

// Ignores overrides and records no missing characters. Each glyph is centred by its advance and
// packed at the full canvas width, so all come out equally wide.
std::optional<GlyphBitmap> GlyphRenderer::RenderFixedCell(char32_t code) {
    const char32_t drawn =
        code < kCodePoints && code != kEmptyPosition && m_face->HasGlyph(code) ? code : kSpace;
    platform::FontFace::LineMetrics metrics;
    if (!SizeFor(m_cellHeight, metrics))
        return std::nullopt;
    const auto glyph = m_face->Render(drawn);
    if (!glyph)
        return std::nullopt;
    const int top = (m_cellHeight - (metrics.ascender + metrics.descender)) / 2;
    const int x = (m_canvasWidth - glyph->advance) / 2;
    const GreyCanvas canvas = DrawInk(InkOf(*glyph), m_canvasWidth, m_cellHeight, x, top + metrics.ascender,
                                      LinesFor(metrics, top));
    return PackColumns(canvas, 0, m_canvasWidth, m_canvasWidth);
}

// Renders with the values set for this code only, overrides forced on and its cached glyph set
// aside. The preview is then dropped from the cache, and the old entry, in-use flag and override
// are put back.
std::optional<GlyphBitmap> GlyphRenderer::RenderWith(char32_t code, const Override& values) {
    if (Busy() || !m_face || m_cellHeight < 1 || code >= kCodePoints)
        return std::nullopt;
    const Override saved = GetOverride(code);
    if (!SetOverride(code, values))
        return std::nullopt;
    auto cached = m_cache.extract(code);
    const bool inUse = std::exchange(m_overridesInUse, true);
    auto glyph = Render(code);
    m_cache.erase(code);
    if (!cached.empty())
        m_cache.insert(std::move(cached));
    m_overridesInUse = inUse;
    SetOverride(code, saved);
    return glyph;
}

// Half the width of the glyph at map position 65, or of U'A' when that position is empty or
// lacking; 17 wide gives 8.
int GlyphRenderer::DefaultSpaceWidth(const std::array<char32_t, 256>& map) {
    if (Busy() || !m_face || m_cellHeight < 1)
        return 0;
    const char32_t wanted = map[65];
    const char32_t code = wanted != kEmptyPosition && m_face->HasGlyph(wanted) ? wanted : U'A';
    // Measured without kerning or the space fallback and outside the cache, so that the answer
    // does not depend on the settings of the build before.
    auto cache = std::move(m_cache);
    m_cache.clear();
    const int kerning = std::exchange(m_kerning, 0);
    const int space = std::exchange(m_spaceWidth, 0);
    const bool overrides = std::exchange(m_overridesInUse, false);
    const auto glyph = Render(code);
    m_cache = std::move(cache);
    m_kerning = kerning;
    m_spaceWidth = space;
    m_overridesInUse = overrides;
    return glyph ? glyph->width / 2 : 0;
}

bool GlyphRenderer::StartBuild(int first, int last, const std::array<char32_t, 256>& map) {
    if (Busy() || !m_face || m_cellHeight < 1 || last < first || first < 0 || last > 255)
        return false;
    // A finished build's thread stays joinable, so it is joined before a new one starts.
    JoinThread();
    SetFitCharacters(map, first, last);
    // Set before the thread starts, so the setters refuse from here on; the thread gets its own
    // copy of the map.
    m_busy = true;
    m_thread = std::thread([this, first, last, map] { RunBuild(first, last, map); });
    return true;
}

bool GlyphRenderer::Build(int first, int last, const std::array<char32_t, 256>& map) {
    if (!StartBuild(first, last, map))
        return false;
    JoinThread();
    return !m_failed;
}

void GlyphRenderer::RunBuild(int first, int last, std::array<char32_t, 256> map) {
    m_failed = false;
    m_data.clear();
    m_glyphs.clear();
    m_missing.clear();
    m_count = 0;
    for (int code = first; code <= last; ++code) {
        std::optional<GlyphBitmap> glyph;
        if (!m_stop)
            glyph = Render(map[static_cast<std::size_t>(code)]);
        // A failure or a stop leaves no glyphs, an empty cache, m_count 0 and m_data empty.
        if (!glyph) {
            m_failed = true;
            m_cache.clear();
            m_glyphs.clear();
            break;
        }
        m_glyphs.push_back(std::move(*glyph));
    }
    if (!m_failed) {
        for (std::size_t i = 0; i < m_glyphs.size(); ++i) {
            const GlyphBitmap& glyph = m_glyphs[i];
            // Each entry is the position byte, the width's low byte, then the rows: position 65,
            // 12 wide, 20 high takes 2 + 2 × 20 = 42 bytes.
            m_data.push_back(static_cast<std::uint8_t>(first + static_cast<int>(i)));
            m_data.push_back(static_cast<std::uint8_t>(glyph.width & 0xFF));
            m_data.insert(m_data.end(), glyph.bits.begin(), glyph.bits.end());
        }
        m_count = last - first + 1;
    }
    m_busy = false;
}

} // namespace marlinq
