#pragma once

#include <string>

namespace sim {

// The listening side of a raw TCP printer port. One client at a time: the printer accepts the
// next one only after the current link is gone.
class TcpTransport {
public:
    TcpTransport() = default;
    ~TcpTransport();
    TcpTransport(const TcpTransport&) = delete;
    TcpTransport& operator=(const TcpTransport&) = delete;

    // Port 0 picks a free one. receiveBuffer > 0 shrinks the kernel buffer of accepted links.
    bool Listen(const std::string& address, int port, int receiveBuffer, std::string& error);
    void Close();

    int ListenFd() const { return m_listenFd; }
    int Port() const { return m_port; }
    const std::string& Address() const { return m_address; }

    // A connected descriptor (non-blocking, close-on-exec) or -1.
    int Accept();

    // Closes a link so that the peer sees a reset instead of an orderly end.
    static void Reset(int fd);

private:
    int m_listenFd = -1;
    int m_port = 0;
    std::string m_address;
};

} // namespace sim
