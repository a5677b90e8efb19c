#pragma once

#include "ports/PortInterface.h"
#include "ports/PortNames.h"

#include <functional>

namespace kvx {

// The USB kind. This class resolves the port name to a device path; discovery of connected printers
// and device I/O are not part of this build yet, so only a device path given outright resolves and
// OpenPort fails cleanly.
class CPortUsb : public CPortInterface {
public:
    // Turns a parsed USB name into a device path (empty when no printer fits). Discovery installs one.
    using Resolver = std::function<XStringW(const UsbPortName& name)>;

    CPortUsb();
    ~CPortUsb() override;

    bool CreateDeviceOption(int kind, const XStringW& portName) override;
    bool OpenPort() override;
    void ClosePort() override;
    int ReadPort(std::uint8_t* buffer, int length) override;
    int WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) override;

    void SetResolver(Resolver resolver) { m_resolver = std::move(resolver); }

private:
    Resolver m_resolver;
};

} // namespace kvx
