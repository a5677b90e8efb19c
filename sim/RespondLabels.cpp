#include "sim/Responders.h"

#include <algorithm>
#include <array>

namespace sim::detail {

namespace {

// Native label-language lines that draw or set up the label being built.
constexpr std::array<std::string_view, 13> kLabelLines = {"T",  "V",  "B1", "B2", "BD", "CS", "SW",
                                                          "SL", "SM", "SS", "SD", "SO", "IR"};

// Format commands that put something on the label.
constexpr std::array<std::string_view, 5> kFieldCommands = {"^FD", "^IM", "^XG", "^GB", "^BC"};

} // namespace

void TrackLabels(PrinterState& state, const Command& command) {
    // The line-printer form ("! 0 200 200 300 1" ... "FORM", "PRINT") used for test prints.
    if (command.kind == CommandKind::Tago && command.name == "!") {
        state.inLinePrint = true;
        state.linePrintLines = {command.name + command.params};
        return;
    }
    if (state.inLinePrint && (command.kind == CommandKind::Tago || command.kind == CommandKind::Unknown)) {
        if (command.name == "PRINT") {
            AddLabel(state, "lineprint", std::move(state.linePrintLines), 1);
            state.linePrintLines.clear();
            state.inLinePrint = false;
        } else {
            KeepLine(state.linePrintLines, command.name + command.params);
        }
        return;
    }
    if (command.kind == CommandKind::Tago) {
        const std::string& n = command.name;
        if (std::find(kLabelLines.begin(), kLabelLines.end(), n) != kLabelLines.end()) {
            KeepLine(state.pendingLabelLines, n + command.params);
        } else if (n == "P") {
            bool found = false;
            const long copies = LeadingNumber(command.params, &found);
            if (found && copies > 0) {
                AddLabel(state, "tago", state.pendingLabelLines, static_cast<int>(std::min(copies, 100000L)));
                state.pendingLabelLines.clear();
            }
        }
        return;
    }
    if (command.kind != CommandKind::Zpl) {
        return;
    }
    const std::string& n = command.name;
    if (n == "^XA") {
        state.inFormat = true;
        state.formatLines.clear();
        state.formatPrints = false;
        state.formatCopies = 1;
        return;
    }
    if (!state.inFormat) {
        return;
    }
    if (n == "^XZ") {
        if (state.formatPrints) {
            AddLabel(state, "zpl", std::move(state.formatLines), state.formatCopies);
        } else if (std::any_of(state.formatLines.begin(), state.formatLines.end(),
                               [](const std::string& line) { return line.rfind("^WD", 0) == 0; })) {
            AddLabel(state, "listing", std::move(state.formatLines), 1);
        }
        state.formatLines.clear();
        state.inFormat = false;
        return;
    }
    KeepLine(state.formatLines, n + command.params);
    if (std::find(kFieldCommands.begin(), kFieldCommands.end(), n) != kFieldCommands.end()) {
        state.formatPrints = true;
    }
    if (n == "^PQ") {
        bool found = false;
        const long copies = LeadingNumber(command.params, &found);
        if (found) {
            state.formatCopies = static_cast<int>(std::clamp(copies, 0L, 100000L));
        }
    }
}

bool RespondCalibrationSound(PrinterState& state, const Command& command, TimePoint now, Reply& reply) {
    if (command.kind == CommandKind::Binary && command.name == "SoundClip") {
        const long type = LeadingNumber(command.params);
        if (!command.malformed && type >= 1 && type <= 4) {
            state.soundClips[static_cast<int>(type)] = command.data;
            state.busyUntil = now + std::chrono::milliseconds(state.soundStoreMs);
        }
        return true;
    }
    if (command.kind != CommandKind::Extension) {
        return false;
    }
    const std::string_view name = Bare(command);
    if (name == "MXd") {
        // The sensor scans the media first; the counts follow, 16-bit little-endian, bin 0 first.
        const auto parts = SplitComma(command.params);
        if (parts.size() == 3 && (parts[2] == "G" || parts[2] == "B")) {
            for (const std::uint16_t count : state.histogram) {
                reply.bytes += static_cast<char>(count & 0xFF);
                reply.bytes += static_cast<char>(count >> 8);
            }
            reply.delayMs = state.calibrationDelayMs;
            reply.tag = ReplyTag::Calibration;
            state.calibrationCancelled = false;
        }
        return true;
    }
    if (name == "MXs") {
        const auto parts = SplitComma(command.params);
        bool okLevel = false;
        bool okCount = false;
        if (parts.size() == 3) {
            const long level = LeadingNumber(parts[1], &okLevel);
            const long count = LeadingNumber(parts[2], &okCount);
            if (okLevel && okCount) {
                state.calibrationThreshold = static_cast<int>(level);
                state.calibrationGapCount = static_cast<int>(count);
            }
        }
        return true;
    }
    if (name == "MXc") {
        state.calibrationCancelled = true;
        return true;
    }
    return name == "MA";
}

} // namespace sim::detail
