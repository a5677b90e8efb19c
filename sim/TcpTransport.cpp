/*
 * Opens an IPv4 listening socket for the emulated printer port, hands out accepted links and can
 * drop a link with a reset. Listen closes any earlier socket first and, on success, records the
 * port actually bound, so port 0 reports the kernel's choice. Accept gives -1 until Listen has
 * succeeded. The listening descriptor is owned here and closed by Close or the destructor, while
 * accepted descriptors belong to the caller.
 */
#include "sim/TcpTransport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

TcpTransport::~TcpTransport() {
    Close();
}

bool TcpTransport::Listen(const std::string& address, int port, int receiveBuffer, std::string& error) {
    Close();
    if (port < 0 || port > 65535) {
        error = "port out of range: " + std::to_string(port);
        return false;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) {
        error = "not an IPv4 address: " + address;
        return false;
    }
    // The socket is non-blocking, so Accept returns -1 at once when no client is waiting instead
    // of stalling the caller.
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listenFd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (receiveBuffer > 0) {
        // Set before listen so that accepted links start with the small window.
        ::setsockopt(m_listenFd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 4) != 0) {
        // A failure in either bind or listen closes the socket, so the object is left not
        // listening.
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        Close();
        return false;
    }
    socklen_t length = sizeof addr;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &length);
    m_port = ntohs(addr.sin_port);
    m_address = address;
    return true;
}

void TcpTransport::Close() {
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
}

int TcpTransport::Accept() {
    if (m_listenFd < 0) {
        return -1;
    }
    // Gives -1, with errno EAGAIN or EWOULDBLOCK, when no link is pending.
    const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return fd;
}

void TcpTransport::Reset(int fd) {
    if (fd < 0) {
        return;
    }
    // A zero linger time makes close discard unsent data and send RST.
    linger abortive{};
    abortive.l_onoff = 1;
    abortive.l_linger = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    ::close(fd);
}

} // namespace sim
