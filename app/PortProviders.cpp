#include "PortProviders.h"

#include "app/Identify.h"
#include "device/KVXDeviceList.h"
#include "device/KVXUdpScanner.h"
#include "foundation/XString.h"
#include "foundation/XStringList.h"
#include "ports/PortKind.h"
#include "ports/PortListMng.h"
#include "ports/RegistUsb.h"
#include "ports/UsbDevicePath.h"

#include <algorithm>

namespace marlinq {

void InstallNetworkPortProvider(kvx::CPortListMng& manager, ScannerFactory makeScanner) {
    manager.SetPortListProvider(kvx::kPortWifi | kvx::kPortNetwork,
                                [makeScanner](int kinds, kvx::XStringWList& names) {
                                    // The wired protocol answers for the network kind, the wireless one for
                                    // Wi-Fi.
                                    int flags = 0;
                                    if ((kinds & kvx::kPortNetwork) != 0)
                                        flags |= kvx::kDiscoveryWired;
                                    if ((kinds & kvx::kPortWifi) != 0)
                                        flags |= kvx::kDiscoveryWireless;
                                    const std::unique_ptr<kvx::CKVXUdpScanner> scanner = makeScanner();
                                    if (!scanner || flags == 0)
                                        return;
                                    scanner->Scan(flags);
                                    const kvx::XStringWList found = scanner->GetFoundAddresses(flags);
                                    for (int i = 0; i < found.GetCount(); ++i)
                                        names.Add(found.GetAt(i));
                                });
}

void InstallUsbPortProvider(kvx::CPortListMng& manager) {
    manager.SetPortListProvider(kvx::kPortUsb, [](int, kvx::XStringWList& names) {
        kvx::CRegistUsb usb;
        usb.SetUseFilter(true);
        usb.Enumerate(true);
        names.Append(usb.GetPathList());
    });
}

namespace {

// The catalogue's display name for a device path's product id; empty when it has none.
kvx::XStringW ModelOfPath(const kvx::XStringW& path) {
    const kvx::CKVXDeviceInfo* entry = kvx::CKVXDeviceList::Instance().FindByProductId(kvx::GetPid(path), 0);
    return entry ? kvx::CKVXDeviceList::DisplayName(*entry) : kvx::XStringW();
}

} // namespace

std::vector<std::string> UsbPortChoices(const kvx::XStringWList& paths) {
    const CPrinterIdentifier identifier;
    std::vector<std::string> choices;
    for (int i = 0; i < paths.GetCount(); ++i) {
        // One device may carry several paths joined with "|": each is an entry of its own.
        const std::string joined = kvx::Narrow(paths.GetAt(i));
        std::size_t begin = 0;
        while (begin <= joined.size()) {
            const std::size_t bar = std::min(joined.find('|', begin), joined.size());
            const std::string path = joined.substr(begin, bar - begin);
            begin = bar + 1;
            if (path.empty())
                continue;
            const kvx::XStringW model = ModelOfPath(kvx::Widen(path));
            if (!model.IsEmpty() && !identifier.IsSupportedModel(model))
                continue;
            const std::string entry =
                (model.IsEmpty() ? std::string("UNKNOWN") : kvx::Narrow(model)) + ":" + path;
            if (std::find(choices.begin(), choices.end(), entry) == choices.end())
                choices.push_back(entry);
        }
    }
    return choices;
}

void InstallPortProviders(kvx::CPortListMng& manager) {
    // Each port kind adds its provider here as it gains device support.
    InstallUsbPortProvider(manager);
    InstallNetworkPortProvider(manager, [] { return std::make_unique<kvx::CKVXUdpScanner>(); });
}

namespace {

// The USB printers with what their device paths tell. The label is the entry's place in the list, which
// is what a "usbN" name (and the label itself) selects.
void AppendUsbPorts(kvx::CPortListMng& manager, std::vector<ListedPort>& ports) {
    const kvx::XStringWList names = manager.GetPortList(kvx::kPortUsb);
    for (int i = 0; i < names.GetCount(); ++i) {
        const kvx::XStringW path = names.GetAt(i);
        kvx::XStringW label;
        label.Format(u"USB%02d:", i + 1);
        ListedPort port;
        port.kind = kvx::kPortUsb;
        port.name = kvx::Narrow(label);
        port.device = kvx::Narrow(kvx::GetUsbNode(path));
        port.vendorId = kvx::Narrow(kvx::GetVid(path));
        port.productId = kvx::Narrow(kvx::GetPid(path));
        port.serial = kvx::Narrow(kvx::GetSerial(path));
        port.modelName = kvx::Narrow(ModelOfPath(path));
        ports.push_back(std::move(port));
    }
}

} // namespace

std::vector<ListedPort> ListPorts(kvx::CPortListMng& manager, int kinds) {
    std::vector<ListedPort> ports;
    static constexpr int kKinds[] = {kvx::kPortUsb,      kvx::kPortSerial,  kvx::kPortBluetooth,
                                     kvx::kPortParallel, kvx::kPortNetwork, kvx::kPortWifi};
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
            ports.push_back(std::move(port));
        }
    }
    return ports;
}

} // namespace marlinq
