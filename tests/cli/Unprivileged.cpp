/*
 * Runs test programs as an ordinary user from a root test process. Available reports whether
 * switching is possible, and Wrap prefixes a command with setpriv so it runs with the uid kNobody
 * and gid kNoGroup, either without supplementary groups or with one named group, and with a chosen
 * HOME. GrantGroup, OpenFolder and MakeHome change owners and modes of files and folders so that
 * user can reach them.
 */
#include "Unprivileged.h"

#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace clitest {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr char kSetpriv[] = "/usr/bin/setpriv";

} // namespace

// Returns false when the process is not root or setpriv cannot be executed, and why tells which.
bool Unprivileged::Available(std::string& why) {
    if (::geteuid() != 0) {
        why = "not running as root: the programs already run as an ordinary user";
        return false;
    }
    if (::access(kSetpriv, X_OK) != 0) {
        why = "no /usr/bin/setpriv to switch to an ordinary user";
        return false;
    }
    return true;
}

std::vector<std::string> Unprivileged::Wrap(const std::vector<std::string>& argv, const std::string& group,
                                            const std::string& home) {
    // A group name that does not exist falls back to clearing all supplementary groups, with no
    // error.
    std::string groups = "--clear-groups";
    if (!group.empty()) {
        if (const struct group* g = ::getgrnam(group.c_str()))
            groups = "--groups=" + std::to_string(g->gr_gid);
    }
    std::vector<std::string> out = {kSetpriv,
                                    "--reuid=" + std::to_string(kNobody),
                                    "--regid=" + std::to_string(kNoGroup),
                                    groups,
                                    "--",
                                    "/usr/bin/env",
                                    "HOME=" + home};
    out.insert(out.end(), argv.begin(), argv.end());
    return out;
}

bool Unprivileged::GrantGroup(const std::string& path, const std::string& group) {
    const struct group* g = ::getgrnam(group.c_str());
    if (g == nullptr)
        return false;
    std::error_code ec;
    // canonical resolves links so chown and chmod act on the real file; a path that does not exist
    // makes the call return false.
    const std::string real = std::filesystem::canonical(path, ec).string();
    // Root stays the owner, the group gets the named one, and 0660 gives read and write to owner
    // and group only.
    return !ec && ::chown(real.c_str(), 0, g->gr_gid) == 0 && ::chmod(real.c_str(), 0660) == 0;
}

bool Unprivileged::OpenFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The top folder is changed first; if that fails, nothing below it is walked.
    if (::chmod(path.c_str(), 0755) != 0)
        return false;
    for (auto it = fs::recursive_directory_iterator(path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Links are skipped because chmod would follow them to files outside the folder.
        if (it->is_symlink(ec))
            continue;
        ::chmod(it->path().c_str(), it->is_directory(ec) ? 0755 : 0644);
    }
    // The result of each chmod is ignored; only an error while walking the folder makes this
    // return false.
    return !ec;
}

bool Unprivileged::MakeHome(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The folder is owned by kNobody and kNoGroup with mode 0700, so only that user can use it.
    return !ec && ::chown(path.c_str(), kNobody, kNoGroup) == 0 && ::chmod(path.c_str(), 0700) == 0;
}

} // namespace clitest
