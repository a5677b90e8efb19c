#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace devtest {

// One datagram to send back, after a pause counted from the probe's arrival.
struct Answer {
    int delayMs = 0;
    std::vector<std::uint8_t> bytes;
    // Sent to this address (at the sender's port) instead of to the sender, as printers that answer
    // by broadcast do; all zero: to the sender.
    std::array<std::uint8_t, 4> to{};
};

// Decides the answers to one received datagram; `to` is the local address it arrived on.
using Script = std::function<std::vector<Answer>(std::span<const std::uint8_t> datagram,
                                                 const std::array<std::uint8_t, 4>& to)>;

// A scripted printer on a loopback UDP port (any 127.x address reaches it): records every datagram
// and sends the script's answers to the sender.
class UdpResponder {
public:
    explicit UdpResponder(Script script);
    ~UdpResponder();
    UdpResponder(const UdpResponder&) = delete;
    UdpResponder& operator=(const UdpResponder&) = delete;

    int Port() const { return m_port; }
    std::vector<std::string> Received() const;

private:
    struct Due {
        std::chrono::steady_clock::time_point at;
        std::vector<std::uint8_t> bytes;
        std::vector<std::uint8_t> peer; // sockaddr_in
    };
    void Serve();

    Script m_script;
    int m_socket = -1;
    int m_wake = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_received;
    std::thread m_thread;
};

// Reply builders. mac and address go to block bytes 0-5 and 6-9; the rest of the block is `fill`.
std::vector<std::uint8_t> WiredReply(std::size_t length, const std::array<std::uint8_t, 6>& mac,
                                     const std::array<std::uint8_t, 4>& address, std::uint8_t fill = 0);
std::vector<std::uint8_t> WirelessReply(std::size_t length, const std::array<std::uint8_t, 6>& mac,
                                        const std::array<std::uint8_t, 4>& address, std::uint8_t fill = 0);
bool IsText(std::span<const std::uint8_t> datagram, const std::string& text);

} // namespace devtest
