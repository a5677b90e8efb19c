#include "ports/PortNet.h"

#include "foundation/XTraceLog.h"
#include "platform/Clock.h"
#include "ports/IcmpHelper.h"
#include "ports/PortNames.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvx {
namespace {

constexpr int kKeepAliveSeconds = 1; // first probe after 1000 ms idle, then every 1000 ms
constexpr int kKeepAliveProbes = 10;
constexpr int kLingerSeconds = 5;
constexpr int kReconnectPauseMs = 2500;
constexpr int kConnectRetryPauseMs = 1000;
constexpr int kReopenSettleMs = 300;

bool WouldBlock(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

} // namespace

CPortNet::CPortNet() {
    m_readInterval = 100;
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

CPortNet::~CPortNet() {
    m_bOpen.store(false);
    StopReadThread();
    CloseSocket(true);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void CPortNet::SetAliveCheck(int connectTimeoutMs, int pingMaxRttMs, int pingMaxFail) {
    m_connectTimeout = connectTimeoutMs;
    m_pingMaxRtt = pingMaxRttMs;
    m_pingFailLimit = pingMaxFail;
}

void CPortNet::SetWriteWait(int fdWriteWaitMs, int writeLimitMs) {
    m_fdWriteWait = fdWriteWaitMs;
    m_writeLimit = writeLimitMs;
}

bool CPortNet::CreateDeviceOption(int, const XStringW& portName) {
    NetPortName parsed;
    if (!ParseNetPortName(portName, parsed)) {
        XTraceLog::TraceError(m_portId, "CPortNet::CreateDeviceOption", __LINE__, u"Invalid port name : %@",
                              portName);
        m_physicalPortName.Clear();
        return false;
    }
    m_physicalPortName = parsed.address;
    m_hostAddress = parsed.hostOrderAddress;
    m_portNumber = parsed.port;
    return true;
}

bool CPortNet::SetNonBlockingSocket(int fd) {
    int on = 1;
    return ::ioctl(fd, FIONBIO, &on) == 0;
}

bool CPortNet::SetTcpNoDelay(int fd) {
    int on = 1;
    return ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) == 0;
}

bool CPortNet::SetKeepAlive(int fd, bool on) {
    int enable = on ? 1 : 0;
    int idle = kKeepAliveSeconds;
    int interval = kKeepAliveSeconds;
    int probes = kKeepAliveProbes;
    return ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &enable, sizeof(enable)) == 0 &&
           ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof(idle)) == 0 &&
           ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof(interval)) == 0 &&
           ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof(probes)) == 0;
}

bool CPortNet::SetSOLinger(int fd) {
    linger value{1, kLingerSeconds};
    return ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &value, sizeof(value)) == 0;
}

bool CPortNet::CheckWriteFD(int fd, int timeoutMs, int* socketError) {
    static constexpr char kTag[] = "CPortNet::CheckWriteFD";
    pollfd p{fd, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"select error:GLE[%d]", errno);
        return false;
    }
    // A refused or unreachable connect also wakes the poll; only a clear socket error means connected.
    int error = 0;
    socklen_t size = sizeof(error);
    if (ready == 0 || (p.revents & POLLOUT) == 0 ||
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        if (socketError)
            *socketError = error;
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"FD_ISSET return fail");
        return false;
    }
    return true;
}

void CPortNet::CloseDescriptor(int fd, bool immediate) {
    if (fd < 0)
        return;
    if (!immediate) {
        ::shutdown(fd, SHUT_RDWR);
        if (!SetSOLinger(fd))
            XTraceLog::TraceError(m_portId, "CPortNet::CloseSocket", __LINE__,
                                  u"setsockopt(SO_LINGER) failed with error code %d", errno);
    }
    if (::close(fd) != 0)
        XTraceLog::TraceError(m_portId, "CPortNet::CloseSocket", __LINE__,
                              u"error closesocket WSAGetLastError=%d", errno);
}

void CPortNet::CloseSocket(bool immediate) {
    int fd = -1;
    {
        std::lock_guard lock(m_socketMutex);
        fd = m_socket;
        m_socket = -1;
    }
    CloseDescriptor(fd, immediate);
}

