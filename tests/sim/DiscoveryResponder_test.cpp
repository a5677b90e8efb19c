// The emulator's answers to both discovery probes, through the library's own scanner on loopback.
#include "device/KVXUdpScanner.h"
#include "foundation/XString.h"
#include "sim/DiscoveryResponder.h"
#include "sim/ProgramOptions.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Copies the text's bytes as they are, so a probe can be written as a string literal and passed as
// a datagram.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

constexpr std::array<std::uint8_t, 6> kMac = {0x02, 0x4D, 0x51, 0xA0, 0xB1, 0xC2};

TEST(DiscoveryAnswer, EachProbeGetsItsProtocolsReplyAndNothingElseIsAnswered) {
    const auto wired = sim::DiscoveryAnswer(Bytes("FIND"), kMac, {10, 1, 2, 3});
    // The check covers only the first 14 of the 97 bytes: the "IMIN" tag, then the six MAC bytes,
    // then the four address bytes, in that order.
    ASSERT_EQ(wired.size(), 97u);
    EXPECT_EQ(std::string(wired.begin(), wired.begin() + 4), "IMIN");
    EXPECT_EQ(std::vector<std::uint8_t>(wired.begin() + 4, wired.begin() + 14),
              (std::vector<std::uint8_t>{0x02, 0x4D, 0x51, 0xA0, 0xB1, 0xC2, 10, 1, 2, 3}));
    const auto wireless = sim::DiscoveryAnswer(Bytes("__[I_F]__[PRT_REG]"), kMac, {10, 1, 2, 3});
    // Only the 18-byte reply header is checked; the rest of the 47 bytes is not examined here.
    ASSERT_EQ(wireless.size(), 47u);
    EXPECT_EQ(std::string(wireless.begin(), wireless.begin() + 18), "__[I_F]__[REG_RSP]");
    // Empty input, an extra byte, a missing byte, a reply header sent back, and the right probe
    // with a trailing NUL all get no answer. That shows a probe must match the whole datagram
    // exactly. The last case passes an explicit length of 19, because the literal on its own would
    // stop at the NUL.
    for (const std::string& other :
         {std::string(), std::string("FINDX"), std::string("FIN"), std::string("IMIN"),
          std::string("__[I_F]__[REG_RSP]"), std::string("__[I_F]__[PRT_REG]\0", 19)})
        EXPECT_TRUE(sim::DiscoveryAnswer(Bytes(other), kMac, {1, 2, 3, 4}).empty()) << other;
}

TEST(DiscoveryResponder, ScannerFindsTheEmulatorByBothProtocolsUnderOneKey) {
    sim::DiscoveryOptions options;
    options.bindAddress = "127.0.0.1";
    // Port 0 lets the system choose free ports; WiredPort() and WirelessPort() report the ones
    // actually bound, and the scanner is aimed at those.
    options.wiredPort = 0;
    options.wirelessPort = 0;
    options.mac = kMac;
    sim::DiscoveryResponder responder(options);
    std::string error;
    ASSERT_TRUE(responder.Start(&error)) << error;

    kvx::DiscoveryPorts ports;
    ports.wiredLocal = ports.wirelessLocal = 0;
    ports.wiredRemote = responder.WiredPort();
    ports.wirelessRemote = responder.WirelessPort();
    // The interface lister returns only a loopback record whose broadcast address is 127.0.0.1.
    // The scanner's broadcast probes therefore go straight to the responder on this host.
    kvx::CKVXUdpScanner scanner(
        [] {
            platform::NetInterfaceRecord loopback;
            loopback.flags = platform::CNetHelper::kFlagUp | platform::CNetHelper::kFlagBroadcast;
            loopback.address = loopback.broadcast = {127, 0, 0, 1};
            return std::vector<platform::NetInterfaceRecord>{loopback};
        },
        ports);
    // Flags 3 runs both probes in one scan, and it must still yield one device rather than one per
    // protocol.
    for (const int flags : {int{kvx::kDiscoveryWired}, int{kvx::kDiscoveryWireless}, 3}) {
        SCOPED_TRACE(flags);
        EXPECT_EQ(scanner.Scan(flags), 1);
        const auto found = scanner.FoundDevices();
        ASSERT_EQ(found.size(), 1u);
        // Its MAC and the address the probe came in on.
        EXPECT_EQ(found[0].Key(), "02:4D:51:A0:B1:C2|127.0.0.1");
        // In the combined scan the device's kind is not asserted, because both protocols answered.
        if (flags != 3) {
            EXPECT_EQ(found[0].kind, flags);
        }
        const kvx::XStringWList addresses = scanner.GetFoundAddresses(flags);
        ASSERT_EQ(addresses.GetCount(), 1);
        EXPECT_EQ(kvx::Narrow(addresses.GetAt(0)), "127.0.0.1");
    }
    // Each single-protocol scan drew three answers and the combined scan six. That means the
    // combined scan's two protocols each drew three, all folded into the one device.
    EXPECT_EQ(responder.Answered(), 3 + 3 + 6);
}

TEST(DiscoveryResponder, ProgramOptionSwitchesItOn) {
    sim::ProgramOptions options;
    std::string error;
    // Discovery stays off unless it is asked for. The same options object is parsed again, so the
    // second call must turn it on.
    ASSERT_TRUE(sim::ParseProgramOptions({"--listen", "127.0.0.1:0"}, options, error)) << error;
    EXPECT_FALSE(options.discovery);
    ASSERT_TRUE(sim::ParseProgramOptions({"--discovery", "--family", "1"}, options, error)) << error;
    EXPECT_TRUE(options.discovery);
    EXPECT_NE(sim::ProgramUsage().find("--discovery"), std::string::npos);
}

TEST(DiscoveryResponder, PortInUseIsReported) {
    sim::DiscoveryOptions options;
    options.bindAddress = "127.0.0.1";
    options.wiredPort = options.wirelessPort = 0;
    sim::DiscoveryResponder first(options);
    ASSERT_TRUE(first.Start());
    // Only the wired port is set to the one already taken; the wireless port stays 0. The failure
    // can only come from the wired bind, and the error must name that port.
    options.wiredPort = first.WiredPort();
    sim::DiscoveryResponder second(options);
    std::string error;
    EXPECT_FALSE(second.Start(&error));
    EXPECT_NE(error.find(std::to_string(first.WiredPort())), std::string::npos) << error;
}

} // namespace
