#pragma once

#include "ports/PortInterface.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace kvx {

// The TCP kind (Wi-Fi and network): a raw TCP connection to the printer, watched by TCP keep-alive,
// an optional ICMP echo before reads and a single 0x00 byte when the line is idle. The reader thread
// reconnects by itself when the link comes back.
//
// The socket is replaced only under m_socketMutex, and every send holds it, so a write never lands on
// a descriptor number that a reconnect has already handed to another socket.
class CPortNet : public CPortInterface {
public:
    CPortNet();
    ~CPortNet() override;

    void SetUsePing(bool on) override { m_usePing.store(on); }
    void SetUseKeepAlive(bool on) override { m_useKeepAlive = on; }
    void SetAliveCheck(int connectTimeoutMs, int pingMaxRttMs, int pingMaxFail) override;
    void SetWriteWait(int fdWriteWaitMs, int writeLimitMs) override;
    void SetSelectTimeout(int ms) override { m_selectTimeout = ms; }
    bool WaitsForData() const override { return true; }

    bool OpenPort() override;
    void ClosePort() override;
    bool Delivered() override;
    bool CreateDeviceOption(int kind, const XStringW& portName) override;
    int ReadPort(std::uint8_t* buffer, int length) override;
    int ReadPortAvailable() override;
    int WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) override;

    // `dropped`, when given, tells whether a failure was the printer taking the connection and then
    // resetting it (as opposed to nothing listening or no route).
    bool ConnectSocket(bool* dropped = nullptr);
    void CloseSocket(bool immediate);
    // True when the printer closed the connection in order (FIN) and nothing it sent is left unread.
    bool ReceiveFINPacket();
    bool WriteNullByte();

    int GetPortNumber() const { return m_portNumber; }
    bool IsAlive() const { return m_bIsAlive.load(); }
    bool NeedsReconnect() const { return m_reconnect.load(); }
    bool GetUsePing() const { return m_usePing.load(); }
    void SetNullByteInterval(int ms) { m_nullByteInterval = ms; }
    void SetPingInterval(int ms) { m_pingInterval = ms; }

protected:
    void WakeReader() override;

private:
    enum class PeerState { Open, Closed, Failed };
    PeerState PeekPeerState();
    void AliveCheck();
    void GoOffline();
    bool CheckWriteFD(int fd, int timeoutMs, int* socketError = nullptr);
    bool SetKeepAlive(int fd, bool on);
    bool SetTcpNoDelay(int fd);
    bool SetNonBlockingSocket(int fd);
    bool SetSOLinger(int fd);
    void CloseDescriptor(int fd, bool immediate);
    void DrainWake();

    std::mutex m_socketMutex;
    int m_socket = -1; // written under m_socketMutex
    // Writes that carried data, and how many of them the printer had answered when it last sent bytes:
    // an answer after the last write proves the printer read everything before it.
    std::atomic<std::uint64_t> m_dataWrites{0};
    std::atomic<std::uint64_t> m_answeredWrites{0};
    int m_wakeFd = -1; // eventfd that ends the reader's wait for data
    std::uint32_t m_hostAddress = 0;
    int m_portNumber = kDefaultNetPort;
    std::atomic<bool> m_bIsAlive{false};
    std::atomic<bool> m_reconnect{false};
    std::atomic<bool> m_usePing{true};
    std::atomic<bool> m_useKeepAlive{true};
    std::atomic<int> m_pingFailLimit{3};
    std::atomic<int> m_pingMaxRtt{800};
    std::atomic<int> m_connectTimeout{2000};
    std::atomic<int> m_selectTimeout{200};
    std::atomic<int> m_pingInterval{500};
    std::uint64_t m_lastPingTime = 0;
    int m_pingFailures = 0;
    bool m_pingUnavailableTraced = false;
    std::atomic<int> m_nullByteInterval{500};
    std::uint64_t m_lastNullByteTime = 0;
    std::atomic<int> m_fdWriteWait{100};
    std::atomic<int> m_writeLimit{2000};
};

} // namespace kvx
