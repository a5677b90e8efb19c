// Any datagram as a discovery reply: decoded without reading past it, and a recognised reply's
// record is consistent with what arrived.
#include "device/DiscoveryReply.h"
#include "device/KVXUdpScanner.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> datagram(data, size);
    const auto device = kvx::DecodeDiscoveryReply(datagram);
    if (device) {
        if (device->kind != kvx::kDiscoveryWired && device->kind != kvx::kDiscoveryWireless)
            std::abort();
        // Block bytes beyond the datagram must be zero.
        const std::size_t prefix = device->prefix.size();
        for (std::size_t i = size > prefix ? size - prefix : 0; i < kvx::FoundDevice::kBlockSize; ++i)
            if (device->block[i] != 0)
                std::abort();
        (void)device->Key();
    }
    // Reply handling as the receive thread runs it, without any socket.
    kvx::CKVXUdpScanner scanner([] { return std::vector<platform::NetInterfaceRecord>{}; });
    scanner.HandleReply(data, static_cast<int>(size), 0);
    (void)scanner.GetFoundAddresses(3);
    return 0;
}
