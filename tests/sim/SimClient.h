#pragma once

#include <string>
#include <string_view>

namespace simtest {

// A plain blocking TCP client for talking to the emulator the way a raw-port tool does.
class SimClient {
public:
    explicit SimClient(int port);
    ~SimClient();
    SimClient(const SimClient&) = delete;
    SimClient& operator=(const SimClient&) = delete;

    bool Connected() const { return m_fd >= 0; }
    bool Send(std::string_view bytes);
    // Reads until count bytes arrived, the peer closed, or the time is up.
    std::string Read(std::size_t count, int timeoutMs = 3000);
    // Reads until the bytes end with terminator, or the time is up.
    std::string ReadUntil(std::string_view terminator, int timeoutMs = 3000);
    // Everything that arrives within ms.
    std::string ReadFor(int ms);
    std::string Exchange(std::string_view request, std::size_t count, int timeoutMs = 3000);
    // Waits for the peer to end the link; reset tells whether it was a reset.
    bool WaitClosed(int timeoutMs, bool* reset = nullptr);
    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
};

// A line client of the emulator's control socket ("--control PATH").
class ControlClient {
public:
    explicit ControlClient(const std::string& path);
    ~ControlClient();
    ControlClient(const ControlClient&) = delete;
    ControlClient& operator=(const ControlClient&) = delete;

    bool Connected() const { return m_fd >= 0; }
    // Sends one request line and returns the answer line without its end ("" when none came).
    std::string Ask(const std::string& line, int timeoutMs = 10000);

private:
    int m_fd = -1;
};

} // namespace simtest