bool CPortNet::ConnectSocket(bool* dropped) {
    static constexpr char kTag[] = "CPortNet::ConnectSocket";
    // A socket left from a failed read is closed first, so no descriptor leaks across reconnects.
    CloseSocket(true);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-SOCKET_ERROR=%d", errno);
        return false;
    }
    if (!SetNonBlockingSocket(fd)) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"ioctlsocket FIONBIO mode 1 error=%d", errno);
        CloseDescriptor(fd, true);
        return false;
    }
    if (!SetTcpNoDelay(fd))
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"setsockopt(TCP_NODELAY) failed with error code %d",
                              errno);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(m_portNumber));
    to.sin_addr.s_addr = htonl(m_hostAddress);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) != 0 && errno != EINPROGRESS) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-(blocking mode=%d) : WSAGetLastError=%d", 0,
                              errno);
        CloseDescriptor(fd, true);
        return false;
    }
    platform::SleepMs(100);
    int socketError = 0;
    if (!CheckWriteFD(fd, m_connectTimeout, &socketError)) {
        if (dropped)
            *dropped = socketError == ECONNRESET || socketError == EPIPE;
        CloseDescriptor(fd, false);
        return false;
    }
    const bool keepAlive = SetKeepAlive(fd, m_useKeepAlive);
    if (!keepAlive)
        XTraceLog::TraceError(m_portId, kTag, __LINE__,
                              u"WSAIotcl(SIO_KEEPALIVE_VALS) failed with error code %d", errno);
    std::lock_guard lock(m_socketMutex);
    m_socket = fd;
    return keepAlive;
}

CPortNet::PeerState CPortNet::PeekPeerState() {
    static constexpr char kTag[] = "CPortNet::ReceiveFINPacket";
    const int fd = m_socket; // the socket is replaced only on this thread or with the reader stopped
    if (fd < 0)
        return PeerState::Open;
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    if (::poll(&p, 1, 0) < 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"WSAEnumNetworkEvents error=%d", errno);
        return PeerState::Closed;
    }
    if ((p.revents & (POLLERR | POLLNVAL)) != 0)
        return PeerState::Failed;
    if ((p.revents & (POLLRDHUP | POLLHUP)) == 0)
        return PeerState::Open;
    // The printer's last bytes are read before its close is taken as one.
    int pending = 0;
    if (::ioctl(fd, FIONREAD, &pending) == 0 && pending > 0)
        return PeerState::Open;
    int error = 0;
    socklen_t size = sizeof(error);
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
    if (error != 0)
        return PeerState::Failed;
    XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"receive FIN packet=%d", 0);
    return PeerState::Closed;
}

bool CPortNet::ReceiveFINPacket() {
    return PeekPeerState() == PeerState::Closed;
}

void CPortNet::DrainWake() {
    std::uint64_t value = 0;
    if (m_wakeFd >= 0)
        while (::read(m_wakeFd, &value, sizeof(value)) > 0) {
        }
}

void CPortNet::WakeReader() {
    const std::uint64_t one = 1;
    if (m_wakeFd >= 0)
        (void)!::write(m_wakeFd, &one, sizeof(one));
}

bool CPortNet::OpenPort() {
    static constexpr char kTag[] = "CPortNet::OpenPort";
    if (m_physicalPortName.IsEmpty()) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-fail to connected. retry(%d)", 0);
        return false;
    }
    // Opening again starts afresh: no reader may hold the socket that is about to be replaced.
    StopReadThread();
    if (!CPortInterface::OpenPort())
        return false;
    DrainWake();
    bool dropped = false;
    bool connected = ConnectSocket(&dropped);
    if (connected)
        platform::SleepMs(200);
    // Some printers drop a fresh connection at once while an earlier one is winding down, with a close
    // or with a reset (which can come before the connect has even been seen through).
    if (dropped || connected) {
        if (dropped || PeekPeerState() != PeerState::Open) {
            CloseSocket(false);
            platform::SleepMs(1000);
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"second call");
            connected = ConnectSocket();
        }
    }
    if (!connected) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-fail to connected. retry(%d)", 1);
        return false;
    }
    m_bOpen.store(true);
    m_bIsAlive.store(true);
    m_reconnect.store(false);
    m_pingFailures = 0;
    m_lastNullByteTime = 0;
    SetPowerStatus(kPowerOnline);
    XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"-Success");
    StartReadThread();
    CheckConnectionMode();
    return true;
}

