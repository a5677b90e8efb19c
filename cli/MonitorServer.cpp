// The exporter's HTTP side on plain sockets: one non-blocking loop, bounded in what it reads, holds and
// waits for.
#include "MonitorServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <list>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace cli::monitor {

namespace {

using Clock = std::chrono::steady_clock;

// A head whose end lies at or beyond this many bytes, or a buffer without an end that grows past
// it, gets a 431; with reads of at most 4096 bytes, `in` never holds much more than 12 KiB.
constexpr std::size_t kMaxRequestHead = 8 * 1024;
// Connections past this count are closed as soon as they are accepted, never queued.
constexpr std::size_t kMaxConnections = 64;
// Counted from accept, not from the last activity: a peer still open after this long is dropped
// even if its answer is still being drained.
constexpr auto kPeerTime = std::chrono::seconds(10);

// Per-connection state: `in` gathers the request head, `out` holds the whole answer once it is
// known, and `sent` counts how much of `out` send has taken.
struct Peer {
    int fd = -1;
    std::string in, out;
    std::size_t sent = 0;
    // Set once `out` is filled; from then on, incoming bytes are read and dropped.
    bool answered = false;
    Clock::time_point since;
};

// `extra` must be whole header lines, each ending in CRLF, such as "Allow: GET\r\n";
// Content-Length is taken from the body, so the body is never cut short.
std::string Answer(int code, const char* reason, const std::string& type, const std::string& body,
                   const std::string& extra = {}) {
    return "HTTP/1.1 " + std::to_string(code) + " " + reason + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extra +
           "Connection: close\r\n\r\n" + body;
}

// The body is the reason phrase plus a newline, so a 404 carries "Not Found\n" with a
// Content-Length of 10.
std::string Plain(int code, const char* reason, const std::string& extra = {}) {
    return Answer(code, reason, "text/plain; charset=utf-8", std::string(reason) + "\n", extra);
}

// The answer to a complete request head.
std::string Respond(const std::string& head, const std::function<std::string(Clock::time_point)>& page,
                    Clock::time_point came) {
    // find_first_of also stops at a bare LF, matching the "\n\n" heads that Step accepts.
    const std::size_t lineEnd = head.find_first_of("\r\n");
    const std::string line = head.substr(0, lineEnd);
    // The request line needs two spaces, and its third part must start with "HTTP/1.": "GET
    // /metrics HTTP/1.1" passes, while "GET /metrics" or a target that contains a space gets 400.
    const std::size_t sp1 = line.find(' ');
    const std::size_t sp2 = sp1 == std::string::npos ? std::string::npos : line.find(' ', sp1 + 1);
    if (sp2 == std::string::npos || !line.substr(sp2 + 1).starts_with("HTTP/1."))
        return Plain(400, "Bad Request");
    const std::string method = line.substr(0, sp1);
    std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    // The query string is cut off, so "/metrics?x=1" is served like "/metrics".
    target = target.substr(0, target.find('?'));
    // The path is checked before the method, so a POST to any other path is answered 404, not 405.
    if (target != "/metrics")
        return Plain(404, "Not Found");
    if (method != "GET")
        return Plain(405, "Method Not Allowed", "Allow: GET\r\n");
    // `came` is the poll time at which the head was completed, not the time the answer goes out.
    return Answer(200, "OK", "text/plain; version=0.0.4; charset=utf-8", page(came));
}

} // namespace

// Only the listening socket is closed here; Serve closes its own peers.
MetricsServer::~MetricsServer() {
    if (m_fd >= 0)
        ::close(m_fd);
}

MetricsServer::Listening MetricsServer::Listen(const std::string& where, std::string& error) {
    // The last colon splits off the port, so "[::]:9919" splits correctly; an empty host or an
    // empty port is refused.
    const std::size_t colon = where.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == where.size()) {
        error = "--listen takes ADDRESS:PORT, such as 127.0.0.1:9919 or [::]:9919";
        return Listening::BadAddress;
    }
    std::string host = where.substr(0, colon);
    const std::string port = where.substr(colon + 1);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    // Only digits, and at most five of them, reach stoi, so it never sees a sign or an int
    // overflow; "99999" passes these two tests and is then refused by the 65535 test.
    if (port.find_first_not_of("0123456789") != std::string::npos || port.size() > 5 ||
        std::stoi(port) > 65535) {
        error = "the port of --listen is a number from 0 to 65535";
        return Listening::BadAddress;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // AI_NUMERICSERV keeps the port from ever being looked up as a service name.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); rc != 0) {
        error = "cannot listen on " + where + ": " + ::gai_strerror(rc);
        return Listening::Failed;
    }
    // This message stays only when socket() fails for every address; a bind or listen failure
    // replaces it with errno's text.
    error = "cannot listen on " + where;
    // Addresses are tried in resolver order, and the first one that both binds and listens is
    // kept.
    for (addrinfo* a = found; a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, 64) == 0) {
            m_fd = fd;
            break;
        }
        // errno is read here, before close can change it.
        error = "cannot listen on " + where + ": " + std::string(std::strerror(errno));
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return m_fd >= 0 ? Listening::Yes : Listening::Failed;
}

