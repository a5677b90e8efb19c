// marlinq-printer-sim as a separate process: it starts, says where it listens, answers,
// records and stops cleanly on a signal.

#include "SimClient.h"
#include "sim/ProgramOptions.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts the built simulator as a child process with posix_spawn and checks it from outside: its
// first stdout line, a TCP client, its exit status and the files it writes. ProgramProcess owns
// the child and the read end of its stdout pipe. A test reads FirstLine to learn the port, talks
// through SimClient, then ends the child with StopWith or Wait, and only then reads the record
// files. The ProgramOptionsTest cases call the option parser in-process instead. Any child still
// running when its ProgramProcess is destroyed is killed and reaped.
extern char** environ;

namespace {

using simtest::SimClient;

// MARLINQ_BINARY_DIR has to be defined at compile time; the adjacent literals join into one path
// to the built program.
const char* const kProgram = MARLINQ_BINARY_DIR "/sim/marlinq-printer-sim";

// Owns one spawned simulator. m_pid is -1 when spawning failed or once the child has been reaped,
// and m_out is the read end of its stdout, or -1 if the pipe could not be made.
class ProgramProcess {
public:
    // The child's stdout becomes the pipe's write end, while stdin and stderr are inherited. When
    // pipe() fails nothing is spawned and both members stay -1.
    explicit ProgramProcess(std::vector<std::string> args) {
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // Closing the read end in the child leaves the parent as its only reader.
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // argv[0] is the program path, placed ahead of the caller's options.
        args.insert(args.begin(), kProgram);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            // The pointers refer into args, which stays alive until posix_spawn has returned.
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        // On failure m_pid becomes -1, so Started reports false and the destructor sends no
        // signal.
        if (posix_spawn(&m_pid, kProgram, &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
    }

    // Kills with SIGKILL and reaps any child a test left running, so a failed assertion does not
    // leave the simulator behind.
    ~ProgramProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) {
            ::close(m_out);
        }
    }

    // The first line on stdout, without its line end.
    std::string FirstLine(int timeoutMs = 5000) {
        std::string line;
        // Reads one byte at a time so nothing after the newline is taken from the pipe. The
        // timeout applies to each byte, not to the whole line.
        while (line.empty() || line.back() != '\n') {
            pollfd p{m_out, POLLIN, 0};
            char c = 0;
            // On a timeout, a read error or end of file, the bytes gathered so far come back
            // without a newline, possibly empty.
            if (::poll(&p, 1, timeoutMs) <= 0 || ::read(m_out, &c, 1) != 1) {
                return line;
            }
            line += c;
        }
        line.pop_back();
        return line;
    }

    // Sends the signal and returns the exit status, or -1 when it did not end in time.
    int StopWith(int signal, int timeoutMs = 5000) {
        ::kill(m_pid, signal);
        // Polls every 10 ms; with the default 5000 ms that is at most 500 checks of waitpid with
        // WNOHANG.
        for (int waited = 0; waited < timeoutMs; waited += 10) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                // A normal exit gives its exit code. Death by a signal gives 128 plus the signal
                // number, for example 143 for an unhandled SIGTERM on Linux, so only a handled
                // stop reads as 0.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            ::usleep(10000);
        }
        // m_pid stays set on a timeout, so the destructor still kills the child.
        return -1;
    }

