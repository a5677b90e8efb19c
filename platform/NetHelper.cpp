/*
 * Walks the getifaddrs list and keeps the IPv4 entries that are up, can broadcast and have a real
 * address. Their flags and addresses are copied into the caller's records in list order.
 */
#include "platform/NetHelper.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {

namespace {

// Any entry failing these checks is skipped, so Store can cast both the address and the broadcast
// address to sockaddr_in.
bool Usable(const ifaddrs& entry) {
    if (entry.ifa_addr == nullptr || entry.ifa_addr->sa_family != AF_INET)
        return false;
    if ((entry.ifa_flags & IFF_UP) == 0 || (entry.ifa_flags & IFF_BROADCAST) == 0)
        return false;
    // With IFF_BROADCAST set the union holds the broadcast address; a missing one cannot be probed.
    if (entry.ifa_broadaddr == nullptr || entry.ifa_broadaddr->sa_family != AF_INET)
        return false;
    const in_addr_t address = reinterpret_cast<const sockaddr_in*>(entry.ifa_addr)->sin_addr.s_addr;
    return address != htonl(INADDR_ANY) && address != htonl(INADDR_LOOPBACK);
}

void Store(const ifaddrs& entry, NetInterfaceRecord& record) {
    record.flags = entry.ifa_flags;
    const in_addr address = reinterpret_cast<const sockaddr_in*>(entry.ifa_addr)->sin_addr;
    const in_addr broadcast = reinterpret_cast<const sockaddr_in*>(entry.ifa_broadaddr)->sin_addr;
    std::memcpy(record.address.data(), &address, 4);
    std::memcpy(record.broadcast.data(), &broadcast, 4);
}

} // namespace

int CNetHelper::SelectInterfaces(const ifaddrs* list, NetInterfaceRecord* records, int capacity) {
    int count = 0;
    // The kMaxInterfaces limit holds even when only counting, so the result is never above 64.
    for (const ifaddrs* entry = list; entry != nullptr && count < kMaxInterfaces; entry = entry->ifa_next) {
        if (!Usable(*entry))
            continue;
        // Without records the usable entries are only counted. With records, counting stops once
        // capacity is full, so the result never exceeds it.
        if (records != nullptr) {
            if (count >= capacity)
                break;
            Store(*entry, records[count]);
        }
        ++count;
    }
    return count;
}

int CNetHelper::GetNetworkInterfaceList(NetInterfaceRecord* records, int capacity, int* error) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        if (error != nullptr)
            *error = errno;
        return 0;
    }
    // A negative capacity becomes 0, so records with a capacity of 0 or less give a result of 0.
    const int count = SelectInterfaces(list, records, std::max(capacity, 0));
    freeifaddrs(list);
    if (error != nullptr)
        *error = 0;
    return count;
}

} // namespace platform
