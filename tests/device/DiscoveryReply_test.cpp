// The discovery reply decoder: which datagrams count as replies, and which block bytes each
// length fills. Every length a UDP datagram can have is decoded without reading past it.
#include "device/DiscoveryReply.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using kvx::DecodeDiscoveryReply;
using kvx::FoundDevice;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A reply of `length` bytes: the prefix, then reply byte i holding (i & 0xFF) | 1 so no block
// byte that came from the reply is zero.
std::vector<std::uint8_t> Patterned(const std::string& prefix, std::size_t length) {
    std::vector<std::uint8_t> reply(length);
    for (std::size_t i = 0; i < length; ++i)
        reply[i] =
            i < prefix.size() ? static_cast<std::uint8_t>(prefix[i]) : static_cast<std::uint8_t>(i | 1);
    return reply;
}

// Block bytes [0, filled) come from reply bytes starting at `from`; everything else is zero.
void ExpectBlock(const FoundDevice& device, const std::vector<std::uint8_t>& reply, std::size_t from,
                 std::size_t filled) {
    for (std::size_t i = 0; i < FoundDevice::kBlockSize; ++i) {
        const std::uint8_t expected = i < filled ? reply[from + i] : 0;
        ASSERT_EQ(device.block[i], expected)
            << "block byte " << i << " of a " << reply.size() << "-byte reply";
    }
}

TEST(DiscoveryReply, OnlyTheFourReplyPrefixesAreRecognised) {
    struct Case {
        std::string datagram;
        int kind; // 0: ignored
    };
    const Case cases[] = {
        {"IMIN" + std::string(26, 'x'), kvx::kDiscoveryWired},
        {"SETC" + std::string(26, 'x'), kvx::kDiscoveryWired},
        {"__[I_F]__[REG_RSP]" + std::string(29, 'x'), kvx::kDiscoveryWireless},
        {"__[I_F]__[SET_RSP]" + std::string(29, 'x'), kvx::kDiscoveryWireless},
        {"IMIN", kvx::kDiscoveryWired},
        {"FIND", 0},                        // another scanner's probe
        {"__[I_F]__[PRT_REG]", 0},          // likewise
        {"imin" + std::string(26, 'x'), 0}, // letter case counts
        {"IMI", 0},                         // shorter than any prefix
        {"__[I_F]__[REG_RS", 0},
        {"", 0},
        {std::string("\0IMIN", 5), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datagram);
        const auto device = DecodeDiscoveryReply(Bytes(c.datagram));
        ASSERT_EQ(device.has_value(), c.kind != 0);
        if (device) {
            EXPECT_EQ(device->kind, c.kind);
            EXPECT_EQ(device->prefix, c.datagram.substr(0, c.kind == kvx::kDiscoveryWired ? 4 : 18));
        }
    }
}

TEST(DiscoveryReply, WiredBlockLengthFollowsTheReplyLength) {
    struct Case {
        std::size_t length;
        std::size_t filled; // block bytes taken from the reply
    };
    const Case cases[] = {
        {30, 26},                     // the short form: bytes 26-92 stay zero
        {97, 93},                     // the full form
        {31, 27},                     // the 31-byte form
        {60, 27},                     // any other length reads as the 31-byte form
        {98, 27}, {96, 27}, {20, 16}, // shorter than its layout: what came, the rest zero
        {4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const auto reply = Patterned("SETC", c.length);
        const auto device = DecodeDiscoveryReply(reply);
        ASSERT_TRUE(device);
        ExpectBlock(*device, reply, 4, c.filled);
    }
}

TEST(DiscoveryReply, WirelessExtendedBlockNeedsItsFlagAnd111Bytes) {
    struct Case {
        std::size_t length;
        bool flag; // top bit of block byte 27 (reply byte 45)
        std::size_t filled;
    };
    const Case cases[] = {
        {111, true, 93}, {200, true, 93}, {110, true, 29}, {111, false, 29},
        {47, true, 29},  {40, false, 22}, {18, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << (c.flag ? " with flag" : " without flag"));
        auto reply = Patterned("__[I_F]__[REG_RSP]", c.length);
        if (reply.size() > 45)
            reply[45] = c.flag ? 0x81 : 0x01;
        const auto device = DecodeDiscoveryReply(reply);
        ASSERT_TRUE(device);
        ExpectBlock(*device, reply, 18, c.filled);
    }
}

TEST(DiscoveryReply, KeyIsUpperCaseMacAndDottedAddress) {
    std::vector<std::uint8_t> reply = Bytes("IMIN");
    for (std::uint8_t b : {0x00, 0x1b, 0xab, 0x0c, 0xff, 0x7e, 192, 168, 0, 20})
        reply.push_back(b);
    reply.resize(30, 0x55);
    const auto device = DecodeDiscoveryReply(reply);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->Key(), "00:1B:AB:0C:FF:7E|192.168.0.20");
    EXPECT_EQ(device->Address(), "192.168.0.20");
    EXPECT_EQ(device->Mac(), "00:1B:AB:0C:FF:7E");
}

TEST(DiscoveryReply, EveryDatagramLengthUpTo65507IsDecodedWithinItsBytes) {
    // One buffer of the largest UDP payload; each length is a view of its start, so a read past the
    // view would take a non-zero byte from beyond it (and trips the address sanitizer in that build).
    for (const std::string prefix : {"IMIN", "__[I_F]__[SET_RSP]", "FIND", "\xff"}) {
        std::vector<std::uint8_t> buffer = Patterned(prefix, 65507);
        if (prefix.size() == 18)
            buffer[45] = 0xff;
        for (std::size_t length = 0; length <= buffer.size(); ++length) {
            const std::span<const std::uint8_t> datagram(buffer.data(), length);
            const auto device = DecodeDiscoveryReply(datagram);
            const bool recognised =
                (prefix == "IMIN" && length >= 4) || (prefix.size() == 18 && length >= 18);
            ASSERT_EQ(device.has_value(), recognised) << prefix << " " << length;
            if (!device)
                continue;
            const std::size_t from = prefix.size();
            std::size_t filled = 0;
            if (prefix == "IMIN")
                filled = std::min<std::size_t>(length - from, length == 30 ? 26 : length == 97 ? 93 : 27);
            else
                filled = length >= 111 ? 93 : std::min<std::size_t>(length - from, 29);
            ExpectBlock(*device, buffer, from, filled);
        }
    }
}

} // namespace
