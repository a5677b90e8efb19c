#pragma once

#include "sim/Command.h"
#include "sim/Respond.h"

#include <string>

namespace sim {

// Misbehaviour on demand, to see how the tools cope with a printer that does not play along.
struct FaultConfig {
    bool noReply = false;       // record everything, answer nothing
    int delayMs = 0;            // answer late
    bool cutReply = false;      // send only the first half of each answer
    bool garbage = false;       // answer bytes that mean nothing
    bool closeOnAccept = false; // close each connection right after accepting it
    bool resetMidReply = false; // send half an answer, then reset the connection
    int offlineAfter = -1;      // after this many commands stop answering and drop the link (-1 never)
    int resetAfterBytes = -1;   // reset the link once this many bytes came in, like a reboot mid-download
    int slowReaderBytesPerSecond = -1; // read the link this slowly so the sender's window fills (-1 off)
    int xoffAfterBytes = -1;           // send XOFF once this many bytes came in (-1 never) ...
    int xonAfterMs = 0;                // ... and XON this long after it
    bool badCalibration = false;       // a sensing histogram one byte short
    bool listingWithoutDrive = false;  // storage listings that never name their drive
    std::string onlyCommand;           // reply faults hit only commands whose name starts with this

    bool Any() const;
};

// Parses one "--fault" value: "no-reply", "delay:MS", "cut", "garbage", "close-on-accept",
// "reset-mid-reply", "offline-after:N", "reset-after:BYTES", "slow-reader[:BYTES_PER_SECOND]",
// "xoff-after:BYTES:MS", "bad-calibration", "listing-without-drive", "only:NAME". Adds to config; false with
// a message when unknown.
bool ParseFault(const std::string& spec, FaultConfig& config, std::string& error);

struct WirePlan {
    std::string bytes;
    int delayMs = 0;
    bool resetAfter = false; // reset the connection once the bytes are out
};

WirePlan PlanReply(const FaultConfig& faults, const Command& command, const Reply& reply);

} // namespace sim
