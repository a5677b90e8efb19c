/*
 * Runs a loopback TCP server on its own thread for tests: Start binds a listener, and Loop polls
 * an eventfd wake handle, the listener and each accepted socket. Test-thread requests that touch
 * sockets go through Post, which queues a Command, signals the eventfd and blocks until the loop
 * has processed it, so m_connections is only used on the loop thread. Counters and received bytes
 * sit under m_mutex, and m_changed is notified on each change so the WaitFor helpers can block
 * with a time-out. The mode read when a connection is accepted or when data arrives decides
 * whether the connection is kept, closed, reset, echoed or left unread.
 */
#include "TcpPeer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

TcpPeer::TcpPeer(Mode mode) : m_mode(mode) {}

TcpPeer::~TcpPeer() {
    Stop();
}

bool TcpPeer::Start(int port) {
    Stop();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    // The buffer size is set on the listener before listen so accepted sockets inherit it.
    if (m_receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &m_receiveBuffer, sizeof(m_receiveBuffer));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 asks the kernel for a free port; getsockname then reads back the port actually bound.
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_listen = fd;
        m_port = ntohs(address.sin_port);
        // A new eventfd is made on each Start because Stop closes the old one.
        m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        m_commands.clear();
        m_accepted = 0;
        m_received.clear();
    }
    m_thread = std::thread([this] { Loop(); });
    return true;
}

void TcpPeer::Stop() {
    if (!m_thread.joinable())
        return;
    // Stop is posted like any other command, so the loop drops connections and closes the listener
    // itself before join returns.
    Post({Command::Stop, {}, Mode::Record});
    m_thread.join();
    std::lock_guard lock(m_mutex);
    ::close(m_wake);
    m_wake = -1;
}

int TcpPeer::Port() const {
    std::lock_guard lock(m_mutex);
    return m_port;
}

void TcpPeer::SetMode(Mode mode) {
    if (m_thread.joinable()) {
        Post({Command::SetMode, {}, mode});
    } else {
        std::lock_guard lock(m_mutex);
        m_mode = mode;
    }
}

void TcpPeer::SetReceiveBuffer(int bytes) {
    std::lock_guard lock(m_mutex);
    m_receiveBuffer = bytes;
}

void TcpPeer::ResetConnections() {
    Post({Command::Reset, {}, Mode::Record});
}

void TcpPeer::CloseConnections() {
    Post({Command::Close, {}, Mode::Record});
}

void TcpPeer::Send(const std::vector<std::uint8_t>& bytes) {
    Post({Command::Send, bytes, Mode::Record});
}

void TcpPeer::ClearReceived() {
    std::lock_guard lock(m_mutex);
    m_received.clear();
}

int TcpPeer::Accepted() const {
    std::lock_guard lock(m_mutex);
    return m_accepted;
}

int TcpPeer::OpenConnections() const {
    std::lock_guard lock(m_mutex);
    return m_openCount;
}

std::vector<std::uint8_t> TcpPeer::Received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::size_t TcpPeer::ReceivedCount() const {
    std::lock_guard lock(m_mutex);
    return m_received.size();
}

template <typename Pred> bool TcpPeer::WaitFor(int timeoutMs, Pred pred) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), pred);
}

bool TcpPeer::WaitForReceived(std::size_t count, int timeoutMs) const {
    return WaitFor(timeoutMs, [&] { return m_received.size() >= count; });
}

bool TcpPeer::WaitForAccepted(int count, int timeoutMs) const {
    return WaitFor(timeoutMs, [&] { return m_accepted >= count; });
}

bool TcpPeer::WaitForOpenConnections(int count, int timeoutMs) const {
    return WaitFor(timeoutMs, [&] { return m_openCount == count; });
}

void TcpPeer::Post(Command command) {
    std::unique_lock lock(m_mutex);
    if (!m_thread.joinable())
        return;
    m_commands.push_back(std::move(command));
    // Tickets number the posts, and the caller waits until the loop's m_done reaches its ticket;
    // e.g. the third post returns once three commands have been processed.
    const std::uint64_t ticket = ++m_posted;
    const std::uint64_t one = 1;
    (void)!::write(m_wake, &one, sizeof(one));
    m_changed.wait(lock, [&] { return m_done >= ticket; });
}

