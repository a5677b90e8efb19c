// The terminal and the code charts from the command line, against the emulator program.
#include "Subprocess.h"
#include "app/CommunicationTool.h"
#include "app/TextEscapes.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Runs the CLI with the given arguments and passes 60000 as Run's limit.
RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 60000);
}

// Splits on LF with getline. A final LF adds no empty entry, so n labels that each end in LF give
// n lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Drops every CR so that the window's rendering can be compared with the CLI's LF-only output.
std::string Shown(std::string rendering) {
    rendering.erase(std::remove(rendering.begin(), rendering.end(), '\r'), rendering.end());
    return rendering;
}

// Each form starts its own emulator and sends the same ~HS file. It then compares stdout with the
// reply as rendered by the shared app helpers.
TEST(CliTerminal, SendsHostStatusAndShowsTheReplyInEachForm) {
    // The expected reply text. Its bytes also feed HexRows and RenderReceived to build the
    // expected outputs.
    const std::string hostStatus = "\x02"
                                   "030,0,0,1218,000,0,0,0,000,0,0,0\x03\r\n"
                                   "\x02"
                                   "000,0,0,0,0,2,6,0,00000000,1,000\x03\r\n"
                                   "\x02"
                                   "1234,0\x03\r\n";
    const std::vector<std::uint8_t> reply(hostStatus.begin(), hostStatus.end());
    TempDir dir;
    const std::string file = dir.Write("hs.txt", "~HS\r\n");
    const struct {
        std::vector<std::string> options;
        std::string shown;
    } forms[] = {
        // For a shell: the text with its control bytes escaped, each line feed ending a line.
        {{},
         "\\x02030,0,0,1218,000,0,0,0,000,0,0,0\\x03\\r\\n\n"
         "\\x02000,0,0,0,0,2,6,0,00000000,1,000\\x03\\r\\n\n"
         "\\x021234,0\\x03\\r\\n\n"},
        {{"--hex"}, marlinq::HexRows(reply.data(), reply.size())},
        // The window's rows of twenty.
        {{"--rows"}, Shown(marlinq::RenderReceived(reply, false)) + "\n"},
        {{"--rows", "--hex"}, Shown(marlinq::RenderReceived(reply, true)) + "\n"},
    };
    for (const auto& form : forms) {
        SimProcess sim({"--family", "101"});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        std::vector<std::string> args = {"--port", sim.PortArg(), "terminal", "--send", file};
        args.insert(args.end(), form.options.begin(), form.options.end());
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, form.shown);
        // The record must hold the file's five bytes and nothing the CLI added.
        EXPECT_EQ(sim.StopAndRecord(), "~HS\r\n") << "only the file's bytes go on the wire";
    }
}

// A leading mark makes the file be read as UTF-16. Files that are empty, hold only a mark and an
// odd byte, or are missing are refused.
TEST(CliTerminal, FirstByteRuleAndRefusedInput) {
    TempDir dir;
    // UTF-16 big-endian with its mark: the text goes out in the system code page, no mark, no NULs.
    const std::string utf16 = dir.Write("be.txt", std::string("\xFE\xFF\0~\0H\0S\0\r\0\n", 12));
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "terminal", "--send", utf16, "--wait", "0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sim.StopAndRecord(), "~HS\r\n");

    const std::string empty = dir.Write("empty.txt", "");
    const std::string oddMark = dir.Write("odd.txt", "\xFF\xFE\x41");
    // All three exit 2 against port 1 on 127.0.0.1. A link failure would give 3, so the refusal
    // comes from the file.
    for (const std::string& f : {empty, oddMark, dir.Path() + "/missing.txt"}) {
        const RunResult refused = Cli({"--port", "net:127.0.0.1:1", "terminal", "--send", f});
        EXPECT_EQ(refused.status, 2) << f << refused.err;
    }
    // Standard input here is empty (not a terminal): nothing to send.
    EXPECT_EQ(Cli({"--port", "net:127.0.0.1:1", "terminal"}).status, 2);
    // A printer that is not there.
    EXPECT_EQ(Cli({"--port", "net:127.0.0.1:" + std::to_string(UnusedLocalPort()), "terminal", "--send",
                   dir.Path() + "/be.txt"})
                  .status,
              3);
}

