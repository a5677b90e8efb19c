/*
 * Answers printer discovery probes over UDP. DiscoveryAnswer turns one datagram into a reply made
 * of a fixed prefix, the MAC and a local address, and DiscoveryResponder runs it on its own
 * thread. Start opens one nonblocking socket per enabled probe kind plus an eventfd, and Serve
 * polls them all. AnswerWaiting then drains each readable socket and sends every reply back to its
 * sender from the socket that received the probe. Stop signals the eventfd, joins the thread and
 * closes every descriptor; Start calls Stop first, so a responder can be started again.
 */
#include "sim/DiscoveryResponder.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr std::string_view kWiredProbe = "FIND";
constexpr std::string_view kWirelessProbe = "__[I_F]__[PRT_REG]";
constexpr std::string_view kWiredReply = "IMIN";
constexpr std::string_view kWirelessReply = "__[I_F]__[REG_RSP]";
// Each block length counts the 6 MAC bytes and the 4 address bytes; the rest of the block stays
// zero.
constexpr std::size_t kFullBlock = 93;
constexpr std::size_t kWirelessBlock = 29;

// An exact match, length included: "FINDX" or "FIN" gets no answer.
bool Is(std::span<const std::uint8_t> datagram, std::string_view text) {
    return datagram.size() == text.size() &&
           std::equal(text.begin(), text.end(), datagram.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// The layout is prefix, then MAC, then address, then zeros. For the wired reply that is 4 + 93 =
// 97 bytes, with the MAC at 4..9 and the address at 10..13. For the wireless reply it is 18 + 29 =
// 47 bytes, with the MAC at 18..23 and the address at 24..27.
std::vector<std::uint8_t> Reply(std::string_view prefix, std::size_t blockLength,
                                const std::array<std::uint8_t, 6>& mac,
                                const std::array<std::uint8_t, 4>& address) {
    std::vector<std::uint8_t> reply(prefix.begin(), prefix.end());
    reply.resize(prefix.size() + blockLength, 0);
    std::copy(mac.begin(), mac.end(), reply.begin() + static_cast<std::ptrdiff_t>(prefix.size()));
    std::copy(address.begin(), address.end(), reply.begin() + static_cast<std::ptrdiff_t>(prefix.size() + 6));
    return reply;
}

} // namespace

std::vector<std::uint8_t> DiscoveryAnswer(std::span<const std::uint8_t> datagram,
                                          const std::array<std::uint8_t, 6>& mac,
                                          const std::array<std::uint8_t, 4>& address) {
    if (Is(datagram, kWiredProbe))
        return Reply(kWiredReply, kFullBlock, mac, address);
    if (Is(datagram, kWirelessProbe))
        return Reply(kWirelessReply, kWirelessBlock, mac, address);
    // An empty vector tells AnswerWaiting to send nothing.
    return {};
}

DiscoveryResponder::DiscoveryResponder(DiscoveryOptions options) : m_options(std::move(options)) {}

DiscoveryResponder::~DiscoveryResponder() {
    Stop();
}

// Port 0 lets the system choose; getsockname reports the port actually bound through boundPort.
// Returns -1 with a message on failure.
int DiscoveryResponder::OpenSocket(int port, int& boundPort, std::string* error) {
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) {
        if (error)
            *error = std::string("discovery socket: ") + std::strerror(errno);
        return -1;
    }
    const int on = 1;
    setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // The address the probe came in on goes into the answer.
    setsockopt(s, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<std::uint16_t>(port));
    // bindAddress must be a dotted IPv4 address; text inet_pton rejects fails the start just as a
    // failed bind does.
    if (inet_pton(AF_INET, m_options.bindAddress.c_str(), &local.sin_addr) != 1 ||
        bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        if (error)
            *error = "discovery cannot use " + m_options.bindAddress + ":" + std::to_string(port) + ": " +
                     std::strerror(errno);
        close(s);
        return -1;
    }
    socklen_t length = sizeof local;
    getsockname(s, reinterpret_cast<sockaddr*>(&local), &length);
    boundPort = ntohs(local.sin_port);
    return s;
}

bool DiscoveryResponder::Start(std::string* error) {
    Stop();
    // When the wired socket fails, nothing is open yet, so returning without Stop leaks nothing.
    if (m_options.wired && (m_wired = OpenSocket(m_options.wiredPort, m_wiredPort, error)) < 0)
        return false;
    // A wireless failure goes through Stop so the wired socket already opened is closed.
    if (m_options.wireless && (m_wireless = OpenSocket(m_options.wirelessPort, m_wirelessPort, error)) < 0) {
        Stop();
        return false;
    }
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wake < 0) {
        if (error)
            *error = std::string("eventfd: ") + std::strerror(errno);
        Stop();
        return false;
    }
    // The thread starts last, after every descriptor it polls exists.
    m_thread = std::thread([this] { Serve(); });
    return true;
}

void DiscoveryResponder::Stop() {
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        // Adding to the eventfd counter makes it readable, which ends Serve.
        [[maybe_unused]] const ssize_t written = write(m_wake, &one, sizeof one);
        m_thread.join();
    }
    // Sets every descriptor to -1 after closing it, so repeated Stop calls, and the Stop in the
    // destructor, close nothing twice.
    for (int* fd : {&m_wired, &m_wireless, &m_wake}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

void DiscoveryResponder::Serve() {
    for (;;) {
        // A disabled kind leaves its slot at -1; poll ignores negative descriptors, so one array
        // covers every combination.
        pollfd fds[3] = {{m_wake, POLLIN, 0}, {m_wired, POLLIN, 0}, {m_wireless, POLLIN, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Any event on the wake descriptor, error bits included, ends the thread before more
        // datagrams are read.
        if (fds[0].revents != 0)
            return;
        for (int i = 1; i < 3; ++i)
            if ((fds[i].revents & POLLIN) != 0)
                AnswerWaiting(fds[i].fd);
    }
}

void DiscoveryResponder::AnswerWaiting(int socket) {
    std::uint8_t datagram[2048];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
    for (;;) {
        sockaddr_in peer{};
        iovec io{datagram, sizeof datagram};
        msghdr message{};
        message.msg_name = &peer;
        message.msg_namelen = sizeof peer;
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        // On the nonblocking socket recvmsg fails once the queue is empty, which ends the loop, so
        // one readable event answers every datagram waiting.
        const ssize_t got = recvmsg(socket, &message, 0);
        if (got < 0)
            return;
        std::array<std::uint8_t, 4> address{};
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                in_pktinfo info{};
                std::memcpy(&info, CMSG_DATA(c), sizeof info);
                // ipi_spec_dst is in network order, so copying its bytes gives the
                // first-octet-first order DiscoveryAnswer expects.
                std::memcpy(address.data(), &info.ipi_spec_dst, 4);
            }
        }
        const std::vector<std::uint8_t> answer = DiscoveryAnswer(
            std::span<const std::uint8_t>(datagram, static_cast<std::size_t>(got)), m_options.mac, address);
        if (answer.empty())
            continue;
        // Answered counts only replies that went out whole.
        if (sendto(socket, answer.data(), answer.size(), MSG_NOSIGNAL,
                   reinterpret_cast<const sockaddr*>(&peer),
                   sizeof peer) == static_cast<ssize_t>(answer.size()))
            ++m_answered;
    }
}

} // namespace sim