bool CPortNet::Delivered() {
    static constexpr char kTag[] = "CPortNet::Delivered";
    std::lock_guard lock(m_socketMutex);
    const int fd = m_socket;
    // A reset takes the port off-line (and may have closed the socket already); a printer that
    // closed the connection in order had taken every byte before.
    if (fd < 0 || GetPowerStatus() == kPowerOffline)
        return GetPowerStatus() != kPowerOffline;
    // The printer's acknowledgements empty the send queue; a printer that keeps taking bytes is
    // waited for, one that takes none for the stall limit is given up on.
    std::uint64_t lastProgress = platform::TickMs();
    int queued = -1;
    for (;;) {
        int now = 0;
        if (::ioctl(fd, SIOCOUTQ, &now) != 0)
            break;
        if (now == 0 || PeekPeerState() == PeerState::Failed)
            break;
        if (queued < 0 || now < queued)
            lastProgress = platform::TickMs();
        queued = now;
        if (platform::TickMs() - lastProgress > static_cast<std::uint64_t>(m_stallLimitMs.load())) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"%d bytes never taken", now);
            return false;
        }
        platform::SleepMs(10);
    }
    // A printer that dropped the connection with bytes still unread answers with a reset, which
    // arrives a moment after the last acknowledgement. A printer that answered after our last write
    // had read all of it, so only a session that ended in writes waits for that moment.
    if (m_answeredWrites.load() != m_dataWrites.load()) {
        pollfd p{fd, POLLRDHUP, 0};
        ::poll(&p, 1, 100);
    }
    if (PeekPeerState() == PeerState::Failed) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"the printer reset the connection");
        return false;
    }
    return true;
}

void CPortNet::ClosePort() {
    // The reader stops first: it must neither poll a descriptor number that is reused nor take the
    // cleared flags below for a lost link and connect again.
    StopReadThread();
    m_bOpen.store(false);
    m_bIsAlive.store(false);
    m_reconnect.store(false);
    CloseSocket(true);
    XTraceLog::TraceInfo(m_portId, "CPortNet::ClosePort", __LINE__, u"-Success");
    CPortInterface::ClosePort();
}

void CPortNet::GoOffline() {
    SetPowerStatus(kPowerOffline);
    m_reconnect.store(true);
    NotifyPower(false);
}

void CPortNet::AliveCheck() {
    static constexpr char kTag[] = "CPortNet::ReadPort";
    if (!CIcmpHelper::IsAvailable()) {
        // Without any ICMP socket the check cannot be made; the other two watches still run.
        if (!m_pingUnavailableTraced)
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"ping is not available, alive check skipped");
        m_pingUnavailableTraced = true;
        return;
    }
    while (!IsTerminating() &&
           platform::TickMs() - m_lastPingTime >= static_cast<std::uint64_t>(m_pingInterval)) {
        const int rtt = CIcmpHelper::Ping(m_hostAddress);
        if (rtt >= 0 && rtt <= m_pingMaxRtt) {
            m_bIsAlive.store(true);
            m_lastPingTime = platform::TickMs();
            m_pingFailures = 0;
            break;
        }
        ++m_pingFailures;
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"%d ping check fail", m_pingFailures);
        if (m_pingFailures >= m_pingFailLimit) {
            m_bIsAlive.store(false);
            break;
        }
    }
    if (!m_bIsAlive.load())
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"Ping fail.");
}

