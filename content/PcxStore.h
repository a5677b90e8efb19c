#pragma once

#include "content/BasicDownloader.h"
#include "platform/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// The name a chosen picture is stored, deleted and recalled under: the file title without its last
// four characters (the extension and its full stop), cut to 10 characters on QX printers, else 8.
std::string PcxDefaultName(std::string_view fileTitle, int qxSettings);
// A name that cannot leave its quotes or its line: no quote and no control character.
bool ValidPcxName(std::string_view name);

// The bytes stored for a picture: the file decoded, dithered, reduced to one bit and written as
// PCX; a file the image kit cannot decode is stored unchanged. Nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> PcxStoreBytes(const std::string& path,
                                                       platform::DitherMethod dither);

// "IS<size>,'<name>'" without a line end.
std::string PcxStoreHeader(std::size_t size, std::string_view name);
// The PRN file: the label-mode switch when `wrap`, the store header, the bytes, two CRs, the switch back.
std::string PcxPrnFile(const std::vector<std::uint8_t>& bytes, std::string_view name, bool wrap);
// The same written straight to a file; false when it cannot be written.
bool WritePcxPrnFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string_view name,
                     bool wrap);

std::string PcxDeleteCommand(std::string_view name); // "ID'name'\r\nII\r\n"
inline constexpr std::string_view kPcxDeleteAll = "ID*\r\nII\r\n";
inline constexpr std::string_view kPcxInformation = "II\r\n";
std::string PcxRecallCommand(std::string_view x, std::string_view y, std::string_view name);

// True when the label-mode switch wraps commands on the current printer.
bool LabelWrapApplies();

// Stores the picture: the store header through the command buffer, the bytes in one write on
// Ethernet or 4096-byte pieces elsewhere, two CRs, then a recall at 100,100 and one print, all
// inside the label-mode wrap. Meant for a worker thread.
SendResult SendPcxStore(const std::vector<std::uint8_t>& bytes, const std::string& name,
                        const ProgressFn& progress);

// Sends one of the text commands above through the command buffer inside the label-mode wrap.
bool SendPcxCommand(std::string_view text);

} // namespace marlinq
