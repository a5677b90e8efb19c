/*
 * Sends one ICMP echo request with no payload to an IPv4 address and returns the milliseconds
 * until its reply, or -1. The text overload parses dotted form and passes the address on in host
 * order. The numeric overload opens a ping socket or falls back to a raw one, builds and checksums
 * an 8-byte header, sends it, then polls until a reply from the target with our sequence number
 * arrives or the time-out runs out. IsAvailable only tries to open such a socket.
 */
#include "ports/IcmpHelper.h"

#include "foundation/XTraceLog.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvx {
namespace {

constexpr std::uint8_t kEchoRequest = 8;
constexpr std::uint8_t kEchoReply = 0;

// Owns one ICMP descriptor, closed once on destruction since copies are forbidden; raw records
// that replies will arrive with their IP header in front.
struct IcmpSocket {
    int fd = -1;
    bool raw = false;
    IcmpSocket() {
        fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (fd < 0) {
            fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
            raw = fd >= 0;
        }
    }
    ~IcmpSocket() {
        if (fd >= 0)
            ::close(fd);
    }
    IcmpSocket(const IcmpSocket&) = delete;
    IcmpSocket& operator=(const IcmpSocket&) = delete;
};

// Internet checksum: big-endian 16-bit words summed, an odd last byte padded with a zero low byte,
// carries folded back, then complemented. Example: words 0x0800 and 0x0001 sum to 0x0801, giving
// 0xF7FE.
std::uint16_t Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2 != 0)
        sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

std::uint16_t Read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

} // namespace

bool CIcmpHelper::IsAvailable() {
    IcmpSocket s;
    return s.fd >= 0;
}

int CIcmpHelper::Ping(const XStringW& address, int timeoutMs) {
    static constexpr char kTag[] = "CIcmpHelper::Ping";
    in_addr target{};
    const std::string text = Narrow(address);
    if (::inet_pton(AF_INET, text.c_str(), &target) != 1) {
        XTraceLog::TraceError(kGeneralLogId, kTag, __LINE__, u"invalid address : %@", address);
        return -1;
    }
    return Ping(ntohl(target.s_addr), timeoutMs);
}

int CIcmpHelper::Ping(std::uint32_t hostOrderAddress, int timeoutMs) {
    static constexpr char kTag[] = "CIcmpHelper::Ping";
    in_addr target{};
    target.s_addr = htonl(hostOrderAddress);
    IcmpSocket s;
    if (s.fd < 0) {
        XTraceLog::TraceError(kGeneralLogId, kTag, __LINE__, u"fail to create ICMP socket : %d", errno);
        return -1;
    }
    const auto start = std::chrono::steady_clock::now();
    // The kernel replaces the identifier of a ping socket with its own; a raw socket matches on ours.
    const auto identifier = static_cast<std::uint16_t>(::getpid());
    // The low 16 bits of the clock count give each ping its own sequence number, so a late reply
    // to an earlier ping is skipped.
    const auto sequence = static_cast<std::uint16_t>(start.time_since_epoch().count());
    std::uint8_t request[8] = {kEchoRequest,
                               0,
                               0,
                               0,
                               static_cast<std::uint8_t>(identifier >> 8),
                               static_cast<std::uint8_t>(identifier),
                               static_cast<std::uint8_t>(sequence >> 8),
                               static_cast<std::uint8_t>(sequence)};
    // Bytes 2 and 3 are still zero here, as the checksum requires, and are filled in only
    // afterwards.
    const std::uint16_t sum = Checksum(request, sizeof(request));
    request[2] = static_cast<std::uint8_t>(sum >> 8);
    request[3] = static_cast<std::uint8_t>(sum);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = target;
    if (::sendto(s.fd, request, sizeof(request), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) < 0) {
        XTraceLog::TraceError(kGeneralLogId, kTag, __LINE__, u"sendto error : %d", errno);
        return -1;
    }
    while (true) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        // Each pass gives poll only what is left of the time-out, so replies that are skipped
        // cannot stretch the wait.
        if (elapsed >= timeoutMs)
            return -1;
        pollfd p{s.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(timeoutMs - elapsed));
        // An interrupted poll is retried with the time recomputed.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return -1;
        std::uint8_t reply[1500];
        sockaddr_in from{};
        socklen_t fromSize = sizeof(from);
        const ssize_t n =
            ::recvfrom(s.fd, reply, sizeof(reply), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (n <= 0)
            continue;
        std::size_t offset = 0;
        if (s.raw) {
            // The low nibble is the header length in 32-bit words; 0x45 gives 20 bytes.
            offset = static_cast<std::size_t>(reply[0] & 0x0F) * 4; // the IP header comes first
        }
        // Replies too short for a full 8-byte ICMP header are skipped.
        if (static_cast<std::size_t>(n) < offset + 8)
            continue;
        const std::uint8_t* icmp = reply + offset;
        if (icmp[0] != kEchoReply || from.sin_addr.s_addr != target.s_addr || Read16(icmp + 6) != sequence)
            continue;
        if (s.raw && Read16(icmp + 4) != identifier)
            continue;
        // Timed from before sendto, so the result includes the send itself.
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count());
    }
}

} // namespace kvx
