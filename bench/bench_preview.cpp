// The label preview on a 4 x 6 inch label at 203 dpi: twenty text fields, a Code 128 and a QR Code,
// and a 600 x 400 dot graphic field in hexadecimal. "Warm" reuses one renderer (faces and glyphs
// cached, as a window re-rendering does); "Cold" opens the faces for every label (the CLI's case).
#include "content/preview/LabelRender.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

const std::string& Label() {
    static const std::string label = [] {
        std::string s = "^XA^PW812^LL1218^CI28\n";
        for (int i = 0; i < 20; ++i) {
            char field[128];
            std::snprintf(field, sizeof field, "^FO30,%d^A%cN,%d,%d^FDField %02d: Marlinq label text^FS\n",
                          20 + i * 34, i % 2 == 0 ? '0' : 'D', 28, 24, i);
            s += field;
        }
        s += "^FO30,720^BY2^BCN,100,Y,N,N^FDMARLINQ-0123456789^FS\n";
        s += "^FO560,700^BQN,2,5^FDQA,https://example.org/label/0123456789^FS\n";
        // 600 x 400 dots: 75 bytes a row, a diagonal pattern so the hex is not one long run.
        s += "^FO100,800^GFA,30000,30000,75,";
        static const char hex[] = "0123456789ABCDEF";
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 75; ++x) {
                const int v = (x * 7 + y) & 0xFF;
                s += hex[v >> 4];
                s += hex[v & 15];
            }
        }
        s += "^FS\n^XZ\n";
        return s;
    }();
    return label;
}

void BM_PreviewWarm(benchmark::State& state) {
    preview::LabelRenderer renderer;
    preview::RenderOptions options;
    for (auto _ : state) {
        const auto result = renderer.Render(Label(), options);
        if (result.labels.size() != 1 || !result.warnings.empty()) {
            state.SkipWithError("the label did not render cleanly");
            break;
        }
        benchmark::DoNotOptimize(result.labels[0].image.bits.data());
    }
    state.SetLabel("4x6 in, 203 dpi, 20 texts, 2 barcodes, 600x400 graphic");
}
BENCHMARK(BM_PreviewWarm)->Unit(benchmark::kMillisecond);

void BM_PreviewCold(benchmark::State& state) {
    for (auto _ : state) {
        const auto result = preview::RenderLabels(Label());
        benchmark::DoNotOptimize(result.labels.data());
    }
}
BENCHMARK(BM_PreviewCold)->Unit(benchmark::kMillisecond);

} // namespace
