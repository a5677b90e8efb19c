/*
 * Provides two blocking socket clients for tests: SimClient connects over TCP to a loopback port,
 * and ControlClient connects to a Unix stream socket path. Each constructor leaves m_fd at -1 when
 * the socket or connect fails. Connected() reports that, and the destructor checks it so nothing
 * is closed twice. Every reading method turns its timeout into one fixed deadline and polls with
 * the milliseconds left, so the whole call never waits longer than the timeout however many pieces
 * arrive. Read and ReadUntil never take bytes past the count or terminator, which leaves any later
 * bytes for the next call.
 */
#include "SimClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace simtest {

namespace {
using Clock = std::chrono::steady_clock;

// Clamps a passed deadline to 0 rather than a negative value, because poll treats a negative
// timeout as an unbounded wait; a zero timeout still reports data that is already queued.
int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}
} // namespace

SimClient::SimClient(int port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On a failed connect the descriptor is closed and reset to -1, so Connected() is false and
    // the destructor skips it.
    if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

SimClient::~SimClient() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool SimClient::Send(std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // The loop resends the unsent tail after a partial send. MSG_NOSIGNAL makes a closed peer
        // yield an error here instead of SIGPIPE. An empty view returns true without a call, and
        // m_fd of -1 makes send fail, so the method returns false.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string SimClient::Read(std::size_t count, int timeoutMs) {
    std::string out;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (out.size() < count) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, MsLeft(deadline)) <= 0) {
            break;
        }
        char buffer[4096];
        // The request is capped at the bytes still missing, so a reply longer than count stays in
        // the socket; for count 2 and a 3-byte reply, the third byte waits for the next read.
        const ssize_t n = ::recv(m_fd, buffer, std::min(sizeof buffer, count - out.size()), 0);
        if (n <= 0) {
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

std::string SimClient::ReadUntil(std::string_view terminator, int timeoutMs) {
    std::string out;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // An empty terminator already matches, so the call returns "" at once; otherwise the loop runs
    // until the tail of out equals the terminator.
    while (out.size() < terminator.size() ||
           out.compare(out.size() - terminator.size(), terminator.size(), terminator) != 0) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, MsLeft(deadline)) <= 0) {
            break;
        }
        char c = 0;
        // Reads a single byte per call so nothing after the terminator is consumed.
        if (::recv(m_fd, &c, 1, 0) != 1) {
            break;
        }
        out += c;
    }
    return out;
}

std::string SimClient::ReadFor(int ms) {
    std::string out;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        pollfd p{m_fd, POLLIN, 0};
        // The call ends only when the deadline passes or the peer closes or fails; any bytes
        // gathered so far are returned either way.
        if (::poll(&p, 1, MsLeft(deadline)) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

// An empty result means either the send failed or nothing arrived in time; callers cannot tell
// these apart.
std::string SimClient::Exchange(std::string_view request, std::size_t count, int timeoutMs) {
    if (!Send(request)) {
        return {};
    }
    return Read(count, timeoutMs);
}

bool SimClient::WaitClosed(int timeoutMs, bool* reset) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, MsLeft(deadline)) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        // Received data is discarded. An orderly close (0) sets *reset to false, and ECONNRESET
        // sets it to true; a timeout or any other error returns false and leaves *reset unchanged.
        if (n == 0 || (n < 0 && errno == ECONNRESET)) {
            if (reset != nullptr) {
                *reset = n < 0;
            }
            return true;
        }
        if (n < 0) {
            return false;
        }
    }
}

ControlClient::ControlClient(const std::string& path) {
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // snprintf cuts a path longer than sun_path to fit, so the client may connect to the truncated
    // name.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

ControlClient::~ControlClient() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::string ControlClient::Ask(const std::string& line, int timeoutMs) {
    const std::string request = line + "\n";
    // The request must go out in one send call; a partial send is treated like failure and returns
    // "".
    if (m_fd < 0 ||
        ::send(m_fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        return {};
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string answer;
    // Reads in chunks until any newline appears. Bytes that follow that newline in the same chunk
    // are dropped and not kept for a later Ask.
    while (answer.find('\n') == std::string::npos) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, MsLeft(deadline)) <= 0) {
            break;
        }
        char buffer[512];
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    // When no newline came before the deadline, find gives npos, so whatever partial text arrived
    // is returned whole.
    return answer.substr(0, answer.find('\n'));
}

} // namespace simtest
