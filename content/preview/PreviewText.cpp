/*
 * Turns decoded label text into one-bit line images with scalable faces: a system monospaced face,
 * a system sans face and up to 32 faces the label downloads. SizeFor finds the pixel size that
 * fills a cell height, Advance and Measure place the pen, and Render draws thresholded glyphs into
 * an image as wide as Measure reports. Sizes and glyphs are cached inside FontKit, so reusing one
 * instance saves rendering. DecodeText supplies the code points these calls take.
 */
#include "content/preview/PreviewText.h"

#include "platform/FontFiles.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace preview {

namespace {

constexpr int kMaxCell = 4000; // dots: larger than any label, small enough to stay cheap
// The glyph cache is emptied whole at this count, so a pointer from Glyph is good only until the
// next Glyph call.
constexpr std::size_t kMaxGlyphsCached = 4096;

std::optional<platform::FontFace> OpenFamily(std::string_view family, bool bold, std::string& names) {
    const auto found = platform::MatchFaceOrSubstitute(family, bold);
    if (!found) {
        return std::nullopt;
    }
    auto face = platform::FontFace::Open(found->file, found->index);
    if (face) {
        // Only faces that opened are named, joined by commas in the order opened.
        names += (names.empty() ? "" : ", ") + found->family + " " + found->style;
    }
    return face;
}

} // namespace

FontKit::FontKit() {
    // DejaVu Sans Mono stands in for the fixed-cell bitmap fonts, DejaVu Sans Condensed Bold for the
    // scalable one; fontconfig substitutes the nearest face when these are not installed.
    m_mono = OpenFamily("DejaVu Sans Mono", false, m_names);
    m_sans = OpenFamily("DejaVu Sans Condensed", true, m_names);
}

FontKit::~FontKit() = default;

bool FontKit::HasFaces() const {
    return m_mono.has_value() || m_sans.has_value();
}

std::string FontKit::FaceNames() const {
    return m_names;
}

int FontKit::AddFace(const std::string& key, std::string_view bytes) {
    // A repeated key returns its earlier number without parsing the bytes again.
    if (const auto it = m_downloadedKeys.find(key); it != m_downloadedKeys.end()) {
        return it->second;
    }
    constexpr std::size_t kMaxDownloadedFaces = 32;
    if (m_downloaded.size() >= kMaxDownloadedFaces) {
        // 0 means no face, because the limit is reached or the bytes do not parse; numbers count
        // added faces from 1.
        return 0;
    }
    auto face = platform::FontFace::FromBytes(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!face) {
        return 0;
    }
    m_downloaded.push_back(std::move(*face));
    const int number = static_cast<int>(m_downloaded.size());
    m_downloadedKeys[key] = number;
    return number;
}

platform::FontFace* FontKit::Face(int slot) {
    // Slots 2 and up index the downloaded faces, slot 2 the first; slot 0 prefers the mono face
    // and every other slot the sans, each falling back to the other.
    if (slot >= 2) {
        const auto index = static_cast<std::size_t>(slot - 2);
        return index < m_downloaded.size() ? &m_downloaded[index] : nullptr;
    }
    if (slot == 0) {
        return m_mono ? &*m_mono : (m_sans ? &*m_sans : nullptr);
    }
    return m_sans ? &*m_sans : (m_mono ? &*m_mono : nullptr);
}

FontKit::Sized FontKit::SizeFor(int slot, const TextStyle& style) {
    const int height = std::clamp(style.cellHeight, 1, kMaxCell);
    const auto key = std::make_tuple(slot, height);
    if (const auto it = m_sizes.find(key); it != m_sizes.end()) {
        return it->second;
    }
    Sized sized;
    platform::FontFace* face = Face(slot);
    // Measured at 200 pixels, the em is then scaled by cell height over the
    // ascender-plus-descender span: a 30-dot cell with a 240-dot span gives 200 * 30 / 240 = 25.
    if (face != nullptr && face->SetPixelSize(200)) {
        // The cell is the face's ascender to descender; the em is scaled to make them fill it.
        const auto m = face->Metrics();
        const int span = std::max(1, m.ascender + m.descender);
        sized.pixelSize = std::max(1, static_cast<int>(std::lround(200.0 * height / span)));
        if (face->SetPixelSize(sized.pixelSize)) {
            // The ascender is capped at the cell so the baseline stays inside it; the advance of
            // 'M' is what monospaced glyphs are stretched from.
            sized.ascender = std::min(height, face->Metrics().ascender);
            const auto letter = face->Render(U'M', true);
            sized.monoAdvance = letter ? letter->advance : sized.pixelSize / 2;
        }
    }
    // A failed sizing is cached as well, so a missing face is not retried for every call.
    m_sizes[key] = sized;
    return sized;
}

const platform::FontFace::Glyph* FontKit::Glyph(int slot, int pixelSize, char32_t code) {
    const auto key = std::make_tuple(slot, pixelSize, code);
    if (const auto it = m_glyphs.find(key); it != m_glyphs.end()) {
        return &it->second;
    }
    platform::FontFace* face = Face(slot);
    if (face == nullptr || !face->SetPixelSize(pixelSize)) {
        return nullptr;
    }
    auto glyph = face->Render(code, true);
    if (!glyph) {
        return nullptr;
    }
    if (m_glyphs.size() >= kMaxGlyphsCached) {
        m_glyphs.clear();
    }
    return &m_glyphs.emplace(key, std::move(*glyph)).first->second;
}