    // Blocks until the child ends, with no timeout. The value -1 stands for death by a signal,
    // which keeps it apart from the exit codes 1 and 2 the tests expect.
    int Wait() {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int PortOf(const std::string& line) {
    const auto colon = line.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
}

TEST(ProgramTest, StartsAnswersRecordsAndStopsCleanly) {
    const std::string dir = ::testing::TempDir();
    const std::string record = dir + "/sim_program_record.bin";
    const std::string commands = dir + "/sim_program_commands.txt";
    // Each stop signal is checked on a fresh process. The record is removed first so its content
    // comes only from the current round.
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::remove(record.c_str());
        // Port 0 lets the system choose a free port, which the first stdout line then reports.
        ProgramProcess program({"--listen", "127.0.0.1:0", "--family", "201", "--model", "KR-P430",
                                "--record", record, "--record-commands", commands});
        ASSERT_TRUE(program.Started());
        const std::string first = program.FirstLine();
        // rfind with position 0 can only match at the start, so this checks that the line begins
        // with the prefix.
        ASSERT_EQ(first.rfind("listening on 127.0.0.1:", 0), 0u) << first;
        {
            // The client lives in its own block so the connection is closed before the signal is
            // sent.
            SimClient client(PortOf(first));
            ASSERT_TRUE(client.Connected());
            // Two zero bytes are expected; the explicit length keeps the NULs in the string.
            EXPECT_EQ(client.Exchange("^cp\r\n", 2), std::string("\0\0", 2));
            ASSERT_TRUE(client.Send("^PI0\r\n"));
            EXPECT_EQ(client.ReadUntil("\r\n"), "KR-P430\r\n");
        }
        // Exit code 0 means the signal was handled and the process ended on its own.
        EXPECT_EQ(program.StopWith(signal), 0);
        // Read after exit, the raw record holds exactly the bytes received, both commands in
        // order.
        EXPECT_EQ(ReadFile(record), "^cp\r\n^PI0\r\n");
        const std::string log = ReadFile(commands);
        // The command log writes CR and LF as backslash escapes, so the search string uses literal
        // backslashes.
        EXPECT_NE(log.find("extension ^PI ^PI0\\r\\n"), std::string::npos) << log;
    }
}

// Peak resident memory of a process, in KiB, from /proc.
long PeakResidentKiB(pid_t pid) {
    // An unreadable file, for example of a process already gone, yields no line and so -1.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // A line reads like "VmHWM:   51200 kB"; atol skips the blanks after the six-character
            // label and stops at the unit.
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

// GCC defines __SANITIZE_ADDRESS__, while Clang reports the sanitizer through __has_feature. The
// nested #if keeps __has_feature(...) away from compilers that lack it.
bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

// Hostile clients that once grew the emulator without bound: a flood of tiny commands (the command
// record), stored pictures with long names, and listings of them. Its memory stays that of a printer.
TEST(ProgramTest, ResidentMemoryStaysBoundedUnderFloods) {
    const std::string dir = ::testing::TempDir();
    ProgramProcess program(
        {"--listen", "127.0.0.1:0", "--family", "101", "--record-commands", dir + "/sim_flood_commands.txt"});
    ASSERT_TRUE(program.Started());
    const std::string first = program.FirstLine();
    SimClient client(PortOf(first));
    ASSERT_TRUE(client.Connected());
    // Replies come back in order, so the model answer to ^PI0 shows that every byte sent before it
    // has been handled. The 60 s limit allows for the large backlogs queued ahead of it.
    const auto sync = [&client] {
        ASSERT_TRUE(client.Send("^PI0\r\n"));
        ASSERT_EQ(client.ReadUntil("\r\n", 60000), "KR-D420\r\n");
    };

    std::string tiny;
    // 1 << 20 is 1048576 commands of three bytes each.
    for (int i = 0; i < (1 << 20); ++i) { // 3 MiB of one-letter commands
        tiny += "V\r\n";
    }
    ASSERT_TRUE(client.Send(tiny));
    sync();

    const std::string data(200000, '\x55');
    // Each send carries a 200000-byte picture under a name of 50000 letters plus the index, about
    // 250 kB. 200 of them make the 40 MB.
    for (int i = 0; i < 200; ++i) { // 40 MB of pictures under 50 kB names
        ASSERT_TRUE(client.Send("IS" + std::to_string(data.size()) + ",'" + std::string(50000, 'N') +
                                std::to_string(i) + "'" + data));
    }
    sync();

    std::string listings;
    for (int i = 0; i < 300; ++i) {
        listings += "II\r\n";
    }
    ASSERT_TRUE(client.Send(listings));
    sync();

    // Read while the process still exists, since its /proc entry goes away once it is reaped.
    const long peak = PeakResidentKiB(program.Pid());
    ASSERT_GT(peak, 0);
    // The peak is measured first so the skip message can still report it.
    if (UnderAddressSanitizer()) {
        GTEST_SKIP() << "resident memory under AddressSanitizer is its shadow and quarantine; peak " << peak
                     << " KiB";
    }
    // 128 * 1024 KiB is 128 MiB of peak resident memory.
    EXPECT_LT(peak, 128 * 1024) << "peak resident memory in KiB";
}

// Every label goes to --record-labels, also past the number the label list keeps, and copies are
// counted past what an int holds.
TEST(ProgramTest, EveryLabelIsWrittenToTheLabelRecord) {
    const std::string dir = ::testing::TempDir();
    const std::string labels = dir + "/sim_many_labels.txt";
    ProgramProcess program({"--listen", "127.0.0.1:0", "--family", "1", "--record-labels", labels});
    ASSERT_TRUE(program.Started());
    {
        SimClient client(PortOf(program.FirstLine()));
        ASSERT_TRUE(client.Connected());
        std::string stream;
        // 78000 single-copy labels and 25000 labels of 100000 copies give 103000 labels and 78000
        // + 2500000000 = 2500078000 copies, above the 2147483647 a 32-bit int holds.
        for (int i = 0; i < 78000; ++i) {
            stream += "P1\r\n";
        }
        for (int i = 0; i < 25000; ++i) {
            stream += "P100000\r\n";
        }
        ASSERT_TRUE(client.Send(stream));
        ASSERT_TRUE(client.Send("^PI0\r\n"));
        // The model reply marks the end of processing; 120 s allows for the 103000 labels queued
        // ahead of it.
        ASSERT_EQ(client.ReadUntil("\r\n", 120000), "KR-T520\r\n");
    }
    // The label record is read only after the process has exited.
    EXPECT_EQ(program.StopWith(SIGTERM), 0);
    std::ifstream in(labels);
    std::string line;
    long lines = 0;
    long long copies = 0;
    while (std::getline(in, line)) {
        ++lines;
        // Each record line carries its copy count after " x"; atoll reads it as a 64-bit value.
        const auto x = line.find(" x");
        ASSERT_NE(x, std::string::npos) << line;
        copies += std::atoll(line.c_str() + x + 2);
    }
    EXPECT_EQ(lines, 103000);
    EXPECT_EQ(copies, 78000LL + 25000LL * 100000LL);
}

// The records hold PINs and passwords as they arrived: only their owner may read them, also when
// an older, readable file of the same name is overwritten.
TEST(ProgramTest, RecordFilesAreTheOwnersOnly) {
    const std::string dir = ::testing::TempDir();
    const std::vector<std::string> paths = {dir + "/sim_mode_raw.bin", dir + "/sim_mode_commands.txt",
                                            dir + "/sim_mode_labels.txt"};
    // An existing file that others can read, which the program has to overwrite with owner-only
    // rights.
    std::ofstream(paths[0]) << "old";
    ::chmod(paths[0].c_str(), 0644);
    // This record is created fresh, so both the new-file case and the existing-file case are
    // covered.
    std::remove(paths[1].c_str());
    ProgramProcess program({"--listen", "127.0.0.1:0", "--record", paths[0], "--record-commands", paths[1],
                            "--record-labels", paths[2]});
    ASSERT_TRUE(program.Started());
    // The permissions are checked only once the listening line has been printed.
    ASSERT_EQ(program.FirstLine().rfind("listening on", 0), 0u);
    for (const std::string& path : paths) {
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
        // Only the permission bits are compared: read and write for the owner, nothing for group
        // or others.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
    }
    EXPECT_EQ(program.StopWith(SIGTERM), 0);
}

TEST(ProgramTest, RefusesBadOptionsWithUsage) {
    // Each set holds one bad option or value. The process must exit by itself with status 2, so
    // Wait needs no signal.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--family", "7"},
                                                 {"--listen", "nowhere"},
                                                 {"--fault", "explode"},
                                                 {"--set", "no-such-field=1"},
                                                 {"--bogus"}}) {
        ProgramProcess program(args);
        ASSERT_TRUE(program.Started());
        // args[0] names the failing case in the message.
        EXPECT_EQ(program.Wait(), 2) << args[0];
    }
}

