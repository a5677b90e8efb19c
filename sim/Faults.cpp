/*
 * Parses "--fault" specs into a FaultConfig and applies the reply faults to one answer. PlanReply
 * starts from the Reply's bytes and delay. It first applies the content faults, then stops unless
 * the command matches onlyCommand and there are bytes left to send. Last it applies, in this
 * order, no-reply, delay, garbage and halving.
 */
#include "sim/Faults.h"

#include <cstdlib>

namespace sim {

bool FaultConfig::Any() const {
    // onlyCommand and xonAfterMs are not counted: on their own they change nothing.
    return noReply || delayMs > 0 || cutReply || garbage || closeOnAccept || resetMidReply ||
           offlineAfter >= 0 || resetAfterBytes >= 0 || slowReaderBytesPerSecond >= 0 ||
           xoffAfterBytes >= 0 || badCalibration || listingWithoutDrive;
}

namespace {

bool ParseCount(const std::string& text, int& value) {
    // At most nine digits, so atoi always fits an int (999999999 at most), with no sign or spaces.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::atoi(text.c_str());
    return true;
}

} // namespace

bool ParseFault(const std::string& spec, FaultConfig& config, std::string& error) {
    const auto colon = spec.find(':');
    // The name is the text before the first colon; a flag given any argument, even an empty one as
    // in "cut:", falls through to "unknown fault".
    const std::string name = spec.substr(0, colon);
    const std::string arg = colon == std::string::npos ? std::string() : spec.substr(colon + 1);
    const bool hasArg = colon != std::string::npos;
    bool ok = true;
    if (name == "no-reply" && !hasArg) {
        config.noReply = true;
    } else if (name == "delay") {
        // "delay" with no colon leaves arg empty, which ParseCount rejects, so it gives "bad fault
        // value".
        ok = ParseCount(arg, config.delayMs);
    } else if (name == "cut" && !hasArg) {
        config.cutReply = true;
    } else if (name == "garbage" && !hasArg) {
        config.garbage = true;
    } else if (name == "close-on-accept" && !hasArg) {
        config.closeOnAccept = true;
    } else if (name == "reset-mid-reply" && !hasArg) {
        config.resetMidReply = true;
    } else if (name == "offline-after") {
        ok = ParseCount(arg, config.offlineAfter);
    } else if (name == "reset-after") {
        ok = ParseCount(arg, config.resetAfterBytes);
    } else if (name == "slow-reader") {
        // 512 bytes per second unless a rate follows the colon.
        config.slowReaderBytesPerSecond = 512;
        ok = !hasArg || ParseCount(arg, config.slowReaderBytesPerSecond);
    } else if (name == "xoff-after") {
        const auto second = arg.find(':');
        // Needs both numbers: "xoff-after:1000:200" sends XOFF after 1000 bytes and XON 200 ms
        // later.
        ok = second != std::string::npos && ParseCount(arg.substr(0, second), config.xoffAfterBytes) &&
             ParseCount(arg.substr(second + 1), config.xonAfterMs);
    } else if (name == "bad-calibration" && !hasArg) {
        config.badCalibration = true;
    } else if (name == "listing-without-drive" && !hasArg) {
        config.listingWithoutDrive = true;
    } else if (name == "only" && !arg.empty()) {
        config.onlyCommand = arg;
    } else {
        error = "unknown fault: \"" + spec + "\"";
        return false;
    }
    if (!ok) {
        error = "bad fault value: \"" + spec + "\"";
    }
    return ok;
}

WirePlan PlanReply(const FaultConfig& faults, const Command& command, const Reply& reply) {
    WirePlan plan;
    plan.bytes = reply.bytes;
    plan.delayMs = reply.delayMs;
    // Calibration and listing faults change the content before the onlyCommand check, so they hit
    // every matching reply whatever onlyCommand says.
    if (reply.tag == ReplyTag::Calibration && faults.badCalibration && !plan.bytes.empty()) {
        plan.bytes.pop_back();
    }
    if (reply.tag == ReplyTag::Listing && faults.listingWithoutDrive && !reply.drive.empty()) {
        // The search resumes at the erase point, so adjacent copies of the drive name are all
        // removed.
        for (auto at = plan.bytes.find(reply.drive); at != std::string::npos;
             at = plan.bytes.find(reply.drive, at)) {
            plan.bytes.erase(at, reply.drive.size());
        }
    }
    // An empty onlyCommand matches every name, since rfind with an empty prefix at 0 returns 0.
    // Empty replies are never faulted, so no-reply or garbage cannot invent an answer.
    if (plan.bytes.empty() || command.name.rfind(faults.onlyCommand, 0) != 0) {
        return plan;
    }
    if (faults.noReply) {
        plan.bytes.clear();
        return plan;
    }
    plan.delayMs += faults.delayMs;
    if (faults.garbage) {
        static const char kNoise[] = "\xFF\xFE\x7F?\x01#\x80~";
        // Garbage keeps the reply's length, with at least 4 bytes, cycling through the noise
        // bytes.
        const std::size_t length = plan.bytes.size() < 4 ? 4 : plan.bytes.size();
        plan.bytes.clear();
        for (std::size_t i = 0; i < length; ++i) {
            plan.bytes += kNoise[i % (sizeof kNoise - 1)];
        }
    }
    if (faults.cutReply || faults.resetMidReply) {
        // Halves rounding down: a 7-byte answer sends 3; resetMidReply also asks the printer to
        // reset the link after them.
        plan.bytes.resize(plan.bytes.size() / 2);
        plan.resetAfter = faults.resetMidReply;
    }
    return plan;
}

} // namespace sim
