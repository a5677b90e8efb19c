/*
 * Interprets a line-based label language. Line reads one line and returns where parsing continues,
 * dispatching on a one- or two-letter name in the part before the first apostrophe, with the
 * quoted text as the line's data. Drawing lines put text, barcodes, blocks and stored pictures on
 * the shared RenderContext canvas, mostly through PlaceTurned, which turns a field about its given
 * corner. A P line emits the label, and Finish emits one left without a P. IS and DT lines carry
 * binary payloads, so they are parsed by byte position; what they store goes into the context's
 * own store for later IR and T lines.
 */
#include "content/preview/TagoRender.h"

#include "content/preview/PreviewBarcode.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace preview::detail {

namespace {

// Cells of the built-in bitmap fonts "0".."6" in dots (width, height); the others ("7".."9",
// "a".."f") have no published sizes and get cells between and beyond them.
struct Cell {
    char name;
    int width;
    int height;
};
// Only the name is matched, against the lowercased font letter, so "A" finds 'a'. Cell sizes are
// multiplied by the T line's magnifications, e.g. font '3' at 2 x 1 gives a 34 x 26 dot cell.
constexpr std::array<Cell, 16> kCells = {{{'0', 8, 13},
                                          {'1', 10, 18},
                                          {'2', 14, 22},
                                          {'3', 17, 26},
                                          {'4', 20, 35},
                                          {'5', 28, 44},
                                          {'6', 40, 70},
                                          {'7', 12, 20},
                                          {'8', 16, 30},
                                          {'9', 24, 48},
                                          {'a', 9, 17},
                                          {'b', 12, 24},
                                          {'c', 16, 32},
                                          {'d', 24, 48},
                                          {'e', 32, 64},
                                          {'f', 48, 96}}};

// Lines that set up the printer or the label and leave the picture as it is.
constexpr std::array<std::string_view, 11> kNoPicture = {"SM", "SS", "SD", "SO", "CS", "II",
                                                         "DI", "ID", "DD", "SA", "TA"};

// The text between the first and the last apostrophe, with "\'" and "\\" taken as the characters.
std::string Quoted(std::string_view line, std::string_view& head) {
    // With no apostrophe the whole line is the head and the data is empty; with only one, the data
    // runs to the end of the line. Ending at the last apostrophe lets the data hold plain
    // apostrophes. A backslash before any other character is kept. E.g. "T10,20'a\'b'" gives the
    // head "T10,20" and the data a'b.
    const std::size_t open = line.find('\'');
    if (open == std::string_view::npos) {
        head = line;
        return {};
    }
    head = line.substr(0, open);
    const std::size_t close = line.rfind('\'');
    const std::string_view raw =
        close > open ? line.substr(open + 1, close - open - 1) : line.substr(open + 1);
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == '\'' || raw[i + 1] == '\\')) {
            ++i;
        }
        out += raw[i];
    }
    return out;
}

// A missing parameter takes the fallback, as an unreadable one does through Number; the result is
// clamped to low..high, so the cast to int always fits.
int Int(const std::vector<std::string_view>& p, std::size_t i, long long fallback, long long low,
        long long high) {
    return static_cast<int>(std::clamp(i < p.size() ? Number(p[i], fallback) : fallback, low, high));
}

// The uppercased first character of parameter i, or the fallback when it is missing or empty, so
// "bold" and "B" both read as 'B'.
char Letter(const std::vector<std::string_view>& p, std::size_t i, char fallback) {
    return i < p.size() && !p[i].empty()
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(p[i].front())))
               : fallback;
}

std::size_t LineEnd(std::string_view input, std::size_t pos) {
    const std::size_t end = input.find_first_of("\r\n", pos);
    return end == std::string_view::npos ? input.size() : end;
}

// Steps over at most one CR and then one LF, so "\r\n" counts as one line ending but "\n\r" as
// two, the second giving an empty line.
std::size_t AfterLineEnd(std::string_view input, std::size_t end) {
    if (end < input.size() && input[end] == '\r') {
        ++end;
    }
    if (end < input.size() && input[end] == '\n') {
        ++end;
    }
    return end;
}

