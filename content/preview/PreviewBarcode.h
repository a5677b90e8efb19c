#pragma once

// Barcode symbols for the label preview, encoded by libzint and drawn module by module at the
// printer's dots, so a bar is exactly as wide as the label asked for.

#include "platform/Image.h"

#include <string>

namespace preview {

enum class Symbology {
    Code128,
    Gs1_128,
    Code39,
    Code93,
    Codabar,
    Interleaved2of5,
    Ean13,
    Ean8,
    UpcA,
    UpcE,
    Pdf417,
    MicroPdf417,
    QrCode,
    DataMatrix,
    MaxiCode,
    Aztec,
};

struct BarcodeSpec {
    Symbology symbology = Symbology::Code128;
    std::string data;
    int moduleWidth = 2; // dots per narrow module (1D) or per module (2D)
    int height = 100;    // dots: bar height (1D), row height (stacked)
    int option1 = -1;    // symbol options passed on (error correction level, rows ...), -1 default
    int option2 = -1;    // columns, version, size ...
    int qrEcc = 0;       // QR error correction 1 L .. 4 H, 0 default
};

struct BarcodeImage {
    platform::MonoImage image;
    std::string text;  // the human-readable line (with check digits), for 1D codes
    std::string error; // why nothing was drawn
};

BarcodeImage RenderBarcode(const BarcodeSpec& spec);

const char* SymbologyName(Symbology symbology);

} // namespace preview
