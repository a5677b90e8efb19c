#pragma once

#include "foundation/XString.h"

#include <cstdint>

namespace kvx {

// ICMP echo for the network port's alive check: an unprivileged ping socket where the kernel allows
// it, else a raw socket, else no echo at all.
class CIcmpHelper {
public:
    static constexpr int kDefaultTimeoutMs = 2000;

    // Round-trip time in ms of one echo with no payload, or -1 when no echo came back from that address
    // (or the address is not a dotted IPv4 address, or no ICMP socket can be made).
    static int Ping(const XStringW& address, int timeoutMs = kDefaultTimeoutMs);
    // The same for an address already read from a port name (a << 24 | b << 16 | c << 8 | d), so that
    // an address the port's own grammar took (leading zeros, say) is not read a second, stricter way.
    static int Ping(std::uint32_t hostOrderAddress, int timeoutMs = kDefaultTimeoutMs);

    // True when this process can make an ICMP socket of either kind.
    static bool IsAvailable();
};

} // namespace kvx