// The emulator writes one line per printed label to its record file, and each chart prints one
// label per lead byte.
TEST(CliCodes, ChartsAreRecordedAsOneLabelPerLeadByte) {
    struct Case {
        std::vector<std::string> args;
        std::size_t labels;
        std::string firstLine; // the start of the first recorded label
    };
    // The expected counts are 87 for all of KS5601, 124 for all of JIS, and 2 for BIG5 from a4 to
    // A5, with both ends included and the hex case ignored. The first label starts with tago, or
    // with zpl under --qx.
    const Case cases[] = {
        {{"KS5601", "--all"}, 87, "tago x1 | T20,20,d,1,1,0,0,N,N,'\\xA1\\xA1\\xA1\\xA2"},
        {{"JIS", "--all", "--vector", "--width", "30", "--height", "40"},
         124,
         "tago x1 | V20,20,J,30,40,1,N,N,N,0,L,0,'\\x81?\\x81@"},
        {{"BIG5", "--start", "a4", "--end", "A5", "--qx"},
         2,
         "zpl x1 | ^CI53 | ^FO20,20 | ^A8,35,35 | ^TBN,750,1200 | ^FH_ | ^FD_a4_40_a4_41"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string labels = dir.Path() + "/labels.txt";
        SimProcess sim({"--family", "101", "--record-labels", labels});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        std::vector<std::string> args = {"--port", sim.PortArg(), "codes", "print"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // The summary names the chart by its first argument.
        EXPECT_EQ(r.out, "printed " + std::to_string(c.labels) + " labels of " + c.args[0] + "\n");
        // The command ends once its bytes are on their way; the emulator may still be reading them.
        for (int waited = 0; waited < 20000 && Lines(ReadFile(labels)).size() < c.labels; waited += 50)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sim.StopAndRecord();
        const std::vector<std::string> lines = Lines(ReadFile(labels));
        // Exactly the expected count is required, so extra labels fail too.
        ASSERT_EQ(lines.size(), c.labels) << c.args[0];
        EXPECT_EQ(lines[0].substr(0, c.firstLine.size()), c.firstLine);
    }
}

// Every bad set of options must exit 2 against port 1, so each is refused before any link is
// tried.
TEST(CliCodes, BadBlocksAndOptionsSendNothing) {
    const std::vector<std::vector<std::string>> refused = {
        {"KS5601", "--start", "G1"}, {"KS5601", "--start", "A"}, {"KS5601", "--start", "A1B"},
        {"KS5601", "--end", "F"},    {"EUC", "--all"},           {"JIS", "--all", "--start", "81"},
        {"JIS", "--qx", "--vector"}, {"GB2312", "--font", "d"},  {"BIG5", "--vector", "--width", "x"},
    };
    for (const auto& extra : refused) {
        std::vector<std::string> args = {"--port", "net:127.0.0.1:1", "codes", "print"};
        args.insert(args.end(), extra.begin(), extra.end());
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 2) << extra[0] << " " << (extra.size() > 1 ? extra[1] : "");
    }
    // The two messages separate a bad start block from a bad end block.
    const RunResult start = Cli({"--port", "net:127.0.0.1:1", "codes", "print", "KS5601", "--start", "G1"});
    EXPECT_NE(start.err.find("Start Block value is wrong!"), std::string::npos) << start.err;
    const RunResult end = Cli({"--port", "net:127.0.0.1:1", "codes", "print", "KS5601", "--end", "Z1"});
    EXPECT_NE(end.err.find("End Block value is wrong!"), std::string::npos) << end.err;
}

} // namespace
} // namespace clitest
