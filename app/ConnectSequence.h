#pragma once

#include "app/Identify.h"
#include "foundation/XString.h"

namespace marlinq {

// How Connect treats each attachment.
struct InterfaceSettings {
    int portType = 0;
    bool readThread = true;
    bool overlapped = false;
    int replyTimeoutMs = 2000;
};

// False for a kind outside 0..4.
bool SettingsForInterface(int interfaceKind, InterfaceSettings& out);

enum class ConnectOutcome {
    Connected,
    BadInterface,    // message 216
    OpenFailed,      // twice in a row; message 216
    ReopenFailed,    // serial/Bluetooth second open; message 111
    NoProbeReply,    // message 216
    IdentifyFailed,  // message 216
    EmulationFailed, // after message 279; message 216
};

// Opens the shared connection, checks that a printer answers and has it identified; every failure
// closes the port again and shows its message. `portType` 0 takes the attachment's own type (a
// Wi-Fi printer is reached as Ethernet with port type 1).
ConnectOutcome ConnectPrinter(CPrinterIdentifier& identifier, int interfaceKind,
                              const kvx::XStringW& portName, int portType = 0);

// Waits for the BASIC-support query of the identification to end, so `hasBasic` is final.
void FinishBasicQuery(CPrinterIdentifier& identifier);

} // namespace marlinq
