// Which interfaces a discovery probe goes out on: the choice over a list built here, and the
// machine's own list.
#include "platform/NetHelper.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <string>
#include <vector>

namespace {

using platform::CNetHelper;
using platform::NetInterfaceRecord;

// getifaddrs' form, owned by the test.
struct Entry {
    // The name is the interface name that getifaddrs would report.
    std::string name;
    unsigned flags;
    const char* address; // nullptr: no address
    const char* broadcast;
    // The family is applied to both addresses. Fill still parses the text as IPv4, so AF_INET6
    // here marks an entry as non-IPv4 without needing IPv6 text.
    int family = AF_INET;
};

// Builds a getifaddrs-style linked list held in two vectors. Both vectors are sized once in the
// constructor and never grow, so the next, address and broadcast pointers into them stay valid for
// the object's lifetime.
class FakeList {
public:
    explicit FakeList(const std::vector<Entry>& entries)
        : m_nodes(entries.size()), m_addresses(entries.size() * 2) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ifaddrs& node = m_nodes[i];
            // The last node's null next pointer ends the chain, as in a real getifaddrs list.
            node.ifa_next = i + 1 < entries.size() ? &m_nodes[i + 1] : nullptr;
            node.ifa_name = const_cast<char*>(entries[i].name.c_str());
            node.ifa_flags = entries[i].flags;
            // Each entry owns two storage slots: index 2i holds its address and index 2i+1 holds
            // its broadcast address.
            node.ifa_addr = Fill(m_addresses[2 * i], entries[i].address, entries[i].family);
            node.ifa_broadaddr = Fill(m_addresses[2 * i + 1], entries[i].broadcast, entries[i].family);
        }
    }
    // An empty entry list yields a null head, the same as a machine with no interfaces.
    const ifaddrs* Head() const { return m_nodes.empty() ? nullptr : &m_nodes[0]; }

private:
    static sockaddr* Fill(sockaddr_storage& storage, const char* text, int family) {
        if (text == nullptr)
            return nullptr;
        // Storage is zeroed first so that no bytes are left over from a previous value.
        storage = {};
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = static_cast<sa_family_t>(family);
        inet_pton(AF_INET, text, &in->sin_addr);
        return reinterpret_cast<sockaddr*>(&storage);
    }
    std::vector<ifaddrs> m_nodes;
    std::vector<sockaddr_storage> m_addresses;
};

std::string Dotted(const std::array<std::uint8_t, 4>& a) {
    return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." +
           std::to_string(a[3]);
}

// These three flags are the ones a real usable Ethernet or Wi-Fi interface carries.
constexpr unsigned kUsable = IFF_UP | IFF_BROADCAST | IFF_RUNNING;

TEST(NetHelper, KeepsUpBroadcastInterfacesInOrderAndLeavesTheRest) {
    // Only eth0 and wlan0 qualify. The other entries fail for loopback, an unset address, being
    // down, point-to-point, no broadcast address, a non-IPv4 family, or no address.
    const FakeList list({
        {"eth0", kUsable, "192.168.0.5", "192.168.0.255"},
        {"lo", IFF_UP | IFF_LOOPBACK, "127.0.0.1", nullptr},
        {"lo-bcast", kUsable, "127.0.0.1", "127.255.255.255"}, // loopback address, even with the flag
        {"unset", kUsable, "0.0.0.0", "255.255.255.255"},
        {"down", IFF_BROADCAST, "10.0.0.5", "10.0.0.255"},
        {"ptp", IFF_UP | IFF_POINTOPOINT, "10.8.0.1", "10.8.0.2"},
        {"nobcast", kUsable, "10.1.0.1", nullptr},
        {"v6", kUsable, "10.2.0.1", "10.2.0.255", AF_INET6},
        {"noaddr", kUsable, nullptr, nullptr},
        {"wlan0", kUsable, "10.20.30.40", "10.20.31.255"},
    });
    // A null buffer with room 0 asks only for the count of qualifying interfaces.
    EXPECT_EQ(CNetHelper::SelectInterfaces(list.Head(), nullptr, 0), 2);
    NetInterfaceRecord records[4];
    ASSERT_EQ(CNetHelper::SelectInterfaces(list.Head(), records, 4), 2);
    EXPECT_EQ(Dotted(records[0].address), "192.168.0.5");
    EXPECT_EQ(Dotted(records[0].broadcast), "192.168.0.255");
    EXPECT_EQ(records[0].flags, kUsable);
    EXPECT_EQ(Dotted(records[1].address), "10.20.30.40");
    EXPECT_EQ(Dotted(records[1].broadcast), "10.20.31.255");
    // No more records than there is room for.
    EXPECT_EQ(CNetHelper::SelectInterfaces(list.Head(), records, 1), 1);
    // A null list head means no interfaces and gives a count of 0.
    EXPECT_EQ(CNetHelper::SelectInterfaces(nullptr, records, 4), 0);
}

TEST(NetHelper, AtMost64Interfaces) {
    std::vector<Entry> entries;
    // Entry holds only a raw pointer to its address text, so the strings live in this vector. They
    // are all built before any c_str is taken, because growing the vector could move them.
    std::vector<std::string> addresses;
    for (int i = 0; i < 70; ++i)
        addresses.push_back("10.0." + std::to_string(i) + ".1");
    for (int i = 0; i < 70; ++i)
        entries.push_back({"eth" + std::to_string(i), kUsable, addresses[static_cast<std::size_t>(i)].c_str(),
                           "10.255.255.255"});
    const FakeList list(entries);
    std::vector<NetInterfaceRecord> records(70);
    // Even the counting call stops at 64 interfaces.
    EXPECT_EQ(CNetHelper::SelectInterfaces(list.Head(), nullptr, 0), 64);
    EXPECT_EQ(CNetHelper::SelectInterfaces(list.Head(), records.data(), 70), 64);
    // Index 63 holding eth63's address shows that the first 64 interfaces are kept, in list order.
    EXPECT_EQ(Dotted(records[63].address), "10.0.63.1");
}

TEST(NetHelper, MachineListHasNeitherLoopbackNorUnsetAddresses) {
    int error = -1;
    // This first call only counts the machine's interfaces and sets error to 0 on success.
    const int count = CNetHelper::GetNetworkInterfaceList(nullptr, 0, &error);
    EXPECT_EQ(error, 0);
    // The extra slot makes data() point at real storage even when the count is 0.
    std::vector<NetInterfaceRecord> records(static_cast<std::size_t>(count) + 1);
    EXPECT_EQ(CNetHelper::GetNetworkInterfaceList(records.data(), count, &error), count);
    for (int i = 0; i < count; ++i) {
        const NetInterfaceRecord& r = records[static_cast<std::size_t>(i)];
        SCOPED_TRACE(Dotted(r.address));
        EXPECT_NE(Dotted(r.address), "127.0.0.1");
        EXPECT_NE(Dotted(r.address), "0.0.0.0");
        // Both the up and broadcast flags must be set, not just one of them.
        EXPECT_EQ(r.flags & (CNetHelper::kFlagUp | CNetHelper::kFlagBroadcast),
                  CNetHelper::kFlagUp | CNetHelper::kFlagBroadcast);
    }
}

} // namespace
