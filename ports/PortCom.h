#pragma once

#include "ports/PortInterface.h"
#include "ports/SerialOptions.h"

namespace kvx {

// The serial kind, also used for Bluetooth through its virtual serial port. This class parses the
// port name into the line settings; the device itself is not opened yet, so OpenPort fails cleanly.
class CPortCom : public CPortInterface {
public:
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

    const SerialOptions& GetOptions() const { return m_options; }
    const CommTimeouts& GetTimeouts() const { return m_timeouts; }
    int GetHandshakeType() const { return m_handshakeType; }
    bool GetCheckCts() const { return m_checkCts; }
    bool GetCheckDsr() const { return m_checkDsr; }
    bool GetUseDeviceToggle() const { return m_useDeviceToggle; }
    int GetBluetoothStack() const { return m_bluetoothStack; }

    // "Bluetooth", "BLE" or "Serial", as open traces name the port.
    XStringW TraceLabel() const;

private:
    SerialOptions m_options;
    CommTimeouts m_timeouts;
    int m_handshakeType = 0;
    int m_bluetoothStack = 0; // no vendor stacks to tell apart here
    bool m_useDeviceToggle = false;
    bool m_checkCts = true;
    bool m_checkDsr = true;
};

} // namespace kvx
