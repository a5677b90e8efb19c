#pragma once

#include "foundation/XString.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvx {

// One port name the user sees and the device node behind it.
struct DeviceName {
    XStringW name;      // "COM1", "LPT1"
    std::string device; // "/dev/ttyS0", "/dev/lp0"
};

// The map between the names a user types ("COMn", "LPTn") and device nodes. Serial ports are numbered
// in a stable order: on-board /dev/ttyS* first, then /dev/ttyUSB*, /dev/ttyACM*, /dev/rfcomm*, each by
// its number; LPTn is /dev/lp(n-1). Names given in the settings take their device out of the numbering.
// A device path is accepted wherever a name is.
//
// The device and sysfs roots come from MARLINQ_DEV_ROOT and MARLINQ_SYSFS_ROOT when set, so tests and
// demos run on a tree of their own.
class CDeviceNameMap {
public:
    CDeviceNameMap();
    CDeviceNameMap(std::string devRoot, std::string sysfsRoot);

    // A fixed device for one name ("COM7" -> "/dev/ttyUSB3"); false for a name or path that cannot be.
    bool SetOverride(const XStringW& name, const std::string& device);

    std::vector<DeviceName> SerialPorts() const;    // by number
    std::vector<DeviceName> BluetoothPorts() const; // the serial ports on an RFCOMM device
    std::vector<DeviceName> ParallelPorts() const;  // by number

    // The device node for "COMn", "LPTn" or a device path (given back unchanged); empty when none.
    std::string Resolve(const XStringW& name) const;
    // The name a device node is listed under; empty when it is not listed.
    XStringW NameOf(const std::string& device) const;

    const std::string& DevRoot() const { return m_devRoot; }

    // The map the ports use unless the port manager was given another one.
    static std::shared_ptr<const CDeviceNameMap> Default();

private:
    bool UartPresent(const std::string& node) const;
    std::vector<std::string> Nodes(const char* prefix) const;

    std::string m_devRoot;
    std::string m_sysfsRoot;
    std::map<XStringW, std::string> m_overrides;
};

} // namespace kvx
