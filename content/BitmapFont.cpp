/*
 * Builds the command bytes for bitmap fonts. It derives the resolution, point limit and pixel
 * height from the printer's dpi and checks a typed font name against the code page. It also forms
 * the download, removal, test-print and character-chart texts. CheckBitmapFontName gives the byte
 * name that the other builders place between quotes. The chart comes back as a list of separate
 * sends ending with a label-length reset, and printer family and SOT/SOB orientation decide which
 * lines are added.
 */
#include "content/BitmapFont.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace marlinq {

namespace {

// Bytes refused in a font name, in addition to the quote and control bytes that `forbidden` tests.
constexpr std::string_view kForbiddenNameBytes = "/\\%*:|\"^,?<>~";

// The text is limited to the 96-byte buffer; snprintf cuts anything longer.
std::string Format(const char* format, int a, int b = 0, int c = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// For example, TextLine("", 25, 10, "F", 'N') gives "T25,10,F,1,1,0,0,N,N,". The quoted text is
// appended by the caller.
std::string TextLine(std::string_view orientation, int x, int y, std::string_view font, char weight) {
    return std::string(orientation) + "T" + std::to_string(x) + "," + std::to_string(y) + "," +
           std::string(font) + ",1,1,0,0,N," + weight + ",";
}

} // namespace

int BitmapFontResolution(int dpi) {
    // For example, 203 dpi gives 203 + 20.3 + 8 = 231.3, which is truncated to 231.
    return static_cast<int>(std::trunc(dpi + dpi / 10.0 + 8));
}

int BitmapFontPointLimit(int dpi) {
    const int e = BitmapFontResolution(dpi);
    // At 203 dpi the limit is 18360 / 231 = 79 points. A resolution that is not positive gives 0.
    return e > 0 ? 18360 / e : 0;
}

int BitmapFontPixelHeight(int points, int dpi) {
    // Rounds half up on the absolute point size, so negative sizes act like positive ones. 12
    // points at 203 dpi give 12 * 231 / 72 = 38.5, which becomes 39.
    return static_cast<int>(std::floor(std::abs(points) * BitmapFontResolution(dpi) / 72.0 + 0.5));
}

PrinterName CheckBitmapFontName(std::u16string_view name, int codePage) {
    // An empty name, or one longer than 255 UTF-16 units, gets 357.
    if (name.empty() || name.size() > 255)
        return {357, {}};
    const std::string bytes = platform::WideToCodePage(name, codePage);
    // The round trip shows whether every character survives the code page.
    const bool expressible = platform::CodePageToWide(bytes, codePage) == name;
    // Beyond the bytes the printer's names cannot hold, a quote or a control byte would end the name
    // inside its quotes or its line, and the command would act on another name.
    const auto forbidden = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == '\'' || kForbiddenNameBytes.find(c) != std::string_view::npos;
    };
    // A character the code page lacks comes out as '?', itself a refused byte: only the
    // characters the user typed decide on 357.
    const bool typedForbidden = std::any_of(
        name.begin(), name.end(), [&](char16_t c) { return c < 0x80 && forbidden(static_cast<char>(c)); });
    // 357 wins over 321, so a name with '*' and a character missing from the code page is refused
    // as 357.
    if (typedForbidden || (expressible && std::any_of(bytes.begin(), bytes.end(), forbidden)))
        return {357, {}};
    if (!expressible)
        return {321, {}};
    // Success carries message 0 and the code-page bytes to send.
    return {0, bytes};
}

std::vector<std::uint8_t> BitmapFontStream(std::string_view name, int glyphCount, int height,
                                           const std::vector<std::uint8_t>& data) {
    // The stream starts with the same DD line that BitmapFontRemove sends, then DT with the name.
    std::string head = "DD'" + std::string(name) + "'\r\nDT";
    // Count and height each travel as one raw byte, so only their low 8 bits survive, and 300 goes
    // out as 44.
    head += static_cast<char>(glyphCount & 0xFF);
    head += static_cast<char>(height & 0xFF);
    head += "'" + std::string(name) + "'";
    std::vector<std::uint8_t> stream(head.begin(), head.end());
    stream.insert(stream.end(), data.begin(), data.end());
    stream.push_back('\r');
    stream.push_back('\n');
    return stream;
}

