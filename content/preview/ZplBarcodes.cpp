// The barcode fields of a format: what each "^B" command asks for, the field data a printer accepts for
// it, and the symbol with its interpretation line.

#include "content/preview/ZplRender.h"

#include <algorithm>
#include <cctype>

namespace preview::detail {

namespace {

// Converts a length given in dots at 203 dpi to the device resolution, rounding to the nearest dot
// (101 is about half of 203) and never returning less than 1: 4 dots at 300 dpi gives (1200 + 101)
// / 203 = 6, and at 203 dpi it stays 4.
int ScaledDots(int dots, int dpi) {
    return std::max(1, (dots * dpi + 101) / 203);
}

// Keeps the ASCII digits in their order and counts every other character into *dropped when a
// counter is passed, so "12-34" yields "1234" and adds 1.
std::string DigitsOnly(std::string_view data, int* dropped) {
    std::string digits;
    for (const char c : data) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (dropped != nullptr) {
            ++*dropped;
        }
    }
    return digits;
}

// EAN and UPC take their digits without the check digit, which the printer works out itself: a longer
// field is cut, a shorter one padded with zeros in front.
std::string RetailDigits(std::string_view data, std::size_t length) {
    // Non-digits are dropped silently. For EAN-13 (length 12), "123" becomes "000000000123", and a
    // 14-digit field keeps its first 12 digits.
    std::string digits = DigitsOnly(data, nullptr);
    if (digits.size() > length) {
        digits.resize(length);
    }
    // The resize above guarantees the subtraction cannot go below zero.
    return std::string(length - digits.size(), '0') + digits;
}

// Data Matrix square sizes and rectangles (rows x columns) in libzint's order of symbol sizes.
struct MatrixSize {
    int rows;
    int columns;
};
// MatrixSizeOption returns the 1-based position in this table: entries 1 to 24 are squares and 25
// to 30 are rectangles.
constexpr MatrixSize kMatrixSizes[] = {{10, 10}, {12, 12}, {14, 14},   {16, 16},   {18, 18},   {20, 20},
                                       {22, 22}, {24, 24}, {26, 26},   {32, 32},   {36, 36},   {40, 40},
                                       {44, 44}, {48, 48}, {52, 52},   {64, 64},   {72, 72},   {80, 80},
                                       {88, 88}, {96, 96}, {104, 104}, {120, 120}, {132, 132}, {144, 144},
                                       {8, 18},  {8, 32},  {12, 26},   {12, 36},   {16, 36},   {16, 48}};

// Returns -1 when neither dimension is given or the pair is not in the table, and otherwise the
// matching table position.
int MatrixSizeOption(int rows, int columns) {
    if (rows <= 0 && columns <= 0) {
        return -1;
    }
    // With only one dimension given, the symbol is the square of that side. Columns 16 with rows 0
    // gives 16x16, index 3, option 4.
    if (rows <= 0 || columns <= 0) {
        rows = columns = std::max(rows, columns);
    }
    for (std::size_t i = 0; i < std::size(kMatrixSizes); ++i) {
        if (kMatrixSizes[i].rows == rows && kMatrixSizes[i].columns == columns) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

// MaxiCode modes 2 and 3 start with the high-priority message: class of service (3), country (3) and
// the postal code (mode 2: 5 + 4 digits, mode 3: 6 characters); the rest is the symbol's message.
bool SplitMaxiCode(int mode, std::string& data, std::string& primary) {
    // The header is 3 + 3 + 9 characters in mode 2 and 3 + 3 + 6 in mode 3. On a false return,
    // data and primary are left untouched.
    const std::size_t length = mode == 2 ? 15 : 12;
    if (data.size() < length) {
        return false;
    }
    const std::string service = data.substr(0, 3);
    const std::string country = data.substr(3, 3);
    std::string postal = data.substr(6, length - 6);
    if (mode == 2) {
        // In mode 2 all 15 header characters must be digits. Postal, service and country add up to
        // exactly 15 characters, so any non-digit lowers the count.
        if (DigitsOnly(postal + service + country, nullptr).size() != 15) {
            return false;
        }
        // Without the four-digit extension the code is the five-digit one.
        if (postal.compare(5, 4, "0000") == 0) {
            // "123450000" becomes "12345", while "123456789" is kept whole.
            postal.resize(5);
        }
    }
    // The primary message is reordered to postal code, country, class, and only the text after the
    // header stays as the data.
    primary = postal + country + service;
    data.erase(0, length);
    return true;
}

} // namespace

// Works on a copy of the field's barcode spec, so the field itself is never changed. The data is
// adjusted per symbology, rendered, optionally stacked with its interpretation line, and placed.
// Requires field.barcode to be set, since it is dereferenced.
void ZplInterpreter::DrawBarcode(const Field& field, std::size_t position) {
    BarcodeSpec spec = *field.barcode;
    spec.data = field.data;
    int dropped = 0;
    switch (spec.symbology) {
    case Symbology::QrCode: {
        // "QA,data": error correction letter, input mode, then the data.
        const auto comma = spec.data.find(',');
        // Only a comma within the first four characters is read as the "QA," header; otherwise the
        // data is used whole and qrEcc keeps its value. For "MM,AHello": level M gives 2, the
        // manual flag skips the mode letter, and the data becomes "Hello".
        if (comma != std::string::npos && comma <= 3) {
            const char level = comma > 0 ? static_cast<char>(std::toupper(spec.data[0])) : 'Q';
            // L maps to 1, M to 2, H to 4, and anything else, including Q or an empty letter, maps
            // to 3.
            spec.qrEcc = level == 'L' ? 1 : level == 'M' ? 2 : level == 'H' ? 4 : 3;
            const bool manual = comma > 1 && std::toupper(spec.data[1]) == 'M';
            spec.data = spec.data.substr(comma + 1 + (manual && comma + 1 < spec.data.size() ? 1 : 0));
        }
        break;
    }
    case Symbology::Ean13:
    case Symbology::Ean8:
    case Symbology::UpcA:
        // A retail field with no digits at all is warned about and not drawn.
        if (DigitsOnly(spec.data, nullptr).empty()) {
            m_ctx.Warn(position, std::string(SymbologyName(spec.symbology)) + " not drawn: no digits");
            return;
        }
        // The printer's digit count without the check digit: 12 for EAN-13, 7 for EAN-8, 11 for
        // UPC-A.
        spec.data = RetailDigits(spec.data, spec.symbology == Symbology::Ean13  ? 12
                                            : spec.symbology == Symbology::Ean8 ? 7
                                                                                : 11);
        break;
    case Symbology::Interleaved2of5:
        // Non-digits are removed and counted, then reported by the warning below.
        spec.data = DigitsOnly(spec.data, &dropped);
        break;
    case Symbology::Codabar:
        // The ^BK start and stop letters wrap the data unless it already starts with A to D. Frame
        // "AB" with "1234" gives "A1234B".
        if (spec.frame.size() == 2 &&
            (spec.data.empty() || std::string("ABCDabcd").find(spec.data.front()) == std::string::npos)) {
            spec.data = spec.frame.substr(0, 1) + spec.data + spec.frame.substr(1, 1);
        }
        break;
    case Symbology::MaxiCode:
        // A mode 2 or 3 field without a valid header is drawn as mode 4, with the whole data as
        // its message.
        if (spec.option1 == 2 || spec.option1 == 3) {
            if (!SplitMaxiCode(spec.option1, spec.data, spec.primary)) {
                m_ctx.Warn(position, "MaxiCode mode " + std::to_string(spec.option1) +
                                         " needs its postal code, country and class first: drawn as mode 4");
                spec.option1 = 4;
            }
        }
        break;
    default:
        break;
    }
    // Only Interleaved 2 of 5 counts dropped characters, so only it can reach this warning.
    if (dropped > 0) {
        m_ctx.Warn(position, std::string(SymbologyName(spec.symbology)) + ": " + std::to_string(dropped) +
                                 " character(s) it cannot carry left out");
    }
    BarcodeImage symbol = RenderBarcode(spec);
    // An empty image is how the renderer reports failure; its error text goes into the warning.
    if (symbol.image.Empty()) {
        m_ctx.Warn(position, std::string(SymbologyName(spec.symbology)) + " not drawn: " + symbol.error);
        return;
    }
    platform::MonoImage picture = std::move(symbol.image);
    // The text line is added only when the field asks for it and the renderer returned readable
    // text.
    if (field.barcodeText && !symbol.text.empty()) {
        // The interpretation line is written in the field's font, else the default "^CF" set, else in a
        // small face of its own.
        TextStyle style;
        if (field.font || m_defaultFontSet) {
            style = StyleFor(field.font.value_or(m_defaultFont));
        } else {
            // Fallback face: 18 dots at 203 dpi, at least 10, with width 3/4 of height. At 300 dpi
            // that is 27 dots high and 20 wide.
            style = StyleFor(Font{'0', std::max(10, ScaledDots(18, m_ctx.Dpi())), 0, {}});
            style.cellWidth = style.cellHeight * 3 / 4;
        }
        const TextLine text = m_ctx.Fonts().Render(DecodeText(symbol.text, false), style);
        const int gap = ScaledDots(4, m_ctx.Dpi());
        // The combined raster is as wide as the wider part and as tall as both plus the gap; both
        // parts are centred horizontally in it.
        platform::MonoImage both = platform::MonoImage::Blank(std::max(picture.width, text.image.width),
                                                              picture.height + gap + text.image.height);
        const int textX = (both.width - text.image.width) / 2;
        const int barX = (both.width - picture.width) / 2;
        if (field.barcodeTextAbove) {
            Blit(both, text.image, textX, 0, Ink::Black);
            Blit(both, picture, barX, text.image.height + gap, Ink::Black);
        } else {
            Blit(both, picture, barX, 0, Ink::Black);
            Blit(both, text.image, textX, picture.height + gap, Ink::Black);
        }
        picture = std::move(both);
    }
    // Any anchor other than top-left is treated as bottom-left, so the whole stack, including the
    // text line, hangs from that corner.
    const Anchor anchor = field.anchor == Anchor::TopLeft ? Anchor::TopLeft : Anchor::BottomLeft;
    m_ctx.Place(picture, m_homeX + field.x, m_homeY + field.y, Quarters(field), anchor, 0,
                field.reverse || m_reverseAll ? Ink::Xor : Ink::Black);
}

// Only records what the ^B command asks for, as m_field.barcode; drawing waits for EndField.
// Module width, bar height and ratio start from the values kept in m_moduleWidth, m_barHeight and
// m_ratio.
void ZplInterpreter::Barcode(const std::string& name, std::string_view params, std::size_t position) {
    const auto p = SplitParams(params);
    // A missing parameter gives the fallback; Number handles the text of a present one.
    auto num = [&](std::size_t i, long long fallback) {
        return i < p.size() ? Number(p[i], fallback) : fallback;
    };
    // A leading Y or y is true, any other non-empty text is false, and an empty or missing
    // parameter gives the fallback.
    auto flag = [&](std::size_t i, bool fallback) {
        return i < p.size() && !p[i].empty() ? (p[i].front() == 'Y' || p[i].front() == 'y') : fallback;
    };
    auto letter = [&](std::size_t i, char fallback) {
        return i < p.size() && !p[i].empty()
                   ? static_cast<char>(std::toupper(static_cast<unsigned char>(p[i].front())))
                   : fallback;
    };
    BarcodeSpec spec;
    spec.moduleWidth = m_moduleWidth;
    spec.height = m_barHeight;
    spec.ratio = m_ratio;
    bool text = true;
    bool above = false;
    // The name includes its prefix character, so "^BC" becomes "BC".
    const std::string code = name.substr(1);
    if (code == "BC" || code == "BE" || code == "BU" || code == "B8" || code == "B9" || code == "B2" ||
        code == "BA" || code == "BK") {
        spec.symbology = code == "BC"   ? Symbology::Code128
                         : code == "BE" ? Symbology::Ean13
                         : code == "BU" ? Symbology::UpcA
                         : code == "B8" ? Symbology::Ean8
                         : code == "B9" ? Symbology::UpcE
                         : code == "B2" ? Symbology::Interleaved2of5
                         : code == "BA" ? Symbology::Code93
                                        : Symbology::Codabar;
        // Height, line and line-above sit one place later for BK because its check-digit flag
        // comes before them.
        const std::size_t first = code == "BK" ? 2 : 1; // Codabar has its check-digit flag first
        spec.height = static_cast<int>(num(first, m_barHeight));
        text = flag(first + 1, true);
        above = flag(first + 2, false);
        if (code == "BK") {
            // o, check digit, height, line, line above, start and stop characters.
            spec.frame = std::string(1, letter(5, 'A')) + letter(6, 'A');
        }
        if (code == "BC") {
            const char mode = letter(5, 'N');
            // Only U, A and D are kept; any other mode letter becomes N.
            spec.code128Mode = mode == 'U' || mode == 'A' || mode == 'D' ? mode : 'N';
        } else if (code == "B2") {
            // A requested check digit sets option2 to 1, the same as for Code 39 below.
            spec.checkDigit = flag(4, false);
            if (spec.checkDigit) {
                spec.option2 = 1;
            }
        }
    } else if (code == "B3") {
        spec.symbology = Symbology::Code39;
        spec.checkDigit = flag(1, false);
        if (spec.checkDigit) {
            spec.option2 = 1;
        }
        spec.height = static_cast<int>(num(2, m_barHeight));
        text = flag(3, true);
        above = flag(4, false);
    } else if (code == "B7") {
        spec.symbology = Symbology::Pdf417;
        // Row height defaults to three module widths and is clamped to 1..255. Security level
        // (0..8) and columns (1..30) become -1 when not given.
        spec.height = static_cast<int>(std::clamp(num(1, m_moduleWidth * 3), 1LL, 255LL));
        spec.option1 = p.size() > 2 && !p[2].empty() ? static_cast<int>(std::clamp(num(2, 0), 0LL, 8LL)) : -1;
        spec.option2 =
            p.size() > 3 && !p[3].empty() ? static_cast<int>(std::clamp(num(3, 1), 1LL, 30LL)) : -1;
        text = false;
    } else if (code == "BQ") {
        spec.symbology = Symbology::QrCode;
        // Magnification is parameter 2, with a default of 2 dots at 203 dpi, clamped to 1..100.
        spec.moduleWidth = static_cast<int>(std::clamp(num(2, ScaledDots(2, m_ctx.Dpi())), 1LL, 100LL));
        text = false;
    } else if (code == "BX") {
        // o, module size, quality, columns, rows, format, escape character, aspect (1 square, 2 rectangle).
        spec.symbology = Symbology::DataMatrix;
        spec.moduleWidth = static_cast<int>(std::clamp(num(1, ScaledDots(4, m_ctx.Dpi())), 1LL, 100LL));
        spec.dmQuality = static_cast<int>(num(2, 200));
        // Only a quality value that is actually written, and is not 200, triggers the warning.
        if (spec.dmQuality != 200 && p.size() > 2 && !p[2].empty()) {
            m_ctx.Warn(position,
                       "Data Matrix quality " + std::to_string(spec.dmQuality) + " drawn as ECC 200");
        }
        const int columns = static_cast<int>(num(3, 0));
        const int rows = static_cast<int>(num(4, 0));
        // This gives -1 when no columns or rows are given, or when the pair is not a Data Matrix
        // size.
        spec.option2 = MatrixSizeOption(rows, columns);
        spec.escape = p.size() > 6 && !p[6].empty() ? p[6].front() : '~';
        spec.option1 = letter(7, '1') == '2' ? 2 : 1; // rectangles only when asked for
        text = false;
    } else if (code == "BD") {
        spec.symbology = Symbology::MaxiCode;
        // For MaxiCode, parameter 0 is the mode rather than the orientation; values outside 2..6
        // become 2.
        const int mode = static_cast<int>(num(0, 2));
        spec.option1 = mode >= 2 && mode <= 6 ? mode : 2;
        // MaxiCode has one size: 1.11 x 1.054 inches whatever ^BY says.
        spec.targetWidth = (m_ctx.Dpi() * 1110 + 500) / 1000;
        spec.targetHeight = (m_ctx.Dpi() * 1054 + 500) / 1000;
        spec.moduleWidth = 6;
        text = false;
    } else if (code == "BO" || code == "B0") {
        // o, magnification, extended channel, error control and size, menu, symbols, id.
        spec.symbology = Symbology::Aztec;
        spec.moduleWidth = static_cast<int>(std::clamp(num(1, ScaledDots(4, m_ctx.Dpi())), 1LL, 100LL));
        const int control = static_cast<int>(num(3, 0));
        // Control 1..99 maps to four bands (1-10, 11-23, 24-36, 37-99). 101..104 map to option2
        // 1..4, and 201..232 to 5..36, so 215 gives 19. Any other value keeps the defaults.
        if (control >= 1 && control <= 99) {
            spec.option1 = control <= 10 ? 1 : control <= 23 ? 2 : control <= 36 ? 3 : 4;
        } else if (control >= 101 && control <= 104) {
            spec.option2 = control - 100;
        } else if (control >= 201 && control <= 232) {
            spec.option2 = control - 200 + 4;
        } else if (control == 300) {
            m_ctx.Warn(position, "Aztec runes are drawn as the smallest Aztec symbol");
        }
        text = false;
    } else {
        m_ctx.Warn(position, name + " barcode not understood");
        return;
    }
    const int turn =
        p.empty() || p[0].empty()
            ? -1
            : static_cast<int>(std::string("NRIB").find(static_cast<char>(std::toupper(p[0].front()))));
    // MaxiCode is skipped because its parameter 0 is the mode.
    if (code != "BD" && turn >= 0 && turn < 4) {
        m_field.quarters = turn;
    }
    // The height is kept to 1..kMaxLabelSide. A later ^B in the same field replaces the whole
    // spec.
    spec.height = std::clamp(spec.height, 1, kMaxLabelSide);
    m_field.barcode = spec;
    m_field.barcodeText = text;
    m_field.barcodeTextAbove = above;
}

} // namespace preview::detail
