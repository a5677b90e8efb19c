#pragma once

// What the two command-family interpreters share while rendering one input: the label being drawn,
// the label size, the stores, the fonts and the warning list.

#include "content/preview/LabelRender.h"
#include "content/preview/PreviewRaster.h"
#include "content/preview/PreviewText.h"

#include <optional>
#include <string>

namespace preview::detail {

// Where a field's position refers to before it is turned.
enum class Anchor {
    TopLeft,    // the top-left corner of the turned field
    Baseline,   // the start of the text baseline (turned with the field)
    BottomLeft, // the bottom-left corner (turned with the field)
};

class RenderContext {
public:
    RenderContext(const RenderOptions& options, FontKit& fonts, RenderResult& result);

    const RenderOptions& Options() const { return m_options; }
    FontKit& Fonts() { return m_fonts; }
    MemoryStore& OwnStore() { return m_own; }
    const PreviewStore& Store() const { return m_store; }
    int Dpi() const { return m_dpi; }

    void Warn(std::size_t position, std::string text);

    // The label size; a size the options fix is kept. Out-of-range sizes are limited with a warning.
    void SetWidth(long long dots, std::size_t position);
    void SetLength(long long dots, std::size_t position);
    int Width() const { return m_width; }
    int Length() const { return m_length; }

    // The label being drawn, made at the current size when first drawn on.
    platform::MonoImage& Canvas();
    bool Drawn() const { return m_canvas.has_value(); }
    void Place(const platform::MonoImage& field, int x, int y, int quarters, Anchor anchor, int baseline,
               Ink ink);
    // Ends the label: keeps its picture (when within the limit) and starts a blank one.
    void EmitLabel(int copies, const char* family);
    void Discard() { m_canvas.reset(); }

private:
    const RenderOptions& m_options;
    FontKit& m_fonts;
    RenderResult& m_result;
    MemoryStore m_own;
    LayeredStore m_store;
    int m_dpi;
    int m_width;
    int m_length;
    std::optional<platform::MonoImage> m_canvas;
};

// Numbers in commands: missing or malformed gives the fallback; values are limited to +-1e6 so no
// later arithmetic overflows.
long long Number(std::string_view text, long long fallback);
// The same for sizes a command claims, limited only to +-1e15 so a huge claim stays visible.
long long Size(std::string_view text, long long fallback);
std::vector<std::string_view> SplitParams(std::string_view text);
std::string UpperCase(std::string_view text);
// Where the next "^" command (or "^"/"~" command, unless `caretOnly`) starts at or after `from`.
std::size_t NextCommand(std::string_view input, std::size_t from, bool caretOnly);

// A stored GRF or picture file to one-bit rows; nullopt with `error` set when it is unusable.
std::optional<platform::MonoImage> GraphicImage(const StoredGraphic& graphic, std::string& error);
std::optional<platform::MonoImage> GraphicRows(std::string_view bytes, std::size_t rowBytes);

} // namespace preview::detail
