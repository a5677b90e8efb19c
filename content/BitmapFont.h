#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// Sizes: the effective resolution e = trunc(dpi + dpi / 10 + 8), the largest point size
// floor(18360 / e) (which keeps the pixel height at or below 255), and the pixel height of a size.
int BitmapFontResolution(int dpi);
int BitmapFontPointLimit(int dpi);
int BitmapFontPixelHeight(int points, int dpi);

// How a name typed for the printer fares: taken (with its bytes in the code page), refused (357:
// empty, over 255 characters, or holding a byte the printer's names cannot hold, a quote or a control
// byte) or not expressible
// in the code page (321).
struct PrinterName {
    int message = 0; // 0 taken, else 357 or 321
    std::string bytes;
};
PrinterName CheckBitmapFontName(std::u16string_view name, int codePage);

// "DD'name'" CR LF, "DT", count, height, "'name'", the font data, CR LF.
std::vector<std::uint8_t> BitmapFontStream(std::string_view name, int glyphCount, int height,
                                           const std::vector<std::uint8_t>& data);

inline constexpr std::string_view kBitmapFontList = "DI\r\n";
inline constexpr std::string_view kLabelLengthReset = "SL600,20,C\r\n";
std::string BitmapFontRemove(std::string_view name); // "\r\nDD'name'\r\n"

// Who the labels are for: the family and whether the printer takes its text labels in the "SOT"
// orientation (family 201 other than the KR-M710_LABEL model).
struct BitmapFontPrinter {
    int family = 101;
    bool kr710 = false;
    bool Sot() const { return family == 201 && !kr710; }
};

// The test print: the test-string label, and when the font was chosen in this window, a label
// length before it and a label naming the font after it (not for family 1).
std::string BitmapFontTestPrint(const BitmapFontPrinter& printer, bool fontChosen, std::string_view name,
                                std::string_view testText, int pixelHeight);

// One send of the character chart: through the command buffer, or written directly.
struct ChartSend {
    std::string bytes;
    bool direct = false;
    friend bool operator==(const ChartSend&, const ChartSend&) = default;
};
// Every label of the character chart of codes first..255 in the order they are sent.
std::vector<ChartSend> BitmapFontChart(const BitmapFontPrinter& printer, int first, std::string_view name,
                                       int pixelHeight);
// The range the chart question names: "0x20 ~ 0xFF, 224 ".
std::string ChartRangeText(int first);

} // namespace marlinq
