#pragma once

#include "tago/RfidCommands.h"
#include "tago/RfidExchange.h"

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
};

} // namespace marlinq::rfid
