/*
 * Runs one IPv4 datagram socket together with a receive thread. Create opens, configures and binds
 * the socket and an eventfd. StartReceiveThread starts a ReceiveThread whose Run does one
 * ReceiveStep: it blocks in poll on both descriptors and lets ReadWaiting pass every queued
 * datagram to the callback. The two threads share the atomic m_stop and the eventfd: Close sets
 * the flag, writes the eventfd to wake the poll, joins the thread and only then closes the
 * descriptors.
 */
#include "foundation/XUdpSocket.h"

#include "foundation/XTraceLog.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvx {

namespace {

// The four octets are copied in order, which is already network byte order, so only the port needs
// htons.
sockaddr_in MakeAddress(const XUdpSocket::Address& address, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    std::memcpy(&a.sin_addr, address.data(), 4);
    return a;
}

} // namespace

class XUdpSocket::ReceiveThread final : public XThread {
public:
    explicit ReceiveThread(XUdpSocket& owner) : m_owner(owner) {
        SetName(u"m_UdpThread");
        SetInterval(kThreadIntervalMs);
    }
    ~ReceiveThread() override { StopThread(); }
    int Run() override {
        m_owner.ReceiveStep();
        return 0;
    }

private:
    XUdpSocket& m_owner;
};

XUdpSocket::XUdpSocket() = default;

XUdpSocket::~XUdpSocket() {
    Close();
}

bool XUdpSocket::Create(const Address& localAddress, int localPort, const Address& remoteAddress,
                        int remotePort) {
    static constexpr const char* kTag = "XUdpSocket::Create";
    // Closes any earlier socket and thread first, so calling Create again rebinds from scratch;
    // every failure below leaves IsOpen false.
    Close();
    m_error = 0;
    m_socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0) {
        m_error = errno;
        XTraceLog::TraceError(kGeneralLogId, kTag, __LINE__, u"fail to create socket : %d", errno);
        return false;
    }
    const int on = 1;
    // 500 ms becomes {0 s, 500000 us}.
    const timeval timeout{kReceiveTimeoutMs / 1000, (kReceiveTimeoutMs % 1000) * 1000};
    setsockopt(m_socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    m_localAddress = localAddress;
    m_localPort = localPort;
    m_remoteAddress = remoteAddress;
    m_remotePort = remotePort;

    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wake < 0) {
        XTraceLog::TraceError(kGeneralLogId, kTag, __LINE__, u"WSACreateEvent fail : %d", errno);
        Close();
        return false;
    }
    const sockaddr_in local = MakeAddress(localAddress, localPort);
    if (bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        m_error = errno;
        XTraceLog::TraceError(kGeneralLogId, kTag, __LINE__, u"Cannot bind address to socket : %d", errno);
        Close();
        return false;
    }
    const int flags = fcntl(m_socket, F_GETFL, 0);
    fcntl(m_socket, F_SETFL, flags | O_NONBLOCK);
    // Close left m_stop true; it must be false again or the next ReceiveStep would quit at once.
    m_stop.store(false);
    m_closed = false;
    return true;
}

int XUdpSocket::Send(int length, const std::uint8_t* bytes) {
    if (m_socket < 0 || bytes == nullptr || length <= 0)
        return 0;
    const sockaddr_in remote = MakeAddress(m_remoteAddress, m_remotePort);
    const ssize_t sent = sendto(m_socket, bytes, static_cast<std::size_t>(length), MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
    if (sent < 0) {
        const int error = errno;
        XTraceLog::TraceError(kGeneralLogId, "XUdpSocket::Send", __LINE__, u"%s Error :(%d)",
                              std::strerror(error), error);
        return -1;
    }
    return static_cast<int>(sent);
}

void XUdpSocket::SetReceiveCallback(ReceiveCallback callback) {
    // Shares the mutex with ReadWaiting, so once this returns no call into the old callback is
    // still running.
    std::lock_guard lock(m_callbackMutex);
    m_callback = std::move(callback);
}

bool XUdpSocket::StartReceiveThread() {
    if (m_socket < 0 || m_thread)
        return false;
    m_thread = std::make_unique<ReceiveThread>(*this);
    if (!m_thread->Start()) {
        // A thread that failed to start is dropped so a later call can try again.
        m_thread.reset();
        return false;
    }
    return true;
}

int XUdpSocket::LocalPort() const {
    if (m_socket < 0)
        return 0;
    sockaddr_in local{};
    socklen_t length = sizeof local;
    // getsockname reports the port actually bound, so after a Create with port 0 this gives the
    // port the system chose; 0 on any failure.
    if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return 0;
    return ntohs(local.sin_port);
}

void XUdpSocket::ReceiveStep() {
    static constexpr const char* kTag = "XUdpSocket::UdpThreadLoop";
    if (m_stop.load()) {
        m_thread->Quit();
        return;
    }
    pollfd fds[2] = {{m_socket, POLLIN, 0}, {m_wake, POLLIN, 0}};
    // No timeout: only socket activity, a write to the eventfd or a signal ends the wait.
    const int ready = poll(fds, 2, -1);
    // Checked before the error result so that a Close that races an interrupted poll still ends
    // the thread.
    if (m_stop.load() || (fds[1].revents & POLLIN) != 0) {
        m_thread->Quit();
        return;
    }
    if (ready < 0) {
        // Interrupted: the thread's pause comes first, then the wait starts again.
        if (errno == EBADF)
            m_thread->Quit();
        return;
    }
    const short events = fds[0].revents;
    if ((events & POLLNVAL) != 0 || (events & POLLHUP) != 0) {
        XTraceLog::TraceInfo(kGeneralLogId, kTag, __LINE__, u"Client closed the socket!!!");
        m_stop.store(true);
        m_thread->Quit();
        return;
    }
    if ((events & POLLERR) != 0) {
        int error = 0;
        socklen_t length = sizeof error;
        // Reading SO_ERROR also clears the pending error; the step returns without reading and the
        // next step polls again.
        getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length);
        XTraceLog::TraceError(kGeneralLogId, kTag, __LINE__, u"FD_READ Event error=%d", error);
        return;
    }
    if ((events & POLLIN) != 0)
        ReadWaiting();
}

void XUdpSocket::ReadWaiting() {
    std::uint8_t datagram[kMaxDatagram];
    // Every waiting datagram, each to the callback on its own, until the socket has no more.
    while (!m_stop.load()) {
        // recv cuts a datagram longer than kMaxDatagram (1024) bytes and ends the loop with a
        // failure once the queue is empty; a zero-length datagram is skipped.
        const ssize_t got = recv(m_socket, datagram, sizeof datagram, MSG_DONTWAIT);
        if (got < 0)
            break;
        if (got == 0)
            continue;
        // The lock is held while the callback runs, so a callback must not call SetReceiveCallback
        // on this socket.
        std::lock_guard lock(m_callbackMutex);
        if (m_callback)
            m_callback(datagram, static_cast<int>(got), m_tag.load());
    }
}

void XUdpSocket::Close() {
    m_stop.store(true);
    if (m_wake >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_wake, &one, sizeof one);
    }
    if (m_thread) {
        m_thread->Quit();
        m_thread->Join();
        // When Close runs on the receive thread itself, the thread object is kept rather than
        // destroyed from inside its own run.
        if (!m_thread->IsCurrentThread())
            m_thread.reset();
    }
    if (m_wake >= 0) {
        close(m_wake);
        m_wake = -1;
    }
    if (m_socket >= 0) {
        close(m_socket);
        m_socket = -1;
    }
    m_closed = true;
}

} // namespace kvx
