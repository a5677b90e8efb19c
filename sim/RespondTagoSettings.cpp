/*
 * Handles printer settings that are set or read through Tago commands, ^ or * extension commands
 * and one binary command. SA and TA set signed offsets. The extensions read the print offset, read
 * and write memory switches, set user values, read or reset hardware fields, and read or set power
 * saving and label length checking. Invalid parameters are ignored without error but still count
 * as handled, so RespondTagoSettings returns false only for commands it does not know.
 */
#include "sim/Responders.h"

namespace sim::detail {

namespace {

const char* const kCrLf = "\r\n";

// Returns whether the target changed; the caller here ignores the result. A leading sign is
// required, so "12" changes nothing, and "+1000" fails the range check.
bool SetSigned(std::string_view params, int& target) {
    // A sign and a magnitude of 0 to 999 ("+12", "-5"); anything else is ignored.
    if (params.empty() || (params[0] != '+' && params[0] != '-')) {
        return false;
    }
    bool found = false;
    const long value = LeadingNumber(params, &found);
    if (!found || value < -999 || value > 999) {
        return false;
    }
    target = static_cast<int>(value);
    return true;
}

// Only the first character is read, so "12" gives switch 1; -1 marks a missing first character or
// one that is not a digit.
int SwitchNumber(std::string_view params) {
    if (params.empty() || params[0] < '0' || params[0] > '9') {
        return -1;
    }
    return params[0] - '0';
}

void MemorySwitch(PrinterState& state, std::string_view name, std::string_view params, Reply& reply) {
    if (name == "MBR") {
        const int n = SwitchNumber(params);
        if (n >= 0) {
            // MBR replies with the raw switch byte and no line end; an invalid number leaves the
            // reply empty.
            reply.bytes.assign(1, static_cast<char>(state.memorySwitches[static_cast<std::size_t>(n)]));
        }
    } else if (name == "MBS") {
        const int n = SwitchNumber(params);
        // MBS wants "digit,byte" and stores the third character itself, so "3,A" puts 0x41 in
        // switch 3.
        if (n >= 0 && params.size() >= 3 && params[1] == ',') {
            state.memorySwitches[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(params[2]);
        }
    }
    // "MBA" applies what "MBS" wrote; the emulator stores at once, so there is nothing left to do.
}

void UserValue(PrinterState& state, std::string_view params) {
    // A 0F byte followed by anything restores every user value to the family's defaults instead of
    // setting one.
    if (params.size() >= 2 && params[0] == '\x0F') {
        state.userValues = DefaultState(state.family).userValues;
        return;
    }
    const auto parts = SplitComma(params);
    bool foundIndex = false;
    bool foundValue = false;
    if (parts.size() != 2) {
        return;
    }
    const long index = LeadingNumber(parts[0], &foundIndex);
    const long value = LeadingNumber(parts[1], &foundValue);
    // Only indices 0 to 9 are stored, and the value has no range check. "2,abc" is dropped because
    // no digits were found.
    if (foundIndex && foundValue && index >= 0 && index <= 9) {
        state.userValues[static_cast<int>(index)] = static_cast<int>(value);
    }
}

void HardwareInfo(PrinterState& state, std::string_view name, std::string_view params, Reply& reply) {
    // Indices 0, 1 and 2 address the same three fields for reading and writing, and the defaults
    // array below keeps that order.
    std::string* const fields[] = {&state.hardwareVersion, &state.usbSerial, &state.printerId};
    if (name == "MBX") {
        const int which = SwitchNumber(params);
        if (which >= 0 && which <= 2) {
            reply.bytes = *fields[which] + kCrLf;
        }
        return;
    }
    // "MBY": counter resets (0F 0C/0D/0E), field resets (0F "," digit) or "digit," text.
    if (params.size() == 2 && params[0] == '\x0F' && params[1] >= 0x0C && params[1] <= 0x0E) {
        // 0F 0C, 0D and 0E clear column 0 of counter rows 0, 1 and 2 and leave column 1 as it is.
        state.counters[static_cast<std::size_t>(params[1] - 0x0C)][0] = 0;
        return;
    }
    // A full default state is built for the field reset that may follow.
    const PrinterState defaults = DefaultState(state.family);
    const std::string* const defaultFields[] = {&defaults.hardwareVersion, &defaults.usbSerial,
                                                &defaults.printerId};
    if (params.size() >= 3 && params[0] == '\x0F' && params[1] == ',') {
        const int which = SwitchNumber(params.substr(2));
        if (which >= 0 && which <= 2) {
            *fields[which] = *defaultFields[which];
        }
        return;
    }
    const int which = SwitchNumber(params);
    // A write takes everything after "digit," as the new text, so "2,ABC" sets printerId to "ABC".
    if (which >= 0 && which <= 2 && params.size() >= 2 && params[1] == ',') {
        *fields[which] = std::string(params.substr(2));
    }
}

} // namespace

bool RespondTagoSettings(PrinterState& state, const Command& command, Reply& reply) {
    if (command.kind == CommandKind::Tago && (command.name == "SA" || command.name == "TA")) {
        // SA goes to the print offset and TA to the tear-off; as Tago commands, neither replies.
        SetSigned(command.params, command.name == "SA" ? state.printOffset : state.tearOff);
        return true;
    }
    if (command.kind == CommandKind::Binary && command.name == "UsbSerial") {
        // The serial goes into usbSerialNumber without its line end; this is a separate field from
        // the usbSerial that MBX reads.
        state.usbSerialNumber = WithoutLineEnd(command.params);
        return true;
    }
    if (command.kind != CommandKind::Extension) {
        return false;
    }
    const std::string_view name = Bare(command);
    const std::string_view params = command.params;
    if (name == "SA") {
        reply.bytes = SignedThreeDigits(state.printOffset) + kCrLf;
    } else if (name == "MBR" || name == "MBS" || name == "MBA") {
        MemorySwitch(state, name, params, reply);
    } else if (name == "MBU") {
        UserValue(state, params);
    } else if (name == "MBX" || name == "MBY") {
        HardwareInfo(state, name, params, reply);
    } else if (name == "MBP") {
        // Two raw bytes and CR LF. The time is masked to its low byte, and MBZ keeps it within 0
        // to 255.
        reply.bytes = {static_cast<char>(state.powerSaveMode), static_cast<char>(state.powerSaveTime & 0xFF),
                       '\r', '\n'};
    } else if (name == "MBZ") {
        const auto parts = SplitComma(params);
        bool okMode = false;
        bool okTime = false;
        if (parts.size() == 2) {
            const long mode = LeadingNumber(parts[0], &okMode);
            const long time = LeadingNumber(parts[1], &okTime);
            // Both fields must be numbers and in range; otherwise neither setting changes.
            if (okMode && okTime && (mode == 0 || mode == 1) && time >= 0 && time <= 255) {
                state.powerSaveMode = static_cast<int>(mode);
                state.powerSaveTime = static_cast<int>(time);
            }
        }
    } else if (name == "MBL") {
        // Any text other than "1" or "0" leaves the check as it was.
        if (params == "1" || params == "0") {
            state.labelLengthCheck = params == "1";
        }
    } else {
        return false;
    }
    return true;
}

} // namespace sim::detail
