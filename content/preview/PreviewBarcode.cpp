#include "content/preview/PreviewBarcode.h"

#include "content/preview/PreviewRaster.h"

#include <algorithm>
#include <memory>
#include <zint.h>

namespace preview {

namespace {

constexpr int kMaxSymbolSide = 8000; // dots

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

int ZintId(Symbology s) {
    switch (s) {
    case Symbology::Code128:
        return BARCODE_CODE128;
    case Symbology::Gs1_128:
        return BARCODE_GS1_128;
    case Symbology::Code39:
        return BARCODE_CODE39;
    case Symbology::Code93:
        return BARCODE_CODE93;
    case Symbology::Codabar:
        return BARCODE_CODABAR;
    case Symbology::Interleaved2of5:
        return BARCODE_C25INTER;
    case Symbology::Ean13:
    case Symbology::Ean8:
        return BARCODE_EANX;
    case Symbology::UpcA:
        return BARCODE_UPCA;
    case Symbology::UpcE:
        return BARCODE_UPCE;
    case Symbology::Pdf417:
        return BARCODE_PDF417;
    case Symbology::MicroPdf417:
        return BARCODE_MICROPDF417;
    case Symbology::QrCode:
        return BARCODE_QRCODE;
    case Symbology::DataMatrix:
        return BARCODE_DATAMATRIX;
    case Symbology::MaxiCode:
        return BARCODE_MAXICODE;
    case Symbology::Aztec:
        return BARCODE_AZTEC;
    }
    return BARCODE_CODE128;
}

bool Module(const zint_symbol& symbol, int row, int col) {
    return (symbol.encoded_data[row][col >> 3] >> (col & 7)) & 1;
}

bool IsMatrix(Symbology s) {
    return s == Symbology::QrCode || s == Symbology::DataMatrix || s == Symbology::Aztec;
}

// MaxiCode's modules are hexagons on offset rows; zint's own raster draws them, scaled to the
// symbol's nominal size of about one inch at `moduleWidth` dots per 1/30 inch.
BarcodeImage FromRaster(zint_symbol& symbol, int moduleWidth) {
    BarcodeImage out;
    symbol.scale = std::clamp(moduleWidth, 1, 20) / 2.0f;
    if (ZBarcode_Buffer(&symbol, 0) >= ZINT_ERROR || symbol.bitmap == nullptr) {
        out.error = symbol.errtxt;
        return out;
    }
    const int w = std::min(symbol.bitmap_width, kMaxSymbolSide);
    const int h = std::min(symbol.bitmap_height, kMaxSymbolSide);
    out.image = platform::MonoImage::Blank(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p =
                symbol.bitmap + (static_cast<std::size_t>(y) * symbol.bitmap_width + x) * 3;
            if (p[0] < 128) {
                out.image.SetDot(x, y);
            }
        }
    }
    return out;
}

} // namespace

const char* SymbologyName(Symbology s) {
    static const char* const names[] = {
        "Code 128", "GS1-128",     "Code 39",  "Code 93", "Codabar", "Interleaved 2 of 5",
        "EAN-13",   "EAN-8",       "UPC-A",    "UPC-E",   "PDF417",  "MicroPDF417",
        "QR Code",  "Data Matrix", "MaxiCode", "Aztec"};
    return names[static_cast<int>(s)];
}

BarcodeImage RenderBarcode(const BarcodeSpec& spec) {
    BarcodeImage out;
    if (spec.data.empty()) {
        out.error = "no data";
        return out;
    }
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        out.error = "out of memory";
        return out;
    }
    symbol->symbology = ZintId(spec.symbology);
    symbol->show_hrt = 0;
    symbol->input_mode = DATA_MODE;
    if (spec.option1 >= 0) {
        symbol->option_1 = spec.option1;
    }
    if (spec.option2 >= 0) {
        symbol->option_2 = spec.option2;
    }
    if (spec.symbology == Symbology::QrCode && spec.qrEcc > 0) {
        symbol->option_1 = spec.qrEcc;
    }
    if (spec.symbology == Symbology::Gs1_128) {
        symbol->input_mode = GS1_MODE | GS1PARENS_MODE;
    }
    const int length = static_cast<int>(std::min<std::size_t>(spec.data.size(), 4000));
    const int result =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(spec.data.data()), length);
    if (result >= ZINT_ERROR) {
        out.error = symbol->errtxt;
        return out;
    }
    // zint's text for EAN and UPC carries the check digit it added.
    out.text = reinterpret_cast<const char*>(symbol->text);
    if (out.text.empty()) {
        out.text = spec.data;
    }
    if (spec.symbology == Symbology::MaxiCode) {
        return FromRaster(*symbol, spec.moduleWidth);
    }
    const int module = std::clamp(spec.moduleWidth, 1, 100);
    const int rows = std::clamp(symbol->rows, 1, 200);
    const int cols = std::clamp(symbol->width, 1, 144 * 8);
    const bool stacked = rows > 1 && !IsMatrix(spec.symbology);
    // Matrix codes use square modules; stacked codes the given row height; plain ones one tall row.
    const int rowHeight = IsMatrix(spec.symbology) ? module
                          : stacked                ? std::clamp(spec.height, 1, kMaxSymbolSide / rows)
                                                   : std::clamp(spec.height, 1, kMaxSymbolSide);
    const int width = std::min(cols * module, kMaxSymbolSide);
    const int height = std::min(rows * rowHeight, kMaxSymbolSide);
    out.image = platform::MonoImage::Blank(width, height);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (Module(*symbol, r, c)) {
                FillRect(out.image, c * module, r * rowHeight, module, rowHeight, Ink::Black);
            }
        }
    }
    return out;
}

} // namespace preview
