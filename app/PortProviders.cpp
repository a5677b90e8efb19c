/*
 * Sets up the port manager's per-kind list providers and turns their results into the port lists
 * the command line and main window show. InstallPortProviders registers the USB and network
 * providers and builds the COMn/LPTn name map, with overrides read from the settings file. It
 * shares that map with the manager and the serial, Bluetooth and parallel providers, and it must
 * run before any list is requested. ListPorts walks the kinds in a fixed order, and for USB it
 * adds vendor, product, serial, model and open state taken from each device path. UsbPortChoices
 * builds "model:path" entries, dropping unsupported models and duplicates.
 */
#include "PortProviders.h"

#include "app/Identify.h"
#include "device/KVXDeviceList.h"
#include "device/KVXUdpScanner.h"
#include "foundation/XString.h"
#include "foundation/XStringList.h"
#include "ports/DevManHelper.h"
#include "ports/DeviceNameMap.h"
#include "ports/DriverHelper.h"
#include "ports/PortKind.h"
#include "ports/PortListMng.h"
#include "ports/RegistUsb.h"
#include "ports/UsbDevicePath.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace marlinq {

namespace {

// The settings file the desktop program keeps its stored values in.
std::string SettingsFile() {
    // XDG_CONFIG_HOME counts only when it is an absolute path; a relative value is treated as
    // unset and falls back to HOME/.config.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config != nullptr && config[0] == '/') {
        folder = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        folder = std::string(home) + "/.config";
    } else {
        // An empty result means there is no settings file, so InstallPortProviders reads no
        // overrides.
        return {};
    }
    return folder + "/KORVANE/marlinq.conf";
}

std::string Trimmed(std::string text) {
    // Strips spaces, tabs and the carriage returns of CRLF files, then one pair of enclosing
    // quotes: ` "COM7"\r` becomes `"COM7"` (size 6) and then `COM7`.
    const std::size_t first = text.find_first_not_of(" \t\r");
    const std::size_t last = text.find_last_not_of(" \t\r");
    // When first is npos the line holds only whitespace and becomes empty.
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    // The size check keeps a lone `"` from being stripped.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return text;
}

void AddNames(const std::vector<kvx::DeviceName>& ports, kvx::XStringWList& names) {
    for (const kvx::DeviceName& port : ports)
        names.Add(port.name);
}

} // namespace

void InstallNetworkPortProvider(kvx::CPortListMng& manager, ScannerFactory makeScanner) {
    manager.SetPortListProvider(kvx::kPortWifi | kvx::kPortNetwork,
                                [makeScanner](int kinds, kvx::XStringWList& names) {
                                    // The wired protocol answers for the network kind, the wireless one for
                                    // Wi-Fi.
                                    int flags = 0;
                                    // A request for both kinds sets both discovery flags and scans
                                    // once.
                                    if ((kinds & kvx::kPortNetwork) != 0)
                                        flags |= kvx::kDiscoveryWired;
                                    if ((kinds & kvx::kPortWifi) != 0)
                                        flags |= kvx::kDiscoveryWireless;
                                    // A new scanner is made for each request, so nothing carries
                                    // over between lists.
                                    const std::unique_ptr<kvx::CKVXUdpScanner> scanner = makeScanner();
                                    // A null scanner, or no matching kind bit, leaves the list
                                    // empty without scanning.
                                    if (!scanner || flags == 0)
                                        return;
                                    scanner->Scan(flags);
                                    const kvx::XStringWList found = scanner->GetFoundAddresses(flags);
                                    for (int i = 0; i < found.GetCount(); ++i)
                                        names.Add(found.GetAt(i));
                                });
}

void InstallUsbPortProvider(kvx::CPortListMng& manager) {
    // The kind argument is ignored because this provider serves only USB.
    manager.SetPortListProvider(kvx::kPortUsb, [](int, kvx::XStringWList& names) {
        kvx::CRegistUsb usb;
        // A filtered enumeration; AppendUsbPorts enumerates unfiltered only to look up open state.
        usb.SetUseFilter(true);
        usb.Enumerate(true);
        names.Append(usb.GetPathList());
    });
}

namespace {

// The catalogue's display name for a device path's product id; empty when it has none.
kvx::XStringW ModelOfPath(const kvx::XStringW& path) {
    // The product id is parsed from the path; without a catalogue entry the name is empty.
    const kvx::CKVXDeviceInfo* entry = kvx::CKVXDeviceList::Instance().FindByProductId(kvx::GetPid(path), 0);
    return entry ? kvx::CKVXDeviceList::DisplayName(*entry) : kvx::XStringW();
}

} // namespace

std::vector<std::string> UsbPortChoices(const kvx::XStringWList& paths) {
    // One identifier serves every path checked below.
    const CPrinterIdentifier identifier;
    std::vector<std::string> choices;
    for (int i = 0; i < paths.GetCount(); ++i) {
        // One device may carry several paths joined with "|": each is an entry of its own.
        const std::string joined = kvx::Narrow(paths.GetAt(i));
        std::size_t begin = 0;
        // The `<=` bound takes the piece after the last bar. For "a|b": bar=1 gives "a" and
        // begin=2; bar=min(npos,3)=3 gives "b" and begin=4, which ends the loop.
        while (begin <= joined.size()) {
            const std::size_t bar = std::min(joined.find('|', begin), joined.size());
            const std::string path = joined.substr(begin, bar - begin);
            begin = bar + 1;
            // Empty pieces, such as those from a trailing or doubled "|", are skipped.
            if (path.empty())
                continue;
            const kvx::XStringW model = ModelOfPath(kvx::Widen(path));
            // Models the catalogue does not know are kept as UNKNOWN; only known but unsupported
            // models are dropped.
            if (!model.IsEmpty() && !identifier.IsSupportedModel(model))
                continue;
            const std::string entry =
                (model.IsEmpty() ? std::string("UNKNOWN") : kvx::Narrow(model)) + ":" + path;
            // A linear duplicate check keeps entries in first-seen order.
            if (std::find(choices.begin(), choices.end(), entry) == choices.end())
                choices.push_back(entry);
        }
    }
    return choices;
}