// Positions are clamped to two label sides either side of the origin, which keeps sums with field
// sizes well within int.
constexpr int kMaxPos = kMaxLabelSide * 2;

} // namespace

// A line is the text up to the first CR or LF; parameters come from the part before the first
// apostrophe, so parameters themselves cannot contain one.
std::size_t TagoInterpreter::Line(std::string_view input, std::size_t pos) {
    const std::size_t lineEnd = LineEnd(input, pos);
    const std::string_view line = input.substr(pos, lineEnd - pos);
    const std::size_t next = AfterLineEnd(input, lineEnd);
    // IS followed by a digit and DT are checked before everything else, even inside a line-print
    // form, because their payload may hold line breaks; they return the end of their payload, not
    // of this line.
    if (line.size() > 2 && line.compare(0, 2, "IS") == 0 &&
        std::isdigit(static_cast<unsigned char>(line[2]))) {
        return StorePicture(input, pos, lineEnd);
    }
    if (line.size() >= 2 && line.compare(0, 2, "DT") == 0) {
        return StoreFont(input, pos);
    }
    // From a line starting with "!" every line is skipped up to and including one that is exactly
    // "PRINT"; only the first line of the form warns.
    if (m_inLinePrint || line.compare(0, 1, "!") == 0) {
        if (!m_inLinePrint) {
            m_ctx.Warn(pos, "line-print form (\"!\" .. \"PRINT\") is not drawn");
        }
        m_inLinePrint = line != "PRINT";
        return next;
    }
    std::string_view head;
    const std::string data = Quoted(line, head);
    std::string name;
    // B1 and B2 match only in upper case. When the first two characters are letters, only the
    // listed two-letter names are taken, with no fallback to a single letter, so "T10,20" is text
    // but "TX10" is not understood.
    if (head.size() >= 2 && head[0] == 'B' && (head[1] == '1' || head[1] == '2')) {
        name = std::string(head.substr(0, 2));
    } else if (head.size() >= 2 && std::isalpha(static_cast<unsigned char>(head[1])) &&
               std::isalpha(static_cast<unsigned char>(head[0]))) {
        name = UpperCase(head.substr(0, 2));
        const bool known = name == "BD" || name == "SW" || name == "SL" || name == "IR" ||
                           std::find(kNoPicture.begin(), kNoPicture.end(), name) != kNoPicture.end();
        if (!known) {
            name.clear();
        }
    } else if (!head.empty() && (head[0] == 'T' || head[0] == 'V' || head[0] == 'P')) {
        name = std::string(1, head[0]);
    }
    const std::size_t nameLength = name.size();
    const std::string_view params = head.substr(std::min(nameLength, head.size()));
    if (name.empty()) {
        // Empty lines are skipped without a warning; other lines warn with at most 40 of their
        // characters.
        if (!line.empty()) {
            m_ctx.Warn(pos, "\"" + std::string(line.substr(0, 40)) + "\" not understood");
        }
        return next;
    }
    const char one = name[0];
    if (name == "B1") {
        Barcode1(params, data, pos);
    } else if (name == "B2") {
        Barcode2(params, data, pos);
    } else if (name == "BD") {
        Block(params, pos);
    } else if (name == "SW") {
        // SW reads its whole parameter text as one number, which stops at the first comma; SL uses
        // its first parameter. An unreadable value keeps the current size.
        m_ctx.SetWidth(Number(params, m_ctx.Width()), pos);
    } else if (name == "SL") {
        m_ctx.SetLength(Number(SplitParams(params)[0], m_ctx.Length()), pos);
    } else if (name == "IR") {
        RecallPicture(params, data, pos);
    } else if (std::find(kNoPicture.begin(), kNoPicture.end(), name) != kNoPicture.end()) {
        // settings, character sets and store listings
    } else if (one == 'T' && nameLength == 1) {
        Text(params, data, pos);
    } else if (one == 'V' && nameLength == 1) {
        VectorText(params, data, pos);
    } else if (one == 'P' && nameLength == 1) {
        // The count defaults to 1 and is clamped to 0..100000. A count of 0 emits nothing, so the
        // drawing stays on the canvas for the next P line.
        const int copies = static_cast<int>(std::clamp(Number(SplitParams(params)[0], 1), 0LL, 100000LL));
        if (copies > 0) {
            m_ctx.EmitLabel(copies, "tago");
        }
    } else {
        m_ctx.Warn(pos, "\"" + std::string(line.substr(0, 40)) + "\" not understood");
    }
    return next;
}

