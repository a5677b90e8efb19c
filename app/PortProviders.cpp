#include "PortProviders.h"

#include "device/KVXUdpScanner.h"
#include "foundation/XString.h"
#include "foundation/XStringList.h"
#include "ports/PortKind.h"
#include "ports/PortListMng.h"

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

void InstallPortProviders(kvx::CPortListMng& manager) {
    // Each port kind adds its provider here as it gains device support.
    InstallNetworkPortProvider(manager, [] { return std::make_unique<kvx::CKVXUdpScanner>(); });
}

std::vector<ListedPort> ListPorts(kvx::CPortListMng& manager, int kinds) {
    std::vector<ListedPort> ports;
    static constexpr int kKinds[] = {kvx::kPortUsb,      kvx::kPortSerial,  kvx::kPortBluetooth,
                                     kvx::kPortParallel, kvx::kPortNetwork, kvx::kPortWifi};
    for (int kind : kKinds) {
        if (!(kinds & kind))
            continue;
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
