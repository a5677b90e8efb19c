/*
 * Turns a BarcodeSpec into a one-bit BarcodeImage. RenderBarcode sends Code 128 with a ZPL mode to
 * the local encoder through ZplCode128. Every other symbology is set up on a libzint symbol,
 * encoded and drawn from zint's module rows, with two exceptions. MaxiCode uses zint's own raster
 * and may be resampled, and the two-width linear codes get their runs rebuilt to the spec's ratio.
 * Failures come back as text in `error`, with no image drawn.
 */
#include "content/preview/PreviewBarcode.h"

#include "content/preview/Code128.h"
#include "content/preview/PreviewRaster.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <vector>
#include <zint.h>

namespace preview {

namespace {

constexpr int kMaxSymbolSide = 8000; // dots

// Lets unique_ptr free the zint symbol with ZBarcode_Delete on every return path.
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
        // EAN-13 and EAN-8 share one zint symbology.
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
    // Reached only for a value outside the listed enumerators.
    return BARCODE_CODE128;
}

bool Module(const zint_symbol& symbol, int row, int col) {
    // zint stores each row as bytes of eight modules, lowest bit first: column 10 is bit 2 of byte
    // 1.
    return (symbol.encoded_data[row][col >> 3] >> (col & 7)) & 1;
}

bool IsMatrix(Symbology s) {
    return s == Symbology::QrCode || s == Symbology::DataMatrix || s == Symbology::Aztec;
}

// MaxiCode's modules are hexagons on offset rows; zint's own raster draws them, scaled to the
// symbol's nominal size of about one inch at `moduleWidth` dots per 1/30 inch.
BarcodeImage FromRaster(zint_symbol& symbol, int moduleWidth) {
    BarcodeImage out;
    // zint's scale is half the clamped module width (1–20), so a module width of 6 gives scale 3.
    symbol.scale = std::clamp(moduleWidth, 1, 20) / 2.0f;
    if (ZBarcode_Buffer(&symbol, 0) >= ZINT_ERROR || symbol.bitmap == nullptr) {
        out.error = symbol.errtxt;
        return out;
    }
    // A larger bitmap is cropped rather than scaled, and the row stride below still uses zint's
    // full width.
    const int w = std::min(symbol.bitmap_width, kMaxSymbolSide);
    const int h = std::min(symbol.bitmap_height, kMaxSymbolSide);
    out.image = platform::MonoImage::Blank(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p =
                symbol.bitmap + (static_cast<std::size_t>(y) * symbol.bitmap_width + x) * 3;
            // Three bytes per pixel; a first byte below 128 counts as dark.
            if (p[0] < 128) {
                out.image.SetDot(x, y);
            }
        }
    }
    return out;
}

bool TwoWidths(Symbology s) {
    return s == Symbology::Code39 || s == Symbology::Interleaved2of5 || s == Symbology::Codabar;
}

// A row of bars from alternating dark and light runs, each `dots` wide.
BarcodeImage FromRuns(const std::vector<int>& runs, int height) {
    BarcodeImage out;
    long long width = 0;
    for (const int run : runs) {
        width += run;
    }
    // A total width of zero, as with no runs, or wider than the cap is reported as an error
    // instead of being clipped.
    if (width <= 0 || width > kMaxSymbolSide) {
        out.error = "wider than a label";
        return out;
    }
    out.image = platform::MonoImage::Blank(static_cast<int>(width), std::clamp(height, 1, kMaxSymbolSide));
    int x = 0;
    bool dark = true;
    // Even-indexed runs are dark, matching Runs, which always starts with a dark run.
    for (const int run : runs) {
        if (dark) {
            FillRect(out.image, x, 0, run, out.image.height, Ink::Black);
        }
        x += run;
        dark = !dark;
    }
    return out;
}

std::vector<int> Runs(const std::vector<bool>& modules) {
    std::vector<int> runs;
    bool dark = true;
    int length = 0;
    // A leading light module produces a first dark run of length 0, keeping the dark-first order;
    // empty input gives the single run 0.
    for (const bool m : modules) {
        if (m == dark) {
            ++length;
        } else {
            runs.push_back(length);
            dark = m;
            length = 1;
        }
    }
    runs.push_back(length);
    return runs;
}

BarcodeImage ZplCode128(const BarcodeSpec& spec) {
    const Code128Symbol symbol = EncodeCode128(spec.data, spec.code128Mode);
    if (symbol.values.empty()) {
        BarcodeImage out;
        out.error = "no character the chosen subsets can carry";
        return out;
    }
    // Each module becomes `module` dots wide, so a module width of 2 doubles every run.
    std::vector<int> runs = Runs(Code128Modules(symbol.values));
    const int module = std::clamp(spec.moduleWidth, 1, 100);
    for (int& run : runs) {
        run *= module;
    }
    BarcodeImage out = FromRuns(runs, spec.height);
    out.text = symbol.text;
    return out;
}

