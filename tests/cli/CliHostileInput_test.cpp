// marlinq-cli facing input that must not reach the terminal raw, files that are not files, and
// port names that cannot be right.
#include "Subprocess.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

RunResult Cli(std::vector<std::string> args, int timeoutMs = 20000) {
    args.insert(args.begin(), kCli);
    return Run(args, timeoutMs);
}

bool HasControlBytes(const std::string& text) {
    for (const char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F)
            return true;
    return false;
}

// A printer whose model reply carries terminal escape sequences (a window-title change and a
// cursor move): the refusal quotes it escaped and does not claim the port failed to open.
TEST(CliHostileInput, IdentificationReplyIsShownEscaped) {
    SimProcess sim({"--model", "\x1b]0;owned\x07\x1b[2J", "--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "identify"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(HasControlBytes(r.err)) << r.err;
    EXPECT_NE(r.err.find("]0;owned"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the port opened"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Cannot open port!"), std::string::npos) << r.err;
}

// Tag data is whatever the printer answered: a reply that is not tag data fails, and nothing of it
// reaches the terminal raw, in either form.
TEST(CliHostileInput, TagDataFromTheReplyIsNeverShownRaw) {
    SimProcess sim({"--family", "1", "--model", "KR-P420R", "--rfid", "on", "--fault", "garbage", "--fault",
                    "only:>RFR"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    for (const char* form : {"text", "--json"}) {
        SCOPED_TRACE(form);
        std::vector<std::string> args{"--port", sim.PortArg(), "rfid", "read"};
        if (std::string(form) == "--json")
            args.push_back(form);
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_FALSE(HasControlBytes(r.out)) << r.out;
        EXPECT_FALSE(HasControlBytes(r.err)) << r.err;
        EXPECT_NE(r.err.find("not the tag's data"), std::string::npos) << r.err;
    }
}

TEST(CliHostileInput, SendRefusesAnythingButARegularFile) {
    TempDir dir;
    const std::string fifo = dir.Path() + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {dir.Path(), fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        // Nothing is opened: the port is never reached, so an unused address does.
        const RunResult r = Cli({"--port", "net:127.0.0.1:1", "send", path});
        EXPECT_EQ(r.status, 2) << r.err; // -1 would mean it blocked on the pipe
        EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
    }
}

TEST(CliHostileInput, EveryKindsNameIsCheckedBeforeOpening) {
    for (const char* port :
         {"serial:COM1:abc", "serial:COM0", "serial:COM1:9600:9", "bt:COM0", "lpt:LPT0", "lpt:PRN"}) {
        SCOPED_TRACE(port);
        const RunResult r = Cli({"--port", port, "identify"});
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.err.find("Cannot open port!"), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace clitest
