/*
 * Spawns a program and polls waitpid without blocking, every 50 ms, until the program ends or the
 * timeout passes. At the timeout it sends SIGTERM and waits for the child.
 */
#include "platform/ProcessRun.h"

#include "platform/Clock.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

int RunProgram(const std::vector<std::string>& argv, int timeoutMs) {
    if (argv.empty() || argv.front().empty())
        return -1;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return -1;
    const std::uint64_t start = TickMs();
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0)
            return -1;
        // A negative timeoutMs converts to a huge unsigned value, so it never expires. A timeout
        // of 0 stops the child at the first poll that finds it still running.
        if (TickMs() - start >= static_cast<std::uint64_t>(timeoutMs)) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        SleepMs(50);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace platform
