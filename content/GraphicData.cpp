/*
 * Builds the printer commands that download a one-bit picture and the checks around them. GrfData
 * writes the rows either as hexadecimal text or as zlib data in Base64 with a CRC. PngData rounds
 * the width, resamples the rows to it and sends a one-bit PNG in Base64. The remaining helpers
 * clamp picture sides, check free space, turn a typed name into code-page bytes and decide from
 * the firmware date whether PNG is offered.
 */
#include "content/GraphicData.h"

#include "app/StringTable.h"
#include "foundation/XString.h"
#include "platform/CodePage.h"
#include "settings/PrinterInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <tuple>
#include <zlib.h>

namespace marlinq {

// Each side is clamped on its own, so the aspect is not kept: 3000 x 1000 gives 2496 x 1000 with
// limited set.
LimitedSize LimitGraphicSize(int width, int height) {
    LimitedSize s{std::min(width, kMaxGraphicSide), std::min(height, kMaxGraphicSide), false};
    s.limited = s.width != width || s.height != height;
    return s;
}

namespace {

// The graphic's bytes as the download carries them: rows top first, padded to 4 bytes with no dots.
std::string GrfBytes(const platform::MonoImage& image, int rowBytes) {
    // The string starts zero-filled and only `stride` bytes of each row are copied, so the bytes
    // from stride up to rowBytes stay zero as row padding.
    std::string bytes(static_cast<std::size_t>(rowBytes) * image.height, '\0');
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.bits.data() + static_cast<std::size_t>(y) * image.stride, image.stride,
                    bytes.data() + static_cast<std::size_t>(y) * rowBytes);
    return bytes;
}

} // namespace

std::string GrfData(const platform::MonoImage& image, std::string_view drive, std::string_view name,
                    GraphicEncoding encoding) {
    // Width is rounded up to whole 32-bit words, then counted in bytes: a width of 100 gives (131
    // / 32) * 4 = 16 bytes. The total is computed in 64 bits so a large height cannot overflow
    // int.
    const int rowBytes = ((image.width + 31) / 32) * 4;
    const std::uint64_t total = static_cast<std::uint64_t>(rowBytes) * image.height;
    std::string out = "~DG" + std::string(drive) + std::string(name) + ".GRF," + std::to_string(total) + "," +
                      std::to_string(rowBytes) + ",";
    static constexpr std::string_view kEnd = "^XA\r\n^XZ\r\n";
    if (encoding == GraphicEncoding::Z64) {
        // The label language's compressed form: zlib data in Base64 with the check value of the text.
        const std::string bytes = GrfBytes(image, rowBytes);
        // compressBound is the worst-case size; compress2 writes the real length back into
        // packedSize, which the resize then keeps.
        uLongf packedSize = compressBound(static_cast<uLong>(bytes.size()));
        std::string packed(packedSize, '\0');
        compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_DEFAULT_COMPRESSION);
        packed.resize(packedSize);
        const std::string text = kvx::Base64Encode(packed);
        char check[8];
        // The check covers the Base64 text, not the raw bytes, and is written as a colon and four
        // lowercase hex digits.
        std::snprintf(check, sizeof check, ":%04x", static_cast<unsigned>(Crc16Xmodem(text)));
        return out + ":Z64:" + text + check + std::string(kEnd);
    }
    out.reserve(out.size() + total * 2 + kEnd.size());
    // Two digits per byte from one table, so the text of a large picture is one pass of copies.
    static const auto kPairs = [] {
        std::array<char, 512> pairs{};
        for (int v = 0; v < 256; ++v) {
            pairs[2 * v] = "0123456789ABCDEF"[v >> 4];
            pairs[2 * v + 1] = "0123456789ABCDEF"[v & 15];
        }
        return pairs;
    }();
    const std::size_t start = out.size();
    // The data area is pre-filled with '0', so padding bytes that the row loop never writes read
    // as "00".
    out.resize(start + total * 2, '0');
    char* hex = out.data() + start;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.bits.data() + static_cast<std::size_t>(y) * image.stride;
        // The unused bits of the last byte are clear in the picture and the padding stays "00".
        for (int i = 0; i < image.stride; ++i) {
            // A byte v picks entries 2v and 2v+1: 0xA5 gives 'A' then '5'.
            hex[2 * i] = kPairs[2 * row[i]];
            hex[2 * i + 1] = kPairs[2 * row[i] + 1];
        }
        // Advancing by the padded row width, not the stride, keeps each row at its offset in the
        // rowBytes layout.
        hex += 2 * rowBytes;
    }
    out += kEnd;
    return out;
}

