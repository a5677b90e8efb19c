#include "PortProviders.h"

#include "foundation/XString.h"
#include "foundation/XStringList.h"
#include "ports/PortKind.h"
#include "ports/PortListMng.h"

namespace marlinq {

void InstallPortProviders(kvx::CPortListMng& manager) {
    // Each port kind adds its provider here as it gains device support.
    (void)manager;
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
