#pragma once

#include "app/InterfacePortNames.h"
#include "app/MenuRules.h"

#include <functional>
#include <string>
#include <vector>

namespace marlinq::shell {

// What Connect hands to the connection: the attachment kind, its port settings and the port name.
struct ConnectRequest {
    int interfaceKind = 3;
    InterfaceKindInfo info{};
    std::string portName;
};

// The main window's view of the one printer connection and of the identified printer. The program
// uses the real connection; window tests may use a scripted one.
class ShellBackend {
public:
    virtual ~ShellBackend() = default;

    // Opens the port (one retry), probes the printer, identifies it and, for mobile printers, reads
    // the receipt emulation. Shows its own failure messages and leaves the port closed on failure.
    // Runs on a worker thread of the main window; nothing else uses the connection meanwhile.
    virtual bool OpenAndIdentify(const ConnectRequest& request) = 0;
    virtual void ClosePort() = 0;
    // Runs action while holding the connection lock, after the BASIC-support query has ended.
    virtual void FinishConnect(const std::function<void()>& action) = 0;
    virtual void EndBasicQuery() = 0;

    virtual MenuPrinterFacts PrinterFacts() const = 0;
    virtual int PrinterFamily() const = 0;            // 0 when no printer is identified
    virtual std::string PrinterModelName() const = 0; // empty when no printer is identified
    virtual bool QueryPosEmulation() = 0;

    // Port names offered for a port type (32 serial, 64 parallel, 4 Bluetooth), sorted; for USB (16)
    // the entries of the maker's supported printers as "MODEL:port" or "UNKNOWN:port".
    virtual std::vector<std::string> AvailablePorts(int portType) = 0;

    // Called (possibly on another thread) when the connection check finds the printer gone.
    virtual void SetLostConnectionHandler(std::function<void()> handler) = 0;

    // Accept only the maker's own catalogue entries from now on.
    virtual void AddVendorFilter(const std::string& vendor) = 0;
};

} // namespace marlinq::shell
