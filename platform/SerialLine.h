#pragma once

#include <string>

namespace platform {

// Line settings in the codes the port layer carries (parity 0 none, 1 odd, 2 even, 3 mark, 4 space;
// stop bits 0 one, 1 one and a half, 2 two).
struct LineSettings {
    int baud = 115200;
    int dataBits = 8;
    int parity = 0;
    int stopBits = 0;
    bool rtsCts = false;  // the driver holds output while CTS is off
    bool xonXoff = false; // we send XOFF/XON when our input fills; the printer's XOFF is watched by the port
};

// Opens a serial device for reading and writing, non-blocking and exclusive. Only character devices
// that are terminals are accepted, so a mistyped path never opens a disk or a pipe. -1 with errno set
// (ENOTTY for something that is not a terminal, EBUSY for a line another program holds exclusively).
int OpenSerialDevice(const std::string& path);
// Gives up the exclusive hold before the descriptor is closed: the hold belongs to the line, not the
// descriptor, and lives on while any other program (or a pseudo-terminal's far end) keeps the line
// open, which would lock every later open of an unprivileged user out.
void CloseSerialDevice(int fd);

// The terminal settings for a line, from the driver's current ones: raw mode, then the settings.
// The rate is not part of it (ApplyLineSettings sets it).
void BuildLineFlags(const LineSettings& settings, unsigned& cflag, unsigned& iflag);

// Applies the settings in raw mode; a baud rate without a termios constant goes through the kernel's
// free-rate form. False with errno set.
bool ApplyLineSettings(int fd, const LineSettings& settings);

// The rate the line runs at, read back from the driver (0 when it cannot be read).
int ReadLineBaud(int fd);

// Modem-status bits, as TIOCMGET gives them. False with errno set; ENOTTY or EINVAL mean the device
// has no modem lines at all (a pseudo-terminal).
bool ReadModemLines(int fd, int& mask);
bool SetModemLine(int fd, int line, bool on);
bool NoModemLines(int error);

int ModemCts();
int ModemDsr();
int ModemDtr();
int ModemRts();

// Bytes waiting in the driver's input buffer (0 when it cannot be told).
int InputWaiting(int fd);
// Bytes written but not yet sent by the driver (0 when it cannot be told: a pseudo-terminal hands
// every byte to its far end at once).
int OutputWaiting(int fd);
// Throws away what both driver buffers hold.
void FlushLine(int fd);
// Throws away what waits to be sent. On a pseudo-terminal this also drops what the far end has not
// read yet, so it is only for bytes already counted as lost.
void DropOutput(int fd);
// Throws away what was received and not read.
void DropInput(int fd);

} // namespace platform