// Reads the address back from the socket, so after port 0 it shows the port the kernel chose; it
// is empty when not listening or when getsockname fails.
std::string MetricsServer::Where() const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return {};
    char host[INET6_ADDRSTRLEN] = {};
    int port = 0;
    if (address.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &a->sin6_addr, host, sizeof host);
        port = ntohs(a->sin6_port);
        return "[" + std::string(host) + "]:" + std::to_string(port);
    }
    const auto* a = reinterpret_cast<const sockaddr_in*>(&address);
    ::inet_ntop(AF_INET, &a->sin_addr, host, sizeof host);
    port = ntohs(a->sin_port);
    return std::string(host) + ":" + std::to_string(port);
}

namespace {

// One step of a connection on what poll() said of it; false once it is done with (or gave up on).
// After the answer has gone out the write side is shut and whatever the peer still sends is read and
// dropped until it closes, so that a close never resets the connection under an unread answer.
bool Step(Peer& p, short events, Clock::time_point now,
          const std::function<std::string(Clock::time_point)>& page) {
    // The age check comes before any read or write, so an expired peer is dropped even if it has
    // data waiting.
    if (now - p.since > kPeerTime)
        return false;
    // POLLHUP and POLLERR go to recv as well, which then returns 0 or an error and ends the peer.
    if (events & (POLLIN | POLLHUP | POLLERR)) {
        char buffer[4096];
        const ssize_t got = ::recv(p.fd, buffer, sizeof buffer, 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        // Bytes that arrive after the answer are read only to drain them.
        if (got > 0 && !p.answered) {
            p.in.append(buffer, static_cast<std::size_t>(got));
            std::size_t end = p.in.find("\r\n\r\n");
            if (end == std::string::npos)
                end = p.in.find("\n\n");
            if (end != std::string::npos && end < kMaxRequestHead)
                p.out = Respond(p.in.substr(0, end), page, now);
            else if (p.in.size() > kMaxRequestHead)
                p.out = Plain(431, "Request Header Fields Too Large");
            // If the head is incomplete and still under the limit, `out` stays empty and the peer
            // waits for more.
            p.answered = !p.out.empty();
            if (p.answered)
                p.in = std::string();
        }
    }
    // Sending is tried on every step while bytes remain, not only on POLLOUT; a partial send moves
    // `sent` forward, and the rest waits for the next step.
    if (p.answered && p.sent < p.out.size()) {
        const ssize_t put = ::send(p.fd, p.out.data() + p.sent, p.out.size() - p.sent, MSG_NOSIGNAL);
        if (put < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        p.sent += put > 0 ? static_cast<std::size_t>(put) : 0;
        // Shutting the write side after the last byte ends the answer for the peer, which then
        // stays until it closes or kPeerTime runs out.
        if (p.sent == p.out.size())
            ::shutdown(p.fd, SHUT_WR);
    }
    return true;
}

} // namespace

// Each round polls the stop descriptor, the listener and every peer with a one-second cap, so the
// peer time limits are checked at least once a second even when nothing happens.
void MetricsServer::Serve(int stopFd, const std::function<std::string(Clock::time_point)>& page) {
    std::list<Peer> peers;
    for (;;) {
        // The stop descriptor is at index 0 and the listener at index 1; peers follow from index 2
        // in list order, and the walk below depends on that order.
        std::vector<pollfd> fds{{stopFd, POLLIN, 0}, {m_fd, POLLIN, 0}};
        for (const Peer& p : peers)
            fds.push_back(
                {p.fd, static_cast<short>(POLLIN | (p.answered && p.sent < p.out.size() ? POLLOUT : 0)), 0});
        if (::poll(fds.data(), fds.size(), 1000) < 0 && errno != EINTR)
            return;
        // Stop is checked before any peer is stepped, so pending answers are abandoned, and their
        // sockets are closed after the loop.
        if (fds[0].revents & (POLLIN | POLLHUP))
            break;
        const Clock::time_point now = Clock::now();
        std::size_t f = 2;
        // `f` moves forward for every peer, whether kept or erased, so `fds[f]` always belongs to
        // the peer being stepped; peers accepted below are first polled in the next round.
        for (auto it = peers.begin(); it != peers.end(); ++f) {
            if (Step(*it, fds[f].revents, now, page)) {
                ++it;
            } else {
                ::close(it->fd);
                it = peers.erase(it);
            }
        }
        if (fds[1].revents & POLLIN) {
            // Accepts until accept4 fails, which on the non-blocking listener happens once the
            // backlog is empty.
            for (;;) {
                const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd < 0)
                    break;
                if (peers.size() >= kMaxConnections)
                    ::close(fd);
                else
                    peers.push_back(Peer{fd, {}, {}, 0, false, now});
            }
        }
    }
    for (const Peer& p : peers)
        ::close(p.fd);
}

} // namespace cli::monitor
