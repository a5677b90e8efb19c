// Bytes as given, from a shell against the emulator program: files and pipes reach the printer byte
// for byte whatever the locale, fields cannot smuggle in a second command, characters the code page
// lacks are named, drop-down options take the item's own text, and every program tells its version.
#include "Subprocess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// The command line under a locale, with standard input from `input` (a pipe) when given.
RunResult CliWith(const std::string& locale, const std::string& input, const std::vector<std::string>& args) {
    // env sets both locale variables, and "sh" becomes $0; with no input the command is exec'd
    // with standard input from /dev/null, otherwise $1 names a file that cat pipes in, so standard
    // input is a pipe and not a file.
    std::vector<std::string> argv = {"/usr/bin/env",
                                     "LC_ALL=" + locale,
                                     "LANG=" + locale,
                                     "/bin/sh",
                                     "-c",
                                     input.empty() ? "exec \"$@\" </dev/null"
                                                   : "f=$1; shift; cat \"$f\" | \"$@\"",
                                     "sh"};
    // The input path has to come before the program so that the script's shift leaves only the
    // command line in "$@".
    if (!input.empty())
        argv.push_back(input);
    argv.push_back(kCli);
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv, 60000);
}

RunResult Cli(const std::vector<std::string>& args) {
    // The C locale and no piped input are the baseline that the locale cases are compared against.
    return CliWith("C", "", args);
}

bool EndsWith(const std::string& text, const std::string& end) {
    // Checking the size first keeps compare from being given a start position before the text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string EveryByte() {
    std::string bytes;
    // All 256 byte values in order, including NUL, go first.
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    // Lone line ends, the bytes code page 1252 has no character for, and a cut double-byte lead.
    return bytes + "\n~DGR:A.GRF,4,1,\x81\x8D\x8F\x90\x9D\r\x0A\xC7";
}

TEST(CliBytes, EveryByteValueReachesThePrinterFromAFileAndAPipe) {
    TempDir dir;
    const std::string bytes = EveryByte();
    const std::string file = dir.Write("graphic.bin", bytes);
    const struct {
        const char* how;
        std::vector<std::string> args;
        bool piped;
        // For tester send only the tail of the wire is compared, because its identifying queries
        // come first.
        bool identifies; // the connect sequence asks its questions first
    } ways[] = {
        {"terminal --send", {"terminal", "--send", file, "--wait", "0"}, false, false},
        {"terminal from a pipe", {"terminal", "--wait", "0"}, true, false},
        {"tester send", {"tester", "send", file}, false, true},
    };
    // Four locales times three ways gives twelve runs, each against a fresh emulator so its record
    // holds only that run's bytes.
    for (const char* locale : {"C", "en_US.UTF-8", "ko_KR.UTF-8", "ja_JP.UTF-8"}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(locale) + ", " + way.how);
            SimProcess sim({"--family", "1"});
            ASSERT_TRUE(sim.Started()) << sim.StartError();
            std::vector<std::string> args = {"--port", sim.PortArg()};
            args.insert(args.end(), way.args.begin(), way.args.end());
            const RunResult r = CliWith(locale, way.piped ? file : "", args);
            EXPECT_EQ(r.status, 0) << r.err;
            const std::string wire = sim.StopAndRecord();
            if (way.identifies)
                EXPECT_TRUE(EndsWith(wire, bytes)) << wire.size();
            else
                EXPECT_EQ(wire, bytes);
        }
    }
}