TEST(ProgramTest, ReportsAPortThatIsTaken) {
    ProgramProcess first({"--listen", "127.0.0.1:0"});
    // The first process holds a system-chosen port, and the second asks for the same one.
    const int port = PortOf(first.FirstLine());
    ASSERT_GT(port, 0);
    ProgramProcess second({"--listen", "127.0.0.1:" + std::to_string(port)});
    // A port in use ends the program with status 1, apart from the 2 used for bad options.
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(first.StopWith(SIGTERM), 0);
}

TEST(ProgramOptionsTest, FamilyDefaultsComeFirstAndEveryOtherOptionOnTop) {
    sim::ProgramOptions options;
    std::string error;
    // --family comes after --model and --rfid, yet the family defaults are applied first and the
    // other options still win over them.
    ASSERT_TRUE(sim::ParseProgramOptions({"--model", "KR-P420R", "--rfid", "on", "--family", "201", "--dpi",
                                          "300", "--set", "text.1=600", "--set", "status.cp=128,0", "--fault",
                                          "delay:50", "--fault", "cut", "--pty", "--record", "r.bin"},
                                         options, error))
        << error;
    const sim::PrinterState& s = options.printer.state;
    EXPECT_EQ(s.family, 201);
    EXPECT_EQ(s.model, "KR-P420R");
    EXPECT_TRUE(s.rfid);
    EXPECT_EQ(s.dpi, 300);
    EXPECT_EQ(s.textSettings.at(1), "600");
    EXPECT_EQ(s.cpStatus[0], 128);
    // The D: drive can only come from the family 201 defaults, so its presence shows they were
    // applied.
    EXPECT_EQ(s.drives.count("D:"), 1u) << "family 201 defaults were not applied";
    EXPECT_EQ(options.printer.faults.delayMs, 50);
    EXPECT_TRUE(options.printer.faults.cutReply);
    EXPECT_TRUE(options.printer.usePty);
    // --pty followed directly by another option leaves the link path empty.
    EXPECT_EQ(options.printer.ptyLink, "");
    EXPECT_EQ(options.printer.recordPath, "r.bin");
}