int CPortNet::ReadPort(std::uint8_t* buffer, int length) {
    static constexpr char kTag[] = "CPortNet::ReadPort";
    if (buffer == nullptr || length <= 0)
        return 0;
    length = std::min(length, kReadBufferSize);

    const bool usePing = m_usePing.load();
    if (usePing)
        AliveCheck();
    if (!m_bIsAlive.load()) {
        if (GetPowerStatus() == kPowerOnline) {
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"power status off-line");
            GoOffline();
        }
        m_reconnect.store(true);
        // With the echo switched off nothing else would ever find the printer alive again: the
        // reconnect below decides instead.
        if (usePing)
            return 0;
    }

    if (m_reconnect.load()) {
        if (m_bOpen.exchange(false)) {
            CloseSocket(false);
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"Socket is close and sleep");
            if (WaitForQuit(kReconnectPauseMs))
                return 0;
        }
        if (IsTerminating())
            return 0;
        const bool connected = ConnectSocket();
        m_bOpen.store(connected);
        if (!connected) {
            // Nothing answers where the printer was: it is no longer on-line.
            if (GetPowerStatus() == kPowerOnline) {
                XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"power status off-line");
                GoOffline();
            }
            WaitForQuit(kConnectRetryPauseMs);
            return 0;
        }
        if (WaitForQuit(kReopenSettleMs))
            return 0;
        if (PeekPeerState() != PeerState::Open)
            return 0; // dropped again: the next step closes and tries once more
        SetPowerStatus(kPowerOnline);
        m_reconnect.store(false);
        if (!m_usePing.load())
            m_bIsAlive.store(true);
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"Socket reopen success. power status on-line");
        NotifyPower(true);
    }

    if (ReceiveFINPacket()) {
        m_reconnect.store(true);
        m_bOpen.store(true);
        return 0;
    }
    if (m_socket < 0 || !m_bOpen.load() || !m_bIsAlive.load() || IsTerminating())
        return 0;

    pollfd waits[2] = {{m_socket, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    // The wait for bytes is the reader's pause: at most one read interval, over as soon as bytes come.
    const int ready = ::poll(waits, m_wakeFd >= 0 ? 2 : 1, std::min(m_selectTimeout.load(), m_readInterval));
    if (ready < 0 && errno != EINTR) {
        m_bOpen.store(false);
        m_reconnect.store(true);
        return 0;
    }
    if (ready > 0 && (waits[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
        const ssize_t n = ::recv(m_socket, buffer, static_cast<std::size_t>(length), 0);
        if (n > 0) {
            XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"recv %d bytes", static_cast<int>(n));
            m_answeredWrites.store(m_dataWrites.load());
            return static_cast<int>(n);
        }
        if (n == 0) {
            // The printer closed its side after its last bytes: reconnect like on a FIN.
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"receive FIN packet=%d", 0);
            m_reconnect.store(true);
            return 0;
        }
        const int error = errno;
        if (!WouldBlock(error) && error != EINTR) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"WSAGLE[%d]", error);
            if (error == ENOTSOCK || error == EBADF) {
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"fail");
                return 0;
            }
            if (error == ECONNRESET)
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"WSAECONNRESET");
            else
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"power status off-line. recv SOCKET_ERROR");
            GoOffline();
            return 0;
        }
    }

    if (!IsTerminating() && !m_writing.load()) {
        const std::uint64_t now = platform::TickMs();
        if (now - m_lastNullByteTime >= static_cast<std::uint64_t>(m_nullByteInterval)) {
            m_lastNullByteTime = now;
            WriteNullByte();
        }
    }
    return 0;
}

bool CPortNet::WriteNullByte() {
    static constexpr char kTag[] = "CPortNet::WriteNullByte";
    if (m_socket < 0 || !m_bOpen.load() || !m_bIsAlive.load())
        return false;
    if (!m_useWriteNullByte.load())
        return true;
    // Never between the bytes of a write: a writer holds the socket, and the flag covers its whole Write.
    std::unique_lock lock(m_socketMutex, std::try_to_lock);
    if (!lock.owns_lock() || m_writing.load() || m_socket < 0)
        return true;
    XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"NULL byte write");
    const std::uint8_t zero = 0;
    const ssize_t n = ::send(m_socket, &zero, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n == 1 || (n < 0 && WouldBlock(errno)))
        return true;
    if (n < 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"NULL Write Fail. power status off-line. GLE=%d",
                              errno);
        lock.unlock();
        m_bOpen.store(false);
        platform::SleepMs(50);
        GoOffline();
        return false;
    }
    XTraceLog::TraceError(m_portId, kTag, __LINE__, u"NULL byte writing is fail");
    return false;
}

