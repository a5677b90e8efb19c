/*
 * Saves and loads profile files on a POSIX file system. SaveProfileFile writes the JSON text into
 * a fresh temporary file in the target's folder, flushes it, sets its mode and renames it over the
 * target; on any failure the temporary file is removed. LoadProfileFile reads the whole file under
 * a size cap and hands the text to ParseProfile, prefixing any message with the path.
 */
#include "settings/profiles/ProfileFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace marlinq::profiles {

namespace {

// Equal to the parser's kMaxText, so reading stops as soon as the text passes what ParseProfile
// would accept.
constexpr std::size_t kMaxFile = 1u << 20;

// "a.json" gives ".", "/a.json" gives "/", "dir/a.json" gives "dir".
std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// write may take fewer bytes than asked, so it loops; an interrupted call is retried, while an
// error or a zero-byte write ends with false.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool SaveProfileFile(const std::string& path, const Profile& profile, std::string& error) {
    // A path ending in '/' names a folder, not a file.
    if (path.empty() || path.back() == '/') {
        error = "\"" + path + "\" names no file";
        return false;
    }
    // The temporary file is made in the target's folder so the rename stays on one file system;
    // mkstemp replaces the six X's in place.
    std::string temp = Folder(path) + "/.marlinq-profile-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot write in " + Folder(path) + ": " + std::strerror(errno);
        return false;
    }
    // fsync comes before the rename so the new name never points at content still held in memory.
    const bool written = WriteAll(fd, ProfileToJson(profile)) && ::fsync(fd) == 0;
    // Saved now because stat and fchmod below may change errno.
    const int writeErrno = errno;
    // mkstemp makes the file private; a replaced file keeps its mode, a new one is readable by others
    // as a saved document usually is.
    struct stat old {};
    ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    // A failed close also fails the save; the message uses close's errno when writing went well
    // and the saved one otherwise.
    if (::close(fd) != 0 || !written) {
        error = "cannot write " + temp + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(temp.c_str());
        return false;
    }
    // rename replaces an existing target in one step; on failure the old file stays and the
    // temporary file is removed.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<Profile> LoadProfileFile(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = "cannot read " + path + ": " + std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        // Checked after each chunk, so an oversized file is refused once it passes the cap without
        // reading the rest.
        if (text.size() > kMaxFile) {
            error = path + ": larger than a profile can be";
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    // The parser's message gets the path in front, so it names the file.
    std::optional<Profile> profile = ParseProfile(text, error);
    if (!profile)
        error = path + ": " + error;
    return profile;
}

} // namespace marlinq::profiles
