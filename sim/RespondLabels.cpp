/*
 * Follows the commands that build labels and turns each finished one into a printed label with
 * AddLabel. Three builders keep their progress in PrinterState. Native lines collect in
 * pendingLabelLines until a P with a positive count. The line-printer form runs from "!" to
 * "PRINT". A format runs from ^XA to ^XZ, and its lines, graphics and fonts used, and copy count
 * are handed over together at the end. TrackLabels returns whether it claims the command, so
 * layout commands with nothing to answer stop here. RespondCalibrationSound takes sound clip
 * uploads and the sensing commands: histogram reply, threshold setting and cancel.
 */
#include "sim/Responders.h"

#include <algorithm>
#include <array>

namespace sim::detail {

namespace {

// Native label-language lines that draw or set up the label being built.
constexpr std::array<std::string_view, 13> kLabelLines = {"T",  "V",  "B1", "B2", "BD", "CS", "SW",
                                                          "SL", "SM", "SS", "SD", "SO", "IR"};

// Format commands that put something on the label.
constexpr std::array<std::string_view, 10> kFieldCommands = {"^FD", "^IM", "^XG", "^GB", "^BC",
                                                             "^GF", "^GC", "^GD", "^GE", "^SN"};

// Format commands that place, style or frame what is drawn: kept with the label, nothing to answer.
constexpr std::array<std::string_view, 40> kLayoutCommands = {
    "^FO", "^FT", "^FS", "^FX", "^FH", "^FB", "^FR", "^FW", "^FN", "^FV", "^FP", "^CF", "^CI", "^BY",
    "^B1", "^B2", "^B3", "^B7", "^B8", "^B9", "^BA", "^BE", "^BQ", "^BU", "^BX", "^BZ", "^LH", "^LR",
    "^LS", "^PQ", "^PF", "^GS", "^DF", "^XF", "^IL", "^IS", "^SN", "^SF", "^CW", "^PA"};

template <std::size_t N> bool OneOf(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// "R:NAME.GRF" in a "^XG" field; the drive defaults to R: and the extension to GRF.
std::string GraphicRecalled(const PrinterState& state, std::string_view params) {
    // Only the first comma field is the path. "LOGO" becomes "R:LOGO.GRF", while "E:LOGO.PNG" is
    // kept. The result carries the stored byte size or "missing".
    std::string path = Upper(SplitComma(params)[0]);
    if (path.size() < 2 || path[1] != ':') {
        path = "R:" + path;
    }
    if (path.find('.') == std::string::npos) {
        path += ".GRF";
    }
    const auto drive = state.drives.find(path.substr(0, 2));
    if (drive != state.drives.end()) {
        const auto file = drive->second.files.find(path.substr(2));
        if (file != drive->second.files.end()) {
            return path + " " + std::to_string(file->second.bytes.size());
        }
    }
    return path + " missing";
}

// A stored font a label writes with: "font R:NAME.TTF 1234", or "missing" when the drive lacks it.
std::string FontUsed(const PrinterState& state, std::string path) {
    // The path is upper-cased before lookup, and its first two characters must be the drive key.
    path = Upper(path);
    const auto drive = state.drives.find(path.substr(0, 2));
    if (drive != state.drives.end() && drive->second.files.count(path.substr(2))) {
        return "font " + path + " " + std::to_string(drive->second.files.at(path.substr(2)).bytes.size());
    }
    return "font " + path + " missing";
}

// "^A@" orientation, height, width, then the font's path; nothing when it names none.
std::string FontField(std::string_view params) {
    const auto fields = SplitComma(params);
    // The fourth field must look like a drive path: at least three characters, with a colon
    // second. For "N,30,30,E:ARIAL.TTF" this gives "E:ARIAL.TTF".
    if (fields.size() < 4 || fields[3].size() < 3 || fields[3][1] != ':') {
        return {};
    }
    return fields[3];
}

// "SCALE-TEXT NAME.CSF ..." writes with a scalable font of D:.
std::string ScaleTextFont(std::string_view line) {
    constexpr std::string_view kScaleText = "SCALE-TEXT ";
    if (line.substr(0, kScaleText.size()) != kScaleText) {
        return {};
    }
    const std::string_view rest = line.substr(kScaleText.size());
    const std::string name(rest.substr(0, rest.find(' ')));
    // A name that already carries a drive is kept as is. "SCALE-TEXT FONT.CSF 10 20" gives
    // "D:FONT.CSF".
    return name.empty() ? std::string() : (name.size() > 1 && name[1] == ':' ? name : "D:" + name);
}

bool TrackTago(PrinterState& state, const Command& command) {
    const std::string& n = command.name;
    if (OneOf(kLabelLines, n)) {
        // Drawing lines collect across commands until a P prints them.
        KeepLine(state.pendingLabelLines, n + command.params);
        return true;
    }
    if (n == "P") {
        bool found = false;
        const long copies = LeadingNumber(command.params, &found);
        // A missing or non-positive count leaves the pending lines for a later P. Counts above
        // 100000 print 100000 copies.
        if (found && copies > 0) {
            AddLabel(state, "tago", state.pendingLabelLines, static_cast<int>(std::min(copies, 100000L)));
            state.pendingLabelLines.clear();
        }
        return true;
    }
    return false;
}

void EndFormat(PrinterState& state) {
    // A format with any field command prints formatCopies copies. One that holds only a ^WD line
    // prints a listing instead. Anything else is dropped.
    if (state.formatPrints) {
        AddLabel(state, "zpl", std::move(state.formatLines), state.formatCopies,
                 std::move(state.formatGraphics));
    } else if (std::any_of(state.formatLines.begin(), state.formatLines.end(),
                           [](const std::string& line) { return line.rfind("^WD", 0) == 0; })) {
        AddLabel(state, "listing", std::move(state.formatLines), 1);
    }
    // Cleared after the moves, so the next format starts empty whatever the moved-from objects
    // hold.
    state.formatLines.clear();
    state.formatGraphics.clear();
    state.inFormat = false;
}

} // namespace

bool TrackLabels(PrinterState& state, const Command& command) {
    // The line-printer form ("! 0 200 200 300 1" ... "FORM", "PRINT") used for test prints.
    if (command.kind == CommandKind::Tago && command.name == "!") {
        // An opening "!" restarts the form and drops any earlier unfinished one.
        state.inLinePrint = true;
        state.linePrintLines = {command.name + command.params};
        state.linePrintFonts.clear();
        return true;
    }
    // While a form is open, every Tago or unknown command is taken as a form line, so native
    // commands are not parsed until PRINT.
    if (state.inLinePrint && (command.kind == CommandKind::Tago || command.kind == CommandKind::Unknown)) {
        if (command.name == "PRINT") {
            AddLabel(state, "lineprint", std::move(state.linePrintLines), 1, std::move(state.linePrintFonts));
            state.linePrintLines.clear();
            state.linePrintFonts.clear();
            state.inLinePrint = false;
        } else {
            const std::string line = command.name + command.params;
            const std::string font = ScaleTextFont(line);
            // Fonts used are capped at kMaxLabelLines entries.
            if (!font.empty() && state.linePrintFonts.size() < PrinterState::kMaxLabelLines) {
                state.linePrintFonts.push_back(FontUsed(state, font));
            }
            KeepLine(state.linePrintLines, line);
        }
        return true;
    }
    if (command.kind == CommandKind::Tago) {
        return TrackTago(state, command);
    }
    if (command.kind != CommandKind::Zpl) {
        return false;
    }
    const std::string& n = command.name;
    if (n == "^XA") {
        state.inFormat = true;
        state.formatLines.clear();
        state.formatGraphics.clear();
        state.formatPrints = false;
        state.formatCopies = 1;
        return true;
    }
    // Outside a format, only a stray ^XZ is claimed. Other commands are left to other responders.
    if (!state.inFormat) {
        return n == "^XZ";
    }
    if (n == "^XZ") {
        EndFormat(state);
        return true;
    }
    KeepLine(state.formatLines, n + command.params);
    // Any three-letter ^A command counts as drawing for the return value, but only field commands
    // make the format print.
    const bool draws = OneOf(kFieldCommands, n) || (n.size() == 3 && n.compare(0, 2, "^A") == 0);
    if (OneOf(kFieldCommands, n)) {
        state.formatPrints = true;
    }
    // Each graphic or font reference is noted for the printed label, up to kMaxLabelLines. For a
    // ^GF, the length of its data is recorded.
    if (n == "^XG" && state.formatGraphics.size() < PrinterState::kMaxLabelLines) {
        state.formatGraphics.push_back(GraphicRecalled(state, command.params));
    } else if (n == "^GF" && state.formatGraphics.size() < PrinterState::kMaxLabelLines) {
        state.formatGraphics.push_back("^GF " + std::to_string(command.data.size()));
    } else if (n == "^A@" && state.formatGraphics.size() < PrinterState::kMaxLabelLines) {
        const std::string font = FontField(command.params);
        if (!font.empty()) {
            state.formatGraphics.push_back(FontUsed(state, font));
        }
    }
    if (n == "^PQ") {
        bool found = false;
        const long copies = LeadingNumber(command.params, &found);
        if (found) {
            // A quantity of 0 still prints the one label.
            state.formatCopies = static_cast<int>(std::clamp(copies, 1L, 100000L));
        }
    }
    // Returning false lets another responder answer the command, even though its line is already
    // kept.
    return draws || OneOf(kLayoutCommands, n);
}

bool RespondCalibrationSound(PrinterState& state, const Command& command, TimePoint now, Reply& reply) {
    if (command.kind == CommandKind::Binary && command.name == "SoundClip") {
        const long type = LeadingNumber(command.params);
        // Only clip types 1 to 4 are stored. Storing marks the printer busy until soundStoreMs
        // after now.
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
        // The histogram is sent only when there are three fields and the last is G or B. A count
        // of 0x0203 goes out as 0x03 then 0x02.
        if (parts.size() == 3 && (parts[2] == "G" || parts[2] == "B")) {
            for (const std::uint16_t count : state.histogram) {
                reply.bytes += static_cast<char>(count & 0xFF);
                reply.bytes += static_cast<char>(count >> 8);
            }
            // The reply is held back by calibrationDelayMs and tagged Calibration. A new scan also
            // clears any earlier cancel.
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
            // Both numbers must parse. The first field is never read.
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
    // MA is claimed with no effect. Other extension names are left to other responders.
    return name == "MA";
}

} // namespace sim::detail
