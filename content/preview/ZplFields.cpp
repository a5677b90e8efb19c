/*
 * Interprets the field, shape and graphic commands of a label format and the downloads that fill
 * the printer's stores. Earlier commands fill the pending m_field; EndField moves it out, resets
 * it, and then records its data for a recalled format, fills it from recorded field values, or
 * hands it to DrawBarcode or DrawText. Shapes and graphics are drawn at once into their own raster
 * at X(), Y() and mark m_field.drew. ~DU, ~DG and ~DY decode hex, base64 or binary bytes into
 * entries written through OwnStore, which Recall and LoadFace later read back by path through
 * Store.
 */
#include "content/preview/ZplRender.h"
#include "foundation/GraphicData.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace preview::detail {

namespace {

// The built-in bitmap fonts' character cells at 203 dpi (height, width), scaled for other resolutions.
struct Cell {
    char name;
    int height;
    int width;
};
// Names A to H. StyleFor scales these cells to the device resolution and then multiplies them.
constexpr Cell kCells[] = {{'A', 9, 5},   {'B', 11, 7},  {'C', 18, 10}, {'D', 18, 10},
                           {'E', 28, 15}, {'F', 26, 13}, {'G', 60, 40}, {'H', 21, 13}};

int Scaled(int dots, int dpi) {
    // Same rounding as in the barcode code: 9 dots at 300 dpi gives (2700 + 101) / 203 = 13.
    return std::max(1, (dots * dpi + 101) / 203);
}

// Replaces each marker followed by two hex digits with the byte they spell, so the marker, '4',
// '1' becomes the single byte 0x41. A marker without two hex digits after it is copied as it
// stands.
std::string Unhex(std::string_view data, char marker) {
    std::string out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == marker && i + 2 < data.size() + 0 &&
            std::isxdigit(static_cast<unsigned char>(data[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(data[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(data.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += data[i];
        }
    }
    return out;
}

std::string GraphicPath(std::string_view text, const char* extension) {
    // The path is upper-cased and its trailing spaces, CR and LF are trimmed. Without a drive
    // letter it goes on R:, and without a dot it gets the extension, so "logo" with GRF becomes
    // "R:LOGO.GRF".
    std::string path = UpperCase(text);
    while (!path.empty() && (path.back() == ' ' || path.back() == '\r' || path.back() == '\n')) {
        path.pop_back();
    }
    if (path.size() < 2 || path[1] != ':') {
        path = "R:" + path;
    }
    if (path.find('.') == std::string::npos) {
        path += std::string(".") + extension;
    }
    return path;
}

// Nearest-neighbour scaling: each source dot becomes an mx by my block. A factor of 1 on both axes
// returns the source unchanged.
platform::MonoImage Magnify(const platform::MonoImage& source, int mx, int my) {
    if (mx == 1 && my == 1) {
        return source;
    }
    platform::MonoImage out = platform::MonoImage::Blank(source.width * mx, source.height * my);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            if (source.Dot(x / mx, y / my)) {
                out.SetDot(x, y);
            }
        }
    }
    return out;
}

// Words of a block line by line, at most `width` dots wide ("\&" forces a break).
std::vector<std::u32string> Wrap(FontKit& fonts, const std::u32string& text, const TextStyle& style,
                                 int width) {
    // Starts with one empty line. A word starts a new line only when the current line already has
    // text and the word would push it past width, so a word wider than the block still gets a line
    // of its own. A width of 0 or less never wraps.
    std::vector<std::u32string> lines(1);
    std::u32string word;
    auto flush = [&]() {
        if (word.empty()) {
            return;
        }
        std::u32string candidate = lines.back().empty() ? word : lines.back() + U" " + word;
        if (!lines.back().empty() && width > 0 && fonts.Measure(candidate, style) > width) {
            lines.push_back(word);
        } else {
            lines.back() = candidate;
        }
        word.clear();
    };
    // Input is cut off after 1000 lines, which bounds the work on long text.
    for (std::size_t i = 0; i < text.size() && lines.size() < 1000; ++i) {
        if (text[i] == U'\\' && i + 1 < text.size() && text[i + 1] == U'&') {
            flush();
            lines.emplace_back();
            ++i;
        } else if (text[i] == U' ') {
            // A space only ends a word, so runs of spaces collapse into one.
            flush();
        } else {
            word += text[i];
        }
    }
    flush();
    return lines;
}

} // namespace

// Returns 0 when nothing, or nothing but an empty file, is stored under the path. StyleFor treats
// face 0 as no face and falls back on the font letter.
int ZplInterpreter::LoadFace(const std::string& path) {
    const auto stored = m_ctx.Store().Graphic(path);
    if (!stored || stored->bytes.empty()) {
        return 0;
    }
    // The key carries the contents too: another font stored under the same name is another face.
    const std::string key = path + ":" + std::to_string(std::hash<std::string>{}(stored->bytes));
    return m_ctx.Fonts().AddFace(key, stored->bytes);
}

void ZplInterpreter::ResolveAlias(Font& font) {
    // The font letter is upper-cased before lookup. A stored path that no longer resolves still
    // gets recorded, with face 0.
    const auto it =
        m_fontAliases.find(static_cast<char>(std::toupper(static_cast<unsigned char>(font.name))));
    if (it != m_fontAliases.end()) {
        font.stored = it->second;
        font.face = LoadFace(it->second);
    }
}

void ZplInterpreter::DownloadFont(std::string_view params, std::size_t position) {
    // "~DUR:NAME.FNT,size,hex data": a TrueType (or other) font file in hexadecimal.
    const auto p = SplitParams(params);
    // SplitParams splits the hex data at its commas, so fewer than three parts means the data is
    // missing.
    if (p.size() < 3) {
        m_ctx.Warn(position, "~DU needs a name, a size and the data");
        return;
    }
    // The path is normalised like GraphicPath, but with FNT and without trimming.
    std::string path = UpperCase(p[0]);
    if (path.size() < 2 || path[1] != ':') {
        path = "R:" + path;
    }
    if (path.find('.') == std::string::npos) {
        path += ".FNT";
    }
    const long long size = Size(p[1], 0);
    // The declared size must be 1..kMaxGraphicBytes; otherwise nothing is stored.
    if (size <= 0 || static_cast<std::size_t>(size) > kMaxGraphicBytes) {
        m_ctx.Warn(position, path + ": a size of " + std::to_string(size) + " bytes is not stored");
        return;
    }
    std::string bytes;
    int high = -1;
    // The parts from 2 on are read as one hex stream. Non-hex characters are skipped, bytes past
    // the declared size are ignored, and an odd last nibble is dropped, so "4A,6" yields the
    // single byte 0x4A.
    for (std::size_t i = 2; i < p.size(); ++i) {
        for (const char c : p[i]) {
            if (!std::isxdigit(static_cast<unsigned char>(c)) ||
                bytes.size() >= static_cast<std::size_t>(size)) {
                continue;
            }
            const int nibble =
                std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
            if (high < 0) {
                high = nibble;
            } else {
                bytes += static_cast<char>(high * 16 + nibble);
                high = -1;
            }
        }
    }
    // A short download is still stored after the warning.
    if (bytes.size() < static_cast<std::size_t>(size)) {
        m_ctx.Warn(position, path + " claims " + std::to_string(size) + " bytes; " +
                                 std::to_string(bytes.size()) + " arrived");
    }
    StoredGraphic font;
    font.bytes = std::move(bytes);
    // The extension is the text after the last dot, which the code above guarantees is there.
    font.extension = path.substr(path.rfind('.') + 1);
    if (!m_ctx.OwnStore().PutGraphic(path, std::move(font))) {
        m_ctx.Warn(position, path + " not stored: the memory is full");
    }
}

// Three cases: a loaded face, one of the bitmap cells, or the scalable font. A missing height
// defaults to 15 dots at 203 dpi, and a missing width follows the height.
TextStyle ZplInterpreter::StyleFor(const Font& font) const {
    TextStyle style;
    const int dpi = m_ctx.Dpi();
    if (font.face > 0) {
        // A downloaded TrueType font scales like the built-in scalable one.
        style.monospaced = false;
        style.face = font.face;
        style.cellHeight = std::clamp(font.height > 0 ? font.height : Scaled(15, dpi), 1, 4000);
        style.cellWidth = std::clamp(font.width > 0 ? font.width : style.cellHeight, 1, 4000);
        return style;
    }
    const char name = static_cast<char>(std::toupper(static_cast<unsigned char>(font.name)));
    for (const Cell& cell : kCells) {
        if (cell.name == name) {
            // Bitmap fonts grow in whole multiples of their cell.
            const int baseH = Scaled(cell.height, dpi);
            const int baseW = Scaled(cell.width, dpi);
            // Multipliers round to the nearest whole cell, clamped to 1..10, and the width
            // multiplier follows the height's when no width is given. Font D at 203 dpi with
            // height 36 gives my = (36 + 9) / 18 = 2, a 36x20 cell and a gap of 4.
            const int my = font.height > 0 ? std::clamp((font.height + baseH / 2) / baseH, 1, 10) : 1;
            const int mx = font.width > 0 ? std::clamp((font.width + baseW / 2) / baseW, 1, 10) : my;
            style.monospaced = true;
            style.cellHeight = baseH * my;
            style.cellWidth = baseW * mx;
            style.gap = std::max(1, Scaled(2, dpi)) * mx;
            return style;
        }
    }
    // The scalable font and any other name: height and width as given.
    style.monospaced = false;
    style.cellHeight = std::clamp(font.height > 0 ? font.height : Scaled(15, dpi), 1, 4000);
    style.cellWidth = std::clamp(font.width > 0 ? font.width : style.cellHeight, 1, 4000);
    return style;
}

void ZplInterpreter::EndField(std::size_t position) {
    // m_field is reset before any return, so the next field always starts empty.
    Field field = std::move(m_field);
    m_field = Field{};
    // While m_recall is set at depth 0, a numbered field with data only records its value and
    // draws nothing. The value is stored before hex decoding.
    if (field.fieldNumber >= 0 && m_depth == 0 && !m_recall.empty() && field.hasData) {
        m_fieldValues[field.fieldNumber] = field.data; // a value for the recalled format
        return;
    }
    // A numbered field without data takes the recorded value; the hex setting of this field then
    // applies to it.
    if (field.fieldNumber >= 0 && !field.hasData) {
        const auto it = m_fieldValues.find(field.fieldNumber);
        if (it != m_fieldValues.end()) {
            field.data = it->second;
            field.hasData = true;
        }
    }
    // Fields with no data draw nothing, and only a barcode field warns about it.
    if (!field.hasData) {
        if (field.barcode) {
            m_ctx.Warn(position, "barcode field without data");
        }
        return;
    }
    if (field.hex) {
        field.data = Unhex(field.data, field.hexChar);
    }
    // m_draws is set only once a field with data is actually going to be drawn.
    m_draws = true;
    if (field.barcode) {
        DrawBarcode(field, position);
    } else {
        DrawText(field, position);
    }
}

void ZplInterpreter::DrawText(const Field& field, std::size_t position) {
    (void)position;
    // Uses the field's own font, else the default font.
    const TextStyle style = StyleFor(field.font.value_or(m_defaultFont));
    std::u32string text = DecodeText(field.data, m_utf8);
    // Each of A to E becomes its mark; every other character is dropped.
    if (field.graphicSymbol) {
        // Registered, copyright, trade mark, and the two listing marks.
        std::u32string symbols;
        for (const char32_t c : text) {
            symbols += c == U'A'   ? U"\u00AE"
                       : c == U'B' ? U"\u00A9"
                       : c == U'C' ? U"\u2122"
                       : c == U'D' ? U"UL"
                       : c == U'E' ? U"CSA"
                                   : U"";
        }
        text = symbols;
    }
    const Ink ink = field.reverse || m_reverseAll ? Ink::Xor : Ink::Black;
    if (!field.hasBlock) {
        const TextLine line = m_ctx.Fonts().Render(text, style);
        m_ctx.Place(line.image, m_homeX + field.x, m_homeY + field.y, Quarters(field), field.anchor,
                    line.baseline, ink);
        // Only an unrotated single line records where it ends: m_nextX is its right edge, and
        // m_nextY is its baseline for a top-left anchor, else its y.
        if (Quarters(field) == 0) {
            m_nextX = field.x + line.image.width;
            m_nextY = field.anchor == Anchor::TopLeft ? field.y + line.baseline : field.y;
        }
        return;
    }
    // Without a block width, the label width is used.
    const int width = field.blockWidth > 0 ? field.blockWidth : m_ctx.Width();
    auto lines = Wrap(m_ctx.Fonts(), text, style, width);
    if (static_cast<int>(lines.size()) > field.blockLines) {
        // Extra lines print over the last one on a printer; the preview keeps the last line readable.
        lines.resize(static_cast<std::size_t>(field.blockLines));
    }
    // Lines are cellHeight plus the spacing apart, at least 1 dot. Three lines of 30 dots with
    // spacing 5 give a block 35 * 2 + 30 = 100 high, capped at kMaxLabelSide.
    const int pitch = std::max(1, style.cellHeight + field.blockSpacing);
    const int height = std::min<long long>(
        static_cast<long long>(pitch) * (static_cast<int>(lines.size()) - 1) + style.cellHeight,
        kMaxLabelSide);
    platform::MonoImage block = platform::MonoImage::Blank(width, std::max(height, 1));
    int baseline = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine line = m_ctx.Fonts().Render(lines[i], style);
        const int free = std::max(0, width - line.image.width);
        // R aligns right and C centres; anything else aligns left. A line wider than the block
        // gets no offset.
        const int x = field.blockJustify == 'R' ? free : field.blockJustify == 'C' ? free / 2 : 0;
        const int y = static_cast<int>(i) * pitch;
        Blit(block, line.image, x, y, Ink::Black);
        // The last line's baseline is used as the block's baseline when it is placed.
        baseline = y + line.baseline;
    }
    m_ctx.Place(block, m_homeX + field.x, m_homeY + field.y, Quarters(field), field.anchor, baseline, ink);
}

void ZplInterpreter::Shape(const std::string& name, std::string_view params, std::size_t position) {
    (void)position;
    const auto p = SplitParams(params);
    auto num = [&](std::size_t i, long long fallback) {
        return i < p.size() ? Number(p[i], fallback) : fallback;
    };
    auto dots = [&](std::size_t i, long long fallback) {
        return static_cast<int>(std::clamp(num(i, fallback), 1LL, static_cast<long long>(kMaxLabelSide)));
    };
    const bool white = [&] {
        // The colour is parameter 2 for ^GC and parameter 3 for the others; a leading W or w draws
        // white.
        const std::size_t at = name == "^GC" ? 2 : 3;
        return at < p.size() && !p[at].empty() && (p[at].front() == 'W' || p[at].front() == 'w');
    }();
    Ink ink = white ? Ink::White : Ink::Black;
    // A reversed field, or global reverse, overrides the colour with XOR.
    if (m_field.reverse || m_reverseAll) {
        ink = Ink::Xor;
    }
    m_draws = true;
    // Shapes are drawn into their own raster so ^FT (bottom-left) placement works like for any field.
    platform::MonoImage shape;
    if (name == "^GB") {
        // Thickness defaults to 1, and width and height never go below it. "^GB100,0,3" becomes a
        // 100x3 bar.
        const int t = dots(2, 1);
        const int w = std::max(dots(0, t), t);
        const int h = std::max(dots(1, t), t);
        shape = platform::MonoImage::Blank(w, h);
        // The rounding parameter is clamped to 0..8.
        DrawBox(shape, 0, 0, w, h, t, static_cast<int>(std::clamp(num(4, 0), 0LL, 8LL)), Ink::Black);
    } else if (name == "^GC") {
        // ^GC takes a diameter (default 3) and a thickness.
        const int d = dots(0, 3);
        shape = platform::MonoImage::Blank(d, d);
        DrawEllipse(shape, 0, 0, d, d, dots(1, 1), Ink::Black);
    } else if (name == "^GE") {
        const int w = dots(0, 3);
        const int h = dots(1, 3);
        shape = platform::MonoImage::Blank(w, h);
        DrawEllipse(shape, 0, 0, w, h, dots(2, 1), Ink::Black);
    } else {
        const int t = dots(2, 1);
        const int w = std::max(dots(0, t), t);
        const int h = std::max(dots(1, t), t);
        shape = platform::MonoImage::Blank(w, h);
        // L or / draws from bottom-left to top-right, and anything else from top-left to
        // bottom-right. The end point is inset by the thickness so the stroke stays inside the
        // raster.
        const bool left = p.size() > 4 && !p[4].empty() && (p[4].front() == 'L' || p[4].front() == '/');
        if (left) {
            DrawLine(shape, 0, h - t, w - t, 0, t, Ink::Black);
        } else {
            DrawLine(shape, 0, 0, w - t, h - t, t, Ink::Black);
        }
    }
    const Anchor anchor = m_field.anchor == Anchor::TopLeft ? Anchor::TopLeft : Anchor::BottomLeft;
    // Shapes are always placed unrotated.
    m_ctx.Place(shape, X(), Y(), 0, anchor, 0, ink);
    m_field.drew = true;
}

void ZplInterpreter::Recall(std::string_view params, std::size_t position, bool image) {
    const auto p = SplitParams(params);
    // The image form defaults to PNG and falls back below to a GRF of the same name.
    const std::string path = GraphicPath(p.empty() ? std::string_view() : p[0], image ? "PNG" : "GRF");
    m_draws = true;
    auto stored = m_ctx.Store().Graphic(path);
    if (!stored && image) {
        stored = m_ctx.Store().Graphic(path.substr(0, path.rfind('.')) + ".GRF");
    }
    if (!stored) {
        m_ctx.Warn(position, "stored graphic " + path + " is not there");
        return;
    }
    std::string error;
    const auto picture = GraphicImage(*stored, error);
    if (!picture) {
        m_ctx.Warn(position, path + ": " + error);
        return;
    }
    // Magnification applies only to the non-image form and is clamped to 1..10 on each axis.
    const int mx = image ? 1 : static_cast<int>(std::clamp(p.size() > 1 ? Number(p[1], 1) : 1, 1LL, 10LL));
    const int my = image ? 1 : static_cast<int>(std::clamp(p.size() > 2 ? Number(p[2], 1) : 1, 1LL, 10LL));
    // When magnifying would exceed kMaxLabelSide on either side, the picture is drawn at its own
    // size instead.
    const bool fits = static_cast<long long>(picture->width) * mx <= kMaxLabelSide &&
                      static_cast<long long>(picture->height) * my <= kMaxLabelSide;
    const Anchor anchor = m_field.anchor == Anchor::TopLeft ? Anchor::TopLeft : Anchor::BottomLeft;
    m_ctx.Place(fits ? Magnify(*picture, mx, my) : *picture, X(), Y(), 0, anchor, 0, FieldInk());
    m_field.drew = true;
}

std::size_t ZplInterpreter::GraphicField(std::string_view input, std::size_t paramsStart,
                                         std::size_t position) {
    // a,b,c,d,data: the form, the bytes that follow (binary forms), the graphic's bytes, bytes per row.
    std::size_t at = paramsStart;
    std::vector<std::string_view> head;
    // The four header fields must each end in a comma before the next command; otherwise the parse
    // resumes at that command.
    while (head.size() < 4) {
        const std::size_t comma = input.find(',', at);
        const std::size_t stop = NextCommand(input, at, false);
        if (comma == std::string_view::npos || comma > stop) {
            m_ctx.Warn(position, "^GF needs its four sizes before the data");
            return stop;
        }
        head.push_back(input.substr(at, comma - at));
        at = comma + 1;
    }
    const char form = head[0].empty() ? 'A' : static_cast<char>(std::toupper(head[0].front()));
    const long long sent = Size(head[1], 0);
    const long long total = Size(head[2], 0);
    const long long row = Size(head[3], 0);
    m_draws = true;
    // Form B is binary, and so is form C unless its data starts with a :B64: or :Z64: prefix.
    const bool binary = form == 'B' || (form == 'C' && input.compare(at, 5, ":B64:") != 0 &&
                                        input.compare(at, 5, ":Z64:") != 0);
    const std::size_t textEnd = NextCommand(input, at, false);
    // Binary data spans exactly `sent` bytes, cut at the end of input, rather than running to the
    // next command, because its bytes may look like command characters.
    const std::size_t dataEnd =
        binary ? std::min<std::size_t>(input.size(), at + static_cast<std::size_t>(std::max(0LL, sent)))
               : textEnd;
    // The row must fit in 4 * kMaxLabelSide dots across (row * 8) and in as many rows down. On
    // failure, the data is skipped.
    if (total <= 0 || row <= 0 || row > total || static_cast<std::size_t>(total) > kMaxGraphicBytes ||
        row * 8 > kMaxLabelSide * 4LL || total / row > kMaxLabelSide * 4LL) {
        m_ctx.Warn(position, "^GF of " + std::to_string(total) + " bytes in rows of " + std::to_string(row) +
                                 " is outside what a label holds: left out");
        return dataEnd;
    }
    std::string bytes;
    std::size_t end = dataEnd;
    if (form == 'C' && binary) {
        m_ctx.Warn(position, "^GF in the compressed binary form is not drawn");
        return dataEnd;
    }
    if (binary) {
        bytes.assign(input.substr(at, dataEnd - at));
        if (static_cast<long long>(bytes.size()) < sent) {
            m_ctx.Warn(position, "^GF claims " + std::to_string(sent) + " bytes; " +
                                     std::to_string(bytes.size()) + " follow");
        }
    } else {
        kvx::GraphicResult decoded = kvx::DecodeGraphicText(
            input.substr(at, textEnd - at), static_cast<std::size_t>(total), static_cast<std::size_t>(row));
        if (!decoded.error.empty()) {
            m_ctx.Warn(position, "^GF: " + decoded.error);
        }
        bytes = std::move(decoded.bytes);
        // Text input ends where the decoder stopped, moved forward to the next command.
        end = at + decoded.used;
        // What the decoder left (text that is no graphic data) runs up to the next command.
        end = NextCommand(input, end, false);
    }
    // The bytes are padded with zeros or cut to the declared total, so GraphicRows gets whole
    // rows. A total of 100 with rows of 10 gives 10 rows of 80 dots.
    bytes.resize(static_cast<std::size_t>(total), '\0');
    const auto image = GraphicRows(bytes, static_cast<std::size_t>(row));
    // When GraphicRows gives nothing, nothing is drawn and no warning is given.
    if (image) {
        const Anchor anchor = m_field.anchor == Anchor::TopLeft ? Anchor::TopLeft : Anchor::BottomLeft;
        m_ctx.Place(*image, X(), Y(), 0, anchor, 0, FieldInk());
        m_field.drew = true;
    }
    return end;
}

std::size_t ZplInterpreter::DownloadGraphic(std::string_view input, std::size_t paramsStart,
                                            std::size_t position, bool dy) {
    // ~DG path,total,row,data   ~DY path,form,kind,total,row,data
    const std::size_t count = dy ? 5 : 3;
    std::size_t at = paramsStart;
    std::vector<std::string_view> head;
    while (head.size() < count) {
        const std::size_t comma = input.find(',', at);
        const std::size_t stop = NextCommand(input, at, false);
        if (comma == std::string_view::npos || comma > stop) {
            m_ctx.Warn(position, std::string(dy ? "~DY" : "~DG") + " is missing its sizes");
            return stop;
        }
        head.push_back(input.substr(at, comma - at));
        at = comma + 1;
    }
    const char form = dy && !head[1].empty() ? static_cast<char>(std::toupper(head[1].front())) : 'A';
    const char kind = dy && !head[2].empty() ? static_cast<char>(std::toupper(head[2].front())) : 'G';
    const long long total = Size(head[dy ? 3 : 1], 0);
    const long long row = dy ? Size(head[4], 0) : Size(head[2], 0);
    // The kind letter picks the stored extension; any letter not listed stores as PNG.
    const char* extension = kind == 'G'   ? "GRF"
                            : kind == 'T' ? "TTF"
                            : kind == 'E' ? "TTE"
                            : kind == 'X' ? "PCX"
                            : kind == 'B' ? "BMP"
                                          : "PNG";
    const std::string path = GraphicPath(head[0], extension);
    const bool base64 = input.compare(at, 5, ":B64:") == 0 || input.compare(at, 5, ":Z64:") == 0;
    // Only ~DY with form B or P and no base64 prefix is read as raw bytes.
    const bool binary = dy && (form == 'B' || form == 'P') && !base64;
    if (total <= 0 || static_cast<std::size_t>(total) > kMaxGraphicBytes) {
        m_ctx.Warn(position, path + ": a size of " + std::to_string(total) + " bytes is not stored");
        // When the size is rejected, binary input consumes the rest of the input, since its length
        // cannot be trusted, and text input is skipped up to the next command.
        return binary ? input.size() : NextCommand(input, at, false);
    }
    StoredGraphic graphic;
    graphic.extension = extension;
    // Only GRF graphics keep a row width.
    graphic.rowBytes = kind == 'G' ? static_cast<std::size_t>(std::max(0LL, row)) : 0;
    std::size_t end = 0;
    if (binary) {
        end = std::min<std::size_t>(input.size(), at + static_cast<std::size_t>(total));
        graphic.bytes.assign(input.substr(at, end - at));
    } else {
        const std::size_t textEnd = NextCommand(input, at, false);
        kvx::GraphicResult decoded =
            kvx::DecodeGraphicText(input.substr(at, textEnd - at), static_cast<std::size_t>(total),
                                   static_cast<std::size_t>(std::max(1LL, kind == 'G' ? row : total)));
        graphic.bytes = std::move(decoded.bytes);
        end = at + decoded.used;
        if (!decoded.error.empty()) {
            m_ctx.Warn(position, path + ": " + decoded.error);
        }
    }
    // A short download is still stored after the warning.
    if (graphic.bytes.size() < static_cast<std::size_t>(total)) {
        m_ctx.Warn(position, path + " claims " + std::to_string(total) + " bytes; " +
                                 std::to_string(graphic.bytes.size()) + " arrived");
    }
    if (!m_ctx.OwnStore().PutGraphic(path, std::move(graphic))) {
        m_ctx.Warn(position, path + " not stored: the memory is full");
    }
    // For text input, this is where the decoder stopped.
    return end;
}

} // namespace preview::detail
