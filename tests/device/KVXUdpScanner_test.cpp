// The discovery scan against scripted printers on loopback UDP ports. The scanner's interface list is
// injected (loopback cannot broadcast); everything else is real sockets and real time.
#include "UdpResponder.h"
#include "device/KVXUdpScanner.h"
#include "foundation/XString.h"
#include "platform/Clock.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <iostream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using devtest::Answer;
using devtest::IsText;
using devtest::UdpResponder;
using devtest::WiredReply;
using devtest::WirelessReply;
using kvx::CKVXUdpScanner;
using Mac = std::array<std::uint8_t, 6>;
using Ip = std::array<std::uint8_t, 4>;

constexpr Mac kMac = {0x00, 0x1B, 0xAB, 0x0C, 0xFF, 0x7E};
constexpr Ip kPrinterIp = {192, 168, 7, 20};

// Builds an interface record marked up and broadcast-capable whose address and broadcast address
// are both 127.0.0.last, so the scanner's broadcast probe arrives at the responder as an ordinary
// loopback datagram; last = 2 gives 127.0.0.2.
platform::NetInterfaceRecord Loopback(std::uint8_t last) {
    platform::NetInterfaceRecord record;
    record.flags = platform::CNetHelper::kFlagUp | platform::CNetHelper::kFlagBroadcast;
    record.address = {127, 0, 0, last};
    record.broadcast = {127, 0, 0, last}; // the responder listens on every 127.x address
    return record;
}

// A scanner over the given loopback interfaces whose probes both go to the responder.
std::unique_ptr<CKVXUdpScanner> ScannerFor(const UdpResponder& responder,
                                           std::vector<std::uint8_t> lasts = {1}) {
    // Local ports of 0 let the system pick a free port for each socket, and both remote ports
    // point at the responder, so wired and wireless probes reach the same scripted printer.
    kvx::DiscoveryPorts ports;
    ports.wiredLocal = 0; // parallel test runs must not share a port
    ports.wirelessLocal = 0;
    ports.wiredRemote = ports.wirelessRemote = responder.Port();
    return std::make_unique<CKVXUdpScanner>(
        [lasts] {
            std::vector<platform::NetInterfaceRecord> records;
            for (std::uint8_t last : lasts)
                records.push_back(Loopback(last));
            return records;
        },
        ports);
}

// Converts the scanner's wide-string list for the given flags into narrow strings, in the order
// the list returns them, so tests can compare against plain std::string vectors.
std::vector<std::string> Addresses(CKVXUdpScanner& scanner, int flags) {
    const kvx::XStringWList list = scanner.GetFoundAddresses(flags);
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.push_back(kvx::Narrow(list.GetAt(i)));
    return out;
}

// Truncates to whole milliseconds, so a duration of 599.9 ms reads as 599.
int ElapsedMs(std::chrono::steady_clock::time_point since) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
            .count());
}

// The responder tells the two protocols' probes apart only by their payload text.
bool IsWiredProbe(std::span<const std::uint8_t> d) {
    return IsText(d, "FIND");
}
bool IsWirelessProbe(std::span<const std::uint8_t> d) {
    return IsText(d, "__[I_F]__[PRT_REG]");
}

// Each of the three wired probe rounds gets the same reply, so the scanner must fold three
// identical answers into one device, and Scan returns that count of 1.
TEST(UdpScanner, PrinterAnsweringAllThreeProbesIsListedOnce) {
    UdpResponder printer([](std::span<const std::uint8_t> d, const Ip&) {
        return IsWiredProbe(d) ? std::vector<Answer>{{0, WiredReply(97, kMac, kPrinterIp)}}
                               : std::vector<Answer>{};
    });
    auto scanner = ScannerFor(printer);
    EXPECT_EQ(scanner->Scan(kvx::kDiscoveryWired), 1);
    EXPECT_EQ(Addresses(*scanner, kvx::kDiscoveryWired), std::vector<std::string>{"192.168.7.20"});
    // Three rounds of the wired probe and nothing of the protocol not asked for.
    EXPECT_EQ(printer.Received(), std::vector<std::string>(3, "FIND"));
    const auto found = scanner->FoundDevices();
    ASSERT_EQ(found.size(), 1u);
    // The key joins the MAC in colon-separated hex and the dotted IP with '|'; interface index 0
    // is the only record ScannerFor was given.
    EXPECT_EQ(found[0].Key(), "00:1B:AB:0C:FF:7E|192.168.7.20");
    EXPECT_EQ(found[0].prefix, "IMIN");
    EXPECT_EQ(found[0].interfaceIndex, 0);
}

