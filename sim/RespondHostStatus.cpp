// The label family's host queries: each answer is framed by STX and ETX, as host software expects,
// and built from the printer's conditions, settings and memory.
#include "sim/Responders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim::detail {

namespace {

constexpr char kStx = '\x02';
const char* const kEtxLine = "\x03\r\n";

// The error flags of the extended status, in the bit each condition has on the wire.
constexpr unsigned kErrorPaperOut = 0x1;
constexpr unsigned kErrorRibbonOut = 0x2;
constexpr unsigned kErrorHeadOpen = 0x4;
constexpr unsigned kErrorCutter = 0x8;
constexpr unsigned kErrorHeadTooHot = 0x10;
constexpr unsigned kErrorPaused = 0x10000;

std::string Setting(const PrinterState& state, int item, const char* fallback) {
    const auto it = state.textSettings.find(item);
    return it == state.textSettings.end() || it->second.empty() ? fallback : it->second;
}

std::string Padded(long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*ld", width, std::clamp(value, 0L, 99999999L));
    return text;
}

std::string ExtendedStatus(const PrinterState& state) {
    unsigned errors = 0;
    errors |= state.paperOut ? kErrorPaperOut : 0;
    errors |= state.ribbonOut ? kErrorRibbonOut : 0;
    errors |= state.headOpen ? kErrorHeadOpen : 0;
    errors |= state.cutterFault ? kErrorCutter : 0;
    errors |= state.headTooHot ? kErrorHeadTooHot : 0;
    errors |= state.paused ? kErrorPaused : 0;
    char lines[160];
    std::snprintf(lines, sizeof lines,
                  "  PRINTER STATUS\r\n"
                  "    ERRORS:         %d 00000000 %08X\r\n"
                  "    WARNINGS:       0 00000000 00000000\r\n",
                  errors != 0 ? 1 : 0, errors);
    return std::string(1, kStx) + "\r\n" + lines + kEtxLine;
}

int PrintModeDigit(const std::string& mode) {
    // Rewind, peel-off, tear-off, cutter, applicator.
    static const std::string kModes = "RPTCA";
    const auto at = kModes.find(mode.empty() ? 'T' : mode[0]);
    return at == std::string::npos ? 2 : static_cast<int>(at);
}

std::size_t GraphicsStored(const PrinterState& state) {
    std::size_t count = 0;
    for (const auto& [name, drive] : state.drives) {
        for (const auto& [file, stored] : drive.files) {
            count += file.size() > 4 && file.compare(file.size() - 4, 4, ".GRF") == 0 ? 1 : 0;
        }
    }
    return count;
}

std::string HostStatus(const PrinterState& state) {
    const auto flag = [](bool on) { return on ? "1" : "0"; };
    // Communication settings, paper out, pause, label length, formats waiting, buffer full,
    // diagnostic mode, partial format, unused, corrupt memory, under and over temperature.
    std::string first = "030," + std::string(flag(state.paperOut)) + "," + flag(state.paused) + "," +
                        Padded(LeadingNumber(Setting(state, 2, "0")), 4) + "," +
                        Padded(static_cast<long>(std::min<std::size_t>(state.heldLabels.size(), 999)), 3) +
                        ",0," + flag(state.diagnostics) + "," + flag(state.inFormat) + ",000,0," +
                        flag(state.headTooCold) + "," + flag(state.headTooHot);
    // Function settings, unused, head up, ribbon out, thermal transfer, print mode, width mode,
    // label waiting, labels left in the batch, format while printing, graphics stored.
    std::string second = "000,0," + std::string(flag(state.headOpen)) + "," + flag(state.ribbonOut) + "," +
                         flag(Setting(state, 7, "D") == "T") + "," +
                         std::to_string(PrintModeDigit(Setting(state, 12, "T"))) + ",6,0,00000000,1," +
                         Padded(static_cast<long>(GraphicsStored(state)), 3);
    return kStx + first + kEtxLine + kStx + second + kEtxLine + kStx + "1234,0" + kEtxLine;
}

const Drive* Ram(const PrinterState& state) {
    const auto it = state.drives.find("R:");
    return it == state.drives.end() ? nullptr : &it->second;
}

std::string HostIdentification(const PrinterState& state) {
    // Model, firmware, dots per millimetre, memory.
    const long dotsPerMm = std::lround(state.dpi / 25.4);
    const Drive* ram = Ram(state);
    const long kilobytes = ram == nullptr ? 0 : static_cast<long>(ram->capacity / 1024);
    return kStx + state.model + "," + state.firmware + "," + std::to_string(dotsPerMm) + "," +
           std::to_string(kilobytes) + "KB" + kEtxLine;
}

std::string MemoryStatus(const PrinterState& state) {
    // Installed, largest usable and free memory, in kilobytes.
    const Drive* ram = Ram(state);
    const long total = ram == nullptr ? 0 : static_cast<long>(ram->capacity / 1024);
    const long free = ram == nullptr ? 0 : static_cast<long>(ram->Free() / 1024);
    return kStx + Padded(total, 4) + "," + Padded(total, 4) + "," + Padded(free, 4) + kEtxLine;
}

std::string ConfigurationLine(const std::string& value, const char* name) {
    std::string line = "  " + value;
    line.resize(std::max<std::size_t>(line.size() + 1, 22), ' ');
    return line + name + "\r\n";
}

std::string Configuration(const PrinterState& state) {
    const std::string method = Setting(state, 7, "D") == "T" ? "THERMAL-TRANS." : "DIRECT-THERMAL";
    const std::string media = Setting(state, 8, "G");
    const std::string mediaName = media == "C" ? "CONTINUOUS" : media == "M" ? "MARK" : "GAP/NOTCH";
    static const char* const kModeNames[] = {"REWIND", "PEEL OFF", "TEAR OFF", "CUTTER", "APPLICATOR"};
    std::string text(1, kStx);
    text += ConfigurationLine("+" + Setting(state, 6, "0") + ".0", "DARKNESS");
    text += ConfigurationLine(Setting(state, 5, "4") + " IPS", "PRINT SPEED");
    text += ConfigurationLine(SignedThreeDigits(state.tearOff), "TEAR OFF ADJUST");
    text += ConfigurationLine(kModeNames[PrintModeDigit(Setting(state, 12, "T"))], "PRINT MODE");
    text += ConfigurationLine(mediaName, "MEDIA TYPE");
    text += ConfigurationLine(method, "PRINT METHOD");
    text += ConfigurationLine(Setting(state, 1, "0"), "PRINT WIDTH");
    text += ConfigurationLine(Setting(state, 2, "0"), "LABEL LENGTH");
    text += ConfigurationLine(Setting(state, 10, "0"), "LABEL TOP");
    text += ConfigurationLine(state.model, "PRINTER MODEL");
    text += ConfigurationLine(state.firmware, "FIRMWARE");
    text += ConfigurationLine(std::to_string(state.dpi) + " DPI", "RESOLUTION");
    const Drive* ram = Ram(state);
    text += ConfigurationLine(std::to_string(ram == nullptr ? 0 : ram->capacity / 1024) + "k", "R: RAM");
    return text + kEtxLine;
}

} // namespace

bool RespondHostStatus(PrinterState& state, const Command& command, Reply& reply) {
    if (command.kind != CommandKind::Zpl) {
        return false;
    }
    const std::string& n = command.name;
    if (n == "~HQ") {
        // Only the extended status is known; other queries stay unanswered, as on a printer without them.
        if (command.params != "ES") {
            return false;
        }
        reply.bytes = ExtendedStatus(state);
    } else if (n == "~HS") {
        reply.bytes = HostStatus(state);
    } else if (n == "~HI") {
        reply.bytes = HostIdentification(state);
    } else if (n == "~HM") {
        reply.bytes = MemoryStatus(state);
    } else if (n == "^HH") {
        reply.bytes = Configuration(state);
    } else if (n == "~PP") {
        state.paused = true;
    } else if (n == "~PS") {
        state.paused = false;
    } else if (n == "~JA") {
        // Cancel all: the formats waiting in the buffer go.
        state.heldLabels.clear();
    } else {
        return false;
    }
    return true;
}

} // namespace sim::detail