// Examples: 100 has rest 4 and goes up to 104; 99 has rest 3 and goes down to 96; 3 would give 0
// and is raised to 8.
int PngStoredWidth(int width) {
    const int rest = width % 8;
    return std::max(8, rest < 4 ? width - rest : width + 8 - rest);
}

std::string Base64(std::span<const std::uint8_t> bytes) {
    return kvx::Base64Encode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string PngData(const platform::MonoImage& image, std::string_view drive, std::string_view name) {
    const int width = PngStoredWidth(image.width);
    platform::MonoImage stored = platform::MonoImage::Blank(width, image.height);
    // Nearest-neighbour horizontal resample with the product in 64 bits: for 99 source dots stored
    // as 96, x = 95 reads source column 95 * 99 / 96 = 97.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < width; ++x)
            if (image.Dot(static_cast<int>(static_cast<long long>(x) * image.width / width), y))
                stored.SetDot(x, y);
    const std::vector<std::uint8_t> png = platform::EncodePng1(stored);
    const std::string text = Base64(png);
    const int rowBytes = ((image.width + 31) * 1 / 32) * 4;
    char crc[8];
    std::snprintf(crc, sizeof crc, ":%04x", Crc16Xmodem(text));
    return "~DY" + std::string(drive) + std::string(name) + ".PNG,p,p," + std::to_string(png.size()) + "," +
           std::to_string(rowBytes) + ",:B64:" + text + crc + "^XA\r\n^XZ\r\n";
}

// 48 bytes of header and palette plus padded rows: 100 x 10 gives 16 * 10 + 48 = 208.
std::uint64_t BitmapBytes(int width, int height) {
    return 40 + 8 + static_cast<std::uint64_t>((width + 31) / 32) * 4 * static_cast<std::uint64_t>(height);
}

SizeCheck CheckDownloadSize(std::uint64_t bytes, std::string_view freeText) {
    std::uint64_t freeKb = 0;
    // Digits are read until the first non-digit, and the bound stops growth before overflow. With
    // "N/A", freeKb is 0, so sizeKb < 0 fails and the size never fits.
    for (const char c : freeText) { // a non-number ("N/A") counts as nothing free
        if (!std::isdigit(static_cast<unsigned char>(c)) || freeKb > (1ull << 40))
            break;
        freeKb = freeKb * 10 + static_cast<std::uint64_t>(c - '0');
    }
    SizeCheck check;
    check.sizeKb = bytes / 1024;
    check.maxKb = std::min<std::uint64_t>(freeKb, kMaxGraphicBytes / 1024);
    // Both tests are strict and use truncated kilobytes: 1500 bytes are 1 KB, so a free field of
    // "1" refuses them.
    check.fits = bytes < kMaxGraphicBytes && check.sizeKb < freeKb;
    return check;
}

std::string SizeWarningText(const SizeCheck& check) {
    auto text = [](int number) { return kvx::Narrow(LoadString(number)); };
    return text(324) + "\n" + text(325) + std::to_string(check.sizeKb) + " KB\n" + text(326) + "0 KB ~ " +
           std::to_string(check.maxKb) + " KB";
}

bool ValidGraphicName(std::string_view name) {
    if (name.empty() || name.size() > 8)
        return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Control bytes, DEL and the listed punctuation are refused. Bytes of 0x80 and above pass,
        // so code-page letters are allowed.
        if (u < 0x20 || u == 0x7F || std::string_view(",./:<>^~").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

std::optional<std::string> GraphicNameBytes(std::string_view typed) {
    // Eight characters as the printer counts them: one byte each in the system code page, so "ÄÖÜ"
    // counts three, not the six of its UTF-8 spelling. A character the page lacks is refused rather
    // than sent as '?'.
    const kvx::XStringW wide = kvx::Widen(typed);
    const int page = platform::SystemCodePage();
    // The round trip back to wide text must give exactly the typed text; a character the page
    // replaced makes the two differ.
    std::string bytes = platform::WideToCodePage(wide.view(), page);
    if (platform::CodePageToWide(bytes, page) != wide.view() || !ValidGraphicName(bytes))
        return std::nullopt;
    return bytes;
}

bool PngDownloadAllowed(int family, std::string_view modelName, std::string_view reply) {
    // Only two families can ever get PNG, and one model is refused by its name.
    if (modelName == "KR-M710_LABEL" || (family != 101 && family != 201))
        return false;
    const FirmwareDate d = FirmwareDateOf(std::string(reply));
    const auto date = std::tie(d.year, d.month, d.day);
    // std::tie compares year, then month, then day, as a lexicographic tuple against the family's
    // threshold.
    return family == 201 ? date >= std::make_tuple(20, 12, 2) : date >= std::make_tuple(19, 5, 24);
}

} // namespace marlinq
