#pragma once

#include "ports/DeviceNameMap.h"
#include "ports/PortInterface.h"
#include "ports/SerialOptions.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace kvx {

// The serial kind, also used for Bluetooth through its RFCOMM serial device. It opens the terminal
// device behind "COMn" (or the path given), sets the line, flow control and time-outs, decides from the
// modem lines (or the printer's XOFF) whether the printer is on-line, and reads what the driver holds.
//
// The reader waits for data with poll on the descriptor, bounded by the read interval, and can be
// woken early when the port closes.
class CPortCom : public CPortInterface {
public:
    // Reads the modem-status lines (TIOCM_* bits). False with the errno value in error. Tests replace
    // it, because a pseudo-terminal has no modem lines.
    using ModemReader = std::function<bool(int fd, int& mask, int& error)>;
    // Switches a serial device off (false) or on (true); the Bluetooth open uses it to restart a port.
    using DeviceToggle = std::function<bool(const XStringW& portName, bool enable)>;
    // Raises (true) or drops (false) one of our modem lines (TIOCM_DTR, TIOCM_RTS). Tests replace it.
    using ModemWriter = std::function<bool(int fd, int line, bool on)>;

    CPortCom();
    ~CPortCom() override;

    void SetUseDeviceToggle(bool on) override { m_useDeviceToggle = on; }
    void SetFlowControl(int type) override;
    void SetModemCheck(bool checkCts, bool checkDsr) override;

    bool CreateDeviceOption(int kind, const XStringW& portName) override;
    bool OpenPort() override;
    void ClosePort() override;
    int ReadPort(std::uint8_t* buffer, int length) override;
    int WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) override;
    // Waits until the driver has sent what it holds (bounded by the stall limit); false when bytes were
    // never taken or the device went away while bytes of this session were still on their way.
    bool Delivered() override;
    // Bytes written that the line never took, counted since the last open.
    int Undelivered() const { return m_undelivered.load(); }

    bool OpenPortSerial();
    bool OpenPortBluetooth();
    bool CheckModemStatus();
    bool WaitModemStatus();

    const SerialOptions& GetOptions() const { return m_options; }
    const CommTimeouts& GetTimeouts() const { return m_timeouts; }
    int GetHandshakeType() const { return m_handshakeType; }
    bool GetCheckCts() const { return m_checkCts; }
    bool GetCheckDsr() const { return m_checkDsr; }
    bool GetUseDeviceToggle() const { return m_useDeviceToggle; }
    int GetBluetoothStack() const { return m_bluetoothStack; }
    bool IsHeldByXoff() const { return m_xoffHeld.load(); }
    // The device node opened (or to be opened); empty when the name maps to none.
    const std::string& GetDevicePath() const { return m_devicePath; }
    std::string DeviceNode() const override { return m_devicePath; }
    int GetDescriptor() const { return m_fd.load(); }

    void SetDeviceNameMap(std::shared_ptr<const CDeviceNameMap> map);
    void SetModemReader(ModemReader reader) { m_modemReader = std::move(reader); }
    void SetDeviceToggle(DeviceToggle toggle) { m_deviceToggle = std::move(toggle); }
    void SetModemWriter(ModemWriter writer) { m_modemWriter = std::move(writer); }

    // "Bluetooth", "BLE" or "Serial", as open traces name the port.
    XStringW TraceLabel() const;

protected:
    void WakeReader() override;

private:
    bool IsBluetooth() const { return m_portKind == kPortBluetooth; }
    void CloseDevice();
    void ReportPower(bool on);
    void LostDevice(int error);
    bool WaitReadable(int timeoutMs, bool& hangUp);
    int StripFlowBytes(std::uint8_t* buffer, int count);
    bool WaitWritable(int timeoutMs, bool& hangUp);
    // The printer asked us to wait: XOFF, or DSR off where DSR paces output.
    bool OutputHeld();
    bool DsrOff();
    // Bytes handed to the driver in one piece where output may be held: about 20 ms of line time,
    // so a hold stops the line within a piece.
    int PieceSize() const;
    bool Drain();
    void SetOurLines(int fd);
    std::string ResolveDevice() const;

    SerialOptions m_options;
    CommTimeouts m_timeouts;
    int m_handshakeType = kHandshakeAll;
    int m_inputBufferSize = 4096;
    std::atomic<bool> m_reopen{false};
    int m_bluetoothStack = 0; // Linux has one Bluetooth stack
    int m_lastModemStatus = 0;
    bool m_useDeviceToggle = false;
    bool m_checkCts = true;
    bool m_checkDsr = true;
    int m_previousPower = kPowerInitial;
    bool m_noModemLinesTraced = false;
    bool m_toggling = false;
    std::atomic<bool> m_xoffHeld{false};
    std::atomic<std::uint64_t> m_xoffSince{0};
    std::atomic<int> m_undelivered{0};
    std::atomic<bool> m_wroteSinceOpen{false};
    std::atomic<bool> m_lostWithData{false};
    std::atomic<int> m_fd{-1};
    int m_wakeFd = -1;
    std::mutex m_fdLock; // a close never pulls the descriptor from under a write
    std::string m_devicePath;
    std::shared_ptr<const CDeviceNameMap> m_names;
    ModemReader m_modemReader;
    ModemWriter m_modemWriter;
    DeviceToggle m_deviceToggle;
};

} // namespace kvx
