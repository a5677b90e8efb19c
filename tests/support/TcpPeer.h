#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

// A small TCP peer on 127.0.0.1 for port tests: it accepts connections and then, by mode, records what
// arrives, echoes it, stays silent (never reads, so the sender's buffers fill), or drops each new
// connection at once with a FIN or a reset. It can stop and come back on the same port. Every accessor is
// thread-safe; commands run on the peer's own thread, which alone touches its sockets.
class TcpPeer {
public:
    enum class Mode {
        Record,      // read and keep every byte, never answer
        Echo,        // read, keep and send every byte back
        Silent,      // accept, never read
        CloseAtOnce, // accept and close at once (FIN)
        ResetAtOnce, // accept and reset at once (RST)
    };

    explicit TcpPeer(Mode mode = Mode::Record);
    ~TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;

    // Listens on 127.0.0.1:port (0: a free port), counts and records afresh. False when the port cannot
    // be bound.
    bool Start(int port = 0);
    // Closes the listener and every connection (FIN) and ends the thread.
    void Stop();
    int Port() const;

    // Applies to new connections and to open ones (Silent -> Record starts reading again).
    void SetMode(Mode mode);
    // Receive buffer of accepted sockets, set before Start (small values make a sender's buffer fill).
    void SetReceiveBuffer(int bytes);
    void ResetConnections();                           // RST on every open connection
    void CloseConnections();                           // FIN on every open connection
    void Send(const std::vector<std::uint8_t>& bytes); // to every open connection
    void ClearReceived();

    int Accepted() const;
    int OpenConnections() const;
    std::vector<std::uint8_t> Received() const;
    std::size_t ReceivedCount() const;

    bool WaitForReceived(std::size_t count, int timeoutMs) const;
    bool WaitForAccepted(int count, int timeoutMs) const;
    bool WaitForOpenConnections(int count, int timeoutMs) const;

private:
    struct Command {
        enum Kind { Reset, Close, Send, SetMode, Stop } kind;
        std::vector<std::uint8_t> bytes;
        Mode mode = Mode::Record;
    };
    void Post(Command command); // runs on the peer's thread; returns once it has run
    void Loop();
    void Accept();
    void Serve(int fd);
    void Drop(int fd, bool reset);
    template <typename Pred> bool WaitFor(int timeoutMs, Pred pred) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Mode m_mode;
    int m_receiveBuffer = 0;
    int m_listen = -1;
    int m_wake = -1;
    int m_port = 0;
    std::vector<int> m_connections; // peer thread only
    int m_openCount = 0;
    int m_accepted = 0;
    std::vector<std::uint8_t> m_received;
    std::deque<Command> m_commands;
    std::uint64_t m_posted = 0;
    std::uint64_t m_done = 0;
    std::thread m_thread;
};

} // namespace testsupport
