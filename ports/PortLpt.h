#pragma once

#include "ports/PortInterface.h"
#include "ports/SerialOptions.h"

namespace kvx {

// The parallel kind. This class parses the port name; the device is not opened yet, so OpenPort fails
// cleanly.
class CPortLpt : public CPortInterface {
public:
    CPortLpt();
    ~CPortLpt() override;

    bool CreateDeviceOption(int kind, const XStringW& portName) override;
    bool OpenPort() override;
    void ClosePort() override;
    int ReadPort(std::uint8_t* buffer, int length) override;
    int WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) override;

    const CommTimeouts& GetTimeouts() const { return m_timeouts; }

private:
    CommTimeouts m_timeouts;
};

} // namespace kvx
