#pragma once

#include "foundation/XThread.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace kvx {

// A broadcast-capable UDP socket bound to one local address and port, with a receive thread that
// hands every datagram to a callback.
//
// Datagrams that arrived together are handed over one by one: a reply that waited behind another
// must not be lost.
class XUdpSocket {
public:
    using Address = std::array<std::uint8_t, 4>; // IPv4, first octet first
    // data/length: one datagram; tag: the socket's tag. Runs on the receive thread.
    using ReceiveCallback = std::function<void(const std::uint8_t* data, int length, int tag)>;

    static constexpr int kReceiveTimeoutMs = 500;
    static constexpr int kMaxDatagram = 1024; // longer datagrams are cut to this
    static constexpr int kThreadIntervalMs = 10;

    XUdpSocket();
    ~XUdpSocket(); // closes
    XUdpSocket(const XUdpSocket&) = delete;
    XUdpSocket& operator=(const XUdpSocket&) = delete;

    // Port 0 lets the system pick the local port (LocalPort() tells it).
    bool Create(const Address& localAddress, int localPort, const Address& remoteAddress, int remotePort);
    // Bytes sent; 0 with no socket, no data or length <= 0; -1 on a send error.
    int Send(int length, const std::uint8_t* bytes);
    void Close();

    // Set before StartReceiveThread; detached (set empty) before Close by its owner.
    void SetReceiveCallback(ReceiveCallback callback);
    bool StartReceiveThread();

    void SetTag(int tag) { m_tag.store(tag); }
    int Tag() const { return m_tag.load(); }
    bool IsOpen() const { return m_socket >= 0; }
    bool IsClosed() const { return m_closed; }
    int LocalPort() const;
    // The errno value of the last Create that failed (0 after one that succeeded).
    int LastError() const { return m_error; }

private:
    class ReceiveThread;
    void ReceiveStep();
    void ReadWaiting();

    int m_socket = -1;
    int m_wake = -1; // eventfd that ends the receive thread's wait
    Address m_localAddress{};
    int m_localPort = 0;
    int m_error = 0;
    Address m_remoteAddress{};
    int m_remotePort = 0;
    std::atomic<int> m_tag{-1};
    std::atomic<bool> m_stop{false};
    bool m_closed = true;
    std::mutex m_callbackMutex;
    ReceiveCallback m_callback;
    std::unique_ptr<ReceiveThread> m_thread;
};

} // namespace kvx