TEST(CliBytes, PipedTerminalBytesGoOutUnchangedAndTheReplyIsDumped) {
    TempDir dir;
    // The input mixes ESC, bytes above 0x7F and a ~HS status query, so the reply comes from the
    // printer and not an echo.
    const std::string input = dir.Write("in.bin", "\x1b\x80\x81\xe9\xffZ\r\n~HS\r\n");
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = CliWith("C", input, {"--port", sim.PortArg(), "terminal", "--hex"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sim.StopAndRecord(), "\x1b\x80\x81\xe9\xffZ\r\n~HS\r\n");
    // The host status answer as a hex dump with offsets.
    EXPECT_EQ(r.out.substr(0, 8), "0000  02") << r.out;
    // An offset of 0010 shows that the reply ran past sixteen bytes onto a second dump line.
    EXPECT_NE(r.out.find("\n0010  "), std::string::npos) << r.out;
}

TEST(CliBytes, AFieldCannotCarryASecondCommand) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"tago", "line", "t", "--data", "ab\rP99"}, "control character (CR)"},
        {{"tago", "line", "b1", "--data", "12\n34"}, "control character (LF)"},
        {{"tago", "line", "v", "--data",
          "a\x1b"
          "b"},
         "control character (0x1B)"},
        {{"--port", "net:127.0.0.1:1", "tago", "print", "T20,20,3,1,1,0,0,N,N,'ab\rP99'"}, "(CR)"},
    };
    for (const auto& c : cases) {
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // A refused field prints no half-built line on standard output.
        EXPECT_EQ(r.out, "");
    }
    // Apostrophes stay as the builders write them.
    const RunResult r = Cli({"tago", "line", "t", "--data", "it's"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "T20,20,3,1,1,0,0,N,N,'it's'\n");
}

TEST(CliBytes, ACharacterTheCodePageLacksIsNamedOrSentAsAskedWithLossy) {
    const std::string line = "T20,20,3,1,1,0,0,N,N,'caf\xc3\xa9 \xed\x95\x9c'"; // café 한
    SimProcess sim({"--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // Under the C locale, U+D55C has no byte in the code page, so the print is refused with exit 2
    // and the character is named both by code point and as itself.
    RunResult r = Cli({"--port", sim.PortArg(), "tago", "print", line});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("U+D55C (\xed\x95\x9c)"), std::string::npos) << r.err;
    // With --lossy, the same line goes out with a warning; the wire shows é as 0xE9 and the Hangul
    // replaced by '?'.
    r = Cli({"--port", sim.PortArg(), "tago", "print", line, "--lossy"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("warning"), std::string::npos) << r.err;
    // Under a Korean locale the same line fits its code page, but the é does not.
    r = CliWith("ko_KR.UTF-8", "",
                {"--port", sim.PortArg(), "tago", "print", "T20,20,3,1,1,0,0,N,N,'\xed\x95\x9c'"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string wire = sim.StopAndRecord();
    // This emulator family ends commands with a lone CR, and a UTF-8 sequence never reaches the
    // wire as it stands.
    EXPECT_NE(wire.find("'caf\xe9 ?'\rP1\r"), std::string::npos);
    EXPECT_NE(wire.find("'\xc7\xd1'\rP1\r"), std::string::npos);
    EXPECT_EQ(wire.find("\xed\x95\x9c"), std::string::npos);
}

TEST(CliBytes, DropDownOptionsTakeTheItemsOwnText) {
    const struct {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"b2", "--type", "maxicode", "--mode", "2", "--data", "X"}, "B2100,100,M,2,'X'"},
        {{"b2", "--type", "maxicode", "--mode", "Mode 3", "--data", "X"}, "B2100,100,M,3,'X'"},
        {{"b2", "--type", "qr", "--mode", "1", "--data", "X"}, "B2100,100,Q,1,L,4,0,'X'"},
        {{"t", "--font", "a", "--data", "X"}, "T20,20,a,1,1,0,0,N,N,'X'"},
        {{"t", "--font", "9", "--data", "X"}, "T20,20,9,1,1,0,0,N,N,'X'"},
        {{"ss", "--speed", "4"}, "SS2"},
    };
    // Each case builds a line without connecting and expects exactly one output line; "2" and
    // "Mode 3" both pick MaxiCode mode entries, and --speed 4 comes out as SS2.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"tago", "line"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 0) << c.line << ": " << r.err;
        EXPECT_EQ(r.out, std::string(c.line) + "\n");
    }
    // A number no item shows is refused, not taken as a place in the list.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"tago", "line", "t", "--font", "10"},
          std::vector<std::string>{"tago", "line", "b2", "--mode", "1"},
          std::vector<std::string>{"tago", "line", "b1", "--rotation", "1"}}) {
        const RunResult r = Cli(args);
        // args[3] and args[4] are the option and value under test.
        EXPECT_EQ(r.status, 2) << args[3] << " " << args[4];
        EXPECT_NE(r.err.find("is one of"), std::string::npos) << r.err;
    }
}