// A label drawn after the last P line is still emitted once, with a warning; when nothing was
// drawn since then, no label is added.
void TagoInterpreter::Finish(std::size_t position) {
    if (m_ctx.Drawn()) {
        m_ctx.Warn(position, "the input ends with a label drawn but not printed (no P line): shown anyway");
        m_ctx.EmitLabel(1, "tago");
    }
}

void TagoInterpreter::PlaceTurned(const platform::MonoImage& image, int x, int y, int quarters,
                                  bool reverse) {
    platform::MonoImage field = image;
    if (reverse) {
        // White on black: the field's cell is inked and the drawing clears it.
        for (auto& byte : field.bits) {
            byte = static_cast<std::uint8_t>(~byte);
        }
        // Inverting whole bytes also inks the padding bits past the field's width in each row's
        // last byte; they are cleared so the inked cell ends at the field's edge. E.g. width 10
        // with stride 2 leaves 6 spare bits, kept by the mask 0xC0.
        const int spare = field.stride * 8 - field.width;
        if (spare > 0) {
            for (int row = 0; row < field.height; ++row) {
                field.bits[static_cast<std::size_t>(row) * field.stride + field.stride - 1] &=
                    static_cast<std::uint8_t>(0xFF << spare);
            }
        }
    }
    // The position is the field's top-left corner before turning; the field turns about it.
    const platform::MonoImage turned = RotateQuarter(field, quarters);
    // The offsets keep the field's original top-left corner at (x, y) after turning. E.g. a 100 x
    // 20 field turned once at (300, 50) becomes 20 x 100 and starts at left 280, covering x
    // 280..299 and y 50..149.
    int left = x;
    int top = y;
    switch (quarters) {
    case 1:
        left = x - turned.width;
        break;
    case 2:
        left = x - turned.width;
        top = y - turned.height;
        break;
    case 3:
        top = y - turned.height;
        break;
    default:
        break;
    }
    Blit(m_ctx.Canvas(), turned, left, top, reverse ? Ink::Black : Ink::Black);
    if (reverse) {
        // Cleared dots inside the field must show white even on what was drawn before.
        const platform::MonoImage back = RotateQuarter(image, quarters);
        Blit(m_ctx.Canvas(), back, left, top, Ink::White);
    }
}

