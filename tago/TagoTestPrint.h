#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marlinq::tago {

// What a builder's "Test Print" sends: the lines, each closed by CR, then "P1" and CR.
std::string TestPrintText(const std::vector<std::string>& lines);

// Prints the lines as one test label inside the label-mode wrap, through the command buffer (the
// text turned into the system code page). False when not every byte reached the port; the caller
// asks its TrafficWatch why.
bool SendTestPrint(const std::vector<std::string>& lines);

// The same for bytes already in the printer's code page: one send through the command buffer.
bool SendBufferBytes(const std::vector<std::uint8_t>& bytes);

} // namespace marlinq::tago
