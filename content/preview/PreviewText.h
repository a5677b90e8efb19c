#pragma once

// Text for the label preview: a scalable stand-in face drawn into character cells of the printer's
// sizes. Built-in bitmap fonts are drawn with a monospaced face, each character stretched to fill
// its cell; scalable fonts with a condensed sans face, proportionally.

#include "platform/FontFace.h"
#include "platform/Image.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace preview {

struct TextStyle {
    bool monospaced = true; // fixed cells (built-in bitmap fonts) or proportional (scalable fonts)
    int cellWidth = 10;     // dots; for proportional text the width of a letter "M"-wide cell
    int cellHeight = 18;    // dots, ascender to descender
    int gap = 0;            // extra dots after each character
    bool bold = false;
    bool italic = false;
    int face = 0; // 0: the stand-in faces; else a face the label downloaded (FontKit::AddFace)
};

struct TextLine {
    platform::MonoImage image;
    int baseline = 0; // rows from the top to the baseline
};

class FontKit {
public:
    FontKit();
    ~FontKit();
    FontKit(const FontKit&) = delete;
    FontKit& operator=(const FontKit&) = delete;

    // Whether a face was found at all; without one text is drawn as hollow cells.
    bool HasFaces() const;
    // The families in use, for reports.
    std::string FaceNames() const;

    // A TrueType face the label downloaded, kept under `key` (its path and contents) so later renders
    // reuse it; the number for TextStyle::face, or 0 when FreeType refuses the bytes.
    int AddFace(const std::string& key, std::string_view bytes);

    // One line of text. Widths and heights are limited to what a label can hold.
    TextLine Render(std::u32string_view text, const TextStyle& style);
    // The width the line would take, without drawing it.
    int Measure(std::u32string_view text, const TextStyle& style);

private:
    struct Sized {
        int pixelSize = 0;
        int ascender = 0;
        int monoAdvance = 0; // the face's advance of "M": a monospaced cell before stretching
    };
    // Slot 0 the monospaced stand-in, 1 the proportional one, 1 + n the downloaded face n.
    static int Slot(const TextStyle& style) {
        return style.face > 0 ? 1 + style.face : style.monospaced ? 0 : 1;
    }
    platform::FontFace* Face(int slot);
    Sized SizeFor(int slot, const TextStyle& style);
    const platform::FontFace::Glyph* Glyph(int slot, int pixelSize, char32_t code);
    int Advance(const TextStyle& style, const Sized& sized, char32_t code);

    std::optional<platform::FontFace> m_mono;
    std::optional<platform::FontFace> m_sans;
    std::string m_names;
    std::vector<platform::FontFace> m_downloaded;
    std::map<std::string, int> m_downloadedKeys;
    std::map<std::tuple<int, int, char32_t>, platform::FontFace::Glyph> m_glyphs;
    std::map<std::tuple<int, int>, Sized> m_sizes; // (slot, cell height) -> pixel size
};

// Label text bytes to code points: UTF-8 when `utf8`, else each byte as Latin-1.
std::u32string DecodeText(std::string_view bytes, bool utf8);

} // namespace preview