std::string BitmapFontRemove(std::string_view name) {
    return "\r\nDD'" + std::string(name) + "'\r\n";
}

std::string BitmapFontTestPrint(const BitmapFontPrinter& printer, bool fontChosen, std::string_view name,
                                std::string_view testText, int pixelHeight) {
    // Family 1 gets no label-length or orientation prefix.
    const std::string a = printer.family == 1
                              ? std::string()
                              : Format("SL%d,20,C\r\n", pixelHeight + 30) + (printer.Sot() ? "SOT" : "SOB");
    const std::string c =
        "\r\n" + TextLine("", 25, 10, name, 'N') + "'" + std::string(testText) + "'\r\nP1\r\n";
    const std::string d = printer.family == 1
                              ? std::string()
                              : "\r\n" + TextLine("", 25, 10, name, 'N') + "'This text uses font " +
                                    std::string(name) + "'\r\nP1\r\n";
    // Without a chosen font, only the test text is printed. With one, the prefix comes before both
    // the test text and the line naming the font.
    return fontChosen ? a + c + a + d : c;
}

std::string ChartRangeText(int first) {
    // For example, 0x20 gives "0x20 ~ 0xFF, 224 ".
    return Format("0x%02X ~ 0x%02X, %d ", first, 255, 256 - first);
}

std::vector<ChartSend> BitmapFontChart(const BitmapFontPrinter& printer, int first, std::string_view name,
                                       int pixelHeight) {
    const bool sot = printer.Sot();
    const std::string orientation = sot ? "SOT\r\n" : "SOB\r\n";
    const std::string title = "'This characters uses font " + std::string(name) + "'";
    std::vector<ChartSend> sends;
    sends.push_back({Format("SL%d,20,C\r\n", pixelHeight + 30) + orientation +
                     TextLine("", 25, 0, name, 'B') + (sot ? title : std::string("''")) + "\r\nP1\r\n"});
    const std::string linePrefix = TextLine(orientation, 25, 0, name, 'N');
    // Each block covers 22 codes printed as two lines of 11. A negative `first` starts at 0.
    for (int c = std::max(0, first); c <= 255; c += 22) {
        const std::string p = TextLine(orientation, 25, 0, "3", 'B');
        sends.push_back({p + "' '\r\nP1\r\n"});
        // The range is clamped at 255, so c = 242 gives "0xF2 ~ 0xFF".
        const std::string range = p + Format("'0x%02X ~ 0x%02X'", c, std::min(c + 21, 255)) + "\r\nP1\r\n";
        // SOT prints the range before the block; families 101 and 1 print it after, as well.
        if (sot)
            sends.push_back({range});
        for (int start = c; start < c + 22 && start <= 255; start += 11) {
            std::string line = linePrefix + "'";
            for (int code = start; code < start + 11 && code <= 255; ++code) {
                // Code 13 becomes two spaces, because a raw carriage return would split the
                // command line.
                if (code == '\r') {
                    line += "  ";
                    continue;
                }
                // A quote or backslash is escaped with a backslash so it stays inside the quoted
                // text.
                if (code == '\'' || code == '\\')
                    line += '\\';
                line += static_cast<char>(code);
                line += ' ';
            }
            line += "'\r\n";
            sends.push_back({line});
            sends.push_back({"P1\r\n"});
        }
        if (printer.family == 101 || printer.family == 1)
            sends.push_back({range});
    }
    if (!sot)
        sends.push_back({linePrefix + title + "\r\nP1\r\n"});
    // The last send carries kLabelLengthReset and is the only one whose second field is set.
    sends.push_back({std::string(kLabelLengthReset), true});
    return sends;
}

} // namespace marlinq
