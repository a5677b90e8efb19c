// The builders' lines, test prints, character-set pages and the font finder through marlinq-cli.
#include "Subprocess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// No port is added here; each test supplies its own, and tago line and fontfind without --print
// need none.
RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args);
}

// Counts non-overlapping matches, because each search restarts after the whole previous match:
// Count("aaaa", "aa") is 2.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// tago line only prints the built command, so no emulator is started and stdout is all that is
// checked. Fractional positions are cut, not rounded: --x 100.9 gives 100, 999.5 gives 999, --y
// 24.9 gives 24 and -0.5 gives 0. With --unit mm, --length 100 becomes 800. Apostrophes in data
// pass through unchanged.
TEST(CliTago, LinePrintsEachFormFromItsFields) {
    const struct {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"b1"}, "B1100,100,0,2,7,100,0,1,'123456789'"},
        {{"b1", "--x", "100.9", "--y", "-0.5", "--quiet", "12", "--symbology", "code128", "--rotation",
          "270"},
         "B1100,0,1,2,7,100,3,1,12,'123456789'"},
        {{"b2", "--mode", "2"},
         "B2100,100,M,2,'999,840,06810,7317,THIS IS A TEST OF KORVANE LABEL PRINTER. "
         "MODE 2 ENCODING.'"},
        {{"b2", "--type", "qr", "--level", "H", "--mode", "Model 2", "--data", "A'B"},
         "B2100,100,Q,2,H,4,0,'A'B'"},
        {{"b2", "--type", "pdf417", "--level", "5", "--rows", "12"},
         "B2100,100,P,12,5,5,0,1,1,3,10,0,'KORVANE Label Printer, This is Test Printing.'"},
        {{"bd", "--type", "E", "--optional", "55"}, "BD100,100,800,120,E"},
        {{"bd", "--type", "s"}, "BD100,100,800,300,S,10"},
        {{"t", "--x", "999.5", "--font", "a", "--bold", "B", "--data", "it's"},
         "T999,20,a,1,1,0,0,N,B,'it's'"},
        {{"v", "--space", "-3", "--italic", "italic", "--justify", "center"},
         "V20,20,U,35,35,-3,N,N,I,0,C,0,'KORVANE Label Printer'"},
        {{"p", "--first", "3", "--second", "2"}, "P3,2"},
        {{"ss", "--speed", "2.5 ips"}, "SS0"},
        {{"sd", "--density", "15"}, "SD15"},
        {{"so", "--direction", "bottom"}, "SOB"},
        {{"sw"}, "SW812"},
        {{"sl", "--length", "100", "--unit", "mm", "--media", "blackmark"}, "SL800,24,B"},
        {{"sm", "--unit", "dots", "--x", "16", "--y", "24.9"}, "SM16,24"},
    };
    // Each case runs as tago line with its arguments and must print exactly its expected line and
    // a newline.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"tago", "line"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 0) << c.line << ": " << r.err;
        EXPECT_EQ(r.out, std::string(c.line) + "\n");
    }
}