void TagoInterpreter::Text(std::string_view params, std::string_view data, std::size_t position) {
    const auto p = SplitParams(params);
    const int x = Int(p, 0, 0, -kMaxPos, kMaxPos);
    const int y = Int(p, 1, 0, -kMaxPos, kMaxPos);
    // The font defaults to '3' and its letter is lowercased for the table lookup, while fontName
    // keeps the written case for the stored fonts.
    const char font = p.size() > 2 && !p[2].empty() ? static_cast<char>(std::tolower(p[2].front())) : '3';
    const int mx = Int(p, 3, 1, 1, 8);
    const int my = Int(p, 4, 1, 1, 8);
    const int space = Int(p, 5, 0, -100, 1000);
    const int quarters = Int(p, 6, 0, 0, 3);
    const bool reverse = Letter(p, 7, 'N') == 'R';
    const bool bold = Letter(p, 8, 'N') == 'B';
    TextStyle style;
    style.monospaced = true;
    style.bold = bold;
    style.gap = space;
    const auto cell =
        std::find_if(kCells.begin(), kCells.end(), [&](const Cell& c) { return c.name == font; });
    const std::string fontName = p.size() > 2 ? std::string(p[2]) : "3";
    // A built-in cell needs a one-character name; longer names and characters not in the table are
    // looked up as downloaded bitmap fonts, and a name matched by neither falls back to font 3's
    // 17 x 26 cell with a warning.
    if (cell != kCells.end() && fontName.size() == 1) {
        style.cellWidth = cell->width * mx;
        style.cellHeight = cell->height * my;
    } else if (auto stored = m_ctx.Store().BitmapFont(fontName); stored && stored->height > 0) {
        // A downloaded bitmap font: glyph records drawn as they are, magnified.
        const std::u32string text = DecodeText(data, false);
        // Indexed by byte code, each entry the glyph's rows and width; a code given twice keeps
        // its last record, and parsing stops at a record that would run past the stored bytes.
        std::vector<std::pair<const std::uint8_t*, int>> glyphs(256, {nullptr, 0});
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(stored->records.data());
        std::size_t at = 0;
        for (int i = 0; i < stored->glyphCount && at + 2 <= stored->records.size(); ++i) {
            const int code = bytes[at];
            const int w = bytes[at + 1];
            // Each glyph row is padded to whole bytes, e.g. a 10-dot-wide glyph 16 rows high takes
            // 2 * 16 = 32 bytes.
            const std::size_t size = static_cast<std::size_t>((w + 7) / 8) * stored->height;
            if (at + 2 + size > stored->records.size()) {
                break;
            }
            glyphs[static_cast<std::size_t>(code)] = {bytes + at + 2, w};
            at += 2 + size;
        }
        // A character without a glyph, including any above 255, advances by half the font height
        // and stays blank. Each advance is magnified by mx and followed by the spacing; the line
        // is then clamped to 1..kMaxLabelSide, so negative spacing or long text cannot give an
        // empty or oversized image.
        int width = 0;
        for (const char32_t c : text) {
            width += (c < 256 && glyphs[c].first ? glyphs[c].second : stored->height / 2) * mx + space;
        }
        platform::MonoImage line = platform::MonoImage::Blank(std::clamp(width, 1, kMaxLabelSide),
                                                              std::min(stored->height * my, kMaxLabelSide));
        int pen = 0;
        for (const char32_t c : text) {
            const auto glyph = c < 256 ? glyphs[c] : std::pair<const std::uint8_t*, int>{nullptr, 0};
            if (glyph.first != nullptr) {
                const int stride = (glyph.second + 7) / 8;
                for (int gy = 0; gy < stored->height; ++gy) {
                    for (int gx = 0; gx < glyph.second; ++gx) {
                        // Bits are read most significant first, and each set bit becomes an mx by
                        // my block at the pen position.
                        if ((glyph.first[gy * stride + gx / 8] >> (7 - gx % 8)) & 1) {
                            FillRect(line, pen + gx * mx, gy * my, mx, my, Ink::Black);
                        }
                    }
                }
            }
            pen += (glyph.first ? glyph.second : stored->height / 2) * mx + space;
        }
        PlaceTurned(line, x, y, quarters, reverse);
        return;
    } else {
        m_ctx.Warn(position, "font " + fontName + " is neither built in nor stored: font 3 used");
        style.cellWidth = 17 * mx;
        style.cellHeight = 26 * my;
    }
    const TextLine line = m_ctx.Fonts().Render(DecodeText(data, false), style);
    PlaceTurned(line.image, x, y, quarters, reverse);
}

