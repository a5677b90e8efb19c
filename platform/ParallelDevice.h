#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Opens a parallel printer device (/dev/lpN) for reading and writing, non-blocking. Only character
// devices are accepted. -1 with errno set.
int OpenParallelDevice(const std::string& path);

// The printer-port status lines as the lp driver reports them (LPGETSTATUS). False with errno set.
bool ReadParallelStatus(int fd, int& lines);

// Status byte bits the port layer judges a parallel printer by.
enum ParallelStatusBit : std::uint8_t {
    kParallelSelected = 0x80,
    kParallelBusy = 0x40,
    kParallelNotConnected = 0x20,
    kParallelPowerOff = 0x10,
    kParallelOffLine = 0x08,
    kParallelPaperEmpty = 0x04,
};

// Turns the lp driver's status lines into that byte. A printer without power drives none of its
// status lines, so they all read high through the port's pull-ups: that is told as selected, busy
// and power off (0xD0), the one byte the port treats as off-line.
std::uint8_t ParallelStatusByte(int lines);

} // namespace platform
