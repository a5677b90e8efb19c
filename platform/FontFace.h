#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// One scalable face opened with FreeType at one pixel size. Each object owns its own FreeType
// library, so faces can be used on different threads without sharing state. Move-only.
class FontFace {
public:
    // Opens a face from a file or from font bytes (copied). nullopt with `error` set when FreeType
    // refuses the data.
    static std::optional<FontFace> Open(const std::string& file, int index = 0, std::string* error = nullptr);
    static std::optional<FontFace> FromBytes(std::span<const std::uint8_t> bytes, int index = 0,
                                             std::string* error = nullptr);

    FontFace(FontFace&&) noexcept;
    FontFace& operator=(FontFace&&) noexcept;
    ~FontFace();

    std::string FamilyName() const;
    std::string StyleName() const;
    bool HasKerning() const;
    // The face's own style, as its file says.
    bool IsBold() const;
    bool IsItalic() const;
    // Draws every glyph made bolder (FreeType's emboldening) and/or slanted (an oblique shear), for a
    // style the family has no face of.
    void SetSynthetic(bool bold, bool italic);

    // The em is scaled to `pixels` (FreeType's nominal pixel size). False when the size is refused
    // (zero, negative, or beyond what FreeType takes).
    bool SetPixelSize(int pixels);

    // Line metrics at the current size, whole pixels (ascender above the baseline, descender below
    // it as a positive number).
    struct LineMetrics {
        int ascender = 0;
        int descender = 0;
        int lineHeight = 0;
    };
    LineMetrics Metrics() const;

    // A rendered glyph: `grey` holds width * rows coverage values (0 paper .. 255 ink), rows top
    // first. `left` is the bearing from the pen position to the first column, `top` the rows above the
    // baseline, `advance` the pen movement; all whole pixels.
    struct Glyph {
        bool present = false; // the face has a glyph for the code point (else the missing glyph)
        int width = 0;
        int rows = 0;
        int left = 0;
        int top = 0;
        int advance = 0;
        std::vector<std::uint8_t> grey;
    };
    // Renders one code point. `antialias` false gives a one-bit rendering expanded to 0/255.
    std::optional<Glyph> Render(char32_t code, bool antialias = true) const;
    bool HasGlyph(char32_t code) const;
    // The pair kerning in whole pixels (0 without a kerning table).
    int Kerning(char32_t left, char32_t right) const;

private:
    struct State;
    explicit FontFace(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

} // namespace platform
