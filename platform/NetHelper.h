#pragma once

#include <array>
#include <cstdint>

struct ifaddrs;

namespace platform {

// One IPv4 interface that can broadcast. Addresses in network order, as the system reports them.
struct NetInterfaceRecord {
    std::uint32_t flags = 0; // IFF_* of the interface
    std::array<std::uint8_t, 4> address{};
    std::array<std::uint8_t, 4> broadcast{};
};

// The machine's IPv4 interfaces a discovery probe can go out on: up, with a broadcast address, and
// neither 0.0.0.0 nor 127.0.0.1.
class CNetHelper {
public:
    static constexpr int kMaxInterfaces = 64;
    static constexpr std::uint32_t kFlagUp = 1;        // IFF_UP
    static constexpr std::uint32_t kFlagBroadcast = 2; // IFF_BROADCAST

    // Count of usable interfaces; with records, stores at most `capacity` of them in the system's
    // order. 0 when the system's list cannot be read; *error then holds errno.
    static int GetNetworkInterfaceList(NetInterfaceRecord* records = nullptr, int capacity = 0,
                                       int* error = nullptr);

    // The same choice made on a list given by the caller (getifaddrs' own form).
    static int SelectInterfaces(const ifaddrs* list, NetInterfaceRecord* records, int capacity);
};

} // namespace platform