// One emulator serves the charset cases that name a port. Every case must exit 2 with empty
// stdout, and the record must stay empty.
TEST(CliTago, RefusedFieldsSendNothing) {
    SimProcess sim({"--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // Both ends of a range are checked: 1000 is above 999 and -1 is below 0. nan is refused like
    // plain text.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"tago", "line", "t", "--x", "1000"}, "Please enter an integer between 0 and 999."},
        {{"tago", "line", "t", "--y", "-1"}, "Please enter an integer between 0 and 999."},
        {{"tago", "line", "b1", "--x", "ten"}, "--x wants a number"},
        {{"tago", "line", "b1", "--x", "nan"}, "--x wants a number"},
        {{"tago", "line", "b1", "--font", "3"}, "--font is no field of this form"},
        {{"tago", "line", "b2", "--type", "aztec"}, "--type is one of maxicode, pdf417, qr"},
        {{"tago", "line", "zz"}, "unknown form"},
        {{"tago", "charset", "all", "--port", sim.PortArg(), "--table", "25"},
         "--table wants a whole number"},
        {{"tago", "charset", "all", "--port", sim.PortArg(), "--vector", "--font", "3"}, "--font chooses"},
        {{"tago", "print"}, "at least one line"},
        {{"fontfind", "--width", "3"}, "--height MM"},
        {{"fontfind", "--width", "3", "--height", "5", "--print"}, "needs --port"},
    };
    for (const auto& c : cases) {
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_TRUE(sim.StopAndRecord().empty());
}

// Three commands share one emulator, and its record is checked once after all of them.
TEST(CliTago, PrintAndCharsetPagesReachTheEmulatedPrinter) {
    SimProcess sim({"--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // The given lines go out CR-ended and are followed by an extra P1, as the first search below
    // shows.
    RunResult r = Cli({"--port", sim.PortArg(), "tago", "print", "T20,20,3,1,1,0,0,N,N,'it's'", "P1,1"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Cli({"--port", sim.PortArg(), "tago", "charset", "all", "--ics", "4"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The full page set prints 25 labels, and the record holds SW830 exactly once per label.
    EXPECT_EQ(r.out, "printed 25 labels\n");
    r = Cli({"--port", sim.PortArg(), "tago", "charset", "international", "--table", "2", "--vector"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string sent = sim.StopAndRecord();
    EXPECT_NE(sent.find("T20,20,3,1,1,0,0,N,N,'it's'\rP1,1\rP1\r"), std::string::npos);
    EXPECT_EQ(Count(sent, "SW830\r"), 25u);
    EXPECT_NE(sent.find("CS4,24\r"), std::string::npos);
    // Sixteen times, a line ending in ,2 is followed by a V30 text line. The last search checks
    // one full label with CS15 and its printed characters.
    EXPECT_EQ(Count(sent, ",2\rV30,"), 16u);
    EXPECT_NE(sent.find("CS15,2\rV30,1100,U,35,35,+1,N,N,N,0,L,0,'#$@[\\\\]^`{|}~'\rP1\r"),
              std::string::npos);
}

// Without --port the finder only proposes. --json gives the most similar font and a similar round
// one, or null when there is no round one.
TEST(CliTago, FontFinderProposesAndPrints) {
    RunResult r = Cli({"fontfind", "--width", "3", "--height", "5", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out,
        "{\"mostSimilar\":{\"font\":0,\"x\":3,\"y\":3},\"similarRound\":{\"font\":5,\"x\":1,\"y\":1}}\n");
    // At 5 by 8.75 there is no round proposal, so similarRound is null.
    r = Cli({"fontfind", "--width", "5", "--height", "8.75", "--json"});
    EXPECT_EQ(r.out, "{\"mostSimilar\":{\"font\":6,\"x\":1,\"y\":1},\"similarRound\":null}\n");
    r = Cli({"fontfind", "--width", "2", "--height", "3.25"});
    EXPECT_EQ(r.out, "most similar: font 0 x2 y2\nsimilar and round: font 3 x1 y1\n");

    SimProcess sim({"--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // --print sends SL600,0,C, then one T line per proposal at y 50 and y 350 with its font and
    // scales (0 x3 y3, then 5 x1 y1), then P1.
    r = Cli({"--port", sim.PortArg(), "fontfind", "--width", "3", "--height", "5", "--print"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(sim.StopAndRecord().find("SL600,0,C\rT50,50,0,3,3,0,0,N,N,'TEST148'\r"
                                       "T50,350,5,1,1,0,0,N,N,'TEST148'\rP1\r"),
              std::string::npos);
}

// Nothing listens on the unused local port, so the link fails and the exit is 3, not the 2 of
// refused input.
TEST(CliTago, ALinkThatIsGoneExitsThree) {
    const RunResult r =
        Cli({"--port", "net:127.0.0.1:" + std::to_string(UnusedLocalPort()), "tago", "print", "P1"});
    EXPECT_EQ(r.status, 3) << r.err;
}

} // namespace
} // namespace clitest
