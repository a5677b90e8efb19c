/*
 * Spawns a program with posix_spawnp and the current environment, waits for it, and maps how it
 * ended to one int. RunElevated builds the launcher's argument vector and takes the same path.
 */
#include "platform/Process.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

int RunProgram(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty())
        return -EINVAL;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno, hence the negation.
    const int spawned = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (spawned != 0)
        return -spawned;
    int status = 0;
    // A signal interrupting the wait (EINTR) restarts it.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -errno;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -ECHILD;
}

int RunElevated(const std::string& folder, const std::string& file, const std::vector<std::string>& arguments,
                const std::string& launcher) {
    if (file.empty() || launcher.empty())
        return -EINVAL;
    std::string path = file;
    // A relative file is joined to the folder, with a slash added only when missing: "/opt/x" and
    // "tool" give "/opt/x/tool".
    if (file.front() != '/' && !folder.empty())
        path = folder + (folder.back() == '/' ? "" : "/") + file;
    std::vector<std::string> argv{launcher, path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(argv);
}

} // namespace platform