// Runs twice: once with the same address on both interfaces (one key), once with a different
// address per interface (two keys).
TEST(UdpScanner, OneKeyOnTwoInterfacesIsListedOnceAndTwoAddressesTwice) {
    for (const bool addressPerInterface : {false, true}) {
        SCOPED_TRACE(addressPerInterface ? "address per interface" : "same address");
        UdpResponder printer([addressPerInterface](std::span<const std::uint8_t> d, const Ip& to) {
            Ip address = kPrinterIp;
            if (addressPerInterface)
                address[3] = to[3]; // 192.168.7.1 heard on 127.0.0.1, 192.168.7.2 on 127.0.0.2
            return IsWiredProbe(d) ? std::vector<Answer>{{0, WiredReply(31, kMac, address)}}
                                   : std::vector<Answer>{};
        });
        auto scanner = ScannerFor(printer, {1, 2});
        ASSERT_EQ(scanner->InterfaceCount(), 2);
        // The same MAC and IP heard on both interfaces is one key and counts once; the
        // per-interface addresses differ, so they count as two.
        EXPECT_EQ(scanner->Scan(kvx::kDiscoveryWired), addressPerInterface ? 2 : 1);
        EXPECT_EQ(printer.Received().size(), 6u); // three rounds on each interface
        const auto expected = addressPerInterface ? std::vector<std::string>{"192.168.7.1", "192.168.7.2"}
                                                  : std::vector<std::string>{"192.168.7.20"};
        EXPECT_EQ(Addresses(*scanner, kvx::kDiscoveryWired), expected);
    }
}

// Both protocols answer with the same MAC and IP, so both replies share one key; the reply that
// arrives later decides the device's kind, and the device is listed only under that kind's flag.
TEST(UdpScanner, BothProtocolsUnderOneKeyAreListedByTheLastAndOnlyForItsFlag) {
    for (const int last : {kvx::kDiscoveryWired, kvx::kDiscoveryWireless}) {
        SCOPED_TRACE(last);
        // The protocol that should answer last waits 300 ms after its probe.
        UdpResponder printer([last](std::span<const std::uint8_t> d, const Ip&) {
            if (IsWiredProbe(d))
                return std::vector<Answer>{
                    {last == kvx::kDiscoveryWired ? 300 : 0, WiredReply(97, kMac, kPrinterIp)}};
            if (IsWirelessProbe(d))
                return std::vector<Answer>{
                    {last == kvx::kDiscoveryWireless ? 300 : 0, WirelessReply(47, kMac, kPrinterIp)}};
            return std::vector<Answer>{};
        });
        auto scanner = ScannerFor(printer);
        EXPECT_EQ(scanner->Scan(kvx::kDiscoveryWired | kvx::kDiscoveryWireless), 1);
        const int other = last == kvx::kDiscoveryWired ? kvx::kDiscoveryWireless : kvx::kDiscoveryWired;
        EXPECT_EQ(Addresses(*scanner, last), std::vector<std::string>{"192.168.7.20"});
        // The protocol that answered first left no separate entry: its reply was merged into the
        // same key.
        EXPECT_EQ(Addresses(*scanner, other), std::vector<std::string>{});
        // Asking with 3 returns the device in both cases, whichever kind it ended up as.
        EXPECT_EQ(Addresses(*scanner, 3), std::vector<std::string>{"192.168.7.20"});
        EXPECT_EQ(scanner->FoundDevices().at(0).kind, last);
    }
}

TEST(UdpScanner, ScanEndsHalfASecondAfterTheFirstAnswerAndAtTheLatestAfter1500Ms) {
    struct Case {
        int answerMs;
        int minMs, maxMs; // generous bounds around 600 and 1500
    };
    // The scan counts whole milliseconds from its own start: it may end a fraction of one early.
    const Case cases[] = {{100, 590, 1400}, {1200, 1490, 2500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerMs);
        bool answered = false; // only the first probe, so the answer time is the one asked for
        UdpResponder printer([&answered, c](std::span<const std::uint8_t> d, const Ip&) {
            // Later probes get no answer, so the scan's first reply arrives at exactly answerMs
            // after the first probe.
            if (!IsWiredProbe(d) || answered)
                return std::vector<Answer>{};
            answered = true;
            return std::vector<Answer>{{c.answerMs, WiredReply(97, kMac, kPrinterIp)}};
        });
        auto scanner = ScannerFor(printer);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(scanner->Scan(kvx::kDiscoveryWired), 1);
        const int elapsed = ElapsedMs(start);
        // Printed so that real timings can be read from the test log even when the bounds pass.
        std::cout << "[ measured ] first answer at " << c.answerMs << " ms: scan took " << elapsed << " ms\n";
        EXPECT_GE(elapsed, c.minMs);
        EXPECT_LT(elapsed, c.maxMs);
    }
}

