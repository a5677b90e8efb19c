#pragma once

#include "tago/RfidCommands.h"
#include "tago/RfidExchange.h"

#include <string>

namespace marlinq::rfid {

// The "RFID Read" window's logic: reads tag memory into a grid of 64 cells, or has the printer
// print it.
class RfidRead {
public:
    TagAccess access;
    Cells cells;

    // The grid changes only when the tag answered.
    RfidResult Read();
    RfidResult Print();
    // After a read: why the grid does not hold the requested bytes (a reply cut short, or bytes
    // that are not tag data), or an empty text when it does.
    std::string ReplyProblem() const;
};

} // namespace marlinq::rfid