// GS1 element strings split where libzint's bracket form needs them: the fixed-length predefined AIs
// one by one, then the variable one that ends at the separator. Only the byte stream matters, so the
// bracket after two digits is as good as the AI's own length.
std::string Gs1Brackets(const std::vector<std::string>& segments) {
    // The total length of a fixed-length element, AI included: 2 + 18 for 00, and 4 + 6 for 31–36,
    // whose AIs have four digits; 0 for other AIs or a non-digit start.
    const auto fixedTotal = [](std::string_view s) -> std::size_t {
        if (s.size() < 2 || !std::isdigit(static_cast<unsigned char>(s[0])) ||
            !std::isdigit(static_cast<unsigned char>(s[1]))) {
            return 0;
        }
        const int two = (s[0] - '0') * 10 + (s[1] - '0');
        if (two == 0) {
            return 20;
        }
        if (two >= 1 && two <= 3) {
            return 16;
        }
        if (two == 4) {
            return 18;
        }
        if (two >= 11 && two <= 19) {
            return 8;
        }
        if (two == 20) {
            return 4;
        }
        if (two >= 31 && two <= 36) {
            return 10;
        }
        return two == 41 ? 16 : 0;
    };
    std::string out;
    for (const std::string& segment : segments) {
        std::string_view rest = segment;
        while (rest.size() >= 2) {
            const std::size_t fixed = fixedTotal(rest);
            // Only 31–36 give a total of 10, and those are the four-digit AIs.
            const std::size_t aiDigits = fixed == 10 ? 4 : 2;
            if (fixed > 0 && rest.size() >= fixed) {
                out += "[" + std::string(rest.substr(0, aiDigits)) + "]" +
                       std::string(rest.substr(aiDigits, fixed - aiDigits));
                rest.remove_prefix(fixed);
                continue;
            }
            // A variable AI, or a fixed one cut short, takes the rest of the segment, so the
            // segment "011234567890123110ABC" gives "[01]12345678901231[10]ABC"; a single leftover
            // character is dropped.
            out += "[" + std::string(rest.substr(0, 2)) + "]" + std::string(rest.substr(2));
            rest = {};
        }
    }
    return out;
}

// Data Matrix field data with its escape character: esc 1 is FNC1 (first: a GS1 symbol), esc d and three
// digits one byte. Returns the data libzint takes and whether it is GS1 bracket form.
std::string MatrixData(const std::string& data, char escape, bool& gs1) {
    // GS1 only when the data begins with the escape then '1', and an escape of 0 turns escapes
    // off; an escape followed by any other character is kept as data along with that character.
    gs1 = escape != 0 && data.size() >= 2 && data[0] == escape && data[1] == '1';
    std::vector<std::string> segments(1);
    std::string plain;
    for (std::size_t i = gs1 ? 2 : 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == escape && escape != 0 && i + 1 < data.size()) {
            const char k = data[i + 1];
            // In GS1 data each further FNC1 ends a segment; in plain data it becomes a GS byte.
            if (k == '1') {
                if (gs1) {
                    segments.emplace_back();
                } else {
                    plain += '\x1D';
                }
                ++i;
                continue;
            }
            if (k == 'd' && i + 4 < data.size() + 0 &&
                std::isdigit(static_cast<unsigned char>(data[i + 2])) &&
                std::isdigit(static_cast<unsigned char>(data[i + 3])) &&
                std::isdigit(static_cast<unsigned char>(data[i + 4]))) {
                // Three digits give one byte modulo 256, so "300" gives 44.
                const int byte = std::stoi(data.substr(i + 2, 3));
                (gs1 ? segments.back() : plain) += static_cast<char>(byte & 0xFF);
                i += 4;
                continue;
            }
        }
        (gs1 ? segments.back() : plain) += c;
    }
    return gs1 ? Gs1Brackets(segments) : plain;
}

