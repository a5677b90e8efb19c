// Offline label preview: renders a file of label commands to PNG pictures, no printer needed.
#include "CommandsImpl.h"
#include "Session.h"
#include "content/preview/LabelRender.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace cli {

namespace {

// Ceiling on the input size: 64 << 20 is 67,108,864 bytes, the "64 MB" that the read error names.
constexpr std::size_t kMaxInput = 64u << 20;

// A length in dots, or in millimetres ("100mm") or inches ("4in") at the given dpi.
bool ParseLength(const std::string& text, int dpi, int& dots) {
    // Parses the text as a count of dots unless it ends in a unit, in which case the factor scales
    // the number. For example, "100mm" at 203 dpi gives a factor of 203 / 25.4 ≈ 7.992, so 799.2
    // rounds to 799 dots, and "4in" at 203 dpi gives 812 dots.
    double factor = 1.0;
    std::string number = text;
    // The unit needs at least one character before it, so a bare "mm" or "in" stays the whole
    // number and strtod rejects it.
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "mm") == 0) {
        factor = dpi / 25.4;
        number = text.substr(0, text.size() - 2);
    } else if (text.size() > 2 && text.compare(text.size() - 2, 2, "in") == 0) {
        factor = dpi;
        number = text.substr(0, text.size() - 2);
    }
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // A non-'\0' end rejects trailing text such as "4 in" or "10px", and !(value > 0) rejects
    // zero, negative numbers and NaN.
    if (number.empty() || end == nullptr || *end != '\0' || !(value > 0)) {
        return false;
    }
    const double result = std::round(value * factor);
    // The range check is made after rounding, so anything under half a dot, or above
    // preview::kMaxLabelSide, is refused. On every failure, dots keeps its old value.
    if (result < 1 || result > preview::kMaxLabelSide) {
        return false;
    }
    dots = static_cast<int>(result);
    return true;
}

// Appends the input to bytes. The path "-" means standard input, and any other path is opened as a
// binary file.
bool ReadInput(const std::string& path, std::string& bytes) {
    std::istream* in = &std::cin;
    std::ifstream file;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) {
            Complain("cannot read " + path);
            return false;
        }
        in = &file;
    }
    char buffer[65536];
    // Reads in 64 KiB chunks. The last, short read sets the stream's eof state, but gcount still
    // counts its bytes, so they are appended before the loop ends. The size check comes after each
    // append, so input of exactly kMaxInput bytes passes and one byte more fails.
    while (*in) {
        in->read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in->gcount()));
        if (bytes.size() > kMaxInput) {
            Complain(path + " is larger than 64 MB");
            return false;
        }
    }
    return true;
}

bool WritePng(const std::string& path, const platform::MonoImage& image) {
    const std::vector<std::uint8_t> png = platform::EncodePng1(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // If the encoding comes out empty, the file has still been opened and truncated, yet the write
    // counts as a failure.
    return !png.empty() && static_cast<bool>(out);
}

} // namespace

int RunRender(const Arguments& args) {
    const std::string input = args.positional.at(0);
    // The dpi is settled first because the mm and in forms of --width and --length scale by it.
    // Options that are not given keep the RenderOptions defaults.
    int dpi = 203;
    if (args.Has("--dpi")) {
        const std::string text = args.Value("--dpi");
        if (text != "203" && text != "300" && text != "600") {
            Complain("--dpi is 203, 300 or 600");
            return kExitUsage;
        }
        dpi = std::stoi(text);
    }
    preview::RenderOptions options;
    options.dpi = dpi;
    if (args.Has("--width") && !ParseLength(args.Value("--width"), dpi, options.widthDots)) {
        Complain("--width is a length in dots, or with mm or in, up to " +
                 std::to_string(preview::kMaxLabelSide) + " dots");
        return kExitUsage;
    }
    if (args.Has("--length") && !ParseLength(args.Value("--length"), dpi, options.lengthDots)) {
        Complain("--length is a length in dots, or with mm or in, up to " +
                 std::to_string(preview::kMaxLabelSide) + " dots");
        return kExitUsage;
    }
    // --out is checked before the input is read, so a usage error never costs a read of a large
    // file.
    const std::string out = args.Value("--out");
    if (out.empty()) {
        Complain("--out DIR or --out FILE.png is needed");
        return kExitUsage;
    }
    std::string bytes;
    if (!ReadInput(input, bytes)) {
        return kExitUsage;
    }
    const preview::RenderResult result = preview::RenderLabels(bytes, options);
    for (const auto& warning : result.warnings) {
        // Warnings go to stderr even when the input then turns out to print no label.
        std::cerr << "warning: position " << warning.position << ": " << warning.text << "\n";
    }
    if (result.labels.empty()) {
        Complain("the input prints no label");
        return kExitUsage;
    }
    // FILE.png takes the first label and FILE-002.png on the rest; a folder gets label-001.png ...
    const bool single = out.size() > 4 && out.compare(out.size() - 4, 4, ".png") == 0;
    std::error_code ec;
    if (!single) {
        // A failure to create the folder is held in ec and not reported here; it shows up as
        // "cannot write" for the first label.
        std::filesystem::create_directories(out, ec);
    }
    ListingText listing(args.Has("--json"));
    for (std::size_t i = 0; i < result.labels.size(); ++i) {
        char number[32];
        // %03zu pads to three digits, so label 7 becomes "007" and label 1000 becomes "1000".
        std::snprintf(number, sizeof number, "%03zu", i + 1);
        const std::string path =
            single ? (i == 0 ? out : out.substr(0, out.size() - 4) + "-" + number + ".png")
                   : (std::filesystem::path(out) / ("label-" + std::string(number) + ".png")).string();
        const auto& label = result.labels[i];
        // Writing stops at the first file that fails, and files already written stay in place.
        if (!WritePng(path, label.image)) {
            Complain("cannot write " + path);
            return kExitUsage;
        }
        if (listing.Json()) {
            listing.Add("{\"file\":" + JsonString(path) + ",\"width\":" + std::to_string(label.image.width) +
                        ",\"length\":" + std::to_string(label.image.height) + ",\"copies\":" +
                        std::to_string(label.copies) + ",\"family\":" + JsonString(label.family) + "}");
        } else {
            listing.Add(path + " " + std::to_string(label.image.width) + "x" +
                        std::to_string(label.image.height) + " dots, " + std::to_string(label.copies) +
                        (label.copies == 1 ? " copy" : " copies"));
        }
    }
    // The listing is printed only after every file has been written.
    std::cout << listing.Text();
    return kExitOk;
}

} // namespace cli
