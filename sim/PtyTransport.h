#pragma once

#include <string>

namespace sim {

// A pseudo-terminal pair standing in for a serial printer: the printer owns the master side,
// the tool under test opens the slave path as its serial port.
class PtyTransport {
public:
    PtyTransport() = default;
    ~PtyTransport();
    PtyTransport(const PtyTransport&) = delete;
    PtyTransport& operator=(const PtyTransport&) = delete;

    // linkPath, when given, becomes a symbolic link to the slave. An existing link there is
    // replaced; any other kind of file is left alone and the call fails.
    bool Open(const std::string& linkPath, std::string& error);
    void Close();

    int MasterFd() const { return m_master; }
    const std::string& SlavePath() const { return m_slavePath; }
    // The link when one was asked for, otherwise the slave path.
    const std::string& Path() const { return m_linkPath.empty() ? m_slavePath : m_linkPath; }

private:
    int m_master = -1;
    int m_slave = -1; // held open so the master never reads end-of-file between clients
    std::string m_slavePath;
    std::string m_linkPath;
};

} // namespace sim
