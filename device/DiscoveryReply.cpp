/*
 * Gives the probe datagram for the wired or wireless discovery protocol and decodes replies into
 * FoundDevice. A reply is tried against each protocol's accepted prefixes, wired first, and the
 * first match sets the kind and prefix. The bytes after that prefix are then copied into the
 * fixed-size block, with reply-size rules that set how much is copied. Mac, Address and Key format
 * fields from that block.
 */
#include "device/DiscoveryReply.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace kvx {

namespace {

constexpr std::string_view kWiredProbe = "FIND";
constexpr std::string_view kWirelessProbe = "__[I_F]__[PRT_REG]";
constexpr std::string_view kWiredPrefixes[] = {"IMIN", "SETC"};
constexpr std::string_view kWirelessPrefixes[] = {"__[I_F]__[REG_RSP]", "__[I_F]__[SET_RSP]"};

constexpr std::size_t kWiredPrefixLength = 4;
constexpr std::size_t kWirelessPrefixLength = 18;
constexpr std::size_t kWirelessBaseBlock = 29;       // block bytes 0-28
constexpr std::size_t kExtendedFlagByte = 27;        // in the block
// 111 is the 18-byte prefix, the 29-byte base block and a 64-byte extended block.
constexpr std::size_t kWirelessExtendedLength = 111; // prefix, base block, extended block

bool StartsWith(std::span<const std::uint8_t> datagram, std::string_view prefix) {
    return datagram.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), datagram.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// Copies at most `count` block bytes from the reply, starting at reply offset `from`.
void CopyBlock(std::span<const std::uint8_t> reply, std::size_t from, std::size_t count, FoundDevice& device,
               std::size_t blockOffset) {
    // When the reply ends at or before `from`, nothing is copied and the block keeps its earlier
    // contents.
    if (reply.size() <= from)
        return;
    // A short reply copies only what it has. Example: size 20, from 18 and count 29 copy 2 bytes.
    const std::size_t available = std::min(count, reply.size() - from);
    std::copy_n(reply.begin() + static_cast<std::ptrdiff_t>(from), available,
                device.block.begin() + static_cast<std::ptrdiff_t>(blockOffset));
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    // The span views the string's own bytes, which here are static constants.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::span<const std::uint8_t> DiscoveryProbe(int protocol) {
    // Any protocol value other than kDiscoveryWired gets the wireless probe.
    return AsBytes(protocol == kDiscoveryWired ? kWiredProbe : kWirelessProbe);
}

std::optional<FoundDevice> DecodeDiscoveryReply(std::span<const std::uint8_t> datagram) {
    FoundDevice device;
    for (std::string_view prefix : kWiredPrefixes) {
        if (!StartsWith(datagram, prefix))
            continue;
        device.kind = kDiscoveryWired;
        device.prefix = prefix;
        // The block's length follows the reply's: the 30-byte and 97-byte forms, else the 31-byte one.
        std::size_t blockLength = 27;
        // Example: a 30-byte reply copies 4 prefix bytes plus 26 block bytes, and a 31-byte reply
        // copies 4 plus 27.
        if (datagram.size() == 30)
            blockLength = 26;
        else if (datagram.size() == 97)
            blockLength = FoundDevice::kBlockSize;
        CopyBlock(datagram, kWiredPrefixLength, blockLength, device, 0);
        return device;
    }
    for (std::string_view prefix : kWirelessPrefixes) {
        if (!StartsWith(datagram, prefix))
            continue;
        device.kind = kDiscoveryWireless;
        device.prefix = prefix;
        CopyBlock(datagram, kWirelessPrefixLength, kWirelessBaseBlock, device, 0);
        // Bit 0x80 of block byte 27 is read from the base copy just made. The extended part lands
        // at block offset 29 only when the reply is at least 111 bytes long.
        if (datagram.size() >= kWirelessExtendedLength && (device.block[kExtendedFlagByte] & 0x80) != 0)
            CopyBlock(datagram, kWirelessPrefixLength + kWirelessBaseBlock,
                      FoundDevice::kBlockSize - kWirelessBaseBlock, device, kWirelessBaseBlock);
        return device;
    }
    return std::nullopt;
}

std::string FoundDevice::Mac() const {
    // 17 characters of six hex pairs with colons, plus the terminator.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", block[0], block[1], block[2], block[3],
                  block[4], block[5]);
    return text;
}

std::string FoundDevice::Address() const {
    // Up to 15 characters of four decimal parts with dots, plus the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", block[6], block[7], block[8], block[9]);
    return text;
}

std::string FoundDevice::Key() const {
    // The key combines MAC and address, so a device seen again with the same MAC and address gives
    // the same key.
    return Mac() + "|" + Address();
}

} // namespace kvx
