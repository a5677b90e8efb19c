/*
 * Runs programs as child processes without a shell and collects what they print. Run forks through
 * Spawn, reads stdout and stderr through two pipes until both close or a deadline passes, then
 * reaps the child. SimProcess starts the emulator the same way, reads its first output line to
 * learn the port it bound, and StopAndRecord sends SIGTERM, waits, and returns the file the
 * emulator recorded. TempDir and ReadFile handle scratch files, and UnusedLocalPort finds a port
 * by binding and releasing it.
 */
#include "Subprocess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace clitest {

namespace {

using Clock = std::chrono::steady_clock;

// execv does not search PATH, so argv[0] must be a path. The child reads stdin from /dev/null, so
// a program waiting for input sees end of file, and a failed exec exits with 127, which Run
// reports as the status.
pid_t Spawn(const std::vector<std::string>& argv, int outFd, int errFd) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            dup2(devNull, STDIN_FILENO);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// Retries a wait interrupted by a signal; returns the exit code, or -1 when the child ended by a
// signal such as SIGTERM or SIGKILL.
int WaitStatus(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

RunResult Run(const std::vector<std::string>& argv, int timeoutMs) {
    RunResult result;
    int out[2], err[2];
    // Without both pipes no child is started, and the result keeps status -1 and empty output.
    if (pipe(out) != 0 || pipe(err) != 0)
        return result;
    const pid_t pid = Spawn(argv, out[1], err[1]);
    // The parent closes its copies of the write ends; while it held them, the reads would never
    // reach end of file.
    close(out[1]);
    close(err[1]);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool killed = false;
    // Counts the pipes not yet at end of file; the loop ends when both are closed.
    int open = 2;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    while (open > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        // A poll timeout or a signal loops back, which checks the deadline again.
        if (poll(fds, 2, static_cast<int>(left)) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP is taken too, so a closed pipe is read, returns 0 and is counted as closed.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof(buffer));
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            } else {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    for (pollfd& f : fds)
        if (f.fd >= 0)
            close(f.fd);
    // The child is reaped even after SIGKILL; a run that ran out of time reports -1 whatever
    // status the wait gave.
    const int status = WaitStatus(pid);
    result.status = killed ? -1 : status;
    return result;
}

TempDir::TempDir() {
    // mkdtemp fills in the XXXXXX in place; on failure the path stays empty and the destructor
    // removes nothing.
    std::string pattern = (std::filesystem::temp_directory_path() / "marlinq-cli-test-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        m_path = pattern;
}

TempDir::~TempDir() {
    if (!m_path.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    const std::string path = m_path + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

SimProcess::SimProcess(const std::vector<std::string>& extraArgs, const std::vector<std::string>& launcher) {
    // Each emulator gets its own folder for the file it records.
    char pattern[] = "/tmp/marlinq-sim-XXXXXX";
    if (!mkdtemp(pattern)) {
        m_error = "no temporary folder";
        return;
    }
    m_dir = pattern;
    m_record = m_dir + "/received.bin";
    // Port 0 lets the system choose a free port, which the emulator reports on its first line of
    // output.
    std::vector<std::string> argv = {MARLINQ_BINARY_DIR "/sim/marlinq-printer-sim", "--listen", "127.0.0.1:0",
                                     "--record", m_record};
    argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
    argv.insert(argv.begin(), launcher.begin(), launcher.end());
    int out[2];
    if (pipe(out) != 0)
        return;
    // The emulator's stderr is discarded.
    const int errFd = open("/dev/null", O_WRONLY);
    m_pid = Spawn(argv, out[1], errFd);
    close(out[1]);
    close(errFd);
    // The first line says where the emulator listens.
    std::string line;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    pollfd fd{out[0], POLLIN, 0};
    // Reads until a newline arrives, end of file, or ten seconds pass, polling in 100 ms steps.
    while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
        if (poll(&fd, 1, 100) <= 0)
            continue;
        char c[256];
        const ssize_t n = read(out[0], c, sizeof(c));
        if (n <= 0)
            break;
        line.append(c, static_cast<std::size_t>(n));
    }
    close(out[0]);
    const std::string prefix = "listening on 127.0.0.1:";
    if (line.rfind(prefix, 0) == 0)
        m_port = std::atoi(line.c_str() + prefix.size());
    else
        m_error = "emulator said: " + line;
}

std::string SimProcess::StopAndRecord() {
    // m_pid is reset, so the destructor calling this after an explicit call sends no second
    // signal.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        WaitStatus(m_pid);
        m_pid = -1;
    }
    // The record is read even when no emulator ran; a missing file gives an empty string.
    return ReadFile(m_record);
}

SimProcess::~SimProcess() {
    StopAndRecord();
    if (!m_dir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
}

int UnusedLocalPort() {
    // Binding to loopback with port 0 lets the system pick a port, which getsockname reads back;
    // closing the socket frees it again, and 0 is returned when binding or the lookup fails.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(s);
    return port;
}

} // namespace clitest
