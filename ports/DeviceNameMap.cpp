/*
 * Builds the COMn and LPTn names from the character device nodes under the device root; the sysfs
 * root is read only to drop on-board ttyS nodes with no UART behind them. Overrides set through
 * SetOverride claim their numbers and devices first, and the other serial nodes are numbered in
 * prefix order, each prefix's nodes by their number. Nothing is cached: SerialPorts and
 * ParallelPorts rescan the device folder on each call, as do Resolve and NameOf when they need
 * those lists, so a plugged or unplugged device shows at the next call.
 */
#include "ports/DeviceNameMap.h"

#include "ports/PortNames.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sys/stat.h>

namespace kvx {
namespace {

// Only an absolute path is taken from the environment; an unset, empty or relative value falls
// back to the default.
std::string EnvOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string(fallback);
}

// "ttyUSB12" with prefix "ttyUSB" -> 12; -1 when the rest is not a plain number.
int NodeNumber(const std::string& entry, const std::string& prefix) {
    // At most four digits may follow the prefix, so "ttyUSB12345" gives -1 and the number cannot
    // overflow.
    if (entry.size() <= prefix.size() || entry.size() > prefix.size() + 4 || entry.rfind(prefix, 0) != 0)
        return -1;
    int n = 0;
    for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        if (entry[i] < '0' || entry[i] > '9')
            return -1;
        n = n * 10 + (entry[i] - '0');
    }
    return n;
}

bool IsCharDevice(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

// "COM7" -> 7 for the serial prefix; 0 when the name is not of that form.
int NumberOf(const XStringW& name, const char16_t* prefix) {
    if (!name.StartsWith(prefix))
        return 0;
    const int n = name.Mid(3).ToInt();
    return n > 0 ? n : 0;
}

} // namespace

CDeviceNameMap::CDeviceNameMap()
    : CDeviceNameMap(EnvOr("MARLINQ_DEV_ROOT", "/dev"), EnvOr("MARLINQ_SYSFS_ROOT", "/sys")) {}

CDeviceNameMap::CDeviceNameMap(std::string devRoot, std::string sysfsRoot)
    : m_devRoot(std::move(devRoot)), m_sysfsRoot(std::move(sysfsRoot)) {}

std::shared_ptr<const CDeviceNameMap> CDeviceNameMap::Default() {
    // Read once: the roots are fixed for the life of the process.
    static const std::shared_ptr<const CDeviceNameMap> map = std::make_shared<const CDeviceNameMap>();
    return map;
}

bool CDeviceNameMap::SetOverride(const XStringW& name, const std::string& device) {
    XStringW upper(name);
    upper.MakeUpper();
    SerialOptions serial;
    XStringW lpt;
    // A name is accepted only in its plain form. It must parse as a serial port with a number
    // above 0 whose parsed device text equals the uppercased name, or else parse as an LPT name
    // equal to itself.
    const bool isCom = ParseSerialPortName(upper, serial) && serial.comNumber > 0 && upper == serial.device;
    const bool isLpt = !isCom && ParseLptPortName(upper, lpt) && upper == lpt;
    // The device must be an absolute path without ':'. A later override for the same name replaces
    // the earlier one.
    if ((!isCom && !isLpt) || device.empty() || device.front() != '/' ||
        device.find(':') != std::string::npos)
        return false;
    m_overrides[upper] = device;
    return true;
}

bool CDeviceNameMap::UartPresent(const std::string& node) const {
    // The kernel makes ttyS nodes for every possible on-board port; only those with a UART behind
    // them have a type other than 0. Without that file nothing can be told, and the node is kept.
    std::ifstream type(m_sysfsRoot + "/class/tty/" + node + "/type");
    int value = -1;
    if (!(type >> value))
        return true;
    return value != 0;
}

std::vector<std::string> CDeviceNameMap::Nodes(const char* prefix) const {
    std::vector<std::pair<int, std::string>> found;
    if (DIR* dir = ::opendir(m_devRoot.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            const int n = NodeNumber(name, prefix);
            if (n >= 0 && IsCharDevice(m_devRoot + "/" + name))
                found.emplace_back(n, name);
        }
        ::closedir(dir);
    }
    // The pairs sort by number first, so ttyUSB2 comes before ttyUSB10.
    std::sort(found.begin(), found.end());
    std::vector<std::string> nodes;
    for (const auto& [n, name] : found)
        nodes.push_back(name);
    return nodes;
}

