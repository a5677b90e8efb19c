#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace kvx {
template <typename CharT> class XStringListT;
using XStringWList = XStringListT<char16_t>;
class CPortListMng;
class CKVXUdpScanner;
class CDeviceNameMap;
} // namespace kvx

namespace marlinq {

// Installs, for every port kind this build can list, the provider that fills CPortListMng::GetPortList.
// The desktop program and the command-line tool call it once at start, before any list is asked for.
// It also gives the manager the COMn/LPTn map, with the fixed names of the settings file's "PortMap"
// section ("COM7=/dev/ttyUSB3"), and the spooler helper that parks print queues on an open port.
void InstallPortProviders(kvx::CPortListMng& manager);

// The network kinds' provider alone: each list request makes a scanner, scans (wired for the network
// kind, wireless for Wi-Fi) and lists the addresses found. Tests pass scanners over their own interfaces.
using ScannerFactory = std::function<std::unique_ptr<kvx::CKVXUdpScanner>()>;
void InstallNetworkPortProvider(kvx::CPortListMng& manager, ScannerFactory makeScanner);
// Reads the "PortMap" section of a settings file into the map.
void ReadPortMapOverrides(std::istream& in, kvx::CDeviceNameMap& map);

// The USB kind's provider: the device paths of the attached printers that pass the filter, in sysfs
// order, whether or not they can be opened now (a printer another program holds keeps its number) (sysfs and
// device roots from MARLINQ_SYSFS_ROOT and MARLINQ_DEV_ROOT).
void InstallUsbPortProvider(kvx::CPortListMng& manager);

// "Model:path" entries of the main window's USB choice, one per attached printer; "UNKNOWN:path" when
// the catalogue has no model for the product id; printers of models the program does not support are
// left out.
std::vector<std::string> UsbPortChoices(const kvx::XStringWList& paths);

// One listed port as the command line and the main window show it. `name` is what a port name of
// that kind accepts; the other fields are filled where the kind knows them.
struct ListedPort {
    int kind = 0;          // one kvx::PortKind bit
    std::string name;      // "COM1", "USB01:", "LPT1", "192.168.0.20"
    std::string device;    // device node or address behind the name
    std::string vendorId;  // USB only, four hex digits
    std::string productId; // USB only
    std::string serial;    // USB only
    std::string modelName; // from the catalogue where the kind tells the model
    int openError = 0;     // USB only: why the printer does not open now (EBUSY, EACCES), 0 when it does
};

// The ports of the given kinds (bit values, see kvx::PortKind), in the order GetPortList gives them.
std::vector<ListedPort> ListPorts(kvx::CPortListMng& manager, int kinds);

} // namespace marlinq