int FontKit::Advance(const TextStyle& style, const Sized& sized, char32_t code) {
    if (style.monospaced) {
        return std::clamp(style.cellWidth, 1, kMaxCell) + style.gap;
    }
    const auto* glyph = Glyph(Slot(style), sized.pixelSize, code);
    const int natural = glyph != nullptr ? glyph->advance : sized.pixelSize / 2;
    // The width parameter stretches the face as the height does: a cell as wide as it is high is
    // the face's own proportion.
    const double scale = double(std::clamp(style.cellWidth, 1, kMaxCell)) / std::max(1, style.cellHeight);
    // A glyph advancing 14 dots in a 20-wide, 40-high cell moves the pen lround(14 * 0.5) = 7,
    // plus the gap.
    return std::max(1, static_cast<int>(std::lround(natural * scale))) + style.gap;
}

int FontKit::Measure(std::u32string_view text, const TextStyle& style) {
    const Sized sized = SizeFor(Slot(style), style);
    long long width = 0;
    for (const char32_t c : text) {
        width += Advance(style, sized, c);
        // Stops once the sum passes 4 x kMaxCell = 16000 dots and returns no more, bounding the
        // line image however long the text.
        if (width > kMaxCell * 4) {
            break;
        }
    }
    return static_cast<int>(std::min<long long>(std::max<long long>(width, 0), kMaxCell * 4));
}

TextLine FontKit::Render(std::u32string_view text, const TextStyle& style) {
    const Sized sized = SizeFor(Slot(style), style);
    const int height = std::clamp(style.cellHeight, 1, kMaxCell);
    // Bold widens each inked dot by height / 24 columns, at least one: a 48-dot cell draws each
    // dot 3 wide, and the image grows by the same.
    const int boldExtra = style.bold ? std::max(1, height / 24) : 0;
    TextLine line;
    line.baseline = sized.ascender > 0 ? sized.ascender : height * 4 / 5;
    const int width = Measure(text, style) + boldExtra;
    line.image = platform::MonoImage::Blank(std::max(width, 1), height);
    int pen = 0;
    for (const char32_t c : text) {
        const int advance = Advance(style, sized, c);
        if (pen >= line.image.width) {
            break;
        }
        const auto* glyph = c == U' ' ? nullptr : Glyph(Slot(style), sized.pixelSize, c);
        // The hollow cell appears only when sizing failed (pixel size 0); a sized face lacking one
        // character leaves a blank advance.
        if (glyph == nullptr && c != U' ' && sized.pixelSize == 0) {
            // No face at all: a hollow cell still shows where the character stands.
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < advance - style.gap && pen + x < line.image.width; ++x) {
                    if (y == 0 || y == height - 1 || x == 0 || x == advance - style.gap - 1) {
                        line.image.SetDot(pen + x, y);
                    }
                }
            }
        }
        if (glyph != nullptr && glyph->width > 0) {
            // Monospaced glyphs are stretched to the cell; proportional ones by the width ratio.
            const double xScale =
                style.monospaced
                    ? double(advance - style.gap) / std::max(1, sized.monoAdvance)
                    : double(std::clamp(style.cellWidth, 1, kMaxCell)) / std::max(1, style.cellHeight);
            // Columns are resampled nearest-neighbour: output column col reads source column col /
            // xScale, capped at the glyph's last column.
            const int outWidth = std::max(1, static_cast<int>(std::lround(glyph->width * xScale)));
            const int left = static_cast<int>(std::lround(glyph->left * xScale));
            for (int row = 0; row < glyph->rows; ++row) {
                const int y = line.baseline - glyph->top + row;
                if (y < 0 || y >= height) {
                    continue;
                }
                // Italic shifts each row right by a quarter of its height above the baseline, 20
                // rows up moving 5 dots; rows below the baseline shift left.
                const int slant = style.italic ? (line.baseline - y) / 4 : 0;
                for (int col = 0; col < outWidth; ++col) {
                    const int source = std::min(glyph->width - 1, static_cast<int>(col / xScale));
                    if (glyph->grey[static_cast<std::size_t>(row) * glyph->width + source] < 128) {
                        continue;
                    }
                    for (int b = 0; b <= boldExtra; ++b) {
                        const int x = pen + left + col + slant + b;
                        if (x >= 0 && x < line.image.width) {
                            line.image.SetDot(x, y);
                        }
                    }
                }
            }
        }
        pen += advance;
    }
    return line;
}

std::u32string DecodeText(std::string_view bytes, bool utf8) {
    std::u32string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Without UTF-8, or below 0x80, each byte is its own code point.
        if (!utf8 || b < 0x80) {
            out += static_cast<char32_t>(b);
            continue;
        }
        // A stray continuation byte (0x80..0xBF) as lead gets 0 extra bytes and so fails below.
        const std::size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        bool ok = extra > 0 && i + extra < bytes.size();
        // The lead keeps its payload bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        char32_t code = b & (0x3F >> extra);
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            ok = (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        // A truncated or broken sequence yields U+FFFD for the lead byte only; the bytes after it
        // are read again as leads.
        if (!ok) {
            out += U'\uFFFD';
            continue;
        }
        out += code;
        i += extra;
    }
    return out;
}

} // namespace preview
