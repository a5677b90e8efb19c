#pragma once

#include "foundation/XString.h"
#include "ports/DeviceNameMap.h"
#include "ports/PortListMng.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace kvx {

// Keeps the print spooler off a serial or parallel device while a port has it open. Every local CUPS
// queue whose device URI prints to that device is parked: stopped with a message saying why, so its
// jobs wait (a job that was printing goes back to waiting) and the scheduler lets go of the device.
// When the port closes, each parked queue gets back the state it had; a queue that was already
// stopped stays stopped. The URIs are never changed, so nothing a queue holds is lost, even when the
// program ends while a port is open.
//
// Failures (no scheduler, no right to administer queues) are described in the error text; the port's
// open goes on regardless.
class CDriverHelper : public CDriverPortSwitch {
public:
    // server: the scheduler's socket path or "host:port"; empty for the user's default.
    explicit CDriverHelper(std::string server = {},
                           std::shared_ptr<const CDeviceNameMap> names = CDeviceNameMap::Default());

    bool MoveWindowsDriverPort(const XStringW& portName, XStringW& errorText);
    bool RestoreWindowsDriverPort(const XStringW& portName, XStringW& errorText);

    void Park(const XStringW& portName) override;
    void Restore(const XStringW& portName) override;

    // The error text of the last park or restore; empty when it went through.
    const XStringW& LastError() const { return m_lastError; }
    // Queues parked now.
    int ParkedCount() const;
    // Resumes the queues a Marlinq process parked and could not give back because it ended first: their
    // message names the process, and it is gone. Done once before the first park of this process.
    // The number of queues resumed.
    int ResumeOrphans(XStringW& errorText);
    // True when the last park left a queue printing to the open device (no right to stop it).
    bool ParkFailed() const;

    // The message a parked queue carries, naming the device and this process.
    static std::string ParkingMessage(const std::string& device, long pid);

    // The one the programs install into the port manager, made on first use.
    static CDriverHelper& Instance();

private:
    struct Saved {
        XStringW port; // the name the port was opened by: a device may be gone by the time it closes
        std::string device;
        std::string formerUri;
        int formerState = 0;
    };

    std::string m_server;
    std::shared_ptr<const CDeviceNameMap> m_names;
    std::map<std::string, Saved> m_saved; // by queue name
    XStringW m_lastError;
    bool m_orphansChecked = false;
    bool m_parkFailed = false;
    mutable std::mutex m_lock;
};

} // namespace kvx
