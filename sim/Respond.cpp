/*
 * Holds the shared parsing helpers the responders use, the bookkeeping for printed and held
 * labels, and the accounting for the shared store. Respond first lets TrackLabels see every
 * command. It then asks the responder groups in a fixed order, and the first one that answers ends
 * the chain. AddLabel either prints a label through PrintLabel or parks it in heldLabels.
 * ReleaseHeldLabels later prints the parked labels in order once the printer is ready.
 */
#include "sim/Respond.h"

#include "sim/Responders.h"

#include <algorithm>
#include <cctype>

namespace sim {

namespace detail {

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// "*" matches any run, including an empty one, and "?" matches one character. For example, "A*C"
// against "ABBC": the star records mark 1, then "C" fails on both "B" characters, so the text is
// retried from marks 2 and 3 until "C" meets "C".
bool GlobMatch(std::string_view pattern, std::string_view text, bool ignoreCase) {
    const auto same = [ignoreCase](char a, char b) {
        return ignoreCase ? std::toupper(static_cast<unsigned char>(a)) ==
                                std::toupper(static_cast<unsigned char>(b))
                          : a == b;
    };
    // Iterative matcher with one back-tracking point: linear in practice, never recursive.
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star = std::string_view::npos;
    std::size_t mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], text[t])))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (star != std::string_view::npos) {
            // Lets the last star swallow one more character and retries the rest of the pattern
            // from just after it.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the text.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// Skips spaces and tabs and takes an optional sign, then the digits. Accumulation stops once the
// value reaches 100000000, so "1234567890" gives 123456789 and the result stays within long. With
// no digits it returns 0, and found reports false.
long LeadingNumber(std::string_view text, bool* found) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    bool any = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        any = true;
        if (value < 100000000L) {
            value = value * 10 + (text[i] - '0');
        }
    }
    if (found != nullptr) {
        *found = any;
    }
    return negative ? -value : value;
}

