#pragma once

#include <string>

namespace portstest {

// A pseudo-terminal pair: the test plays the printer on the master side, the port opens the slave.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Ok() const { return m_master >= 0; }
    const std::string& SlavePath() const { return m_slavePath; }
    int Master() const { return m_master; }
    void CloseMaster();
    bool Send(const std::string& bytes);
    // Whatever arrives within timeoutMs, at most count bytes.
    std::string Receive(std::size_t count, int timeoutMs);

private:
    int m_master = -1;
    int m_slave = -1; // held so the pair lives while the port is closed
    std::string m_slavePath;
};

// A private folder for one test, removed with it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace portstest
