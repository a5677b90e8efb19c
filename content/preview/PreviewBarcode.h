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
    // Code 128 by the label language's rules ('N', 'U', 'A', 'D'); 0 lets libzint choose the subsets.
    char code128Mode = 0;
    // Codes of narrow and wide elements (Code 39, Interleaved 2 of 5, Codabar): wide = ratio x narrow,
    // in whole dots; 0 keeps libzint's 3:1.
    double ratio = 0;
    bool checkDigit = false; // Code 39 mod 43, Interleaved 2 of 5 mod 10
    int dmQuality = 200;     // Data Matrix: 200 is ECC 200; 0..140 the old forms (drawn as ECC 200)
    char escape = 0;         // Data Matrix: this character followed by 1 is FNC1, by d### a byte
    std::string primary;     // MaxiCode modes 2 and 3: postal code, country, service class
    std::string frame;       // Codabar: the start and stop characters the printer adds
    int targetWidth = 0;     // MaxiCode: the symbol's size in dots (1.11 x 1.054 inches)
    int targetHeight = 0;
};

struct BarcodeImage {
    platform::MonoImage image;
    std::string text;  // the human-readable line (with check digits), for 1D codes
    std::string error; // why nothing was drawn
};

BarcodeImage RenderBarcode(const BarcodeSpec& spec);

const char* SymbologyName(Symbology symbology);

} // namespace preview