// Always returns at least one part: "" gives {""}, "a,,b" gives {"a","","b"} and a trailing comma
// adds an empty last part.
std::vector<std::string> SplitComma(std::string_view text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == ',') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Returns the text between the first quote and the next one: "X'ab'c" gives "ab". Without a
// closing quote it returns everything after the opening quote; without any quote it returns the
// whole text.
std::string Unquote(std::string_view text) {
    const auto open = text.find('\'');
    if (open == std::string_view::npos) {
        return std::string(text);
    }
    const auto close = text.find('\'', open + 1);
    return std::string(
        text.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
}

std::string WithoutLineEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string_view Bare(const Command& command) {
    std::string_view name = command.name;
    if (!name.empty() && (name[0] == '^' || name[0] == '*' || name[0] == '~')) {
        name.remove_prefix(1);
    }
    return name;
}

// Clamps the magnitude to 999 and pads it to three digits: -5 gives "-005", 1234 gives "+999".
std::string SignedThreeDigits(int value) {
    const int magnitude = std::min(999, value < 0 ? -value : value);
    std::string digits = std::to_string(magnitude);
    while (digits.size() < 3) {
        digits.insert(digits.begin(), '0');
    }
    return (value < 0 ? "-" : "+") + digits;
}

void KeepLine(std::vector<std::string>& lines, std::string line) {
    // Lines past the per-label limit are dropped silently, and longer lines are cut so one label's
    // memory stays bounded.
    if (lines.size() >= PrinterState::kMaxLabelLines) {
        return;
    }
    if (line.size() > PrinterState::kMaxLabelLine) {
        // A fresh string: cutting one in place would keep its whole buffer.
        line = std::string(line, 0, PrinterState::kMaxLabelLine);
    }
    lines.push_back(std::move(line));
}

namespace {

// Counts one label the printer really printed and keeps its record within the bounds.
void PrintLabel(PrinterState& state, LabelRecord record) {
    std::size_t bytes = 0;
    for (const std::string& line : record.lines) {
        bytes += line.size();
    }
    // Read before the move, because record is empty afterwards.
    const int copies = record.copies;
    state.labels.push_back(std::move(record));
    state.labelMemory += bytes;
    ++state.labelsMade;
    state.copiesMade += copies;
    if (state.labels.size() > PrinterState::kMaxLabelRecords ||
        state.labelMemory > PrinterState::kMaxLabelMemory) {
        // Drop the older half of what is held in one go, so a long run pays constant time per label.
        std::size_t drop = 0;
        // Trims until at most half the record limit and half the byte budget remain, but always
        // keeps the newest label. For example, 100001 records drop 50001, leaving 50000.
        // labelsMade and copiesMade still count the dropped labels.
        while (drop + 1 < state.labels.size() &&
               (state.labels.size() - drop > PrinterState::kMaxLabelRecords / 2 ||
                state.labelMemory > PrinterState::kMaxLabelMemory / 2)) {
            for (const std::string& line : state.labels[drop].lines) {
                state.labelMemory -= line.size();
            }
            ++drop;
        }
        state.labels.erase(state.labels.begin(), state.labels.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    // In family 201, both the resettable and the permanent third counter advance by the copies
    // printed.
    if (state.family == 201) {
        state.counters[2][0] += copies;
        state.counters[2][1] += copies;
    }
}

} // namespace

void AddLabel(PrinterState& state, const std::string& language, std::vector<std::string> lines, int copies,
              std::vector<std::string> graphics) {
    // A label with no copies is neither kept nor counted.
    if (copies <= 0) {
        return;
    }
    std::vector<std::string> kept;
    kept.reserve(std::min(lines.size(), PrinterState::kMaxLabelLines));
    for (std::string& line : lines) {
        KeepLine(kept, std::move(line));
    }
    LabelRecord record{language, std::move(kept), copies};
    record.graphics = std::move(graphics);
    // A printer without paper, with its head open or paused keeps the job in its buffer and prints it
    // once the condition clears; labels after a held one wait behind it.
    if (!state.ReadyToPrint() || !state.heldLabels.empty()) {
        if (state.heldLabels.size() < PrinterState::kMaxHeldLabels) {
            state.heldLabels.push_back(std::move(record));
        } else {
            ++state.heldLabelsRefused;
        }
        return;
    }
    PrintLabel(state, std::move(record));
}

} // namespace detail

std::size_t ReleaseHeldLabels(PrinterState& state) {
    if (!state.ReadyToPrint() || state.heldLabels.empty()) {
        return 0;
    }
    // The list is moved out and the member cleared, which leaves heldLabels in a known empty
    // state.
    std::vector<LabelRecord> held = std::move(state.heldLabels);
    state.heldLabels.clear();
    for (LabelRecord& record : held) {
        detail::PrintLabel(state, std::move(record));
    }
    return held.size();
}

namespace detail {

// For example, "LOGO.GRF" with 1000 bytes of data costs 64 + 8 + 1000 = 1072.
std::size_t StoreCost(const std::string& name, std::size_t dataBytes) {
    return PrinterState::kStoreEntryCost + name.size() + dataBytes;
}

// oldCost is what the entry being replaced already uses. The test subtracts from the capacity
// instead of adding to the usage, so a huge newCost cannot wrap around.
bool StoreFits(const PrinterState& state, std::size_t oldCost, std::size_t newCost) {
    const std::size_t usedWithout = state.storeUsed >= oldCost ? state.storeUsed - oldCost : 0;
    return newCost <= PrinterState::kStoreCapacity && usedWithout <= PrinterState::kStoreCapacity - newCost;
}

void StoreCharge(PrinterState& state, std::size_t oldCost, std::size_t newCost) {
    // Clamps at zero if the old cost is larger than what is counted, so storeUsed cannot wrap
    // below zero.
    state.storeUsed = (state.storeUsed >= oldCost ? state.storeUsed - oldCost : 0) + newCost;
}

} // namespace detail

Reply Respond(PrinterState& state, const Command& command, TimePoint now) {
    using namespace detail;
    Reply reply;
    // Runs before the Unknown check, so every command, unknown ones included, reaches label
    // tracking.
    const bool drawn = TrackLabels(state, command);
    if (command.kind == CommandKind::Unknown) {
        return reply;
    }
    // Short-circuit order matters: the first group that claims the command fills the reply, and
    // later groups never see it.
    const bool answered =
        RespondStatusInfo(state, command, now, reply) || RespondHostStatus(state, command, reply) ||
        RespondBinarySettings(state, command, reply) || RespondTagoSettings(state, command, reply) ||
        RespondZplSettings(state, command, reply) || RespondStorage(state, command, reply) ||
        RespondImagesAndFonts(state, command, reply) || RespondBasic(state, command, reply) ||
        RespondRfid(state, command, reply) || RespondCalibrationSound(state, command, now, reply);
    // A command counts as understood when it drew on a label or got an answer, even if nothing is
    // sent back.
    reply.understood = drawn || answered;
    return reply;
}

} // namespace sim
