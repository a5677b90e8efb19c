// marlinq-cli's BASIC program, file transfer and file merge commands against the emulator program.
#include "Subprocess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Puts the tool's path first as argv[0] and allows each run 60000 ms, the limit Run takes as its
// second argument.
RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 60000);
}

TEST(CliBasic, StoredProgramsAreListedRunStoppedAndDeleted) {
    TempDir dir;
    // The program is 20 bytes, 12 for "10 PRINT 1\r\n" and 8 for "20 END\r\n", which is the size
    // both store lines report.
    const std::string prog = dir.Write("hello.bas", "10 PRINT 1\r\n20 END\r\n");
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();

    // With no --name or --storage, the file's own name is upper-cased and the program is stored on
    // E:.
    RunResult r = Cli({"--port", port, "bas", "store", prog});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "stored E:HELLO.BAS (20 bytes)\n");
    // "my prog" becomes MYPROG.BAS: the space is dropped, the letters upper-cased and .BAS added,
    // while "a:" is taken as A:.
    r = Cli({"--port", port, "bas", "store", prog, "--name", "my prog", "--storage", "a:"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "stored A:MYPROG.BAS (20 bytes)\n");

    r = Cli({"--port", port, "bas", "list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "E: HELLO.BAS\nA: MYPROG.BAS\n");
    // --storage limits the listing to one storage and --json turns each line into an object in an
    // array.
    r = Cli({"--port", port, "bas", "list", "--storage", "A:", "--json"});
    EXPECT_EQ(r.out, "[{\"storage\":\"A:\",\"name\":\"MYPROG.BAS\"}]\n");

    // Names the chosen storage does not hold: refused, nothing sent for them.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"bas", "delete", "NOSUCH.BAS"},
                                                 std::vector<std::string>{"bas", "run", "NOSUCH.BAS"},
                                                 std::vector<std::string>{"bas", "run", "MYPROG.BAS"},
                                                 std::vector<std::string>{"bas", "delete", "hello.bas"}}) {
        // MYPROG.BAS lives on A: and not on the default E:, and lower-case hello.bas does not
        // match HELLO.BAS, so both are refused like NOSUCH.BAS, with status 1.
        std::vector<std::string> full{"--port", port};
        full.insert(full.end(), args.begin(), args.end());
        r = Cli(full);
        EXPECT_EQ(r.status, 1) << args.back();
        EXPECT_NE(r.err.find("no such file on the printer"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Cli({"--port", port, "bas", "run", "HELLO.BAS"}).status, 0);
    EXPECT_EQ(Cli({"--port", port, "bas", "stop"}).status, 0);
    EXPECT_EQ(Cli({"--port", port, "bas", "print-list"}).status, 0);
    EXPECT_EQ(Cli({"--port", port, "bas", "delete", "HELLO.BAS"}).status, 0);
    // delete-all clears one storage and needs --yes; the next test shows it refused with status 2
    // without it.
    EXPECT_EQ(Cli({"--port", port, "bas", "delete-all", "--storage", "A:", "--yes"}).status, 0);
    r = Cli({"--port", port, "bas", "list", "--json"});
    EXPECT_EQ(r.out, "[]\n");

    // Each expected string is looked for anywhere in the record, so their order is not checked;
    // delete-all shows up as two XD patterns, upper and lower case.
    const std::string wire = sim.StopAndRecord();
    for (const char* sent :
         {"XS'E:HELLO.BAS'\r\n10 PRINT 1\r\n20 END\r\n\r\nXE\r\n", "XQ\r\nZB'E:HELLO.BAS'\r\n", "XP\r\n",
          "XD'E:HELLO.BAS'\r\n", "XD'A:*.BAS'\r\nXD'A:*.bas'\r\n"})
        EXPECT_NE(wire.find(sent), std::string::npos) << sent;
    // The refused names never reached the wire, NOSUCH in any form or hello.bas in lower case.
    EXPECT_EQ(wire.find("NOSUCH"), std::string::npos);
    EXPECT_EQ(wire.find("hello.bas"), std::string::npos);
}

// Every case exits with status 2 and the emulator record stays empty, so all these checks run
// before anything is sent.
TEST(CliBasic, RefusedInputSendsNothing) {
    TempDir dir;
    // The content only needs to exist; the cases fail on names, storage or arguments.
    const std::string prog = dir.Write("p.bas", "1");
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"store", prog, "--name", "  \t "}, "at least 1 character"},
        {{"store", prog, "--name", "ABCDEFGHIJKLMNOPQRSTU"}, "length :21"},
        {{"store", prog, "--name", "a'b"}, "invalid name"},
        {{"store", dir.Path() + "/gone.bas"}, "Can't open file!"},
        {{"store", prog, "--storage", "C:"}, "--storage"},
        {{"delete", "*.BAS"}, "invalid name"},
        {{"delete-all"}, "--yes"},
        {{"run"}, "usage"},
        {{"format"}, "usage"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--port", port, "bas"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(sim.StopAndRecord(), "");
}

// Unlike the input refusals above, which exit with 2, a printer that lacks the interpreter is
// reported with status 1.
TEST(CliBasic, APrinterWithoutTheInterpreterRefuses) {
    SimProcess sim({"--family", "101", "--basic", "off"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "bas", "list"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no BASIC interpreter"), std::string::npos) << r.err;
}

// A UTF-16 mark FF FE goes with its zero bytes, leaving "AB" from 6 bytes; a UTF-8 mark is
// dropped; a lone FE 41 is sent as is, as are 8192 plain bytes.
TEST(CliTransfer, MarksAreHandledAsTheToolDoes) {
    TempDir dir;
    const struct {
        std::string file;
        std::string wire;
    } cases[] = {
        {std::string("\xFF\xFE\x41\x00\x42\x00", 6), "AB"},
        {"\xEF\xBB\xBFXY", "XY"},
        {"\xFE\x41", "\xFE\x41"},
        {std::string(8192, 'k'), std::string(8192, 'k')},
    };
    for (const auto& c : cases) {
        // A new emulator for each case keeps each record to that case's bytes alone.
        SimProcess sim({"--family", "1"});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        const RunResult r = Cli({"--port", sim.PortArg(), "transfer", dir.Write("f", c.file)});
        EXPECT_EQ(r.status, 0) << r.err;
        // The count is of the bytes sent after the mark handling, e.g. 2 for the UTF-16 case, not
        // the 6 in the file.
        EXPECT_EQ(r.out, "sent " + std::to_string(c.wire.size()) + " bytes\n");
        EXPECT_EQ(sim.StopAndRecord(), c.wire);
    }
    // A missing file gives status 2 even though nothing listens on this address.
    const RunResult missing = Cli({"--port", "net:127.0.0.1:1", "transfer", dir.Path() + "/none"});
    EXPECT_EQ(missing.status, 2);
}

TEST(CliMerge, ConcatenatesFilesAndFolders) {
    TempDir dir;
    const std::string a = dir.Write("a", "AAA");
    const std::string b = dir.Write("b", "BBBBB");
    // The target comes first and the sources follow in the given order, so b then a gives
    // "BBBBBAAA".
    RunResult r = Cli({"merge", dir.Path() + "/out.bin", b, a});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir.Path() + "/out.bin"), "BBBBBAAA");

    r = Cli({"merge", dir.Path() + "/dup.bin", a, a});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("#1"), std::string::npos) << r.err;

    // A missing second source fails with status 1, names it as #2 with its path and leaves no
    // output file.
    r = Cli({"merge", dir.Path() + "/bad.bin", a, dir.Path() + "/none"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("#2 " + dir.Path() + "/none"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/bad.bin")); // no half merge to send by mistake

    // With only two paths, a is overwritten by b's contents.
    r = Cli({"merge", a, b});
    EXPECT_EQ(r.status, 0) << r.err; // a is the target, not a listed file
    EXPECT_EQ(ReadFile(a), "BBBBB");
    // A target that is also its only source is refused and the file keeps its bytes.
    r = Cli({"merge", b, b});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(ReadFile(b), "BBBBB");
}

} // namespace
} // namespace clitest
