/*
 * Answers status and information queries. A Tago "CPS" query and the extension queries cp, cu, ee
 * and PI each copy reply bytes from PrinterState into the reply and return true; any other command
 * returns false so the caller can try another group. PI is split by its parameter in InfoReply,
 * which reads model, firmware, counters, head temperature and stored user values. An unknown or
 * out-of-range parameter leaves an empty reply, which still counts as handled. Nothing here
 * changes the state.
 */
#include "sim/Responders.h"

namespace sim::detail {

namespace {

const char* const kCrLf = "\r\n";

// Expects exactly three comma fields. The caller has already checked that the first is "3"; the
// second picks counter row 0 to 2 and the third picks column 0 or 1, so "3,2,1" replies with
// counters[2][1] and CR LF. Any other shape, a non-numeric field or an index out of range gives an
// empty string.
std::string CounterReply(const PrinterState& state, std::string_view params) {
    const auto parts = SplitComma(params);
    if (parts.size() != 3) {
        return {};
    }
    bool okX = false;
    bool okY = false;
    const long x = LeadingNumber(parts[1], &okX);
    const long y = LeadingNumber(parts[2], &okY);
    if (!okX || !okY || x < 0 || x > 2 || y < 0 || y > 1) {
        return {};
    }
    return std::to_string(state.counters[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) + kCrLf;
}

// Parameters are matched exactly, so "0 " or "4,0," fall through to the empty reply; only the "3,"
// counter form and the one-digit "5," form are parsed further.
std::string InfoReply(const PrinterState& state, std::string_view params, TimePoint now) {
    if (params == "0") {
        // While a sound clip is being stored the printer does not answer.
        return now < state.busyUntil ? std::string() : state.model + kCrLf;
    }
    if (params == "1") {
        return state.modelType + kCrLf;
    }
    if (params == "2") {
        return state.firmware + " " + state.firmwareDate + kCrLf;
    }
    if (params.substr(0, 2) == "3,") {
        return CounterReply(state, params);
    }
    if (params == "4,0") {
        return std::to_string(state.headTemperature) + kCrLf;
    }
    if (params == "4,1") {
        const auto it = state.userValues.find(1);
        // A user value that was never set reads as 0 rather than as an empty reply.
        return std::to_string(it == state.userValues.end() ? 0 : it->second) + kCrLf;
    }
    if (params == "4,2") {
        return SignedThreeDigits(state.tearOff) + kCrLf;
    }
    if (params.size() == 3 && params.substr(0, 2) == "5,") {
        // Width, length, gap, horizontal margin, vertical margin.
        static const int kUserIndex[] = {0, 2, 5, 3, 4};
        // The size check allows one character after "5,". "5,2" gives which 2 and reads user value
        // 5 (the gap); "5,7" or "5,x" fall outside 0 to 4 and reply empty.
        const int which = params[2] - '0';
        if (which < 0 || which > 4) {
            return {};
        }
        const auto it = state.userValues.find(kUserIndex[which]);
        return std::to_string(it == state.userValues.end() ? 0 : it->second) + kCrLf;
    }
    return {};
}

} // namespace

bool RespondStatusInfo(PrinterState& state, const Command& command, TimePoint now, Reply& reply) {
    // Among Tago commands only CPS is answered here; every other non-extension kind is left to
    // other groups.
    if (command.kind == CommandKind::Tago && command.name == "CPS") {
        // Status bytes go out raw, one byte with no line end; cp sends two.
        reply.bytes.assign(1, static_cast<char>(state.cpsStatus));
        return true;
    }
    if (command.kind != CommandKind::Extension) {
        return false;
    }
    const std::string_view name = Bare(command);
    if (name == "cp") {
        reply.bytes = {static_cast<char>(state.cpStatus[0]), static_cast<char>(state.cpStatus[1])};
        return true;
    }
    if (name == "cu") {
        reply.bytes.assign(1, static_cast<char>(state.cuStatus));
        return true;
    }
    if (name == "ee") {
        reply.bytes = state.eeCode + kCrLf;
        return true;
    }
    if (name == "PI") {
        // Returns true even when InfoReply produced nothing, so an unknown PI parameter is
        // answered with silence rather than passed on.
        reply.bytes = InfoReply(state, command.params, now);
        return true;
    }
    return false;
}

} // namespace sim::detail
