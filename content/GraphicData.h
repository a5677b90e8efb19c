#pragma once

#include "foundation/Base64Crc.h"
#include "platform/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// Largest side of a picture the printer stores, in dots.
constexpr int kMaxGraphicSide = 2496;
// Largest picture the converter downloads, as an uncompressed one-bit bitmap.
constexpr std::uint64_t kMaxGraphicBytes = 5u * 1024 * 1024;

// A loaded picture's size after the side limit; `limited` when a side was cut (message 322).
struct LimitedSize {
    int width = 0;
    int height = 0;
    bool limited = false;
};
LimitedSize LimitGraphicSize(int width, int height);

// How the bytes of a GRF download are written: two hexadecimal digits a byte, or compressed
// (":Z64:" Base64 of zlib data and ":" the CRC-16/XMODEM of the Base64 text in four digits), which is
// a fraction of the size for a label picture.
enum class GraphicEncoding { Hex, Z64 };

// The graphic download: "~DG" drive name ".GRF," total "," row bytes "," data "^XA\r\n^XZ\r\n".
// Rows top first, each padded to 4 bytes, a set bit a printed dot, the padding no dot.
std::string GrfData(const platform::MonoImage& image, std::string_view drive, std::string_view name,
                    GraphicEncoding encoding = GraphicEncoding::Hex);

// The width a PNG download is stored with: to a multiple of 8, down when the rest is under 4, else
// up (never below 8).
int PngStoredWidth(int width);
std::string Base64(std::span<const std::uint8_t> bytes);
using kvx::Crc16Xmodem;
// The PNG download: "~DY" drive name ".PNG,p,p," file length "," row bytes ",:B64:" Base64 ":" crc
// "^XA\r\n^XZ\r\n"; the row bytes are those of the width before rounding.
std::string PngData(const platform::MonoImage& image, std::string_view drive, std::string_view name);

// Size of the picture as an uncompressed one-bit bitmap: header, palette and padded rows.
std::uint64_t BitmapBytes(int width, int height);

// The free-space check before a download: the size in kilobytes, the largest allowed (0 .. this).
struct SizeCheck {
    bool fits = false;
    std::uint64_t sizeKb = 0;
    std::uint64_t maxKb = 0;
};
// `freeText` is the free-space field as shown ("N/A" or a number of kilobytes).
SizeCheck CheckDownloadSize(std::uint64_t bytes, std::string_view freeText);
// The warning text of a refused size (324, 325 with the size, 326 with the range).
std::string SizeWarningText(const SizeCheck& check);

// 1 to 8 characters; anything but a letter or digit must not be one of , . / : < > ^ ~ nor a control
// character.
bool ValidGraphicName(std::string_view name);
// A typed (UTF-8) name as the bytes it is stored under: in the system code page, checked with
// ValidGraphicName there. Nothing when it is invalid or has a character the code page lacks.
std::optional<std::string> GraphicNameBytes(std::string_view typed);

// The PNG choice: the last eight characters of the "^PI2" reply read as MMDDYY.. and compared with the
// family's first firmware date that stores PNG graphics.
bool PngDownloadAllowed(int family, std::string_view modelName, std::string_view firmwareDateReply);

} // namespace marlinq
