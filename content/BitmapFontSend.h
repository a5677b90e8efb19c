#pragma once

#include "content/BasicDownloader.h"
#include "content/BitmapFont.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// The family and model of the printer identified last, as the bitmap font labels need them.
BitmapFontPrinter CurrentBitmapFontPrinter();

// Sends a download stream in 4096-byte pieces, each after a 50 ms pause (300 ms on family 1), so the
// printer can store one piece before the next arrives. A piece that finds the link gone is skipped and
// the rest still paces out; the result then says the link failed. Meant for a worker thread.
SendResult SendBitmapFontStream(const std::vector<std::uint8_t>& stream, int family,
                                const ProgressFn& progress);

// Each of these sends through the command buffer and answers whether every byte reached the printer.
bool PrintBitmapFontList(); // inside the label-mode wrap
bool RemoveBitmapFont(std::string_view nameBytes);
// The test print, then the label length back to 600 on printers that took one.
bool SendBitmapFontTestPrint(const BitmapFontPrinter& printer, std::string_view text);
bool SendBitmapFontChart(const std::vector<ChartSend>& sends);

// Writes the stream to a file; false when the file cannot be created or written.
bool WriteBitmapFontFile(const std::string& path, const std::vector<std::uint8_t>& stream);

} // namespace marlinq