void TagoInterpreter::VectorText(std::string_view params, std::string_view data, std::size_t position) {
    (void)position;
    const auto p = SplitParams(params);
    const int x = Int(p, 0, 0, -kMaxPos, kMaxPos);
    const int y = Int(p, 1, 0, -kMaxPos, kMaxPos);
    TextStyle style;
    style.monospaced = false;
    style.cellWidth = Int(p, 3, 35, 1, 4000);
    style.cellHeight = Int(p, 4, 35, 1, 4000);
    style.gap = Int(p, 5, 0, -100, 1000);
    style.bold = Letter(p, 6, 'N') == 'B';
    const bool reverse = Letter(p, 7, 'N') == 'R';
    style.italic = Letter(p, 8, 'N') == 'I';
    const int quarters = Int(p, 9, 0, 0, 3);
    const char justify = Letter(p, 10, 'L');
    std::u32string text = DecodeText(data, false);
    // Parameter 11 set to 1 reverses the order of the characters before drawing.
    if (Int(p, 11, 0, 0, 1) == 1) {
        std::reverse(text.begin(), text.end());
    }
    const TextLine line = m_ctx.Fonts().Render(text, style);
    // Right and centred text end or centre on the position, along the turned baseline.
    const int shift = justify == 'R' ? line.image.width : justify == 'C' ? line.image.width / 2 : 0;
    // The shift is applied along the direction the baseline takes after turning: for 0 quarters
    // the start moves left, for 1 up, for 2 right, for 3 down. E.g. centred text 120 dots wide at
    // (200, 50), unturned, starts at x 140.
    const int dx[] = {-shift, 0, shift, 0};
    const int dy[] = {0, -shift, 0, shift};
    PlaceTurned(line.image, x + dx[quarters], y + dy[quarters], quarters, reverse);
}

void TagoInterpreter::Barcode1(std::string_view params, std::string_view data, std::size_t position) {
    const auto p = SplitParams(params);
    static constexpr Symbology kTypes[] = {Symbology::Code39,  Symbology::Code128, Symbology::Interleaved2of5,
                                           Symbology::Codabar, Symbology::Code93,  Symbology::UpcA,
                                           Symbology::UpcE,    Symbology::Ean13,   Symbology::Ean8,
                                           Symbology::Gs1_128};
    // The clamp to -1..10 sends every out-of-range value into the warning, which then shows -1 or
    // 10 instead of the value written; a missing type gives 0, the first entry of kTypes.
    const int type = Int(p, 2, 0, -1, 10);
    if (type < 0 || type > 9) {
        m_ctx.Warn(position, "B1 barcode type " + std::to_string(type) + " not known");
        return;
    }
    BarcodeSpec spec;
    spec.symbology = kTypes[type];
    spec.data = std::string(data);
    spec.moduleWidth = Int(p, 3, 2, 1, 100);
    spec.height = Int(p, 5, 100, 1, kMaxLabelSide);
    const int quarters = Int(p, 6, 0, 0, 3);
    const bool hri = Int(p, 7, 1, 0, 1) == 1;
    BarcodeImage symbol = RenderBarcode(spec);
    if (symbol.image.Empty()) {
        m_ctx.Warn(position, std::string(SymbologyName(spec.symbology)) + " not drawn: " + symbol.error);
        return;
    }
    // The readable line is the symbol's text in 10 x 18 dot monospaced cells, centred 4 dots below
    // the symbol on an image as wide as the wider of the two.
    if (hri) {
        TextStyle style;
        style.cellWidth = 10;
        style.cellHeight = 18;
        const TextLine text = m_ctx.Fonts().Render(DecodeText(symbol.text, false), style);
        platform::MonoImage both = platform::MonoImage::Blank(std::max(symbol.image.width, text.image.width),
                                                              symbol.image.height + 4 + text.image.height);
        Blit(both, symbol.image, (both.width - symbol.image.width) / 2, 0, Ink::Black);
        Blit(both, text.image, (both.width - text.image.width) / 2, symbol.image.height + 4, Ink::Black);
        symbol.image = std::move(both);
    }
    // Barcodes follow the same turning rule as text but are never drawn reversed.
    PlaceTurned(symbol.image, Int(p, 0, 0, -kMaxPos, kMaxPos), Int(p, 1, 0, -kMaxPos, kMaxPos), quarters,
                false);
}

