#pragma once

#include "content/GlyphCanvas.h"
#include "platform/FontFace.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace marlinq {

// The style of the chosen font. The face file comes from fontconfig for family, bold and italic.
struct GlyphFontStyle {
    std::string file;
    std::vector<std::uint8_t> bytes; // the font itself, in place of the file when not empty
    int index = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// Turns a font's characters into printer glyphs. The proportional engine crops every glyph to its
// ink and builds the bitmap font data; the fixed-cell engine only draws uncropped cells for the
// preview. A build runs on the engine's own thread; settings change only while it is idle.
class GlyphRenderer {
public:
    enum class Mode { Proportional, FixedCell };
    static constexpr int kCanvasWidth = 200;
    static constexpr std::size_t kCodePoints = 0x110000;

    explicit GlyphRenderer(Mode mode = Mode::Proportional);
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer&) = delete;
    GlyphRenderer& operator=(const GlyphRenderer&) = delete;

    // False (with the reason) when FreeType refuses the face file or a build is running.
    bool SetFont(const GlyphFontStyle& style, std::string* error = nullptr);
    bool HasFont() const { return m_face.has_value(); }
    // Cell height = the font's pixel height; also refills every per-character height with it.
    bool SetCellHeight(int pixels);
    int CellHeight() const { return m_cellHeight; }
    bool SetCanvasWidth(int width);
    bool SetKerning(int kerning);
    bool SetSpaceWidth(int width);
    int Kerning() const { return m_kerning; }
    int SpaceWidth() const { return m_spaceWidth; }

    // Starts building codes first..last of `map` on the worker thread. False when a build runs,
    // no font is set or last < first.
    bool StartBuild(int first, int last, const std::array<char32_t, 256>& map);
    // Builds on the caller's thread (the command line has nothing else to do meanwhile).
    bool Build(int first, int last, const std::array<char32_t, 256>& map);
    bool Busy() const { return m_busy.load(); }
    // Asks a running build to stop and waits for it.
    void Stop();
    // Waits for a running build to end.
    void Wait();

    // The result of the last build: the records, their length and the glyph count.
    const std::vector<std::uint8_t>& FontData() const { return m_data; }
    int DataLength() const { return static_cast<int>(m_data.size()); }
    int GlyphCount() const { return m_count; }
    bool BuildFailed() const { return m_failed; }
    // The glyphs of the last build in code order (the preview draws them).
    const std::vector<GlyphBitmap>& Glyphs() const { return m_glyphs; }
    // Code points the face has no glyph for (drawn as the space).
    const std::set<char32_t>& Missing() const { return m_missing; }

    struct Override {
        int height = 0;
        bool fit = true;
        int shift = 0;
        friend bool operator==(const Override&, const Override&) = default;
    };
    Override GetOverride(char32_t code) const;
    bool SetOverride(char32_t code, const Override& value);
    void SetOverridesInUse(bool inUse) { m_overridesInUse = inUse; }
    bool OverridesInUse() const { return m_overridesInUse; }
    // Every fit flag on again (a new build starts from fitted glyphs).
    void ResetFitFlags();

    // Renders one character now (through the glyph cache). Nothing when the face cannot render.
    std::optional<GlyphBitmap> RenderGlyph(char32_t code);
    // Renders one character as it would look with other per-character values, leaving the tables and
    // the cache as they were (the character editor's preview).
    std::optional<GlyphBitmap> RenderWith(char32_t code, const Override& values);
    // The characters every cell must hold whole: the face is sized so that their ink fits the cell
    // height, not only its line metrics. Set by each build from its map and code range.
    bool SetFitCharacters(const std::array<char32_t, 256>& map, int first, int last);
    // Half the width of the glyph the map gives for code 65 (U+0041 when the face lacks it).
    int DefaultSpaceWidth(const std::array<char32_t, 256>& map);
    void ClearCache();

private:
    void RunBuild(int first, int last, std::array<char32_t, 256> map);
    std::optional<GlyphBitmap> Render(char32_t code);
    std::optional<GlyphBitmap> RenderFixedCell(char32_t code);
    bool SizeFor(int height, platform::FontFace::LineMetrics& metrics);
    platform::FontFace::LineMetrics ExtentAtCurrentSize() const;
    StyleLines LinesFor(const platform::FontFace::LineMetrics& metrics, int top) const;
    void JoinThread();

    Mode m_mode;
    std::optional<platform::FontFace> m_face;
    GlyphFontStyle m_style;
    int m_cellHeight = 0;
    int m_canvasWidth = kCanvasWidth;
    int m_kerning = 0;
    int m_spaceWidth = 0;
    std::vector<std::uint8_t> m_heights;
    std::vector<std::uint8_t> m_fits;
    std::vector<std::int8_t> m_shifts;
    bool m_overridesInUse = false;
    std::vector<char32_t> m_fitChars;
    // cell height -> the em size that fills it, and the extent (ascender, descender) at that em
    std::map<int, std::pair<int, platform::FontFace::LineMetrics>> m_emForHeight;
    int m_currentEm = 0; // the em the face is set to (0: unknown)
    platform::FontFace::LineMetrics m_currentMetrics;
    std::unordered_map<char32_t, GlyphBitmap> m_cache;
    std::set<char32_t> m_missing;
    std::vector<std::uint8_t> m_data;
    std::vector<GlyphBitmap> m_glyphs;
    int m_count = 0;
    bool m_failed = false;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace marlinq
