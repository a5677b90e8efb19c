/*
 * Helpers for the port tests. PtyPair opens a master/slave pseudo-terminal pair with the master in
 * raw mode. It keeps both descriptors until destruction, works on the master side, and exposes the
 * slave's path. TempFolder makes a unique directory under the test temp dir and removes it, with
 * its contents, when destroyed.
 */
#include "PtyPair.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace portstest {

PtyPair::PtyPair() {
    char name[256] = {};
    // If the pair cannot be opened, both descriptors are -1, so Ok() reports false.
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    m_slavePath = name;
    // Raw mode lets bytes pass without line editing or translation.
    termios raw{};
    ::tcgetattr(m_master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(m_master, TCSANOW, &raw);
}

PtyPair::~PtyPair() {
    CloseMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

void PtyPair::CloseMaster() {
    if (m_master >= 0)
        ::close(m_master);
    // Reset to -1 so the destructor does not close the master a second time.
    m_master = -1;
}

bool PtyPair::Send(const std::string& bytes) {
    return ::write(m_master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

std::string PtyPair::Receive(std::size_t count, int timeoutMs) {
    std::string out;
    while (out.size() < count) {
        pollfd p{m_master, POLLIN, 0};
        // The timeout applies to each wait, not to the whole call; a silent or closed master ends
        // the loop early.
        if (::poll(&p, 1, timeoutMs) <= 0)
            break;
        char buffer[4096];
        // Never reads past count, so bytes beyond it stay queued.
        const ssize_t n = ::read(m_master, buffer, std::min(sizeof buffer, count - out.size()));
        if (n <= 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

TempFolder::TempFolder() {
    std::string pattern = ::testing::TempDir() + "/marlinq_portsXXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ec);
}

} // namespace portstest
