/*
 * Builds the printer strings for a font download. These cover the extensions and drives a printer
 * offers, the download byte stream for each extension, the delete and test-print commands, and the
 * size check. TtfDownload calls these with the current printer's family, model and storage rows;
 * nothing here talks to the printer.
 */
#include "content/TtfDownloadCommands.h"

#include "foundation/XString.h"
#include "platform/CodePage.h"
#include "settings/PrinterInfo.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace marlinq {

namespace {

// Appended after every download and every CSF stream, so each one ends with an empty format.
constexpr std::string_view kFormatEnd = "^XA\r\n^XZ\r\n";

// True for family 201 and for the CSF label model; these get the CSF extension and drive D:.
bool KeepsCsf(int family, std::string_view modelName) {
    return family == 201 || modelName == kCsfLabelModel;
}

// The name in a field of eight bytes, cut or padded with zero bytes.
std::string NameField(std::string_view name) {
    // "ARIAL" becomes "ARIAL" plus three zero bytes; a ten-character name loses its last two.
    std::string field(name.substr(0, 8));
    field.resize(8, '\0');
    return field;
}

// Looks for ".CSF" anywhere in the name, case-sensitively.
bool IsCsf(std::string_view file) {
    return file.find(".CSF") != std::string_view::npos;
}

} // namespace

std::vector<std::string> FontExtensions(int family, std::string_view modelName,
                                        std::string_view firmwareDateReply) {
    std::vector<std::string> extensions{"FNT"};
    // The CSF label model never gets TTF or TTE, whatever its date.
    if (modelName != kCsfLabelModel && (family == 101 || family == 201)) {
        const FirmwareDate d = FirmwareDateOf(std::string(firmwareDateReply));
        const auto date = std::tie(d.year, d.month, d.day);
        // Tuples compare year, then month, then day. A date of 20/9/1 passes the 20/8/18 bound of
        // family 101 but not the 20/12/2 bound of family 201.
        const bool newEnough = KeepsCsf(family, modelName) ? date >= std::make_tuple(20, 12, 2)
                                                           : date >= std::make_tuple(20, 8, 18);
        if (newEnough) {
            extensions.emplace_back("TTF");
            extensions.emplace_back("TTE");
        }
    }
    if (KeepsCsf(family, modelName))
        extensions.emplace_back("CSF");
    return extensions;
}

std::vector<std::string> FontDrives(int family, std::string_view modelName) {
    std::vector<std::string> drives = kGraphicDrives;
    if (KeepsCsf(family, modelName))
        drives.emplace_back("D:");
    return drives;
}

// CSF with R: gives D:, TTF with D: gives R:, and TTF with E: stays E:.
std::string DriveForExtension(std::string_view extension, std::string_view drive) {
    if (extension == "CSF")
        return "D:";
    if (drive == "D:")
        return "R:";
    return std::string(drive);
}

std::string FontDownloadData(std::string_view extension, std::string_view drive, std::string_view name,
                             std::span<const std::uint8_t> font) {
    const std::string size = std::to_string(font.size());
    const std::string_view bytes(reinterpret_cast<const char*>(font.data()), font.size());
    std::string out;
    if (extension == "FNT") {
        static constexpr char kHex[] = "0123456789ABCDEF";
        out = "~DU" + std::string(drive) + std::string(name) + "," + size + ",\r\n";
        // Two hex digits per byte, plus one CR LF per 32 bytes.
        out.reserve(out.size() + font.size() * 2 + font.size() / 16 + kFormatEnd.size());
        for (std::size_t i = 0; i < font.size(); ++i) {
            // Breaks before bytes 32, 64 and so on, so each line carries 64 hex digits.
            if (i > 0 && i % 32 == 0)
                out += "\r\n";
            out += kHex[font[i] >> 4];
            out += kHex[font[i] & 0x0F];
        }
    } else if (extension == "TTF" || extension == "TTE") {
        out = "~DY" + std::string(drive) + std::string(name) + ",b," + (extension == "TTF" ? "T" : "E") +
              "," + size + ",,";
        out += bytes;
    } else if (extension == "CSF") {
        // The size field is 32 bits, so a larger font yields empty data rather than a cut-down
        // size.
        if (font.size() > UINT32_MAX)
            return {};
        const auto n = static_cast<std::uint32_t>(font.size());
        out = std::string("\x1B\x1F\xAA\x55", 4) + NameField(name);
        // Low byte first: a size of 0x00012345 is written as 45 23 01 00.
        for (int shift = 0; shift < 32; shift += 8)
            out += static_cast<char>((n >> shift) & 0xFF);
        out += bytes;
    } else {
        return {};
    }
    out += kFormatEnd;
    return out;
}