TEST(CliBytes, ADarknessBelowTenKeepsItsTwoDigits) {
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "quality", "set", "--speed", "3", "--darkness", "8"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Speed is reported with one decimal, while darkness stays a plain integer.
    EXPECT_EQ(r.out, "speed=3.0\ndarkness=8\n");
    const RunResult back = Cli({"--port", sim.PortArg(), "settings", "get", "basic", "--json"});
    EXPECT_NE(back.out.find("\"darkness\":\"8\""), std::string::npos) << back.out << back.err;
    // The darkness goes out zero-padded as ~SD08, before the ^XA…^XZ block that sets the speed.
    EXPECT_NE(sim.StopAndRecord().find("~SD08\r\n^XA\r\n^PR3,3\r\n^XZ\r\n"), std::string::npos);
}

TEST(CliBytes, AFontFinderLabelWithNothingOnItIsNotPrinted) {
    SimProcess sim({"--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r =
        Cli({"--port", sim.PortArg(), "fontfind", "--width", "200", "--height", "300", "--print"});
    // An empty font-finder label exits 1, and the emulator records no bytes at all, not even an
    // identification.
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.err.find("nothing was printed"), std::string::npos) << r.err;
    EXPECT_EQ(sim.StopAndRecord(), "");
}

TEST(CliBytes, EveryProgramTellsItsVersionAndTheCompletionKnowsTheWords) {
    for (const char* program : {"/cli/marlinq-cli", "/sim/marlinq-printer-sim", "/app/ui/marlinq"}) {
        const std::string path = std::string(MARLINQ_BINARY_DIR) + program;
        const std::string name = path.substr(path.rfind('/') + 1);
        // Without the display variables, each program including the GUI one must answer --version
        // on its own.
        const RunResult r =
            clitest::Run({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", path, "--version"});
        EXPECT_EQ(r.status, 0) << name << r.err;
        // The reply must begin with the program's file name followed by " 0.".
        EXPECT_EQ(r.out.rfind(name + " 0.", 0), 0u) << r.out;
        EXPECT_NE(r.out.find(" (commit "), std::string::npos) << r.out;
    }
    const std::string script = MARLINQ_SOURCE_DIR "/resources/completion/marlinq-cli";
    // Sources the completion script with the built program first on PATH, sets COMP_WORDS and
    // COMP_CWORD as bash would, and prints each COMPREPLY entry on its own line.
    auto complete = [&](const std::string& words, int at) {
        return clitest::Run({"/bin/bash", "-c",
                             "PATH=" MARLINQ_BINARY_DIR "/cli:$PATH; source " + script + "; COMP_WORDS=(" +
                                 words + "); COMP_CWORD=" + std::to_string(at) +
                                 "; _marlinq_cli; printf '%s\\n' \"${COMPREPLY[@]}\""})
            .out;
    };
    EXPECT_EQ(complete("marlinq-cli ter", 1), "terminal\n");
    // Word 7, counted from marlinq-cli as 0, is "--old", and both options that share that prefix
    // are offered.
    EXPECT_EQ(complete("marlinq-cli --port net:1.2.3.4 rfid password - - --old", 7), "--old\n--old-file\n");
    EXPECT_EQ(complete("marlinq-cli --port ser", 2), "serial:\n");
    EXPECT_EQ(complete("marlinq-cli settings get tago-", 3), "tago-interface\ntago-power\n");
}

} // namespace
} // namespace clitest
