// The command tester's send loop through marlinq-cli against the emulator program.
#include "Subprocess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 60000);
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(CliTester, SendsTheFileRepeatedAsItIsAndOnlyTheWrapForACountOfZero) {
    TempDir dir;
    // A file without a byte-order mark goes out byte for byte, its LF line ends too.
    const std::string label = "SS3\nT10,10,0,3,1,1,N,'A'\nP1\n";
    const std::string file = dir.Write("TAGO.txt", label);
    {
        SimProcess sim({"--family", "1"});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        const RunResult r = Cli({"--port", sim.PortArg(), "tester", "send", file, "--repeat", "3", "--json"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "{\"sent\":3,\"bytes\":" + std::to_string(label.size()) + "}\n");
        EXPECT_TRUE(EndsWith(sim.StopAndRecord(), label + label + label));
    }
    {
        // A text saved by the window (UTF-16 with its mark) goes out as the window's box gives it:
        // every line break as CR LF, in the system code page.
        const std::string saved = dir.Write("saved.txt", std::string("\xFF\xFEP\0"
                                                                     "1\0\n\0",
                                                                     8));
        SimProcess sim({"--family", "1"});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        const RunResult r = Cli({"--port", sim.PortArg(), "tester", "send", saved});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "sent 1 time (4 bytes each)\n");
        EXPECT_TRUE(EndsWith(sim.StopAndRecord(), "P1\r\n"));
    }
    {
        // A mobile printer in its receipt emulation is switched to labels and back, even for no pass.
        SimProcess sim({"--family", "201", "--receipt-emulation", "on"});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        const RunResult r = Cli({"--port", sim.PortArg(), "tester", "send", file, "--repeat", "0"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "sent 0 times (" + std::to_string(label.size()) + " bytes each)\n");
        const std::string record = sim.StopAndRecord();
        EXPECT_TRUE(EndsWith(record, std::string("\x1b\x19\x19P\x00\x1b\x19\x19P\x01", 10))) << record.size();
        EXPECT_EQ(record.find("SS3"), std::string::npos);
    }
}

TEST(CliTester, RefusedInputSendsNothing) {
    TempDir dir;
    const std::string good = dir.Write("good.txt", "P1\r\n");
    const std::string empty = dir.Write("empty.txt", "");
    const std::string markOnly = dir.Write("mark.txt", "\xFF\xFE\x41");
    SimProcess sim({"--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    const std::vector<std::vector<std::string>> refused = {
        {"tester", "send", good, "--repeat", "10001"},
        {"tester", "send", good, "--repeat", "-1"},
        {"tester", "send", good, "--repeat", "two"},
        {"tester", "load", good},
        {"tester", "send", empty},
        {"tester", "send", markOnly},
        {"tester", "send", dir.Path() + "/missing.txt"},
        {"tester", "send"},
    };
    for (std::vector<std::string> args : refused) {
        args.insert(args.begin(), {"--port", port});
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 2) << args[3] << " " << (args.size() > 4 ? args[4] : "") << ": " << r.err;
    }
    EXPECT_EQ(sim.StopAndRecord(), "") << "nothing reached the printer";

    const RunResult r =
        Cli({"--port", "net:127.0.0.1:" + std::to_string(UnusedLocalPort()), "tester", "send", good});
    EXPECT_EQ(r.status, 3) << r.err;
}

} // namespace
} // namespace clitest