void TcpPeer::Drop(int fd, bool reset) {
    if (reset) {
        // A zero linger time makes close send a reset instead of an orderly FIN.
        linger hard{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
    }
    ::close(fd);
}

void TcpPeer::Accept() {
    const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    Mode mode;
    {
        std::lock_guard lock(m_mutex);
        ++m_accepted;
        mode = m_mode;
    }
    // In CloseAtOnce and ResetAtOnce modes the accept is counted but the socket is not kept.
    if (mode == Mode::CloseAtOnce || mode == Mode::ResetAtOnce) {
        Drop(fd, mode == Mode::ResetAtOnce);
    } else {
        m_connections.push_back(fd);
    }
    std::lock_guard lock(m_mutex);
    m_openCount = static_cast<int>(m_connections.size());
    m_changed.notify_all();
}

void TcpPeer::Serve(int fd) {
    std::uint8_t buffer[65536];
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT);
    // An interrupted recv, or one with no data ready, is not an end of stream.
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // Zero means the client closed; a hard error is handled the same way, and the socket leaves
    // the set.
    if (n <= 0) {
        ::close(fd);
        m_connections.erase(std::find(m_connections.begin(), m_connections.end(), fd));
        std::lock_guard lock(m_mutex);
        m_openCount = static_cast<int>(m_connections.size());
        m_changed.notify_all();
        return;
    }
    bool echo = false;
    {
        std::lock_guard lock(m_mutex);
        m_received.insert(m_received.end(), buffer, buffer + n);
        echo = m_mode == Mode::Echo;
        m_changed.notify_all();
    }
    // Echo keeps sending until all n bytes are out, retrying on EINTR and giving up on any other
    // error.
    for (ssize_t sent = 0; echo && sent < n;) {
        const ssize_t r = ::send(fd, buffer + sent, static_cast<std::size_t>(n - sent), MSG_NOSIGNAL);
        if (r <= 0 && errno != EINTR)
            break;
        sent += std::max<ssize_t>(r, 0);
    }
}

void TcpPeer::Loop() {
    while (true) {
        Mode mode;
        {
            std::lock_guard lock(m_mutex);
            mode = m_mode;
        }
        std::vector<pollfd> waits{{m_wake, POLLIN, 0}, {m_listen, POLLIN, 0}};
        for (int fd : m_connections)
            waits.push_back({fd, static_cast<short>(mode == Mode::Silent ? 0 : POLLIN), 0});
        if (::poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
            break;
        if (waits[0].revents != 0) {
            std::uint64_t value = 0;
            (void)!::read(m_wake, &value, sizeof(value));
            std::unique_lock lock(m_mutex);
            while (!m_commands.empty()) {
                Command command = std::move(m_commands.front());
                m_commands.pop_front();
                // The lock is released while sockets are closed or written, so test threads
                // reading counters are not held up by the I/O.
                lock.unlock();
                if (command.kind == Command::Reset || command.kind == Command::Close ||
                    command.kind == Command::Stop) {
                    for (int fd : m_connections)
                        Drop(fd, command.kind == Command::Reset);
                    m_connections.clear();
                } else if (command.kind == Command::Send) {
                    for (int fd : m_connections)
                        (void)!::send(fd, command.bytes.data(), command.bytes.size(), MSG_NOSIGNAL);
                }
                lock.lock();
                if (command.kind == Command::SetMode)
                    m_mode = command.mode;
                m_openCount = static_cast<int>(m_connections.size());
                // Counting the command done and notifying wakes the Post caller that waits on this
                // ticket.
                ++m_done;
                if (command.kind == Command::Stop) {
                    ::close(m_listen);
                    m_listen = -1;
                    m_changed.notify_all();
                    return;
                }
                m_changed.notify_all();
            }
            continue; // the mode may have changed: poll again with the new set
        }
        if (waits[1].revents != 0)
            Accept();
        for (std::size_t i = 2; i < waits.size(); ++i) {
            if (waits[i].revents != 0)
                Serve(waits[i].fd);
        }
    }
}

} // namespace testsupport
