/*
 * Wraps one FreeType face in a move-only handle whose State owns the library, the face and, for
 * faces opened from memory, the font bytes. Open and FromBytes build a State and refuse faces
 * FreeType cannot open or cannot scale before handing it to the private constructor. Once
 * SetPixelSize has chosen a size, Metrics, Render and Kerning turn FreeType's 26.6 values into
 * whole pixels. Render also applies the styles SetSynthetic recorded and turns any bitmap FreeType
 * yields into one 0..255 coverage byte per pixel.
 */
#include "platform/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// FreeType's 26.6 fixed point values rounded to whole pixels.
int Pixels(FT_Pos value) {
    // Adding 32, half of 64, rounds to nearest: 100 (1.56 px) gives (100 + 32) >> 6 = 2, and -100
    // gives -2.
    return static_cast<int>((value + 32) >> 6);
}

std::string FreeTypeError(FT_Error code) {
    const char* text = FT_Error_String(code);
    return text != nullptr ? std::string(text) : "FreeType error " + std::to_string(code);
}

} // namespace

struct FontFace::State {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<std::uint8_t> bytes; // kept alive for faces opened from memory
    bool syntheticBold = false;
    bool syntheticItalic = false;

    // The face is released before the library that made it. This body runs before `bytes` is
    // destroyed, so a memory face never outlives its data.
    ~State() {
        if (face != nullptr)
            FT_Done_Face(face);
        if (library != nullptr)
            FT_Done_FreeType(library);
    }
};

FontFace::FontFace(std::unique_ptr<State> state) : m_state(std::move(state)) {}
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

namespace {

// Refuses what FreeType could not open and the bitmap-only faces this kit cannot scale.
FT_Error Checked(FT_Error code, FT_Face face) {
    // The scalable test runs only when opening succeeded, since the face pointer is not usable
    // otherwise.
    if (code == 0 && !FT_IS_SCALABLE(face))
        return FT_Err_Invalid_File_Format;
    return code;
}

} // namespace

std::optional<FontFace> FontFace::Open(const std::string& file, int index, std::string* error) {
    auto state = std::make_unique<State>();
    // Each step runs only if the one before succeeded. On any failure, the State destructor frees
    // whatever was created.
    FT_Error code = FT_Init_FreeType(&state->library);
    if (code == 0)
        code = FT_New_Face(state->library, file.c_str(), index, &state->face);
    code = Checked(code, state->face);
    if (code != 0) {
        if (error != nullptr)
            *error = FreeTypeError(code);
        return std::nullopt;
    }
    return FontFace(std::move(state));
}

std::optional<FontFace> FontFace::FromBytes(std::span<const std::uint8_t> bytes, int index,
                                            std::string* error) {
    auto state = std::make_unique<State>();
    // FreeType reads a memory face in place, so the bytes are copied into State before the face is
    // made and live exactly as long as it.
    state->bytes.assign(bytes.begin(), bytes.end());
    FT_Error code = FT_Init_FreeType(&state->library);
    if (code == 0)
        code = FT_New_Memory_Face(state->library, state->bytes.data(),
                                  static_cast<FT_Long>(state->bytes.size()), index, &state->face);
    code = Checked(code, state->face);
    if (code != 0) {
        if (error != nullptr)
            *error = FreeTypeError(code);
        return std::nullopt;
    }
    return FontFace(std::move(state));
}

std::string FontFace::FamilyName() const {
    return m_state->face->family_name != nullptr ? m_state->face->family_name : "";
}

std::string FontFace::StyleName() const {
    return m_state->face->style_name != nullptr ? m_state->face->style_name : "";
}

bool FontFace::HasKerning() const {
    return FT_HAS_KERNING(m_state->face);
}

bool FontFace::IsBold() const {
    return (m_state->face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

bool FontFace::IsItalic() const {
    return (m_state->face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
}

void FontFace::SetSynthetic(bool bold, bool italic) {
    m_state->syntheticBold = bold;
    m_state->syntheticItalic = italic;
}

bool FontFace::SetPixelSize(int pixels) {
    // Beyond a few thousand pixels one glyph bitmap alone runs to megabytes.
    constexpr int kLargest = 4096;
    if (pixels <= 0 || pixels > kLargest)
        return false;
    // A width of 0 tells FreeType to use the height for both dimensions.
    return FT_Set_Pixel_Sizes(m_state->face, 0, static_cast<FT_UInt>(pixels)) == 0;
}

FontFace::LineMetrics FontFace::Metrics() const {
    const FT_Size_Metrics& metrics = m_state->face->size->metrics;
    // FreeType gives the descender as a negative value; abs makes it the positive distance below
    // the baseline.
    return {Pixels(metrics.ascender), std::abs(Pixels(metrics.descender)), Pixels(metrics.height)};
}

bool FontFace::HasGlyph(char32_t code) const {
    return FT_Get_Char_Index(m_state->face, code) != 0;
}

std::optional<FontFace::Glyph> FontFace::Render(char32_t code, bool antialias) const {
    FT_Face face = m_state->face;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    const bool synthetic = m_state->syntheticBold || m_state->syntheticItalic;
    const FT_Int32 target = antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    // Synthetic styles need the outline, so rendering is left out of the load and done once the
    // outline has been changed. Otherwise FreeType renders while loading.
    if (FT_Load_Glyph(face, index, synthetic ? target : FT_LOAD_RENDER | target) != 0)
        return std::nullopt;
    const FT_GlyphSlot slot = face->glyph;
    if (synthetic) {
        // The outline is changed before it is drawn: slanted first, then made bolder.
        if (m_state->syntheticItalic)
            FT_GlyphSlot_Oblique(slot);
        if (m_state->syntheticBold)
            FT_GlyphSlot_Embolden(slot);
        if (FT_Render_Glyph(slot, antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
            return std::nullopt;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    // Index 0 is the face's missing glyph. It is still rendered, so the caller has something to
    // draw.
    glyph.present = index != 0;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = Pixels(slot->advance.x);
    glyph.grey.assign(static_cast<std::size_t>(glyph.width) * glyph.rows, 0);
    const bool fullGrey = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.num_grays == 256;
    for (int y = 0; y < glyph.rows; ++y) {
        // Rows are stepped by pitch, which may be padded beyond the width or be negative. The
        // signed product handles both cases.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::uint8_t* out = glyph.grey.data() + static_cast<std::size_t>(y) * glyph.width;
        if (fullGrey) { // FreeType's usual coverage is already 0..255
            std::copy(row, row + glyph.width, out);
            continue;
        }
        for (int x = 0; x < glyph.width; ++x) {
            // One-bit rows pack eight pixels per byte, highest bit first: x = 10 reads byte 1 at
            // shift 5. Grey bitmaps with fewer levels are stretched to 0..255, so level 15 of 16
            // becomes 255. The max(1, ...) keeps the divisor above zero, and pixels of any other
            // mode stay 0.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                out[x] = ((row[x / 8] >> (7 - x % 8)) & 1) != 0 ? 255 : 0;
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                out[x] = static_cast<std::uint8_t>(
                    std::min(255, row[x] * 255 / std::max(1, static_cast<int>(bitmap.num_grays) - 1)));
        }
    }
    return glyph;
}

int FontFace::Kerning(char32_t left, char32_t right) const {
    FT_Face face = m_state->face;
    if (!FT_HAS_KERNING(face))
        return 0;
    FT_Vector delta{};
    // Kerning is looked up by glyph index and scaled to the current size. A failed lookup counts
    // as no kerning.
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                       FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    return Pixels(delta.x);
}

} // namespace platform
