#pragma once

#include "app/StatusDecode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace marlinq {

// One status test of the "Check Printer Status" window: sends the command through the shared
// connection, checks the reply's form and decodes it.
struct StatusCheckResult {
    enum Outcome {
        Accepted,
        WrongReply, // the printer answered with bytes of the wrong size or form (112 shown)
        NoReply,    // nothing came or the link is gone (112 shown)
        NotSerial,  // "^ee" away from the serial interface: nothing sent (113 shown)
    };
    Outcome outcome = NoReply;
    int count = 0; // bytes the exchange stored
    // The reply area: zeroed before the exchange, so a short reply decodes with zeros after it.
    std::array<std::uint8_t, 16> reply{};
    std::vector<StatusBox> ticked;
};

StatusCheckResult RunStatusCheck(StatusCommand command);

} // namespace marlinq