TEST(ProgramOptionsTest, RejectsMalformedValues) {
    // Each case is malformed in one way: a port that is missing or out of range, trailing text in
    // a number, a date of the wrong form, a --set without a key, or a --set index, value or count
    // outside its range, or a fault number that is missing or not numeric.
    const std::vector<std::vector<std::string>> cases = {{"--listen", "127.0.0.1"},
                                                         {"--listen", "127.0.0.1:99999"},
                                                         {"--listen"},
                                                         {"--family", "101x"},
                                                         {"--dpi", "many"},
                                                         {"--firmware-date", "2020"},
                                                         {"--set", "=3"},
                                                         {"--set", "byte.999=1"},
                                                         {"--set", "status.cp=1"},
                                                         {"--fault", "delay:soon"},
                                                         {"--fault", "offline-after:"},
                                                         {"--basic", "maybe"},
                                                         {"--set", "offset=-2147483648"},
                                                         {"--set", "offset=1000"},
                                                         {"--set", "dpi=0"},
                                                         {"--set", "family=99999999999"},
                                                         {"--set", "rfid.retries=11"},
                                                         {"--set", "user.1=2147483647"},
                                                         {"--set", "counter.0.0=-1"},
                                                         {"--set", "text.-1=x"}};
    for (const auto& args : cases) {
        sim::ProgramOptions options;
        std::string error;
        // Every rejection must also explain itself through error.
        EXPECT_FALSE(sim::ParseProgramOptions(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

} // namespace
