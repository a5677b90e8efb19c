/*
 * Applies ZPL setting commands to the emulated printer's state, mostly as text in numbered
 * textSettings slots. Numbers go through StoreNumber, one-letter choices through StoreLetter, and
 * darkness follows its own rules. The function also records the clock, counts ^JU saves, restores
 * defaults on a factory reset, toggles diagnostics and queues a configuration label for ~WC. No
 * command here writes a reply, and unknown ZPL commands and all other kinds return false.
 */
#include "sim/Responders.h"

#include <algorithm>

namespace sim::detail {

namespace {

// Stores a whole number given as the command's parameter; anything else is ignored.
void StoreNumber(PrinterState& state, int item, std::string_view params) {
    bool found = false;
    const long value = LeadingNumber(params, &found);
    if (found) {
        state.textSettings[item] = std::to_string(value);
    }
}

// Only the first character counts, and the allowed and stored lists pair by position, so for ^PO
// "I" stores "B" and "N" stores "T". A letter that is not allowed, including a lower-case one,
// changes nothing.
void StoreLetter(PrinterState& state, int item, std::string_view params, std::string_view allowed,
                 std::string_view stored) {
    if (params.empty()) {
        return;
    }
    const auto at = allowed.find(params[0]);
    if (at != std::string_view::npos) {
        state.textSettings[item] = std::string(1, stored[at]);
    }
}

} // namespace

bool RespondZplSettings(PrinterState& state, const Command& command, Reply& reply) {
    (void)reply;
    if (command.kind != CommandKind::Zpl) {
        return false;
    }
    const std::string& n = command.name;
    const std::string_view p = command.params;
    if (n == "~SD") {
        // The printer reads exactly two digits ("~SD08"); "~SD8" sets nothing.
        const auto digit = [&](std::size_t i) { return i < p.size() && p[i] >= '0' && p[i] <= '9'; };
        // found is reused: first it means exactly two digits, then whether LeadingNumber read
        // them.
        bool found = digit(0) && digit(1) && !digit(2);
        const long darkness = found ? LeadingNumber(p, &found) : -1;
        // ~SD31 and above leave the darkness unchanged.
        if (found && darkness >= 0 && darkness <= 30) {
            state.textSettings[6] = std::to_string(darkness);
        }
    } else if (n == "^MD") {
        // Relative darkness on top of the stored one.
        bool found = false;
        const long delta = LeadingNumber(p, &found);
        if (found && delta != 0) {
            // Starts from the stored darkness text. With 28 stored, ^MD5 gives 33, which is
            // clamped to 30; ^MD0 is skipped because it changes nothing.
            const long darkness = LeadingNumber(state.textSettings[6]) + delta;
            state.textSettings[6] = std::to_string(std::clamp(darkness, 0L, 30L));
        }
    } else if (n == "~TA") {
        StoreNumber(state, 9, p);
    } else if (n == "^PW") {
        StoreNumber(state, 1, p);
    } else if (n == "^LL") {
        StoreNumber(state, 2, p);
    } else if (n == "^LT") {
        StoreNumber(state, 10, p);
    } else if (n == "^PR") {
        StoreNumber(state, 5, p);
    } else if (n == "^PO") {
        StoreLetter(state, 3, p, "IN", "BT");
    } else if (n == "^MT") {
        StoreLetter(state, 7, p, "TD", "TD");
    } else if (n == "^MN") {
        // Several letters share one stored code: Y and W both store W, while N and C both store C.
        StoreLetter(state, 8, p, "YWNCM", "WWCCM");
    } else if (n == "^MM") {
        StoreLetter(state, 12, p, "TCPARK", "TCPARK");
    } else if (n == "^MF") {
        StoreLetter(state, 14, p, "FCLN", "FCLN");
    } else if (n == "^PM") {
        StoreLetter(state, 13, p, "YN", "YN");
    } else if (n == "^SC") {
        if (!p.empty()) {
            // ^SC keeps its whole parameter text; an empty one is ignored.
            state.textSettings[11] = std::string(p);
        }
    } else if (n == "^ST") {
        state.clock = std::string(p);
    } else if (n == "^JU") {
        if (p == "S") {
            ++state.saveCount;
        } else if (p == "F") {
            const PrinterState defaults = DefaultState(state.family);
            state.textSettings = defaults.textSettings;
            state.byteSettings = defaults.byteSettings;
            // Only the settings and the lock mask are reset here; other state, such as drives and
            // counters, is kept.
            state.lockMask = 0;
            ++state.factoryResets;
        }
    } else if (n == "~JD" || n == "~JE") {
        // ~JD turns diagnostics on and ~JE turns them off.
        state.diagnostics = n == "~JD";
    } else if (n == "~WC") {
        AddLabel(state, "listing", {"configuration"}, 1);
    } else {
        return false;
    }
    return true;
}

} // namespace sim::detail