// Virtual time: an answer lands exactly when the scan's clock passes its moment.
class AnsweringClock final : public platform::Clock {
public:
    // Holds the scanner by reference so that Sleep can push a reply into it; answerMs of -1 means
    // no reply is ever delivered.
    AnsweringClock(CKVXUdpScanner& scanner, int answerMs) : m_scanner(scanner), m_answerMs(answerMs) {}
    // Each Sleep advances virtual time by ms. The first Sleep that reaches or passes answerMs
    // delivers one wired reply. Resetting answerMs to -1 keeps it from being delivered again.
    void Sleep(int ms) override {
        m_now += static_cast<std::uint64_t>(ms);
        if (m_answerMs >= 0 && m_now - kStart >= static_cast<std::uint64_t>(m_answerMs)) {
            const auto reply = WiredReply(97, kMac, kPrinterIp);
            // The reply is handed straight to HandleReply as if it came in on interface 0, without
            // any socket.
            m_scanner.HandleReply(reply.data(), static_cast<int>(reply.size()), 0);
            m_answerMs = -1;
        }
    }
    std::uint64_t Tick() override { return m_now; }
    // Time since construction, which equals virtual time spent inside Scan, because nothing else
    // advances the clock.
    std::uint64_t Elapsed() const { return m_now - kStart; }

private:
    // Virtual time starts at this tick instead of zero; Elapsed subtracts it back out.
    static constexpr std::uint64_t kStart = 5000000;
    CKVXUdpScanner& m_scanner;
    int m_answerMs;
    std::uint64_t m_now = kStart;
};

TEST(UdpScanner, WaitRuleInVirtualTime) {
    struct Case {
        int answerMs; // -1: no answer
        std::uint64_t endMs;
        int found;
    };
    // Traced end times: 100 gives 100 + 500 = 600, and 990 gives 1490. 1200 is capped at 1500.
    // 1000 reaches 1500 by either rule. With no answer, the scan runs the full 1500 and finds
    // nothing.
    const Case cases[] = {{100, 600, 1}, {1200, 1500, 1}, {990, 1490, 1}, {1000, 1500, 1}, {-1, 1500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerMs);
        // An empty interface list means no probe is sent and nothing is received from the network;
        // the only reply comes from the clock.
        CKVXUdpScanner scanner([] { return std::vector<platform::NetInterfaceRecord>{}; }); // nothing is sent
        AnsweringClock clock(scanner, c.answerMs);
        // Installs the virtual clock for the rest of this case, so Scan's sleeping and tick reads
        // go through AnsweringClock.
        platform::ScopedClock scoped(clock);
        EXPECT_EQ(scanner.Scan(kvx::kDiscoveryWired), c.found);
        EXPECT_EQ(clock.Elapsed(), c.endMs);
    }
}

// Checks that each reply's fill bytes land in the stored block unchanged and that the block is
// zero past them.
TEST(UdpScanner, RepliesKeepTheirLayoutThroughTheSocket) {
    // A 30-byte wired reply and a 110-byte wireless one with the extended flag set, all fill bytes 0xEE.
    const Mac wirelessMac = {0x02, 0, 0, 0, 0, 0x02};
    UdpResponder printer([wirelessMac](std::span<const std::uint8_t> d, const Ip&) {
        if (IsWiredProbe(d))
            return std::vector<Answer>{{0, WiredReply(30, kMac, kPrinterIp, 0xEE)}};
        if (IsWirelessProbe(d))
            return std::vector<Answer>{{0, WirelessReply(110, wirelessMac, {10, 0, 0, 2}, 0xEE)}};
        return std::vector<Answer>{};
    });
    auto scanner = ScannerFor(printer);
    // The two replies carry different MACs and IPs, so they are two keys and Scan returns 2.
    ASSERT_EQ(scanner->Scan(3), 2);
    for (const kvx::FoundDevice& device : scanner->FoundDevices()) {
        SCOPED_TRACE(device.Key());
        // The first ten bytes are skipped. From byte 10 up to filled, the block must hold the 0xEE
        // fill, and zero from there to kBlockSize; filled is 26 for the wired reply and 29 for the
        // wireless one.
        const std::size_t filled = device.kind == kvx::kDiscoveryWired ? 26 : 29;
        for (std::size_t i = 10; i < kvx::FoundDevice::kBlockSize; ++i)
            ASSERT_EQ(device.block[i], i < filled ? 0xEE : 0) << "block byte " << i;
    }
}

