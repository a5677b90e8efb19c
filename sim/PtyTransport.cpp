/*
 * Makes a pseudo-terminal pair for a serial client. Open puts the slave side in raw mode, makes
 * the master non-blocking, marks both descriptors close-on-exec and can publish the slave under a
 * fixed symbolic link. Close removes that link only while it still points at this slave, then
 * closes both sides.
 */
#include "sim/PtyTransport.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

PtyTransport::~PtyTransport() {
    Close();
}

bool PtyTransport::Open(const std::string& linkPath, std::string& error) {
    // Reopening releases any earlier pair and link first.
    Close();
    char name[PATH_MAX] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        error = std::string("openpty: ") + std::strerror(errno);
        return false;
    }
    m_slavePath = name;
    // Bytes pass unchanged: no echo, no line editing, no CR/LF translation.
    termios raw{};
    // If the settings cannot be read, the slave keeps its default terminal mode and Open still
    // succeeds.
    if (::tcgetattr(m_slave, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slave, TCSANOW, &raw);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    if (!linkPath.empty()) {
        struct stat info {};
        // lstat looks at the link itself, not its target, so an existing regular file or directory
        // is never removed.
        if (::lstat(linkPath.c_str(), &info) == 0) {
            if (!S_ISLNK(info.st_mode)) {
                error = linkPath + " exists and is not a symbolic link";
                Close();
                return false;
            }
            ::unlink(linkPath.c_str());
        }
        if (::symlink(m_slavePath.c_str(), linkPath.c_str()) != 0) {
            error = "cannot link " + linkPath + ": " + std::strerror(errno);
            Close();
            return false;
        }
        m_linkPath = linkPath;
    }
    return true;
}

void PtyTransport::Close() {
    if (!m_linkPath.empty()) {
        // Remove the link only while it is still ours.
        char target[PATH_MAX] = {};
        // readlink does not add a terminator; only its n bytes are compared. If the link was
        // repointed elsewhere or is gone, it is left in place.
        const ssize_t n = ::readlink(m_linkPath.c_str(), target, sizeof target - 1);
        if (n > 0 && m_slavePath == std::string(target, static_cast<std::size_t>(n))) {
            ::unlink(m_linkPath.c_str());
        }
        m_linkPath.clear();
    }
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
    if (m_slave >= 0) {
        ::close(m_slave);
        m_slave = -1;
    }
    m_slavePath.clear();
}

} // namespace sim
