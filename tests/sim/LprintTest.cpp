// The emulator program as the printer of real label software: a private lprint server (its own state,
// spool, socket and port, never the system's) sends its jobs and status requests to the emulator.

#include "LocalProcess.h"
#include "SimClient.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using simtest::BackgroundProgram;
using simtest::RunProgram;

// Both folders come from build-time macros, so the test uses the emulator just built and the
// fixtures of its source tree.
const char* const kEmulator = MARLINQ_BINARY_DIR "/sim/marlinq-printer-sim";
const char* const kFixtures = MARLINQ_SOURCE_DIR "/tests/sim/fixtures";
// The same id as the --reuid and --regid given to setpriv below.
constexpr int kNobody = 65534;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on '\n'; a last line with no line end is kept, and an empty or missing file gives no
// lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Binds port 0 on loopback so the system picks a free port, reads it back and closes the socket;
// returns 0 when binding or lookup fails.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

// An lprint server of this test's own. lprint run by root listens on one socket for the whole
// machine, so under root the server and its commands run as "nobody", which keeps the socket in
// the test's own folder.
class PrivateLprint {
public:
    // When mkdtemp fails, m_dir stays empty, no server is started and Ready() is false.
    PrivateLprint() {
        char pattern[] = "/tmp/marlinq-lprint-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            return;
        }
        m_dir = pattern;
        for (const char* sub : {"tmp", "home", "spool"}) {
            fs::create_directory(m_dir / sub);
        }
        int uid = static_cast<int>(::getuid());
        // Under root the whole folder is handed to nobody, so the server running as nobody can
        // write its socket, spool and log there.
        if (uid == 0) {
            uid = kNobody;
            m_prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
            for (const auto& entry : fs::recursive_directory_iterator(m_dir)) {
                (void)::chown(entry.path().c_str(), kNobody, kNobody);
            }
            (void)::chown(m_dir.c_str(), kNobody, kNobody);
        }
        // The socket path the test expects the server to create under its TMPDIR, named after the
        // uid it runs as.
        m_socket = m_dir / "tmp" / ("lprint" + std::to_string(uid) + ".sock");
        // This list is the whole environment of the server and every command, so both see the same
        // TMPDIR and HOME.
        m_env = {"PATH=/usr/bin:/bin:/usr/sbin:/sbin", "LANG=C", "TMPDIR=" + (m_dir / "tmp").string(),
                 "HOME=" + (m_dir / "home").string()};
        std::vector<std::string> argv = m_prefix;
        const std::vector<std::string> server = {"lprint", "server",
                                                 "-o",     "server-port=" + std::to_string(FreePort()),
                                                 "-o",     "listen-hostname=localhost",
                                                 "-o",     "spool-directory=" + (m_dir / "spool").string(),
                                                 "-o",     "log-file=" + Log().string(),
                                                 "-o",     "log-level=debug",
                                                 "-o",     "server-options=no-web-interface,no-tls"};
        argv.insert(argv.end(), server.begin(), server.end());
        // The loop below waits 50 ms per step, about 10 s in all, for the socket to appear.
        m_server = std::make_unique<BackgroundProgram>(argv, m_env, (m_dir / "server.out").string());
        // A command sent before the socket is there would start a server of its own.
        for (int waited = 0; waited < 10000 && !fs::exists(m_socket); waited += 50) {
            ::usleep(50000);
        }
    }

    ~PrivateLprint() {
        if (m_server) {
            // The shutdown command is sent only while the socket exists; the server then gets 5 s
            // to end before its group is killed.
            if (fs::exists(m_socket)) {
                Run({"shutdown"}, 10000);
            }
            m_server->WaitOrKill(5000);
        }
        std::error_code ignored;
        if (!m_dir.empty()) {
            fs::remove_all(m_dir, ignored);
        }
    }

    bool Ready() const { return fs::exists(m_socket); }
    fs::path Log() const { return m_dir / "lprint.log"; }
    fs::path Folder() const { return m_dir; }

    // Commands carry the same user prefix and environment as the server, so they reach its socket
    // rather than another's.
    simtest::ProgramResult Run(const std::vector<std::string>& args, int timeoutMs = 30000) const {
        std::vector<std::string> argv = m_prefix;
        argv.push_back("lprint");
        argv.insert(argv.end(), args.begin(), args.end());
        return RunProgram(argv, m_env, timeoutMs);
    }

    // A file the server (maybe another user) can read.
    std::string Share(const fs::path& source) const {
        // The copy is read-only for everyone, so a server running as nobody can read a fixture
        // whose own folder it may not reach.
        const fs::path copy = m_dir / source.filename();
        fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        return copy.string();
    }