void ReadPortMapOverrides(std::istream& in, kvx::CDeviceNameMap& map) {
    std::string line;
    bool inSection = false;
    int lines = 0;
    // A settings file is small; a huge one is not read to its end.
    while (std::getline(in, line) && ++lines < 10000) {
        line = Trimmed(line);
        if (!line.empty() && line.front() == '[') {
            // Any other header ends the section. Lines before the first header are ignored, and
            // the header must match exactly after trimming.
            inSection = line == "[PortMap]";
            continue;
        }
        // The split is at the first '=', so a value may itself contain '='.
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string::npos)
            continue;
        // A name or device the map refuses is left out; the automatic numbering stands.
        map.SetOverride(kvx::Widen(Trimmed(line.substr(0, equals))), Trimmed(line.substr(equals + 1)));
    }
}

void InstallPortProviders(kvx::CPortListMng& manager) {
    InstallUsbPortProvider(manager);
    InstallNetworkPortProvider(manager, [] { return std::make_unique<kvx::CKVXUdpScanner>(); });
    // The map is filled while mutable, then shared as const. Each provider lambda holds a copy of
    // the pointer, so the map lives as long as any of them.
    auto map = std::make_shared<kvx::CDeviceNameMap>();
    if (const std::string file = SettingsFile(); !file.empty()) {
        std::ifstream in(file);
        // A missing or unreadable file leaves the map with its automatic numbering only.
        if (in)
            ReadPortMapOverrides(in, *map);
    }
    std::shared_ptr<const kvx::CDeviceNameMap> names = map;
    manager.SetDeviceNameMap(names);
    manager.SetPortListProvider(
        kvx::kPortSerial, [names](int, kvx::XStringWList& list) { AddNames(names->SerialPorts(), list); });
    manager.SetPortListProvider(kvx::kPortBluetooth, [names](int, kvx::XStringWList& list) {
        const kvx::XStringWList bt = kvx::GetBluetoothPortList(*names);
        for (int i = 0; i < bt.GetCount(); ++i)
            list.Add(bt.GetAt(i));
    });
    manager.SetPortListProvider(kvx::kPortParallel, [names](int, kvx::XStringWList& list) {
        AddNames(names->ParallelPorts(), list);
    });
    manager.SetDriverPortSwitch(&kvx::CDriverHelper::Instance());
}

namespace {

// The USB printers with what their device paths tell. The label is the entry's place in the list, which
// is what a "usbN" name (and the label itself) selects.
void AppendUsbPorts(kvx::CPortListMng& manager, std::vector<ListedPort>& ports) {
    // These are the filtered paths from the provider InstallUsbPortProvider registered.
    const kvx::XStringWList names = manager.GetPortList(kvx::kPortUsb);
    // Whether each printer opens now, told by its node.
    kvx::CRegistUsb present;
    // Unfiltered, so that FindByNode can find the node of any listed path.
    present.SetUseFilter(false);
    present.Enumerate(true);
    for (int i = 0; i < names.GetCount(); ++i) {
        const kvx::XStringW path = names.GetAt(i);
        kvx::XStringW label;
        // The number is i+1 with two digits, so the third entry is "USB03:".
        label.Format(u"USB%02d:", i + 1);
        ListedPort port;
        port.kind = kvx::kPortUsb;
        port.name = kvx::Narrow(label);
        port.device = kvx::Narrow(kvx::GetUsbNode(path));
        port.vendorId = kvx::Narrow(kvx::GetVid(path));
        port.productId = kvx::Narrow(kvx::GetPid(path));
        port.serial = kvx::Narrow(kvx::GetSerial(path));
        port.modelName = kvx::Narrow(ModelOfPath(path));
        // Without a matching record, openError stays 0, which reports the printer as opening.
        if (const kvx::UsbDeviceRecord* record = present.FindByNode(kvx::GetUsbNode(path)))
            port.openError = record->openError;
        ports.push_back(std::move(port));
    }
}

} // namespace

std::vector<ListedPort> ListPorts(kvx::CPortListMng& manager, int kinds) {
    std::vector<ListedPort> ports;
    // This fixed table sets the output order, whatever the order of bits in kinds; bits not in it
    // are ignored.
    static constexpr int kKinds[] = {kvx::kPortUsb,      kvx::kPortSerial,  kvx::kPortBluetooth,
                                     kvx::kPortParallel, kvx::kPortNetwork, kvx::kPortWifi};
    // The map is dereferenced for serial, Bluetooth and parallel ports, so this relies on
    // InstallPortProviders having given the manager one.
    const std::shared_ptr<const kvx::CDeviceNameMap> map = manager.GetDeviceNameMap();
    for (int kind : kKinds) {
        if (!(kinds & kind))
            continue;
        if (kind == kvx::kPortUsb) {
            AppendUsbPorts(manager, ports);
            continue;
        }
        const kvx::XStringWList names = manager.GetPortList(kind);
        for (int i = 0; i < names.GetCount(); ++i) {
            ListedPort port;
            port.kind = kind;
            port.name = kvx::Narrow(names.GetAt(i));
            // Network kinds fill no device; their name already is the address.
            if (kind == kvx::kPortSerial || kind == kvx::kPortBluetooth || kind == kvx::kPortParallel)
                port.device = map->Resolve(names.GetAt(i));
            ports.push_back(std::move(port));
        }
    }
    return ports;
}

} // namespace marlinq
