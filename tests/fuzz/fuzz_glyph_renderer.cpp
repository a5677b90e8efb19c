// Font files are outside input: whatever FreeType accepts must come out of the glyph engine as
// bounded glyphs, and whatever it refuses must be refused without harm.
#include "content/CharMaps.h"
#include "content/GlyphRenderer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    marlinq::GlyphFontStyle style;
    style.bytes.assign(data + 1, data + size);
    style.underline = (data[0] & 0x80) != 0;
    marlinq::GlyphRenderer engine;
    if (!engine.SetFont(style))
        return 0;
    engine.SetCellHeight(1 + data[0] % 64);
    engine.SetSpaceWidth(data[0] % 8);
    engine.SetKerning(data[0] % 5);
    const auto& map = marlinq::kCharMaps[data[0] % marlinq::kCharMapCount];
    engine.DefaultSpaceWidth(map);
    if (engine.Build(0x41, 0x50, map)) {
        for (const marlinq::GlyphBitmap& glyph : engine.Glyphs())
            if (glyph.width > 255 || glyph.height != engine.CellHeight() ||
                glyph.bits.size() != static_cast<std::size_t>(glyph.RowBytes()) * glyph.height)
                std::abort();
    }
    return 0;
}
