#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace sim {

struct DiscoveryOptions {
    std::string bindAddress = "0.0.0.0";
    int wiredPort = 48781;   // 0 picks a free port
    int wirelessPort = 3337; // 0 picks a free port
    bool wired = true;
    bool wireless = true;
    // Locally administered, so it never stands for a real card.
    std::array<std::uint8_t, 6> mac = {0x02, 0x4D, 0x51, 0x00, 0x00, 0x01};
};

// The answer the emulated printer gives to one datagram: the wired reply ("IMIN" and the full
// 93-byte block) to "FIND", the wireless one ("__[I_F]__[REG_RSP]" and the 29-byte block) to
// "__[I_F]__[PRT_REG]", nothing to anything else. address: first octet first.
std::vector<std::uint8_t> DiscoveryAnswer(std::span<const std::uint8_t> datagram,
                                          const std::array<std::uint8_t, 6>& mac,
                                          const std::array<std::uint8_t, 4>& address);

// Answers both discovery probes on UDP, each from the port it came to and to the sender, with the
// printer's MAC and the address the probe came in on.
class DiscoveryResponder {
public:
    explicit DiscoveryResponder(DiscoveryOptions options = {});
    ~DiscoveryResponder();
    DiscoveryResponder(const DiscoveryResponder&) = delete;
    DiscoveryResponder& operator=(const DiscoveryResponder&) = delete;

    bool Start(std::string* error = nullptr);
    void Stop();
    int WiredPort() const { return m_wiredPort; }
    int WirelessPort() const { return m_wirelessPort; }
    int Answered() const { return m_answered.load(); }

private:
    int OpenSocket(int port, int& boundPort, std::string* error);
    void Serve();
    void AnswerWaiting(int socket);

    DiscoveryOptions m_options;
    int m_wired = -1;
    int m_wireless = -1;
    int m_wake = -1;
    int m_wiredPort = 0;
    int m_wirelessPort = 0;
    std::atomic<int> m_answered{0};
    std::thread m_thread;
};

} // namespace sim
