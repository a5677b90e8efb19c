// marlinq-cli run as a user runs it, against the emulator program on a local port.
#include "Subprocess.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Compares with tests/cli/golden/NAME; MARLINQ_UPDATE_GOLDEN=1 rewrites the file instead.
void ExpectGolden(const std::string& name, const std::string& actual) {
    // The golden files live in the source tree, so an update run rewrites the expected output kept
    // with the code.
    const std::string path = std::string(MARLINQ_SOURCE_DIR) + "/tests/cli/golden/" + name;
    // Only whether the variable is set counts, not its value; in that mode the test writes the
    // file and checks nothing, so it always passes.
    if (std::getenv("MARLINQ_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // A missing golden file fails here with the whole output in the message, ready to be saved or
    // produced with the update variable.
    ASSERT_TRUE(in.good()) << "no golden file " << path << "; the output was:\n" << actual;
    EXPECT_EQ(actual, ReadFile(path)) << "golden file " << path;
}

// Thirty seconds by default; the failure cases pass a shorter limit of their own.
RunResult Cli(std::vector<std::string> args, int timeoutMs = 30000) {
    args.insert(args.begin(), kCli);
    return Run(args, timeoutMs);
}

// One model per case: the family and extra options the emulator starts with, the golden file for
// the JSON record, and the exact bytes the emulator must have recorded.
struct FamilyCase {
    const char* model;
    const char* family;
    std::vector<std::string> simOptions;
    const char* golden;
    std::string wire; // everything the printer received
};

TEST(CliIdentify, JsonRecordForOneModelOfEachFamily) {
    // Every case starts with the same two commands; the bytes after them differ with the family
    // and its option and are compared exactly as written.
    const FamilyCase cases[] = {
        {"KR-T520", "1", {}, "identify_KR-T520.json", "^cp\r\n^PI0\r\n"},
        {"KR-W430", "101", {"--basic", "1"}, "identify_KR-W430.json", "^cp\r\n^PI0\r\n\x1b\\\xc5\x01"},
        {"KR-M420",
         "201",
         {"--receipt-emulation", "1"},
         "identify_KR-M420.json",
         "^cp\r\n^PI0\r\n\x1b\x19\x1aP"},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.model);
        // Model and family always come first; each case's options, such as "--basic 1", are
        // appended so the emulator starts as that variant.
        std::vector<std::string> simArgs = {"--model", c.model, "--family", c.family};
        simArgs.insert(simArgs.end(), c.simOptions.begin(), c.simOptions.end());
        SimProcess sim(simArgs);
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        const RunResult r = Cli({"--port", sim.PortArg(), "identify", "--json"});
        EXPECT_EQ(r.status, 0) << r.err;
        // An empty stderr shows that a successful identify writes no warnings.
        EXPECT_EQ(r.err, "");
        ExpectGolden(c.golden, r.out);
        // StopAndRecord stops the emulator before reading its record, so the record is complete,
        // and comparing the whole string shows identify sent nothing more.
        EXPECT_EQ(sim.StopAndRecord(), c.wire);
    }
}

TEST(CliIdentify, TextRecordOfAnRfidModelReportedUnderItsAlias) {
    SimProcess sim({"--model", "KR-R770", "--family", "101", "--basic", "0"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // Here --port follows the command, while other tests put it first, so the option is accepted
    // in either position.
    const RunResult r = Cli({"identify", "--port", sim.PortArg()});
    EXPECT_EQ(r.status, 0) << r.err;
    ExpectGolden("identify_KR-R770.txt", r.out);
}

TEST(CliIdentify, PrinterOfAnotherMakerIsRefused) {
    SimProcess sim({"--model", "ZX-9000", "--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "identify"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The message quotes the model name the printer reported.
    EXPECT_NE(r.err.find("\"ZX-9000\""), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Cannot open port!"), std::string::npos) << r.err; // it did open
}

TEST(CliRaw, QueryPutsOnlyItsTextOnTheWire) {
    SimProcess sim({"--model", "KR-T520", "--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // The doubled backslashes make the program receive the two characters \r\n and turn them into
    // bytes itself; the wire check below shows exactly ^PI0 with CR LF went out, without the
    // commands identify sends.
    const RunResult r = Cli({"--port", sim.PortArg(), "query", "^PI0\\r\\n", "--term", "\\r\\n"});
    EXPECT_EQ(r.status, 0) << r.err;
    ExpectGolden("query_PI0.txt", r.out);
    EXPECT_EQ(sim.StopAndRecord(), "^PI0\r\n");
}

TEST(CliRaw, SendPutsTheFileOnTheWireUnchanged) {
    TempDir dir;
    // Every byte value from 0 to 255 appears once, including NUL, CR and LF, between a 23-byte
    // label line and the 4-byte "P1\r\n", 283 bytes in all; any translation, dropped byte or stop
    // at a zero would change the record.
    std::string bytes = "T 10,10,0,3,pt9;Hello\r\n";
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    bytes += "P1\r\n";
    // Write returns the full path of the file it made.
    const std::string file = dir.Write("label.prn", bytes);
    SimProcess sim({"--model", "KR-T520", "--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "send", file});
    EXPECT_EQ(r.status, 0) << r.err;
    // The reported count must equal the file size, here "sent 283 bytes".
    EXPECT_EQ(r.out, "sent " + std::to_string(bytes.size()) + " bytes\n");
    EXPECT_EQ(sim.StopAndRecord(), bytes);
}

TEST(CliRaw, IdentifyFirstWrapsLabelsForAPrinterInReceiptEmulation) {
    TempDir dir;
    const std::string file = dir.Write("label.txt", "T 10,10,0,3,pt9;Hi\r\nP1\r\n");
    SimProcess sim({"--model", "KR-M420", "--family", "201", "--receipt-emulation", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // With --identify the send runs the identify exchange first; because this emulator is in
    // receipt emulation, the label is framed by the two sequences below.
    const RunResult r = Cli({"--port", sim.PortArg(), "send", file, "--identify"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The length argument is needed because each sequence ends in a zero byte, which a plain C
    // string would cut off.
    const std::string enter("\x1b\x19\x19P\x00", 5), leave("\x1b\x19\x19P\x01", 5);
    // The wire holds the identify exchange of this family, as in the identify test, then the enter
    // sequence, the label file unchanged, and the leave sequence.
    EXPECT_EQ(sim.StopAndRecord(),
              "^cp\r\n^PI0\r\n\x1b\x19\x1aP" + enter + "T 10,10,0,3,pt9;Hi\r\nP1\r\n" + leave);
}

TEST(CliFailures, ExitStatusAndMessage) {
    // This emulator accepts the connection but never answers, which separates a missing reply from
    // a port that cannot be opened.
    SimProcess silent({"--model", "KR-T520", "--family", "1", "--fault", "no-reply"});
    ASSERT_TRUE(silent.Started()) << silent.StartError();
    // A port that was bound and then released, so a connection finds no listener there.
    const std::string nobody = "net:127.0.0.1:" + std::to_string(UnusedLocalPort());
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message; // part of stderr
    };
    // Status 3 marks a link failure (no open or no answer while connecting), 1 a command that
    // failed over a working link, and 2 a usage error. 99999 exceeds the largest port, 65535, and
    // 300 exceeds the largest octet, 255. The usage cases name a port with no listener, so their
    // status 2 shows the arguments are refused before any link is tried.
    const Case cases[] = {
        {{"--port", nobody, "identify"}, 3, "Cannot open port!"},
        {{"--port", nobody, "query", "x"}, 3, "Cannot open port!"},
        {{"--port", silent.PortArg(), "identify"}, 3, "no answer to the status probe"},
        {{"--port", silent.PortArg(), "query", "^cp\\r\\n", "--min", "2", "--timeout", "300"},
         1,
         "no reply within 300 ms"},
        {{"--port", "net:127.0.0.1:99999", "identify"}, 2, "dotted IPv4"},
        {{"--port", "net:300.1.1.1", "identify"}, 2, "dotted IPv4"},
        {{"--port", "tcp:127.0.0.1", "identify"}, 2, "unknown port kind"},
        {{"--port", "net:", "identify"}, 2, "empty"},
        {{"identify"}, 2, "needs --port"},
        {{"--port", "net:127.0.0.1", "fly"}, 2, "unknown command"},
        {{"--port", "net:127.0.0.1", "identify", "--min", "3"}, 2, "unknown option --min"},
        {{"--port", "net:127.0.0.1", "query"}, 2, "usage:"},
        {{"--port", "net:127.0.0.1", "query", "\\x"}, 2, "\\x without"},
        {{"--port", "net:127.0.0.1", "query", "a", "--min", "-4"}, 2, "--min"},
        {{"--port", "net:127.0.0.1", "query", "a", "--timeout", "0"}, 2, "--timeout"},
        {{"--port", "net:127.0.0.1", "send", "/nonexistent/file.prn"}, 2, "cannot read"},
        {{"--port", "net:127.0.0.1", "--trace-level", "9", "identify"}, 2, "--trace-level"},
        {{"catalogue", "--family", "7"}, 2, "--family"},
        {{"--port"}, 2, "wants a value"},
        {{}, 2, "no command"},
    };
    for (const Case& c : cases) {
        // The arguments joined by spaces name a failing case in the trace; the empty case gives an
        // empty line.
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        // Twenty seconds per case, enough for the 300 ms reply timeout and the connect attempts.
        const RunResult r = Cli(c.args, 20000);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(CliTrace, ARunWithoutTraceSettingsWritesNoLog) {
    namespace fs = std::filesystem;
    // The Log folder beside the program is removed first, so one left by an earlier run cannot
    // stand for one written now.
    const fs::path besideProgram = fs::path(kCli).parent_path() / "Log";
    std::error_code ec;
    fs::remove_all(besideProgram, ec);
    ASSERT_FALSE(fs::exists(fs::path(kCli).parent_path() / "trace.txt"));
    TempDir state;
    const char* previous = std::getenv("XDG_STATE_HOME");
    // The value is copied before setenv, since the pointer getenv returned is not guaranteed to
    // stay valid after the environment changes.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "settings", "get", "basic"});
    // A second run that cannot connect, status 3, covers the error path, which must write no log
    // either.
    const RunResult failed =
        Cli({"--port", "net:127.0.0.1:" + std::to_string(UnusedLocalPort()), "identify"});
    // The environment is restored before the checks below, so a failing check does not leave later
    // tests with the test's own state folder.
    if (previous)
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(failed.status, 3) << failed.err;
    EXPECT_FALSE(fs::exists(besideProgram));
    // An empty state folder shows nothing was written under XDG_STATE_HOME.
    EXPECT_TRUE(fs::is_empty(state.Path()));
}

// The printer answers N commands and then drops the link, for every N from the first command of
// the connect to past the last one of the page. Until the printer has seen every command the command
// line sends, it must fail with a reason, never exit 0 or print values it did not get.
void ExpectLinkLossFailsAtEveryStep(const std::vector<std::string>& words) {
    // The empty string at index 1 is replaced by each emulator's port; the words follow
    // "settings".
    std::vector<std::string> cliArgs = {"--port", "", "settings"};
    cliArgs.insert(cliArgs.end(), words.begin(), words.end());
    TempDir dir;
    const std::string commands = dir.Path() + "/commands.txt";
    std::size_t commandCount = 0;
    {
        SimProcess clean({"--family", "101", "--record-commands", commands});
        ASSERT_TRUE(clean.Started()) << clean.StartError();
        cliArgs[1] = clean.PortArg();
        const RunResult r = Cli(cliArgs);
        ASSERT_EQ(r.status, 0) << r.err;
        clean.StopAndRecord();
        const std::string lines = ReadFile(commands);
        commandCount = static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
    }
    // More than three commands are required, so a recording that failed or caught almost nothing
    // cannot make the loop below pass without testing anything.
    ASSERT_GT(commandCount, 3u);
    // With five commands, n runs from 0 (the link drops before the first reply) to 4 (only the
    // last command goes unanswered), so every run is cut short before the exchange is complete.
    for (std::size_t n = 0; n < commandCount; ++n) {
        SCOPED_TRACE("offline-after:" + std::to_string(n));
        SimProcess sim({"--family", "101", "--fault", "offline-after:" + std::to_string(n)});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        cliArgs[1] = sim.PortArg();
        const RunResult r = Cli(cliArgs);
        // Status 3 with empty stdout shows that nothing partial was printed; the "marlinq-cli: "
        // prefix on stderr shows a reason was given.
        EXPECT_EQ(r.status, 3) << r.out << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("marlinq-cli: "), std::string::npos) << r.err;
    }
}

TEST(CliLinkLoss, BasicReadFailsAtEveryStep) {
    ExpectLinkLossFailsAtEveryStep({"get", "basic"});
}

TEST(CliLinkLoss, BasicWriteFailsAtEveryStep) {
    ExpectLinkLossFailsAtEveryStep({"set", "basic", "darkness=9"});
}

TEST(CliHelp, EveryCommandHasItsHelp) {
    const std::vector<std::string> commands = {"identify", "query", "send", "catalogue"};
    for (const std::string& c : commands) {
        const RunResult r = Cli({c, "--help"});
        EXPECT_EQ(r.status, 0) << c;
        // rfind with position 0 checks that the output starts with the usage line.
        EXPECT_EQ(r.out.rfind("usage: marlinq-cli ", 0), 0u) << r.out;
        EXPECT_NE(r.out.find(c), std::string::npos);
        EXPECT_NE(r.out.find("Exit status"), std::string::npos);
    }
    const RunResult general = Cli({"--help"});
    EXPECT_EQ(general.status, 0);
    // General help must list each command indented by two spaces.
    for (const std::string& c : commands)
        EXPECT_NE(general.out.find("  " + c), std::string::npos) << c;
}

TEST(CliCatalogue, ListsByFamilyAndAsJson) {
    const RunResult text = Cli({"catalogue", "--family", "201"});
    EXPECT_EQ(text.status, 0);
    ExpectGolden("catalogue_family201.txt", text.out);

    const RunResult all = Cli({"catalogue", "--json"});
    EXPECT_EQ(all.status, 0);
    // Entries are counted by occurrences of {"name", the key each entry object starts with,
    // searching on from one past the last match.
    std::size_t entries = 0;
    for (std::size_t at = all.out.find("{\"name\""); at != std::string::npos;
         at = all.out.find("{\"name\"", at + 1))
        ++entries;
    EXPECT_EQ(entries, 187u);
    // One entry is checked in its exact serialized form, including its names joined by "|".
    EXPECT_NE(all.out.find("{\"name\":\"KR-D420\",\"names\":\"KR-D420|KR-D420C\",\"detailType\":11"),
              std::string::npos);

    // Family and category filters combine; a combination that matches nothing still prints a valid
    // empty JSON array.
    const RunResult none = Cli({"catalogue", "--json", "--family", "1", "--category", "2"});
    EXPECT_EQ(none.out, "[]\n");
}

} // namespace
} // namespace clitest
