#include "platform/OutputFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

OutputFile::~OutputFile() {
    Abandon();
}

bool OutputFile::Open(const std::string& path, std::string& error) {
    Abandon();
    m_writeErrno = 0;
    if (path.empty() || path.back() == '/') {
        error = "\"" + path + "\" names no file";
        return false;
    }
    struct stat target {};
    if (::lstat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode)) {
        error = path + " is not a regular file; nothing was written";
        return false;
    }
    // A link is replaced by the new file, not written through; but one that points at something other
    // than a regular file (a device, say) is most likely a mistake worth stopping for.
    struct stat followed {};
    if (S_ISLNK(target.st_mode) && ::stat(path.c_str(), &followed) == 0 && !S_ISREG(followed.st_mode)) {
        error = path + " links to something that is not a regular file; nothing was written";
        return false;
    }
    std::string temp = FolderOf(path) + "/." + NameOf(path) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot write in " + FolderOf(path) + ": " + std::strerror(errno);
        return false;
    }
    m_path = path;
    m_temp = temp;
    m_fd = fd;
    return true;
}

bool OutputFile::Write(const void* data, std::size_t length) {
    if (m_fd < 0 || m_writeErrno != 0)
        return false;
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t n = ::write(m_fd, p, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_writeErrno = n < 0 ? errno : ENOSPC;
            return false;
        }
        p += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool OutputFile::Commit(std::string& error) {
    if (m_fd < 0) {
        error = "no file is open";
        return false;
    }
    if (m_writeErrno == 0 && ::fsync(m_fd) != 0)
        m_writeErrno = errno;
    // mkstemp makes the file private; a replaced file keeps its mode, a new one is readable by others
    // as a saved document usually is.
    struct stat old {};
    ::fchmod(m_fd, ::stat(m_path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644);
    if (::close(m_fd) != 0 && m_writeErrno == 0)
        m_writeErrno = errno;
    m_fd = -1;
    if (m_writeErrno != 0) {
        error = "cannot write " + m_path + ": " + std::strerror(m_writeErrno) + "; the old file is kept";
        Abandon();
        return false;
    }
    if (::rename(m_temp.c_str(), m_path.c_str()) != 0) {
        error = "cannot replace " + m_path + ": " + std::strerror(errno);
        Abandon();
        return false;
    }
    m_temp.clear();
    return true;
}

void OutputFile::Abandon() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& error) {
    OutputFile file;
    if (!file.Open(path, error))
        return false;
    file.Write(bytes); // a failed write is reported by Commit, which then keeps the old file
    return file.Commit(error);
}

} // namespace platform
