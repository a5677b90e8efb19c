/*
 * Runs a batch of commands as child processes, at most jobs at once, and gathers each child's
 * stdout, stderr and exit status into the result at its command's index. SpawnWithPipes starts one
 * child with stdin on /dev/null and both output streams on pipes. RunChildren polls every open
 * read end and appends what arrives. It reaps a child with waitpid once both of its pipes have
 * reached end of file. Each child gets the parent's environment followed by the extra entries.
 */
#include "ChildProcesses.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace cli {

namespace {

// Output kept per stream stops growing once it reaches 4 MiB (4194304 bytes). Whole reads are
// appended, so a stream can end up to 8191 bytes past that. The pipe is still drained after the
// limit, so the child keeps running.
constexpr std::size_t kMaxCollected = 4u << 20;

struct Running {
    std::size_t index = 0;
    pid_t pid = -1;
    int fds[2] = {-1, -1}; // stdout, stderr
};

// A child that exited normally gives its own exit code. One that ended any other way, such as by a
// signal, is reported as 3.
int ExitStatus(int raw) {
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 3;
}

} // namespace

bool SpawnWithPipes(const std::vector<std::string>& argv, char* const* env, pid_t& pid, int fds[2]) {
    int outPipe[2], errPipe[2];
    // Both pipes are close-on-exec, so one child's pipe ends do not leak into children spawned
    // later. The dup2 onto descriptors 1 and 2 gives the child copies without that flag.
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    // A parent that takes its stop signals through a descriptor blocks them; the child has them back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // posix_spawn takes args[0] as a path and does not search PATH.
    const int rc = ::posix_spawn(&pid, args[0], &actions, &attributes, args.data(), env);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // The parent's write ends are already closed whether or not the spawn succeeded. That is what
    // lets a read return 0 once the child side closes.
    if (rc != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return false;
    }
    fds[0] = outPipe[0];
    fds[1] = errPipe[0];
    return true;
}

std::vector<ChildResult> RunChildren(const std::vector<std::vector<std::string>>& commands, int jobs,
                                     const std::vector<std::string>& environment) {
    std::vector<ChildResult> results(commands.size());
    // The strings stay alive in envText for the whole run, because env holds pointers into them.
    std::vector<std::string> envText;
    for (char** e = environ; e && *e; ++e)
        envText.emplace_back(*e);
    envText.insert(envText.end(), environment.begin(), environment.end());
    std::vector<char*> env;
    for (std::string& e : envText)
        env.push_back(e.data());
    env.push_back(nullptr);

    std::vector<Running> running;
    std::size_t next = 0;
    while (next < commands.size() || !running.empty()) {
        // New children start only while fewer than jobs are running. A command that cannot be
        // started gets an error text in err and keeps its default status.
        while (next < commands.size() && static_cast<int>(running.size()) < jobs) {
            Running run;
            run.index = next;
            if (SpawnWithPipes(commands[next], env.data(), run.pid, run.fds))
                running.push_back(run);
            else
                results[next].err = "marlinq-cli: could not start " + commands[next][0] + "\n";
            ++next;
        }
        std::vector<pollfd> fds;
        for (const Running& r : running)
            for (int fd : r.fds)
                if (fd >= 0)
                    fds.push_back({fd, POLLIN, 0});
        // poll waits with no timeout. An EINTR interruption just goes round the loop again; any
        // other error ends the loop.
        if (!fds.empty() && ::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            break;
        for (const pollfd& p : fds) {
            // POLLHUP and POLLERR count too, so a closed pipe is read through to its end of file.
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            for (Running& r : running)
                for (int s = 0; s < 2; ++s) {
                    if (r.fds[s] != p.fd)
                        continue;
                    char buffer[8192];
                    const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
                    if (n > 0) {
                        std::string& sink = s == 0 ? results[r.index].out : results[r.index].err;
                        if (sink.size() < kMaxCollected)
                            sink.append(buffer, static_cast<std::size_t>(n));
                    } else if (n == 0 || errno != EINTR) {
                        ::close(r.fds[s]);
                        r.fds[s] = -1;
                    }
                }
        }
        // A child is done once both its streams have closed; then it is reaped.
        for (auto it = running.begin(); it != running.end();) {
            if (it->fds[0] < 0 && it->fds[1] < 0) {
                int raw = 0;
                // waitpid is retried when a signal interrupts it.
                while (::waitpid(it->pid, &raw, 0) < 0 && errno == EINTR) {
                }
                results[it->index].status = ExitStatus(raw);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
    return results;
}

} // namespace cli
