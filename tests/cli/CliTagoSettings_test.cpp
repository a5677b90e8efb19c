// The TAGO setting pages and the status checks through marlinq-cli against the emulator program.
#include "Subprocess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Prepends the CLI path and calls Run without a limit argument.
RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args);
}

TEST(CliTagoSettings, AWrittenPageIsReadBack) {
    // A model with every TAGO page (the family's default one has no interface and no power page).
    SimProcess sim({"--family", "1", "--model", "KR-T400"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    // The whole command exits 2 because the width is not a length.
    RunResult r = Cli({"--port", port, "settings", "set", "page", "width=2furlongs", "offset=-12", "strobe=3",
                       "density=7", "--unit", "inch"});
    // "2furlongs" is no length.
    EXPECT_EQ(r.status, 2) << r.err;
    // The values are inches. The expected dots below match 203 per inch, rounded to nearest: 2
    // gives 406, 3.5 gives 710.5 and so 711, and -0.06 gives -12.18 and so -12.
    r = Cli({"--port", port, "settings", "set", "page", "width=2", "length=3.5", "offset=-0.06", "strobe=3",
             "density=7", "--unit", "inch"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Setting strobe is successful"), std::string::npos) << r.out;
    // The JSON form gives each page field as a string.
    r = Cli({"--port", port, "settings", "get", "page", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"width\":\"406\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"length\":\"711\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"offset\":\"-12\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"density\":\"7\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"strobe\":\"3\""), std::string::npos) << r.out;
    // The strobe write kept the gap position that shares its switch.
    EXPECT_NE(r.out.find("\"gap-position\":\"upper\""), std::string::npos) << r.out;

    // Out of this printer's range: refused with the page's message, nothing written.
    r = Cli({"--port", port, "settings", "set", "page", "width=99", "--unit", "inch"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Please enter a value between 0.00 and"), std::string::npos) << r.err;

    // This page exists on KR-T400, which is why that model was chosen.
    r = Cli({"--port", port, "settings", "set", "tago-power", "mode=enable", "time=45"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Cli({"--port", port, "settings", "get", "tago-power", "--json"});
    // Unlike the page fields, time comes back as a number.
    EXPECT_EQ(r.out, "{\"mode\":\"enable\",\"time\":45}\n");

    r = Cli({"--port", port, "settings", "set", "hardware", "version=B2.1"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Cli({"--port", port, "settings", "get", "hardware"});
    EXPECT_NE(r.out.find("version=B2.1\n"), std::string::npos) << r.out;

    r = Cli({"--port", port, "settings", "set", "tago-interface", "baud=57600", "parity=parity"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Cli({"--port", port, "settings", "get", "tago-interface", "--json"});
    EXPECT_NE(r.out.find("\"baud\":\"57600\""), std::string::npos) << r.out;

    // --yes answers the confirmation. Afterwards the page width reads 832, no longer the 406 set
    // above.
    r = Cli({"--port", port, "settings", "init-user", "--yes"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Cli({"--port", port, "settings", "get", "page"});
    EXPECT_NE(r.out.find("width=832\n"), std::string::npos) << r.out;
}

// Family 101 has no TAGO pages, so asking for one exits 2.
TEST(CliTagoSettings, QxPrintersHaveNoTagoPages) {
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "settings", "get", "page"});
    EXPECT_EQ(r.status, 2);
}

TEST(CliStatus, ShowsWhatTheEmulatedPrinterReports) {
    // The emulator's status replies are fixed by --set: one byte for ^cu and two for ^cp.
    SimProcess sim({"--family", "1", "--set", "status.cu=0x48", "--set", "status.cp=0x84,0x40"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // The JSON form gives the command, the raw reply as hex text, whether it was accepted, and one
    // entry per condition; 0x48 yields two conditions.
    RunResult r = Cli({"--port", sim.PortArg(), "status", "cu", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"command\":\"^cu\",\"reply\":\"48\",\"accepted\":true,"
                     "\"conditions\":[\"Cover Open\",\"Gap Detection Error\"]}\n");
    // The plain form prints one condition per line; the two ^cp bytes yield three.
    r = Cli({"--port", sim.PortArg(), "status", "cp"});
    EXPECT_EQ(r.out, "Paper Empty\nRibbon End Error\nOn Printing label\n");
    r = Cli({"--port", sim.PortArg(), "status", "cps"});
    EXPECT_EQ(r.out, "Status OK\n");
    // The error code is a serial-only command: refused before connecting.
    r = Cli({"--port", sim.PortArg(), "status", "ee"});
    EXPECT_EQ(r.status, 2);
    // The record shows that ^ee never went out.
    const std::string wire = sim.StopAndRecord();
    EXPECT_EQ(wire.find("^ee"), std::string::npos);
}

TEST(CliStatus, NoAnswerIsALinkFailure) {
    // The no-reply fault is limited to ^cu, so only this status query goes unanswered.
    SimProcess sim({"--family", "1", "--fault", "no-reply", "--fault", "only:^cu"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "status", "cu"});
    // Exit 3, with the read-failure message on stderr, marks the lost link apart from refused
    // input.
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("Status Data Read Fail!"), std::string::npos) << r.err;
}

} // namespace
} // namespace clitest
