// marlinq-cli over a serial line: the emulator program on a pseudo-terminal, reached by the path of
// its terminal with and without line settings.
#include "Subprocess.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Declared for posix_spawn, which hands the test's own environment to the emulator.
extern char** environ;

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";
const std::string kSim = MARLINQ_BINARY_DIR "/sim/marlinq-printer-sim";

// The emulator program serving a pseudo-terminal linked at a path of the test's.
class PtySim {
public:
    // Starts the emulator on a pseudo-terminal with its stdout on a pipe. It then waits up to ten
    // seconds for the first output line, which Where returns. If pipe2 or the spawn fails, that
    // line stays empty and the caller's check fails.
    PtySim(const std::string& link, const std::string& record) {
        std::vector<std::string> args = {kSim,      "--pty",   link,       "--family", "101",
                                         "--model", "KR-D420", "--record", record};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // O_CLOEXEC keeps the original pipe ends out of the child, which holds only its dup2 copy
        // on descriptor 1. The parent also closes the write end, so read returns 0 once the
        // emulator closes its stdout.
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        if (::posix_spawn(&m_pid, kSim.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::string line;
        // Polling in 100 ms steps lets the loop recheck the deadline even when no output arrives.
        pollfd p{out[0], POLLIN, 0};
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_pid > 0 && line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char c[256];
            const ssize_t n = ::read(out[0], c, sizeof c);
            if (n <= 0)
                break;
            line.append(c, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        // If no newline came, find returns npos and substr keeps everything that was read.
        m_where = line.substr(0, line.find('\n'));
    }
    ~PtySim() { Stop(); }
    // Sends SIGTERM and reaps the child. Resetting the pid makes a second call, and the destructor
    // after an explicit Stop, do nothing.
    void Stop() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
    const std::string& Where() const { return m_where; }

private:
    pid_t m_pid = -1;
    std::string m_where;
};

TEST(CliSerial, IdentifiesThePrinterOnAPseudoTerminalByItsPath) {
    TempDir dir;
    const std::string link = dir.Path() + "/printer-tty";
    const std::string record = dir.Path() + "/received.bin";
    PtySim sim(link, record);
    // The test goes on only once the emulator has printed the link path it serves.
    ASSERT_EQ(sim.Where(), link);
    // Both the bare path and the path with line settings must identify the same model.
    for (const std::string& port : {"serial:" + link, "serial:" + link + ":9600:8:N:1"}) {
        SCOPED_TRACE(port);
        const RunResult r = clitest::Run({kCli, "--port", port, "identify"}, 30000);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("KR-D420"), std::string::npos) << r.out;
    }
    // Stopping first means the record file is read only after the emulator has exited.
    sim.Stop();
    // The first 12 bytes the emulator received must match the expected opening of the identify
    // exchange.
    EXPECT_EQ(ReadFile(record).substr(0, 12), "^cp\r\n^PI0\r\n\x1b");
}

TEST(CliSerial, BadSerialPortsFailAsLinkFailures) {
    TempDir dir;
    const std::string file = dir.Write("not-a-tty", "x");
    // Malformed port strings, a regular file and a missing path. Either exit 2 or exit 3 is
    // accepted, but stderr must say something.
    const std::vector<std::string> bad = {"serial:COM0", "serial:COM3:abc", "serial:COM3:9600:9",
                                          "serial:" + file, "serial:" + dir.Path() + "/missing"};
    for (const std::string& port : bad) {
        const RunResult r = clitest::Run({kCli, "--port", port, "identify"}, 30000);
        EXPECT_TRUE(r.status == 2 || r.status == 3) << port << ": " << r.status << " " << r.err;
        EXPECT_FALSE(r.err.empty()) << port;
    }
}

TEST(CliPorts, SerialPortsAreListedWithTheirDevice) {
    const RunResult r = clitest::Run({kCli, "ports", "--kind", "serial", "--json"}, 30000);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.front(), '[');
    // Every listed serial port names the device node behind it.
    std::size_t at = 0;
    // Each match must be followed by a value that starts with a slash, since the 11 compared
    // characters end in "/. Stepping at by one moves the next search past this match. An empty
    // list checks nothing.
    while ((at = r.out.find("\"device\":", at)) != std::string::npos) {
        EXPECT_EQ(r.out.compare(at, 11, "\"device\":\"/"), 0) << r.out;
        ++at;
    }
}

} // namespace
} // namespace clitest