void TagoInterpreter::Barcode2(std::string_view params, std::string_view data, std::size_t position) {
    const auto p = SplitParams(params);
    BarcodeSpec spec;
    spec.data = std::string(data);
    int quarters = 0;
    const char type = Letter(p, 2, 'Q');
    if (type == 'M') {
        spec.symbology = Symbology::MaxiCode;
        spec.option1 = 4; // the structured modes need a postal primary message; the picture shows the data
        spec.moduleWidth = 4;
    } else if (type == 'P') {
        spec.symbology = Symbology::Pdf417;
        spec.option1 = Int(p, 5, 0, 0, 8);
        spec.option2 = Int(p, 4, 5, 1, 30);
        spec.moduleWidth = Int(p, 9, 3, 1, 100);
        spec.height = Int(p, 10, 10, 1, 255);
        quarters = Int(p, 11, 0, 0, 3);
    } else if (type == 'Q') {
        spec.symbology = Symbology::QrCode;
        const char level = Letter(p, 4, 'L');
        // Any letter other than M, Q or H, including a missing one, selects level L, passed on as
        // 1.
        spec.qrEcc = level == 'M' ? 2 : level == 'Q' ? 3 : level == 'H' ? 4 : 1;
        spec.moduleWidth = Int(p, 5, 4, 1, 100);
        quarters = Int(p, 6, 0, 0, 3);
    } else {
        m_ctx.Warn(position, std::string("B2 type ") + type + " not known");
        return;
    }
    const BarcodeImage symbol = RenderBarcode(spec);
    if (symbol.image.Empty()) {
        m_ctx.Warn(position, std::string(SymbologyName(spec.symbology)) + " not drawn: " + symbol.error);
        return;
    }
    PlaceTurned(symbol.image, Int(p, 0, 0, -kMaxPos, kMaxPos), Int(p, 1, 0, -kMaxPos, kMaxPos), quarters,
                false);
}

void TagoInterpreter::Block(std::string_view params, std::size_t position) {
    const auto p = SplitParams(params);
    const int x0 = Int(p, 0, 0, -kMaxPos, kMaxPos);
    const int y0 = Int(p, 1, 0, -kMaxPos, kMaxPos);
    const int x1 = Int(p, 2, 0, -kMaxPos, kMaxPos);
    const int y1 = Int(p, 3, 0, -kMaxPos, kMaxPos);
    const char type = Letter(p, 4, 'O');
    // Corners may come in either order: a block from (50, 80) to (10, 20) covers 40 x 60 dots from
    // (10, 20). Lines keep the corners as written so their direction is kept; lines and boxes take
    // a thickness from parameter 5, default 1.
    const int left = std::min(x0, x1);
    const int top = std::min(y0, y1);
    const int width = std::abs(x1 - x0);
    const int height = std::abs(y1 - y0);
    platform::MonoImage& canvas = m_ctx.Canvas();
    switch (type) {
    case 'O':
        FillRect(canvas, left, top, width, height, Ink::Black);
        break;
    case 'E':
        FillRect(canvas, left, top, width, height, Ink::Xor);
        break;
    case 'D':
        FillRect(canvas, left, top, width, height, Ink::White);
        break;
    case 'S':
        DrawLine(canvas, x0, y0, x1, y1, Int(p, 5, 1, 1, 1000), Ink::Black);
        break;
    case 'B':
        DrawBox(canvas, left, top, width, height, Int(p, 5, 1, 1, 1000), 0, Ink::Black);
        break;
    default:
        m_ctx.Warn(position, std::string("BD type ") + type + " not known");
        break;
    }
}

void TagoInterpreter::RecallPicture(std::string_view params, std::string_view data, std::size_t position) {
    const auto p = SplitParams(params);
    const std::string name(data);
    const auto stored = m_ctx.Store().Picture(name);
    if (!stored) {
        m_ctx.Warn(position, "stored picture " + name + " is not there");
        // The canvas is still created, so the label counts as drawn and is emitted by a P line or
        // by Finish even though nothing is placed.
        m_ctx.Canvas();
        return;
    }
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(stored->data()), stored->size());
    // A stored picture is read only as PCX, whatever name it was stored under, and reduced to one
    // bit per dot without dithering.
    const auto picture = platform::DecodePcx(bytes);
    if (!picture) {
        m_ctx.Warn(position, "stored picture " + name + " is no readable PCX file");
        return;
    }
    const platform::MonoImage mono = platform::Dither(*picture, platform::DitherMethod::None);
    Blit(m_ctx.Canvas(), mono, Int(p, 0, 0, -kMaxPos, kMaxPos), Int(p, 1, 0, -kMaxPos, kMaxPos), Ink::Black);
}

