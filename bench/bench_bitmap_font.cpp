// The bitmap font build at the largest size (255 dots high at 203 dpi would be 79 points = 253
// dots) against FreeType alone rendering the same 224 characters at the same size: what the
// engine adds (canvas, grey, crop, packing, records) on top of the rasteriser.
#include "content/BitmapFontBuilder.h"
#include "content/CharMaps.h"
#include "platform/FontFace.h"
#include "platform/FontFiles.h"

#include <benchmark/benchmark.h>

namespace {

std::string DejaVuSans() {
    const auto face = platform::MatchFace("DejaVu Sans");
    return face ? face->file : std::string();
}

void BM_BuildLargestFont(benchmark::State& state) {
    marlinq::BitmapFontBuilder builder(203);
    if (builder.ChooseFont({"DejaVu Sans", builder.PointLimit()}) != 0) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    for (auto _ : state) {
        if (!builder.BuildNow())
            state.SkipWithError("build failed");
        benchmark::DoNotOptimize(builder.Engine().FontData().data());
    }
    state.counters["height"] = builder.PixelHeight();
    state.counters["bytes"] = builder.Engine().DataLength();
}
BENCHMARK(BM_BuildLargestFont)->Unit(benchmark::kMillisecond);

void BM_FreeTypeAloneSameGlyphs(benchmark::State& state) {
    auto face = platform::FontFace::Open(DejaVuSans());
    if (!face) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    // The em the engine picks for a 253-dot cell of this face.
    face->SetPixelSize(253);
    const auto metrics = face->Metrics();
    face->SetPixelSize(253 * 253 / (metrics.ascender + metrics.descender));
    const auto& map = marlinq::kCharMaps[0];
    for (auto _ : state) {
        for (int code = 32; code <= 255; ++code) {
            const char32_t c = map[static_cast<std::size_t>(code)];
            auto glyph = face->Render(face->HasGlyph(c) ? c : U' ');
            benchmark::DoNotOptimize(glyph);
        }
    }
}
BENCHMARK(BM_FreeTypeAloneSameGlyphs)->Unit(benchmark::kMillisecond);

} // namespace