std::vector<DeviceName> CDeviceNameMap::SerialPorts() const {
    std::set<std::string> overridden;
    std::set<int> taken;
    std::vector<DeviceName> ports;
    // Overrides claim their COM numbers and devices first. An override whose device is not a
    // character device right now still keeps its number out of the automatic numbering, but it is
    // not listed.
    for (const auto& [name, device] : m_overrides) {
        if (const int n = NumberOf(name, u"COM"); n > 0) {
            taken.insert(n);
            overridden.insert(device);
            if (IsCharDevice(device))
                ports.push_back({name, device});
        }
    }
    int next = 1;
    for (const char* prefix : {"ttyS", "ttyUSB", "ttyACM", "rfcomm"}) {
        for (const std::string& node : Nodes(prefix)) {
            const std::string device = m_devRoot + "/" + node;
            // prefix[3] is 'S' only for "ttyS". Example: COM2 is overridden to <root>/ttyUSB0, and
            // the nodes are ttyS0 (UART), ttyS1 (type 0), ttyUSB0 and ttyUSB1; the result is COM1
            // ttyS0, COM2 ttyUSB0, COM3 ttyUSB1.
            if (overridden.count(device) != 0 || (prefix[3] == 'S' && !UartPresent(node)))
                continue;
            while (taken.count(next) != 0)
                ++next;
            XStringW name;
            name.Format(u"COM%d", next++);
            if (next > 999)
                break;
            ports.push_back({name, device});
        }
    }
    // The overrides were pushed first, so the list is sorted into COM number order here.
    std::sort(ports.begin(), ports.end(), [](const DeviceName& a, const DeviceName& b) {
        return NumberOf(a.name, u"COM") < NumberOf(b.name, u"COM");
    });
    return ports;
}

std::vector<DeviceName> CDeviceNameMap::BluetoothPorts() const {
    std::vector<DeviceName> ports;
    for (DeviceName& port : SerialPorts()) {
        // With no '/' in the path, rfind gives npos and slash + 1 wraps to 0, so the whole text is
        // compared.
        const std::size_t slash = port.device.rfind('/');
        if (port.device.compare(slash + 1, 6, "rfcomm") == 0)
            ports.push_back(std::move(port));
    }
    return ports;
}

std::vector<DeviceName> CDeviceNameMap::ParallelPorts() const {
    std::vector<DeviceName> ports;
    std::set<int> taken;
    std::set<std::string> overridden;
    for (const auto& [name, device] : m_overrides) {
        if (const int n = NumberOf(name, u"LPT"); n > 0) {
            taken.insert(n);
            overridden.insert(device);
            if (IsCharDevice(device))
                ports.push_back({name, device});
        }
    }
    for (const std::string& node : Nodes("lp")) {
        // The node number plus one gives the LPT number, so lp0 is LPT1.
        const int n = NodeNumber(node, "lp") + 1;
        // A number claimed by an override is skipped, and so is a node that an override already
        // names by the same path text.
        if (taken.count(n) != 0 || n > 999 || overridden.count(m_devRoot + "/" + node) != 0)
            continue;
        XStringW name;
        name.Format(u"LPT%d", n);
        ports.push_back({name, m_devRoot + "/" + node});
    }
    std::sort(ports.begin(), ports.end(), [](const DeviceName& a, const DeviceName& b) {
        return NumberOf(a.name, u"LPT") < NumberOf(b.name, u"LPT");
    });
    return ports;
}

std::string CDeviceNameMap::Resolve(const XStringW& name) const {
    if (name.IsEmpty())
        return {};
    if (name.GetAt(0) == u'/')
        return Narrow(name);
    XStringW upper(name);
    upper.MakeUpper();
    if (auto it = m_overrides.find(upper); it != m_overrides.end())
        return it->second;
    // LPTn maps straight to lp(n-1) under the device root without checking that the node exists.
    // COM names, by contrast, are looked up in the live serial list.
    if (const int n = NumberOf(upper, u"LPT"); n > 0) {
        XStringW node;
        node.Format(u"/lp%d", n - 1);
        return m_devRoot + Narrow(node);
    }
    for (const DeviceName& port : SerialPorts()) {
        if (port.name == upper)
            return port.device;
    }
    return {};
}

XStringW CDeviceNameMap::NameOf(const std::string& device) const {
    // Serial ports are searched before parallel ones, and the device must match the listed path
    // text exactly.
    for (const auto& list : {SerialPorts(), ParallelPorts()}) {
        for (const DeviceName& port : list) {
            if (port.device == device)
                return port.name;
        }
    }
    return {};
}

} // namespace kvx