std::size_t TagoInterpreter::StorePicture(std::string_view input, std::size_t pos, std::size_t lineEnd) {
    // IS<size>,'<name>' and the file bytes right after the closing apostrophe.
    const std::string_view line = input.substr(pos, lineEnd - pos);
    // Size reads the digits after "IS" and stops at the comma, so "IS120,'logo'" claims 120 bytes;
    // a missing or unreadable size gives -1 and the warning.
    const long long size = Size(line.substr(2), -1);
    const std::size_t open = line.find('\'');
    const std::size_t close = open == std::string_view::npos ? open : line.find('\'', open + 1);
    if (size < 0 || close == std::string_view::npos) {
        m_ctx.Warn(pos, "IS without its size and name");
        return AfterLineEnd(input, lineEnd);
    }
    const std::string name(line.substr(open + 1, close - open - 1));
    // The payload starts right after the closing apostrophe, not after the line ending, so a line
    // break written after the name is taken as picture data.
    const std::size_t start = pos + close + 1;
    // The end is capped at the input's end: a claim larger than what remains stores what there is,
    // with a warning, and parsing resumes at the end of the input.
    const std::size_t end = std::min<std::size_t>(input.size(), start + static_cast<std::size_t>(size));
    if (end - start < static_cast<std::size_t>(size)) {
        m_ctx.Warn(pos, "IS claims " + std::to_string(size) + " bytes; " + std::to_string(end - start) +
                            " follow");
    }
    if (!m_ctx.OwnStore().PutPicture(name, std::string(input.substr(start, end - start)))) {
        m_ctx.Warn(pos, "picture " + name + " not stored: the memory is full");
    }
    // Parsing resumes right after the payload without skipping a line ending; a CRLF there then
    // reads as an empty line, which is skipped silently.
    return end;
}

std::size_t TagoInterpreter::StoreFont(std::string_view input, std::size_t pos) {
    // DT, glyph count, height, 'name', then per glyph: code, width, ceil(width / 8) * height bytes.
    if (pos + 5 > input.size() || input[pos + 4] != '\'') {
        m_ctx.Warn(pos, "DT without its glyph count, height and name");
        return AfterLineEnd(input, LineEnd(input, pos));
    }
    StoredBitmapFont font;
    // The glyph count and height are single raw bytes, not digits, so each is 0..255, and the byte
    // after them must be the apostrophe that opens the name.
    font.glyphCount = static_cast<unsigned char>(input[pos + 2]);
    font.height = static_cast<unsigned char>(input[pos + 3]);
    const std::size_t close = input.find('\'', pos + 5);
    // The closing apostrophe must lie within 64 bytes of the line's start; otherwise parsing gives
    // up on the rest of the input.
    if (close == std::string_view::npos || close - pos > 64) {
        m_ctx.Warn(pos, "DT font name not closed");
        return input.size();
    }
    const std::string name(input.substr(pos + 5, close - pos - 5));
    std::size_t at = close + 1;
    // Walks the records only to find where they end: each is a code byte, a width byte and padded
    // rows. It stops after glyphCount records or when fewer than 2 bytes remain, and a record cut
    // by the input's end is kept only partly, which Text later drops.
    for (int i = 0; i < font.glyphCount && at + 2 <= input.size(); ++i) {
        const auto width = static_cast<unsigned char>(input[at + 1]);
        at = std::min(input.size(), at + 2 + static_cast<std::size_t>((width + 7) / 8) * font.height);
    }
    font.records.assign(input.substr(close + 1, at - close - 1));
    if (!m_ctx.OwnStore().PutBitmapFont(name, std::move(font))) {
        m_ctx.Warn(pos, "font " + name + " not stored: the memory is full");
    }
    // The declared glyph count is stored even if fewer records followed; parsing resumes after one
    // line ending following the last record.
    return AfterLineEnd(input, at);
}

} // namespace preview::detail
