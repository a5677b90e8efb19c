/*
 * Connects the shared printer port. It picks per-interface settings, opens the port with one retry
 * for passing errors, reopens serial and Bluetooth ports, probes for an answer and has the printer
 * identified. Each step after the open closes the port and shows a message when it fails.
 */
#include "app/ConnectSequence.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "platform/Clock.h"
#include "ports/PortListMng.h"

#include <cerrno>
#include <cstdint>
#include <mutex>

namespace marlinq {

namespace {

// Closes the port first, then shows the message and hands back the outcome.
ConnectOutcome Fail(ConnectOutcome outcome, int message) {
    ClosePrinterPort();
    CurrentPrompts().ShowMessage(message, Icon::Warning);
    return outcome;
}

// At most three probes; a reply that ends in LF is asked again, but any two bytes will do.
bool Probe() {
    static const std::uint8_t kProbe[] = {'^', 'c', 'p', '\r', '\n'};
    int got = 0;
    // The loop ends early only on a reply of two or more bytes whose last byte is not LF; the
    // result rests on the last attempt alone.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::uint8_t reply[260] = {};
        got = QueryPrinter(kProbe, 5, 2, reply, static_cast<int>(sizeof(reply)));
        if (got >= 2 && reply[got - 1] != 0x0A)
            break;
    }
    return got >= 2;
}

} // namespace

bool SettingsForInterface(int interfaceKind, InterfaceSettings& out) {
    switch (interfaceKind) {
    case kInterfaceSerial:
        out = {kPortSerial, true, false, 2000};
        return true;
    case kInterfaceParallel:
        out = {kPortParallel, true, false, 2000};
        return true;
    case kInterfaceUsb:
        // USB alone runs without a read thread and with a 200 ms reply time-out.
        out = {kPortUsb, false, true, 200};
        return true;
    case kInterfaceEthernet:
        out = {kPortNetwork, true, true, 2000};
        return true;
    case kInterfaceBluetooth:
        out = {kPortBluetooth, true, true, 2000};
        return true;
    default:
        return false;
    }
}

namespace {

// Failures a second try cannot mend: no such device, not the right kind of device, no permission.
bool LastingOpenError(int error) {
    return error == ENOENT || error == ENODEV || error == ENXIO || error == ENOTTY || error == EACCES ||
           error == EPERM;
}

} // namespace

ConnectOutcome ConnectPrinter(CPrinterIdentifier& identifier, int interfaceKind,
                              const kvx::XStringW& portName, int portType) {
    WaitCursorScope wait;
    // Reset to 2000 first, so a rejected interface kind leaves the default time-out.
    replyTimeout = 2000;
    InterfaceSettings s;
    if (!SettingsForInterface(interfaceKind, s)) {
        CurrentPrompts().ShowMessage(216, Icon::Warning);
        return ConnectOutcome::BadInterface;
    }
    // A nonzero portType replaces the attachment's own type.
    if (portType != 0)
        s.portType = portType;
    replyTimeout = s.replyTimeoutMs;
    CCommonPort& port = CCommonPort::Instance();
    port.interfaceKind = interfaceKind;

    if (!OpenPrinterPort(portName, s.portType, s.readThread, s.overlapped, false)) {
        ClosePrinterPort();
        std::string device;
        // An error in the lasting set fails at once; any other error gets one more try after 750
        // ms.
        if (LastingOpenError(kvx::CPortListMng::Instance().LastOpenError(device))) {
            CurrentPrompts().ShowMessage(216, Icon::Warning);
            return ConnectOutcome::OpenFailed;
        }
        platform::SleepMs(750);
        if (!OpenPrinterPort(portName, s.portType, s.readThread, s.overlapped, false)) {
            ClosePrinterPort();
            platform::SleepMs(750);
            CurrentPrompts().ShowMessage(216, Icon::Warning);
            return ConnectOutcome::OpenFailed;
        }
    }
    if (interfaceKind == kInterfaceEthernet)
        CurrentConnection().SetUsePing(port.portId);
    // Serial and Bluetooth ports are always closed and opened again after 200 ms; a failed reopen
    // shows 111 rather than 216.
    if (interfaceKind == kInterfaceSerial || interfaceKind == kInterfaceBluetooth) {
        ClosePrinterPort();
        platform::SleepMs(200);
        if (!OpenPrinterPort(portName, s.portType, s.readThread, s.overlapped, false))
            return Fail(ConnectOutcome::ReopenFailed, 111);
    }
    if (!Probe())
        return Fail(ConnectOutcome::NoProbeReply, 216);
    if (!identifier.IdentifyPrinter())
        return Fail(ConnectOutcome::IdentifyFailed, 216);
    // Only a family 201 printer has its POS emulation queried.
    if (currentPrinter && currentPrinter->family == 201 && !identifier.QueryPosEmulation())
        return Fail(ConnectOutcome::EmulationFailed, 216);
    return ConnectOutcome::Connected;
}

void FinishBasicQuery(CPrinterIdentifier& identifier) {
    // The query thread takes the lock itself, so it is joined before the lock is taken here.
    identifier.EndBasicQuery();
    // The guard is released at once, so taking it only waits for any other holder, such as a BASIC
    // upload, to let go.
    std::lock_guard lock(connectionLock());
}

} // namespace marlinq
