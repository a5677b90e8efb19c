#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace cli::monitor {

// A small HTTP/1.1 server for one page: GET /metrics answers with the page, any other path 404, any
// other method 405. Each connection carries one request and is closed after the answer. A request
// head is at most 8 KiB (431 beyond), a peer gets 10 s to send it, and at most 64 connections are
// served at once (others are closed at once), so no client can hold the exporter.
class MetricsServer {
public:
    MetricsServer() = default;
    ~MetricsServer();
    MetricsServer(const MetricsServer&) = delete;
    MetricsServer& operator=(const MetricsServer&) = delete;

    enum class Listening { Yes, BadAddress, Failed };
    // ADDRESS:PORT (a name, an IPv4 address or [IPv6]; port 0 picks a free one). A message when not.
    Listening Listen(const std::string& where, std::string& error);
    // The address and port it listens on, as ADDRESS:PORT.
    std::string Where() const;
    // Serves until `stopFd` becomes readable. `page` builds the page; it is given when the request came.
    void Serve(int stopFd, const std::function<std::string(std::chrono::steady_clock::time_point)>& page);

private:
    int m_fd = -1;
};

} // namespace cli::monitor
