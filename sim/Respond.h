#pragma once

#include "sim/Command.h"
#include "sim/PrinterState.h"

#include <chrono>
#include <string>

namespace sim {

enum class ReplyTag {
    Plain,
    Calibration, // the 64-byte sensing histogram
    Listing,     // a storage listing that names its drive
};

struct Reply {
    std::string bytes;
    int delayMs = 0;
    ReplyTag tag = ReplyTag::Plain;
    std::string drive;       // Listing: the drive text ("R:") the listing names
    bool understood = false; // the printer knows the command (whether or not it answers)
};

using TimePoint = std::chrono::steady_clock::time_point;

// What the printer does with one command: changes its state and returns the bytes it sends
// back (empty for commands that get no answer). Never fails; an unknown command changes nothing.
Reply Respond(PrinterState& state, const Command& command, TimePoint now);

// Prints the labels held while the printer was not ready, once it is (paper in, head closed, not
// paused); returns how many it printed.
std::size_t ReleaseHeldLabels(PrinterState& state);

} // namespace sim
