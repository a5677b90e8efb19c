#pragma once

#include "content/GraphicData.h"
#include "content/GraphicStorage.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// The model that keeps its scalable fonts like a mobile printer and takes no TrueType download.
inline constexpr std::string_view kCsfLabelModel = "KR-M710_LABEL";

// The font kinds the printer takes: "FNT" always; "TTF" and "TTE" when the firmware is new enough
// (the date at the end of the "^PI2" reply); "CSF" on mobile printers and the CSF label model.
std::vector<std::string> FontExtensions(int family, std::string_view modelName,
                                        std::string_view firmwareDateReply);
// "R:" and "E:", and "D:" where CSF fonts are kept.
std::vector<std::string> FontDrives(int family, std::string_view modelName);
// CSF fonts live on D: only, and nothing else does: the drive to show for an extension and the
// drive selected now.
std::string DriveForExtension(std::string_view extension, std::string_view drive);

// The bytes that store a font file under drive + name, by extension (the name is sent as given;
// the caller converts it to the printer's code page):
//   FNT  "~DU" drive name "," size "," CR LF, the file in upper-case hex with CR LF before every
//        32nd byte, "^XA\r\n^XZ\r\n"
//   TTF  "~DY" drive name ",b,T," size ",," the file, "^XA\r\n^XZ\r\n" (TTE: E for T)
//   CSF  1B 1F AA 55, the name in 8 zero-padded bytes, the size as 32-bit little-endian, the file,
//        "^XA\r\n^XZ\r\n"
// Empty for an unknown extension.
std::string FontDownloadData(std::string_view extension, std::string_view drive, std::string_view name,
                             std::span<const std::uint8_t> font);

// A CSF font (".CSF" in its file name) is deleted by 1B 1F AA 57 and the name without its last four
// characters in 8 zero-padded bytes; any other font by "^XA\r\n^ID" drive file "\r\n^XZ\r\n".
std::string FontRemoveCommand(const StorageRow& row);

// The sample's two text heights by resolution: 20/10 below 300 dpi, 40/30 at 300, 60/50 above.
struct FontSampleSizes {
    int first = 0;
    int growth = 0;
};
FontSampleSizes SampleSizesForDpi(int dpi);
// The line-printer sample's scale: 8 on printers wider than two inches, else 5.
int SampleScaleForInch(int inch);
// A label with two lines in the stored font: a format for FNT, TTF and TTE fonts, the line-printer
// form for a CSF font.
std::string FontTestPrintCommand(const StorageRow& row, int dpi, int inch);

// "%s (%d KB)" with the face name and the file size in whole kilobytes.
std::string FontButtonText(std::string_view face, std::uint64_t bytes);

// The download's size test: a mobile printer has no 5 MiB limit, every printer the free space.
SizeCheck CheckFontSize(int family, std::uint64_t bytes, std::string_view freeText);

// The font name in the system code page; a character the page lacks becomes '?'.
std::string FontNameForPrinter(std::string_view utf8Name);

} // namespace marlinq
