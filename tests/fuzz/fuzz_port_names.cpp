// The port-name grammars of every kind, as the user or a stored setting gives them.
#include "ports/PortNames.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kvx::XStringW name = kvx::Widen(std::string_view(reinterpret_cast<const char*>(data), size));
    kvx::NetPortName net;
    kvx::ParseNetPortName(name, net);
    kvx::SerialOptions serial;
    kvx::ParseSerialPortName(name, serial);
    int value = 0;
    kvx::ParseParity(name, value);
    kvx::ParseStopBits(name, value);
    kvx::ParseFlow(name, value);
    kvx::UsbPortName usb;
    kvx::ParseUsbPortName(name, usb);
    kvx::XStringW device;
    kvx::ParseLptPortName(name, device);
    return 0;
}