int CPortNet::WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) {
    static constexpr char kTag[] = "CPortNet::WritePort";
    if (!m_bOpen.load()) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"m_open fail");
        return -1;
    }
    if (!m_bIsAlive.load()) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"m_bIsAlive fail");
        return -1;
    }
    if (length <= 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"invalid writeLen : %d", length);
        return -1;
    }
    if (buffer == nullptr) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"writeBuffer is NULL");
        return -1;
    }

    int sent = 0;
    {
        std::lock_guard lock(m_socketMutex);
        const int fd = m_socket;
        if (fd < 0) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"m_open fail");
            return -1;
        }
        // A printer that has closed this connection takes nothing more on it: the socket would still
        // accept the bytes and lose them with the printer's reset, and the write would look done.
        if (PeekPeerState() != PeerState::Open) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__,
                                  u"the printer closed the connection, %d bytes not sent", length);
            m_reconnect.store(true);
            return -1;
        }
        std::uint64_t fullSince = 0;
        std::uint64_t lastProgress = platform::TickMs();
        while (sent < length) {
            const ssize_t n =
                ::send(fd, buffer + sent, static_cast<std::size_t>(length - sent), MSG_NOSIGNAL);
            if (n > 0) {
                // Bytes the socket took are never offered again; the next send continues after them.
                if (sent == 0)
                    m_dataWrites.fetch_add(1);
                sent += static_cast<int>(n);
                fullSince = 0;
                lastProgress = platform::TickMs();
                continue;
            }
            const int error = n < 0 ? errno : 0;
            if (error == EINTR)
                continue;
            if (!WouldBlock(error)) {
                XTraceLog::TraceError(m_portId, kTag, __LINE__,
                                      u"-Fail(%d/%d), WSAGLE=%d and connect status off-line", -1, length,
                                      error);
                GoOffline();
                return -1;
            }
            const std::uint64_t now = platform::TickMs();
            if (fullSince == 0) {
                fullSince = now;
                XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"write buffer is full : currentTime %d",
                                     static_cast<unsigned>(now));
            }
            if (!m_bOpen.load() || m_reconnect.load()) {
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"m_bOpen is false");
                break;
            }
            if (now - fullSince > static_cast<std::uint64_t>(m_writeLimit)) {
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"waitfor timeout");
                if (sent == 0)
                    break; // the caller retries the whole chunk
                fullSince = now;
            }
            pollfd p{fd, POLLOUT, 0};
            const int ready = ::poll(&p, 1, m_fdWriteWait);
            if (ready > 0) {
                XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"FD_WRITE, retry send");
                if (sent > 0)
                    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"continue after %d of %d bytes", sent,
                                           length);
                continue;
            }
            if (ready == 0)
                XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"FD_WRITE timeout(%d)", m_fdWriteWait.load());
            else if (errno != EINTR)
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"raise %d in WaitForSingleObject", errno);
            // Once part of the chunk is on its way, giving 0 back would make the caller send that part
            // twice; the wait goes on until the rest is taken, the link fails, the port closes or the
            // printer has taken nothing for the stall limit (then the part sent is reported as such).
            if (sent == 0)
                break;
            if (platform::TickMs() - lastProgress >= static_cast<std::uint64_t>(m_stallLimitMs.load())) {
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"no progress for %d ms",
                                      m_stallLimitMs.load());
                break;
            }
        }
    }

    if (sent > 0)
        XTraceLog::TraceBytes(m_portId, buffer, static_cast<std::size_t>(sent));
    if (sent != length) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"- Fail (%d/%d)", sent, length);
        return sent;
    }
    int pause = 0;
    if (afterSleepMs > 0)
        pause = afterSleepMs;
    else if (m_defaultWritePause > 0)
        pause = m_defaultWritePause;
    else
        pause = (sent / 1000) * 10;
    if (pause > 0)
        platform::SleepMs(pause);
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"-Success write %d bytes", sent);
    return sent;
}

int CPortNet::ReadPortAvailable() {
    std::lock_guard lock(m_socketMutex);
    int pending = 0;
    if (m_socket < 0 || ::ioctl(m_socket, FIONREAD, &pending) != 0)
        return 0;
    return pending;
}

} // namespace kvx
