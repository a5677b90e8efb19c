#include "CommandsImpl.h"
#include "Session.h"
#include "device/KVXUdpScanner.h"

#include <iostream>
#include <string>

namespace cli {

int RunDiscover(const Arguments& args) {
    int flags = 0;
    if (args.Has("--wired"))
        flags |= kvx::kDiscoveryWired;
    if (args.Has("--wireless"))
        flags |= kvx::kDiscoveryWireless;
    if (flags == 0)
        flags = kvx::kDiscoveryWired | kvx::kDiscoveryWireless;

    kvx::CKVXUdpScanner scanner;
    if (scanner.InterfaceCount() == 0) {
        // Without an interface that can broadcast the scan could only wait and find nothing.
        Complain("no network interface that is up and can broadcast");
        return kExitNoConnection;
    }
    scanner.Scan(flags);
    // A port that cannot be bound (another program has it) leaves printers unheard: never a quiet
    // empty list.
    const std::vector<std::string> failures = scanner.BindFailures();
    for (const std::string& failure : failures)
        Complain("cannot listen for printers' answers on " + failure);
    ListingText out(args.Has("--json"));
    for (const kvx::FoundDevice& device : scanner.FoundDevices()) {
        if ((device.kind & flags) == 0)
            continue;
        const char* protocol = device.kind == kvx::kDiscoveryWired ? "wired" : "wireless";
        if (out.Json())
            out.Add("{\"address\":" + JsonString(device.Address()) + ",\"mac\":" + JsonString(device.Mac()) +
                    ",\"protocol\":" + JsonString(protocol) + ",\"reply\":" + JsonString(device.prefix) +
                    ",\"interface\":" + std::to_string(device.interfaceIndex) + "}");
        else
            out.Add(device.Address() + "\t" + device.Mac() + "\t" + protocol);
    }
    std::cout << out.Text();
    return failures.empty() ? kExitOk : kExitNoConnection;
}

} // namespace cli
