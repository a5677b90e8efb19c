#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kvx {

// The two discovery protocols: scanner flag and reply kind share these values.
enum DiscoveryProtocol : int {
    kDiscoveryWired = 1,
    kDiscoveryWireless = 2,
};

struct DiscoveryPorts {
    int wiredLocal = 48780;
    int wiredRemote = 48781;
    int wirelessLocal = 9000;
    int wirelessRemote = 3337;
};

// What one printer told about itself. The block has the same layout in both protocols: MAC address
// (bytes 0-5), IPv4 address first octet first (6-9), fields this system only carries (10-28), and
// the extended block (29-92). Bytes a reply did not carry are zero.
struct FoundDevice {
    static constexpr std::size_t kBlockSize = 93;
    std::array<std::uint8_t, kBlockSize> block{};
    int kind = 0;       // kDiscoveryWired or kDiscoveryWireless
    std::string prefix; // the reply's leading text
    int interfaceIndex = -1;

    std::string Key() const;     // "00:1B:..:..:..:..|192.168.0.20"
    std::string Address() const; // "192.168.0.20"
    std::string Mac() const;     // "00:1B:..:..:..:.."
};

// The probe each protocol broadcasts.
std::span<const std::uint8_t> DiscoveryProbe(int protocol);

// Decodes one datagram; nothing for a datagram that is not a reply of either protocol.
// Reads no byte beyond the datagram.
std::optional<FoundDevice> DecodeDiscoveryReply(std::span<const std::uint8_t> datagram);

} // namespace kvx
