/*
 * Runs a scripted UDP peer on a background thread so tests can probe it over loopback. The
 * constructor binds a non-blocking socket to every local address on a port the system picks, reads
 * that port back for Port(), and only then starts Serve. Serve alternates between sending queued
 * answers whose time has come and polling the socket and a wake eventfd; each datagram is recorded
 * under m_mutex for Received() and handed to the script, whose answers are queued with their send
 * times. The destructor signals the eventfd and joins the thread before closing either descriptor.
 * WiredReply, WirelessReply and IsText are helpers for writing scripts.
 */
#include "UdpResponder.h"

#include <algorithm>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devtest {

UdpResponder::UdpResponder(Script script) : m_script(std::move(script)) {
    m_socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    // IP_PKTINFO makes recvmsg report the local address each datagram arrived on, which Serve
    // passes to the script as `to`; SO_BROADCAST lets sendto reach an answer's broadcast address.
    setsockopt(m_socket, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
    setsockopt(m_socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // Zero-initialised, so the address is INADDR_ANY and port 0 asks the system for a free port.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        throw std::runtime_error("responder socket");
    socklen_t length = sizeof local;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&local), &length);
    m_port = ntohs(local.sin_port);
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Started last because Serve reads m_socket, m_wake and m_script, which must all be set first.
    m_thread = std::thread([this] { Serve(); });
}

// The eventfd write makes fds[0] readable, so Serve's poll returns and the thread exits; the
// descriptors are closed only after join, so Serve never polls a closed or reused descriptor.
UdpResponder::~UdpResponder() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wake, &one, sizeof one);
    m_thread.join();
    close(m_wake);
    close(m_socket);
}

// Returns a copy taken under the lock, so a test can read while Serve is still appending.
std::vector<std::string> UdpResponder::Received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

void UdpResponder::Serve() {
    // The pending answers live only on this thread, so they need no lock.
    std::vector<Due> queue;
    // 65536 bytes is more than any UDP datagram can carry, so recvmsg never truncates one.
    std::vector<std::uint8_t> datagram(65536);
    for (;;) {
        // -1 makes poll wait indefinitely when no answer is pending.
        int timeout = -1;
        const auto now = std::chrono::steady_clock::now();
        // Each pass sends every answer that is due and keeps the smallest wait among those that
        // are not.
        for (auto it = queue.begin(); it != queue.end();) {
            if (it->at <= now) {
                sendto(m_socket, it->bytes.data(), it->bytes.size(), 0,
                       reinterpret_cast<const sockaddr*>(it->peer.data()), sizeof(sockaddr_in));
                it = queue.erase(it);
            } else {
                const auto wait =
                    std::chrono::duration_cast<std::chrono::milliseconds>(it->at - now).count() + 1;
                timeout = timeout < 0 ? static_cast<int>(wait) : std::min(timeout, static_cast<int>(wait));
                ++it;
            }
        }
        pollfd fds[2] = {{m_wake, POLLIN, 0}, {m_socket, POLLIN, 0}};
        // A poll failure, such as an interrupted call, just starts the loop again.
        if (poll(fds, 2, timeout) < 0)
            continue;
        // Any event on the wake descriptor ends the thread, even if answers are still queued;
        // those are never sent.
        if (fds[0].revents != 0)
            return;
        if ((fds[1].revents & POLLIN) == 0)
            continue;
        // Drains every waiting datagram; on the non-blocking socket recvmsg fails once the queue
        // is empty, which ends this loop.
        for (;;) {
            sockaddr_in peer{};
            iovec io{datagram.data(), datagram.size()};
            // Room for exactly one in_pktinfo, aligned as the CMSG macros require.
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
            msghdr message{};
            message.msg_name = &peer;
            message.msg_namelen = sizeof peer;
            message.msg_iov = &io;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t got = recvmsg(m_socket, &message, 0);
            if (got < 0)
                break;
            // Stays all zero if no IP_PKTINFO message came with the datagram.
            std::array<std::uint8_t, 4> to{};
            for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
                if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                    in_pktinfo info{};
                    std::memcpy(&info, CMSG_DATA(c), sizeof info);
                    std::memcpy(to.data(), &info.ipi_addr, 4);
                }
            }
            const std::span<const std::uint8_t> bytes(datagram.data(), static_cast<std::size_t>(got));
            {
                std::lock_guard lock(m_mutex);
                // Stored as raw bytes in a std::string, so zero bytes are kept.
                m_received.emplace_back(bytes.begin(), bytes.end());
            }
            // Taken once per datagram, so every answer's delay counts from the probe's arrival and
            // not from when the script returned.
            const auto arrived = std::chrono::steady_clock::now();
            for (Answer& answer : m_script(bytes, to)) {
                Due due{arrived + std::chrono::milliseconds(answer.delayMs), std::move(answer.bytes), {}};
                // The answer keeps the sender's port; only the address changes, and only when
                // answer.to is not all zero.
                sockaddr_in target = peer;
                if (answer.to != std::array<std::uint8_t, 4>{})
                    std::memcpy(&target.sin_addr, answer.to.data(), 4);
                // The address is kept as the raw bytes of a sockaddr_in and cast back when sendto
                // runs.
                due.peer.resize(sizeof target);
                std::memcpy(due.peer.data(), &target, sizeof target);
                // Nothing is sent here; an answer with zero delay is already due, so the next pass
                // of the outer loop sends it before polling again.
                queue.push_back(std::move(due));
            }
        }
    }
}

namespace {

// Lays out the prefix, then the mac at prefix.size() and the address six bytes later, padding with
// fill; growing to at least prefix plus 10 lets both copies fit before the final resize trims to
// length. With the four-byte prefix and length 8, the reply holds the prefix and only the first
// four mac bytes; with length 20, bytes 14 to 19 are fill.
std::vector<std::uint8_t> Reply(const std::string& prefix, std::size_t length,
                                const std::array<std::uint8_t, 6>& mac,
                                const std::array<std::uint8_t, 4>& address, std::uint8_t fill) {
    std::vector<std::uint8_t> reply(prefix.begin(), prefix.end());
    reply.resize(std::max(length, prefix.size() + 10), fill);
    std::copy(mac.begin(), mac.end(), reply.begin() + static_cast<std::ptrdiff_t>(prefix.size()));
    std::copy(address.begin(), address.end(), reply.begin() + static_cast<std::ptrdiff_t>(prefix.size() + 6));
    reply.resize(length);
    return reply;
}

} // namespace

// `length` counts the prefix as well as the block.
std::vector<std::uint8_t> WiredReply(std::size_t length, const std::array<std::uint8_t, 6>& mac,
                                     const std::array<std::uint8_t, 4>& address, std::uint8_t fill) {
    return Reply("IMIN", length, mac, address, fill);
}

std::vector<std::uint8_t> WirelessReply(std::size_t length, const std::array<std::uint8_t, 6>& mac,
                                        const std::array<std::uint8_t, 4>& address, std::uint8_t fill) {
    return Reply("__[I_F]__[REG_RSP]", length, mac, address, fill);
}

// True only for an exact byte-for-byte match of equal length; each char is compared as an unsigned
// byte, so text holding bytes above 0x7F still matches.
bool IsText(std::span<const std::uint8_t> datagram, const std::string& text) {
    return datagram.size() == text.size() &&
           std::equal(text.begin(), text.end(), datagram.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

} // namespace devtest
