#pragma once

#include <string>
#include <vector>

namespace platform {

// One local print queue as the spooler reports it.
struct PrintQueue {
    std::string name;
    std::string deviceUri;
    int state = 0; // 3 idle, 4 processing, 5 stopped
    std::string stateMessage;
};

// A connection to the CUPS scheduler. The server is a socket path ("/run/cups/cups.sock"),
// "host:port", or empty for the user's default scheduler.
class CupsQueues {
public:
    explicit CupsQueues(std::string server = {});
    ~CupsQueues();
    CupsQueues(const CupsQueues&) = delete;
    CupsQueues& operator=(const CupsQueues&) = delete;

    bool List(std::vector<PrintQueue>& queues, std::string& error);
    // Stops the queue: jobs wait in it, and a job that was printing goes back to waiting, so the
    // scheduler lets go of the device. The message tells an administrator why.
    bool Pause(const std::string& name, const std::string& message, std::string& error);
    bool Resume(const std::string& name, std::string& error);
    bool SetDeviceUri(const std::string& name, const std::string& uri, std::string& error);

private:
    bool Connect(std::string& error);
    bool Simple(int operation, const std::string& name, const std::string& message, std::string& error);

    std::string m_server;
    void* m_http = nullptr;
};

// The device path a queue's URI prints to ("file:/dev/ttyS0", "file:///dev/lp0",
// "serial:/dev/ttyUSB0?baud=9600", "parallel:/dev/lp0"); empty for any other URI.
std::string DevicePathOfUri(const std::string& uri);

} // namespace platform
