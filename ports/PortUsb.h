#pragma once

#include "ports/PortInterface.h"
#include "ports/PortNames.h"
#include "ports/UsbObserver.h"

#include <functional>
#include <memory>
#include <mutex>

namespace kvx {

// The USB kind: a printer on the usblp driver's node (/dev/usb/lpN), read and written without blocking
// through poll. Reads wait at most 2000 ms for data; a write ends when the printer has taken nothing for
// the stall limit, and at once when the device goes away. The port's own observer reports the printer's
// unplugging (the node is closed, power status 2003) and its return under the same device path (reopened,
// 2001).
class CPortUsb : public CPortInterface {
public:
    static constexpr int kReadWaitMs = 2000;

    // Turns a parsed USB name into a device path (empty when no printer fits).
    using Resolver = std::function<XStringW(const UsbPortName& name)>;

    // Without an enumerator the observer lists the printers of MARLINQ_SYSFS_ROOT / MARLINQ_DEV_ROOT.
    explicit CPortUsb(CUsbObserver::Enumerator enumerate = {});
    ~CPortUsb() override;

    bool CreateDeviceOption(int kind, const XStringW& portName) override;
    bool OpenPort() override;
    void ClosePort() override;
    int ReadPort(std::uint8_t* buffer, int length) override;
    int WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) override;

    bool OpenPortUSB();
    int ReadPortOverlapped(std::uint8_t* buffer, int length);
    int ReadPortNonOverlapped(std::uint8_t* buffer, int length);
    // From the observer: the watched device path came (true) or went (false).
    void ChangeConnectState(bool present);

    // The default resolver covers the present printers and the catalogue; tests give their own.
    void SetResolver(Resolver resolver) { m_resolver = std::move(resolver); }
    bool IsDeviceOpen() const { return m_deviceOpen.load(); }
    std::string DeviceNode() const override;

protected:
    void WakeReader() override;

private:
    // The node's descriptor duplicated under the lock, so the observer may close the node meanwhile;
    // -1 when it is closed.
    int DupDevice();
    void CloseDevice();
    void Wake();
    void DrainWake();
    int ReadWithPoll(std::uint8_t* buffer, int length);
    bool DeviceVanished(int error) const;

    Resolver m_resolver;
    std::mutex m_fdMutex;
    int m_fd = -1; // guarded by m_fdMutex
    int m_wakeFd = -1;
    std::atomic<bool> m_deviceOpen{false};
    std::unique_ptr<CUsbObserver> m_observer; // last: stopped first, before the rest of the port goes
};

} // namespace kvx
