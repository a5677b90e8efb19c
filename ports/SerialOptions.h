#pragma once

#include "foundation/XString.h"

namespace kvx {

enum SerialParity : int {
    kParityNone = 0,
    kParityOdd = 1,
    kParityEven = 2,
    kParityMark = 3,
    kParitySpace = 4
};
// Stop-bit codes as the line settings carry them: 0 one, 1 one and a half, 2 two.
enum SerialStopBits : int { kStopOne = 0, kStopOneAndHalf = 1, kStopTwo = 2 };
enum SerialFlow : int { kFlowHardware = 0, kFlowSoftware = 1, kFlowNone = 2 };
// Which lines hardware flow watches: all of them, DTR/DSR only, or RTS/CTS only.
enum SerialHandshake : int { kHandshakeAll = 0, kHandshakeDtrDsr = 1, kHandshakeRtsCts = 2 };

// Time-outs handed to a serial or parallel driver, in milliseconds.
struct CommTimeouts {
    int readInterval = 0;
    int readMultiplier = 0;
    int readConstant = 0;
    int writeMultiplier = 0;
    int writeConstant = 0;
    bool operator==(const CommTimeouts&) const = default;
};

// Line settings of a serial or Bluetooth port as its name gives them. Fields the name leaves out keep
// these defaults.
struct SerialOptions {
    XStringW device;   // "COM<n>", upper case, or a device path as given; empty when the name gave none
    int comNumber = 0; // 0 for a device path
    int baud = 115200;
    int dataBits = 8;
    int parity = kParityNone;
    int stopBits = kStopOne;
    int flow = kFlowHardware;
    // Set only by a flow word that names the lines ("R", "RTS/CTS", "D", "DTR/DSR"); -1 otherwise.
    int handshake = -1;
};

} // namespace kvx
