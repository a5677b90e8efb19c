/*
 * Starts other programs with posix_spawnp, each in a process group of its own, with stdin read
 * from /dev/null and stdout and stderr on descriptors the caller gives. RunProgram reads both
 * pipes with poll until both close or the time runs out, then reaps the child, killing its whole
 * group when it outlives the timeout. BackgroundProgram keeps the child's stdout pipe for
 * FirstLine while stderr goes to a log file. WaitOrKill reaps or kills the child, and the
 * destructor calls it with no wait, so the child and what it started never outlive the object.
 * OnPath searches PATH for an executable file.
 */
#include "LocalProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace simtest {

namespace {

using Clock = std::chrono::steady_clock;

// The pointers point into the strings' own buffers, so texts must outlive the result; the trailing
// nullptr ends the array as exec expects.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& text : texts) {
        out.push_back(text.data());
    }
    out.push_back(nullptr);
    return out;
}

// Returns -1 when the spawn fails; argv must hold at least the program name. The given descriptors
// are O_CLOEXEC pipes or files, but dup2 onto 1 and 2 leaves those copies open across exec, so
// only they reach the child.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env, int outFd, int errFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    // Its own process group, so what it starts in turn ends with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A process group of 0 makes the child's own pid its group id, which is what kill(-pid)
    // reaches later.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    auto args = Pointers(argv);
    auto vars = Pointers(env);
    if (posix_spawnp(&pid, argv[0].c_str(), &actions, &attributes, args.data(), vars.data()) != 0) {
        pid = -1;
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

} // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         int timeoutMs) {
    ProgramResult result;
    int out[2];
    int err[2];
    // On any early failure the result keeps status -1 and empty output.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        return result;
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return result;
    }
    const auto start = Clock::now();
    // The write ends are closed here so that reading sees end of file once the child and
    // everything it started have closed theirs; kept open, the loop would run until the timeout.
    const pid_t pid = Spawn(argv, env, out[1], err[1]);
    ::close(out[1]);
    ::close(err[1]);
    if (pid < 0) {
        ::close(out[0]);
        ::close(err[0]);
        result.err = "cannot start " + argv[0];
        return result;
    }
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0 && MsSince(start) < timeoutMs) {
        // The 50 ms wait lets the loop check the timeout even while the child writes nothing.
        if (::poll(fds, 2, 50) <= 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            // A closed pipe has fd -1, which poll skips, and revents is still tested since a
            // hang-up alone ends a pipe.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& p : fds) {
        if (p.fd >= 0) {
            ::close(p.fd);
        }
    }
    int status = 0;
    // The pipes may close before the child exits, so it is polled every 10 ms; on timeout the
    // group is killed and reaped, and status stays -1.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (MsSince(start) >= timeoutMs) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            result.elapsedMs = MsSince(start);
            return result;
        }
        ::usleep(10000);
    }
    result.elapsedMs = MsSince(start);
    // A child ended by a signal also gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// When the log or pipe cannot be opened, m_pid stays -1 and Started() is false.
BackgroundProgram::BackgroundProgram(const std::vector<std::string>& argv,
                                     const std::vector<std::string>& env, const std::string& logPath) {
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int out[2];
    if (log < 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        if (log >= 0) {
            ::close(log);
        }
        return;
    }
    m_pid = Spawn(argv, env, out[1], log);
    ::close(out[1]);
    ::close(log);
    m_out = out[0];
}

BackgroundProgram::~BackgroundProgram() {
    // With zero time the wait loop never runs, so a child still running is killed at once.
    WaitOrKill(0);
    if (m_out >= 0) {
        ::close(m_out);
    }
}

bool BackgroundProgram::Running() {
    return m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == 0;
}

void BackgroundProgram::WaitOrKill(int timeoutMs) {
    if (m_pid <= 0) {
        return;
    }
    const auto start = Clock::now();
    while (MsSince(start) < timeoutMs) {
        if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        ::usleep(20000);
    }
    ::kill(-m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

// Reads one byte at a time so nothing past the line end is taken, with the time left recomputed
// for each byte; on timeout, end of file or a read error any partial line is dropped. A child
// writing "x:40123\n" gives "x:40123".
std::string BackgroundProgram::FirstLine(int timeoutMs) {
    std::string line;
    const auto start = Clock::now();
    while (line.empty() || line.back() != '\n') {
        const long long left = timeoutMs - MsSince(start);
        pollfd p{m_out, POLLIN, 0};
        char c = 0;
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0 || ::read(m_out, &c, 1) != 1) {
            return "";
        }
        line += c;
    }
    line.pop_back();
    return line;
}

// With PATH unset, "/usr/bin:/bin" is searched. For "/usr/bin:/bin" the colon at 8 gives
// "/usr/bin/name", then start 9 runs to the end at 13 for "/bin/name", and start 14 passes the
// size and stops; an empty entry gives "/name".
bool OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path == nullptr ? "/usr/bin:/bin" : path;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace simtest
