// Serial and parallel port names (with device paths) and the "PortMap" section of a settings file:
// text from users and files, never trusted.
#include "app/PortProviders.h"
#include "foundation/XString.h"
#include "platform/CupsQueues.h"
#include "ports/DeviceNameMap.h"
#include "ports/PortNames.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const kvx::XStringW name = kvx::Widen(text);
    kvx::SerialOptions options;
    kvx::ParseSerialPortName(name, options);
    kvx::XStringW lpt;
    kvx::ParseLptPortName(name, lpt);
    platform::DevicePathOfUri(text);
    // A device folder that does not exist: the map is read, nothing is opened.
    kvx::CDeviceNameMap map("/nonexistent-marlinq-dev", "/nonexistent-marlinq-sys");
    std::istringstream in(text);
    marlinq::ReadPortMapOverrides(in, map);
    map.Resolve(name);
    map.SerialPorts();
    return 0;
}