private:
    fs::path m_dir;
    fs::path m_socket;
    std::vector<std::string> m_prefix;
    std::vector<std::string> m_env;
    std::unique_ptr<BackgroundProgram> m_server;
};

// The emulator program with its labels and commands written to files.
class Emulator {
public:
    // The emulator listens on port 0 and its first stdout line is read; the number after the last
    // colon is the port, and 0 when no line came within 5 s, which each test asserts against.
    Emulator(const fs::path& folder, const std::vector<std::string>& extra)
        : m_labels(folder / "labels.txt"), m_commands(folder / "commands.txt") {
        std::vector<std::string> argv = {
            kEmulator,         "--listen",        "127.0.0.1:0",       "--family",         "101",
            "--record-labels", m_labels.string(), "--record-commands", m_commands.string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        m_program = std::make_unique<BackgroundProgram>(argv, std::vector<std::string>{"PATH=/usr/bin:/bin"},
                                                        (folder / "emulator.err").string());
        const std::string first = m_program->FirstLine(5000);
        const auto colon = first.rfind(':');
        m_port = colon == std::string::npos ? 0 : std::atoi(first.c_str() + colon + 1);
    }

    int Port() const { return m_port; }
    // Each call reads the record file again, so it shows what the emulator has written so far.
    std::vector<std::string> Labels() const { return Lines(ReadText(m_labels)); }
    std::vector<std::string> Commands() const { return Lines(ReadText(m_commands)); }

    // Waits until the emulator has counted this many labels.
    bool WaitForLabels(std::size_t count, int timeoutMs = 30000) const {
        // Polls every 100 ms; the step count only adds up the sleeps, so the real wait can be
        // longer.
        for (int waited = 0; waited < timeoutMs; waited += 100) {
            if (Labels().size() >= count) {
                return true;
            }
            ::usleep(100000);
        }
        return false;
    }

private:
    fs::path m_labels;
    fs::path m_commands;
    std::unique_ptr<BackgroundProgram> m_program;
    int m_port = 0;
};

class LprintTest : public ::testing::Test {
protected:
    // A skip or failed assertion here leaves the test body unrun; on failure the server's output
    // and log are printed.
    void SetUp() override {
        if (!simtest::OnPath("lprint")) {
            GTEST_SKIP() << "lprint is not installed (scripts/setup.sh installs it)";
        }
        if (::getuid() == 0 && !simtest::OnPath("setpriv")) {
            GTEST_SKIP() << "running as root needs setpriv to run lprint as an ordinary user";
        }
        lprint = std::make_unique<PrivateLprint>();
        ASSERT_TRUE(lprint->Ready()) << ReadText(lprint->Folder() / "server.out") << ReadText(lprint->Log());
    }

    // Every test's jobs and status requests go to the printer named "sim", bound to the emulator's
    // socket with lprint's 4-inch 203 dpi ZPL driver.
    void AddPrinter(int port) {
        const auto added =
            lprint->Run({"add", "-d", "sim", "-v", "socket://127.0.0.1:" + std::to_string(port), "-m",
                         "zpl_4inch-203dpi-dt"});
        ASSERT_EQ(added.status, 0) << added.out << added.err;
    }