std::string FontRemoveCommand(const StorageRow& row) {
    if (IsCsf(row.file)) {
        const std::string_view file = row.file;
        // ".CSF" was found in the name, so it has at least four characters. "ARIAL.CSF" becomes
        // "ARIAL".
        return std::string("\x1B\x1F\xAA\x57", 4) + NameField(file.substr(0, file.size() - 4));
    }
    return RemoveCommand(row);
}

FontSampleSizes SampleSizesForDpi(int dpi) {
    // 203 dpi gives heights 20 and 30; 600 dpi gives 60 and 110.
    if (dpi == 300)
        return {40, 30};
    return dpi < 300 ? FontSampleSizes{20, 10} : FontSampleSizes{60, 50};
}

int SampleScaleForInch(int inch) {
    return inch > 2 ? 8 : 5;
}

std::string FontTestPrintCommand(const StorageRow& row, int dpi, int inch) {
    char buffer[96];
    const std::string path = row.drive + row.file;
    if (IsCsf(row.file)) {
        const int u = SampleScaleForInch(inch);
        // Two SCALE-TEXT lines, at y 10 and 45, the second two scale steps larger than the first.
        std::string out = "! 0 200 200 300 1\r\nSCALE-TEXT " + row.file;
        std::snprintf(buffer, sizeof buffer, " %d %d 0 10 The quick brown fox jumps over the lazy dog.", u,
                      u);
        out += buffer;
        out += "\r\nSCALE-TEXT " + row.file;
        std::snprintf(buffer, sizeof buffer, " %d %d 0 45 This text uses ", u + 2, u + 2);
        out += buffer;
        return out + path + "\r\nFORM\r\nPRINT\r\n";
    }
    const FontSampleSizes s = SampleSizesForDpi(dpi);
    std::string out = "^XA\r\n";
    std::snprintf(buffer, sizeof buffer, "^A@N,%d,%d,", s.first, s.first);
    out += buffer + path + "\r\n^FO10,100\r\n^FDThe quick brown fox jumps over the lazy dog.^FS\r\n";
    // The second line is first + growth high and sits at y first + 110, e.g. height 30 at y 130
    // for 203 dpi.
    std::snprintf(buffer, sizeof buffer, "^A@N,%d,%d\r\n^FO10,%d\r\n", s.first + s.growth, s.first + s.growth,
                  s.first + 110);
    out += buffer;
    return out + "^FDThis text uses " + path + "\r\n^XZ\r\n";
}

std::string FontButtonText(std::string_view face, std::uint64_t bytes) {
    // Whole kilobytes rounded down, so 1536 bytes show as 1 KB.
    return std::string(face) + " (" + std::to_string(bytes / 1024) + " KB)";
}

SizeCheck CheckFontSize(int family, std::uint64_t bytes, std::string_view freeText) {
    SizeCheck check = CheckDownloadSize(bytes, freeText);
    // For family 201, maxKb and fits from the general check are replaced, while the other fields
    // are kept.
    if (family == 201) {
        // No 5 MiB limit on a mobile printer: only its free space counts.
        std::uint64_t freeKb = 0;
        // Reads only the leading digits, so "1234 KB" gives 1234. Past 2^40 the parse stops, which
        // keeps the multiply from overflowing.
        for (const char c : freeText) { // "N/A" counts as nothing free
            if (c < '0' || c > '9' || freeKb > (1ull << 40))
                break;
            freeKb = freeKb * 10 + static_cast<std::uint64_t>(c - '0');
        }
        check.maxKb = freeKb;
        // Strictly less: a font exactly the size of the free space does not fit.
        check.fits = check.sizeKb < freeKb;
    }
    return check;
}

std::string FontNameForPrinter(std::string_view utf8Name) {
    // The UTF-8 name goes through UTF-16 before it reaches the code page.
    const kvx::XStringW wide = kvx::Widen(utf8Name);
    return platform::WideToCodePage(std::u16string_view(wide.c_str()), platform::SystemCodePage());
}

} // namespace marlinq