// A raster made at libzint's scale, resampled to width x height dots (MaxiCode's nominal size is fixed).
platform::MonoImage Resampled(const platform::MonoImage& source, int width, int height) {
    // With no source, or a target side of zero or less, the source comes back unchanged.
    if (source.Empty() || width <= 0 || height <= 0) {
        return source;
    }
    platform::MonoImage out = platform::MonoImage::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        // Nearest-neighbour sampling at pixel centres, reading source row (2y+1)·H/(2·height);
        // halving 100 rows to 50 reads rows 1, 3, 5, and so on.
        const int sy = static_cast<int>((static_cast<long long>(y) * 2 + 1) * source.height / (2LL * height));
        for (int x = 0; x < width; ++x) {
            const int sx =
                static_cast<int>((static_cast<long long>(x) * 2 + 1) * source.width / (2LL * width));
            if (source.Dot(sx, sy)) {
                out.SetDot(x, y);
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
    // Looked up by the enumerator's integer value, so the names follow the order of Symbology.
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
    // A non-zero code128Mode means the field data chose the mode, so the local encoder is used
    // instead of zint's own subset choice.
    if (spec.symbology == Symbology::Code128 && spec.code128Mode != 0) {
        return ZplCode128(spec);
    }
    symbol->symbology = ZintId(spec.symbology);
    symbol->show_hrt = 0;
    symbol->input_mode = DATA_MODE;
    // For Data Matrix, option1 chooses the shape through option_3 below instead.
    if (spec.option1 >= 0 && spec.symbology != Symbology::DataMatrix) {
        symbol->option_1 = spec.option1;
    }
    if (spec.option2 >= 0) {
        symbol->option_2 = spec.option2;
    }
    std::string data = spec.data;
    if (spec.symbology == Symbology::DataMatrix) {
        // Square symbols unless a rectangle was asked for.
        symbol->option_3 = spec.option1 == 2 ? 0 : DM_SQUARE;
        bool gs1 = false;
        data = MatrixData(spec.data, spec.escape, gs1);
        if (gs1) {
            // GS1NOCHECK_MODE makes zint accept the AIs without validating their content.
            symbol->input_mode = GS1_MODE | GS1NOCHECK_MODE;
        }
    }
    if (spec.symbology == Symbology::MaxiCode && !spec.primary.empty()) {
        // snprintf cuts the primary message to the buffer's size and always terminates it.
        std::snprintf(symbol->primary, sizeof symbol->primary, "%s", spec.primary.c_str());
    }
    if (spec.symbology == Symbology::QrCode && spec.qrEcc > 0) {
        // A positive qrEcc replaces any option1 value for QR Code.
        symbol->option_1 = spec.qrEcc;
    }
    if (spec.symbology == Symbology::Gs1_128) {
        // GS1-128 data gives its AIs in parentheses, not brackets.
        symbol->input_mode = GS1_MODE | GS1PARENS_MODE;
    }
    // Bytes beyond the first 4000 are not passed to zint.
    const int length = static_cast<int>(std::min<std::size_t>(data.size(), 4000));
    const int result =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()), length);
    if (result >= ZINT_ERROR) {
        out.error = symbol->errtxt;
        return out;
    }
    // zint's text for EAN and UPC carries the check digit it added.
    out.text = reinterpret_cast<const char*>(symbol->text);
    // Where zint gives no text, the data as given is shown instead.
    if (out.text.empty()) {
        out.text = spec.data;
    }
    if (spec.symbology == Symbology::MaxiCode) {
        BarcodeImage raster = FromRaster(*symbol, spec.moduleWidth);
        if (spec.targetWidth > 0) {
            raster.image = Resampled(raster.image, spec.targetWidth, spec.targetHeight);
        }
        // MaxiCode is drawn without an interpretation line.
        raster.text.clear();
        return raster;
    }
    const int module = std::clamp(spec.moduleWidth, 1, 100);
    // Only single-row symbols are rebuilt, and a ratio of zero or less keeps zint's widths.
    if (TwoWidths(spec.symbology) && spec.ratio > 0 && symbol->rows == 1) {
        // libzint draws wide elements three modules wide; the label asks for its own ratio.
        std::vector<bool> modules;
        for (int c = 0; c < symbol->width; ++c) {
            modules.push_back(Module(*symbol, 0, c));
        }
        std::vector<int> runs = Runs(modules);
        // The wide element is ratio × module, rounded, and at least one dot wider than narrow:
        // module 3 and ratio 2.5 give 8.
        const int wide = std::max(module + 1, static_cast<int>(spec.ratio * module + 0.5));
        for (int& run : runs) {
            // Any zint run longer than one module counts as wide.
            run = run > 1 ? wide : module;
        }
        BarcodeImage ratio = FromRuns(runs, spec.height);
        ratio.text = out.text;
        return ratio;
    }
    const int rows = std::clamp(symbol->rows, 1, 200);
    // Columns are limited to 1152 modules and rows to 200.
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