    std::unique_ptr<PrivateLprint> lprint;
};

// The declared size of each "~DG" download in the command record.
std::vector<std::string> DeclaredGraphics(const std::vector<std::string>& commands) {
    // For a line holding "zpl ~DG ~DGR:LPRINT.GRF,124236,102," skipping the 11 characters of the
    // marker leaves "R:LPRINT.GRF,124236,102,", which gives "R:LPRINT.GRF 124236", the form the
    // label record shows after "| graphic ".
    std::vector<std::string> declared;
    for (const std::string& line : commands) {
        const auto at = line.find("zpl ~DG ~DG");
        if (at == std::string::npos) {
            continue;
        }
        const auto fields = line.substr(at + 11);
        const auto comma = fields.find(',');
        const auto size = fields.substr(comma + 1, fields.find(',', comma + 1) - comma - 1);
        declared.push_back(fields.substr(0, comma) + " " + size);
    }
    return declared;
}

// The two jobs are sent one after another, waiting for each label, so the i-th download is paired
// with the i-th label below.
TEST_F(LprintTest, APictureJobAndTheTestPageEachPrintOneLabelWithTheirGraphic) {
    Emulator emulator(lprint->Folder(), {});
    ASSERT_GT(emulator.Port(), 0);
    AddPrinter(emulator.Port());

    const auto picture =
        lprint->Run({"submit", "-d", "sim", lprint->Share(fs::path(kFixtures) / "picture.png")});
    ASSERT_EQ(picture.status, 0) << picture.out << picture.err;
    ASSERT_TRUE(emulator.WaitForLabels(1)) << ReadText(lprint->Log());
    const auto testPage =
        lprint->Run({"submit", "-d", "sim", "-o", "document-format=application/vnd.lprint-test",
                     lprint->Share(fs::path(kFixtures) / "picture.png")});
    ASSERT_EQ(testPage.status, 0) << testPage.out << testPage.err;
    ASSERT_TRUE(emulator.WaitForLabels(2)) << ReadText(lprint->Log());

    const auto commands = emulator.Commands();
    const auto declared = DeclaredGraphics(commands);
    ASSERT_EQ(declared.size(), 2u);
    const auto labels = emulator.Labels();
    ASSERT_EQ(labels.size(), 2u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // rfind with position 0 only matches at the start, so this checks a prefix.
        EXPECT_EQ(labels[i].rfind("zpl x1 ", 0), 0u) << labels[i];
        // The graphic the label recalled was stored whole: its size is the one the download declared.
        EXPECT_NE(labels[i].find("| graphic " + declared[i]), std::string::npos) << labels[i] << "\n"
                                                                                 << declared[i];
    }
    for (const std::string& line : commands) {
        EXPECT_EQ(line.find(" malformed"), std::string::npos) << line;
        EXPECT_NE(line.rfind("unknown", 0), 0u) << line;
    }
}

// The emulator starts with its paper out; a run under 5 s shows the emulator answered, where
// silence would make lprint wait 10 s per request.
TEST_F(LprintTest, StatusRequestsAreAnsweredAndShowThePaperOut) {
    Emulator emulator(lprint->Folder(), {"--set", "paper-out=1"});
    ASSERT_GT(emulator.Port(), 0);
    AddPrinter(emulator.Port());

    // A printer that never answers keeps lprint waiting 10 s on each request; a generous bound.
    const auto status = lprint->Run({"status", "-d", "sim"});
    ASSERT_EQ(status.status, 0) << status.out << status.err;
    EXPECT_LT(status.elapsedMs, 5000);
    EXPECT_NE(status.out.find("media-empty"), std::string::npos) << status.out;
    const std::string log = ReadText(lprint->Log());
    EXPECT_EQ(log.find("Unable to read HQES"), std::string::npos);

    bool asked = false;
    for (const std::string& line : emulator.Commands()) {
        asked = asked || line.rfind("zpl ~HQ ~HQES", 0) == 0;
        EXPECT_EQ(line.find(" unanswered"), std::string::npos) << line;
    }
    EXPECT_TRUE(asked) << "lprint sent no status request";
}

// The control socket lets the test read the emulator's state and clear the paper-out while the job
// is held.
TEST_F(LprintTest, WithThePaperOutTheJobWaitsInThePrinterAndPrintsWhenPaperIsBack) {
    const fs::path control = lprint->Folder() / "control.sock";
    Emulator emulator(lprint->Folder(), {"--set", "paper-out=1", "--control", control.string()});
    ASSERT_GT(emulator.Port(), 0);
    AddPrinter(emulator.Port());

    const auto job = lprint->Run({"submit", "-d", "sim", lprint->Share(fs::path(kFixtures) / "picture.png")});
    ASSERT_EQ(job.status, 0) << job.out << job.err;
    // The whole job reached the printer, which keeps it: nothing is printed or counted yet.
    simtest::ControlClient controller(control.string());
    ASSERT_TRUE(controller.Connected());
    bool held = false;
    for (int waited = 0; waited < 30000 && !held; waited += 100) {
        // The spaces around "held=1" keep it from matching a longer value such as "held=10".
        held = controller.Ask("status").find(" held=1 ") != std::string::npos;
        if (!held) {
            ::usleep(100000);
        }
    }
    ASSERT_TRUE(held) << controller.Ask("status") << ReadText(lprint->Log());
    EXPECT_TRUE(emulator.Labels().empty());
    const auto status = lprint->Run({"status", "-d", "sim"});
    ASSERT_EQ(status.status, 0) << status.out << status.err;
    EXPECT_NE(status.out.find("media-empty"), std::string::npos) << status.out;

    // Clearing the paper-out is what releases the held job, so the label count goes from none to
    // one only after this.
    EXPECT_EQ(controller.Ask("set paper-out=0"), "ok");
    ASSERT_TRUE(emulator.WaitForLabels(1)) << ReadText(lprint->Log());
    EXPECT_EQ(emulator.Labels().front().rfind("zpl x1 ", 0), 0u) << emulator.Labels().front();
    EXPECT_NE(controller.Ask("status").find("ok ready=1 paper-out=0 "), std::string::npos);
}

} // namespace
