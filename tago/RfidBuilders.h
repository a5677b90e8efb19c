#pragma once

#include "tago/RfidCommands.h"

#include <array>
#include <string>

namespace marlinq::rfid {

// The lines the command tester's five RFID builders insert, each ended by CR LF. Start blocks run
// 4..10 and byte counts 1..12 as the builders offer them.
inline constexpr int kBuilderCells = 12;
using BuilderCells = std::array<std::string, kBuilderCells>;

// format 'H' or 'A'.
std::string BuilderWriteLine(char format, int start, int count, const BuilderCells& cells);
// output 'S' (send back) or 'P' (print).
std::string BuilderReadLine(char format, int start, int count, char output);
std::string BuilderPasswordLine(const std::string& oldPassword, const std::string& access,
                                const std::string& kill);
// With `automatic` the whole tag is locked (">RFLK") or unlocked (">RFUL"); otherwise the payload
// line, "U" when `unlock`.
std::string BuilderSecurityLine(bool automatic, bool lockAll, bool unlock, const LockBits& bits);
std::string BuilderKillLine();

// The write builder's "Set Data" rule over its 12 cells: start index + count index + 1 <= 12.
bool BuilderAccessFits(int start, int count);
// The cells the builder opens for a start block and count.
std::array<bool, kBuilderCells> BuilderOpenCells(int start, int count);

} // namespace marlinq::rfid