// Every probe is echoed back with a few near-miss payloads, none of which may be taken for a
// device.
TEST(UdpScanner, ProbesOfOtherScannersAndOtherDatagramsAreIgnored) {
    UdpResponder echo([](std::span<const std::uint8_t> d, const Ip&) {
        // The scanner's own probes come back to it, like probes sent by another scanner on the
        // network.
        std::vector<Answer> answers = {{0, {d.begin(), d.end()}}}; // "FIND" and the wireless probe back
        // Lowercase text, a truncated prefix, the wireless probe text with trailing bytes, and an
        // empty datagram.
        for (const char* text : {"find", "IMI", "__[I_F]__[PRT_REG]xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", ""})
            answers.push_back({0, std::vector<std::uint8_t>(text, text + std::string(text).size())});
        return answers;
    });
    auto scanner = ScannerFor(echo);
    EXPECT_EQ(scanner->Scan(3), 0);
    EXPECT_TRUE(scanner->FoundDevices().empty());
}

// Five distinct MAC/IP pairs answer the same probe back to back; each datagram must be read as a
// separate reply rather than lost or merged.
TEST(UdpScanner, EveryDatagramThatArrivesTogetherIsHandled) {
    // Five printers behind one address answer in one burst: each datagram is a reply of its own.
    UdpResponder printers([](std::span<const std::uint8_t> d, const Ip&) {
        std::vector<Answer> answers;
        if (IsWiredProbe(d))
            for (std::uint8_t n = 1; n <= 5; ++n)
                answers.push_back({0, WiredReply(97, {0, 0, 0, 0, 0, n}, {10, 0, 0, n})});
        return answers;
    });
    auto scanner = ScannerFor(printers);
    EXPECT_EQ(scanner->Scan(kvx::kDiscoveryWired), 5);
    EXPECT_EQ(Addresses(*scanner, kvx::kDiscoveryWired),
              (std::vector<std::string>{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"}));
}

TEST(UdpScanner, DatagramsOfEveryShapeDoNotHarmTheScan) {
    // Lengths around every layout edge up to the largest UDP payload, then one good reply.
    bool first = true;
    UdpResponder printer([&first](std::span<const std::uint8_t> d, const Ip&) {
        std::vector<Answer> answers;
        if (!IsWiredProbe(d))
            return answers;
        // 65507 is the largest UDP payload over IPv4. The other lengths sit on either side of
        // sizes the replies are built at elsewhere in these tests.
        for (std::size_t length : {0, 1, 4, 5, 29, 30, 31, 96, 97, 98, 1023, 1024, 1025, 65507}) {
            // Only the first wired probe gets the batch of odd-sized replies; later probes get
            // only the good reply.
            if (!first)
                break;
            answers.push_back({0, WiredReply(length, kMac, {10, 9, 9, 9}, 0xFF)});
            answers.push_back({0, WirelessReply(length, kMac, {10, 9, 9, 8}, 0xFF)});
        }
        first = false;
        // Later, so that no full receive buffer can drop it.
        answers.push_back({100, WiredReply(97, kMac, kPrinterIp)});
        return answers;
    });
    auto scanner = ScannerFor(printer);
    EXPECT_GE(scanner->Scan(3), 1);
    const auto wired = Addresses(*scanner, kvx::kDiscoveryWired);
    EXPECT_NE(std::find(wired.begin(), wired.end(), "192.168.7.20"), wired.end());
}

// The first record cannot be bound and the second can; the scan must carry on with the second.
TEST(UdpScanner, AnInterfaceThatCannotBeBoundLeavesTheOthersScanned) {
    UdpResponder printer([](std::span<const std::uint8_t> d, const Ip&) {
        return IsWiredProbe(d) ? std::vector<Answer>{{0, WiredReply(97, kMac, kPrinterIp)}}
                               : std::vector<Answer>{};
    });
    kvx::DiscoveryPorts ports;
    ports.wiredLocal = 0;
    ports.wiredRemote = printer.Port();
    CKVXUdpScanner scanner(
        [] {
            platform::NetInterfaceRecord foreign = Loopback(1);
            foreign.address = {192, 0, 2, 1}; // documentation range: not an address of this machine
            return std::vector<platform::NetInterfaceRecord>{foreign, Loopback(1)};
        },
        ports);
    EXPECT_EQ(scanner.Scan(kvx::kDiscoveryWired), 1);
    // Three probes means only the bindable interface sent anything.
    EXPECT_EQ(printer.Received().size(), 3u);
    // Index 1 is the position of the working record in the list.
    EXPECT_EQ(scanner.FoundDevices().at(0).interfaceIndex, 1);
}

TEST(UdpScanner, SecondScanWhileOneRunsReturnsAtOnceAndEachScanStartsEmpty) {
    int round = 0;
    UdpResponder printer([&round](std::span<const std::uint8_t> d, const Ip&) {
        if (!IsWiredProbe(d))
            return std::vector<Answer>{};
        // The first scan's printer, then another one in the next scan.
        const std::uint8_t last = round++ < 3 ? 1 : 2;
        return std::vector<Answer>{{0, WiredReply(97, kMac, {10, 0, 0, last})}};
    });
    auto scanner = ScannerFor(printer);
    // The first scan runs on another thread and lasts at least the 600 ms of the wait rule.
    auto first = std::async(std::launch::async, [&] { return scanner->Scan(kvx::kDiscoveryWired); });
    // Waits 200 ms so the second call overlaps the first scan.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    // A call made while a scan runs returns 0 without waiting for the running scan to finish.
    EXPECT_EQ(scanner->Scan(kvx::kDiscoveryWired), 0);
    EXPECT_LT(ElapsedMs(start), 400);
    EXPECT_EQ(first.get(), 1);
    EXPECT_EQ(scanner->Scan(kvx::kDiscoveryWired), 1);
    EXPECT_EQ(Addresses(*scanner, kvx::kDiscoveryWired), std::vector<std::string>{"10.0.0.2"});
}

} // namespace

namespace {

// Checks that a reply sent to the broadcast address, not to the scanner's own address, is still
// received and listed.
TEST(UdpScanner, APrinterThatAnswersByBroadcastIsFound) {
    // The answer goes to the loopback broadcast address at the scanner's port: no socket bound to the
    // interface's own address hears it.
    UdpResponder printer([](std::span<const std::uint8_t> d, const Ip&) {
        std::vector<Answer> answers;
        if (IsWiredProbe(d))
            answers.push_back({0, WiredReply(97, kMac, kPrinterIp), {127, 255, 255, 255}});
        return answers;
    });
    auto scanner = ScannerFor(printer);
    EXPECT_EQ(scanner->Scan(kvx::kDiscoveryWired), 1);
    EXPECT_EQ(Addresses(*scanner, kvx::kDiscoveryWired), std::vector<std::string>{"192.168.7.20"});
    // No bind failures: the broadcast-listening socket bound normally.
    EXPECT_TRUE(scanner->BindFailures().empty());
}

// Checks that a failed bind is reported with its address, port and reason, and that the scan finds
// nothing.
TEST(UdpScanner, APortThatCannotBeBoundIsToldWithItsReason) {
    UdpResponder printer([](std::span<const std::uint8_t>, const Ip&) { return std::vector<Answer>{}; });
    // Another program holds the port the scanner listens on.
    const int holder = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding to port 0 makes the system pick a free port, and getsockname reads back which port
    // it chose.
    ASSERT_EQ(::bind(holder, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    socklen_t length = sizeof local;
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&local), &length), 0);
    kvx::DiscoveryPorts ports;
    // The scanner is told to bind the very port the holder socket already owns, so its bind must
    // fail.
    ports.wiredLocal = ntohs(local.sin_port);
    ports.wiredRemote = printer.Port();
    CKVXUdpScanner scanner([] { return std::vector<platform::NetInterfaceRecord>{Loopback(1)}; }, ports);
    EXPECT_EQ(scanner.Scan(kvx::kDiscoveryWired), 0);
    const std::vector<std::string> failures = scanner.BindFailures();
    ASSERT_EQ(failures.size(), 1u);
    // The entry is the interface address, a colon, the port, then the system's error text.
    EXPECT_EQ(failures[0], "127.0.0.1:" + std::to_string(ports.wiredLocal) + ": Address already in use");
    ::close(holder);
}

} // namespace
