// Media-sensor calibration from the command line, against the emulator program on a local port.
#include "Subprocess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    // Unlike the other test files, no time limit is passed, so Run uses its own default.
    return Run(args);
}

// Media low, gaps high.
const std::string kHistogram =
    "histogram=0,0,0,500,900,200,0,0,0,0,0,0,0,0,0,0,0,0,0,0,150,400,50,0,0,0,0,0,0,0,0,0";

// Each emulator gets the two-hump histogram and calibration-delay=0; extra arguments such as a
// fault go after them.
std::vector<std::string> Emulator(const char* family, const char* model,
                                  std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--family", family,     "--model", model,
                                     "--set",    kHistogram, "--set",   "calibration-delay=0"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(CliCalibrate, ScanSaveAndCancelReachThePrinter) {
    SimProcess sim(Emulator("1", "KR-T420"));
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult scan = Cli({"--port", sim.PortArg(), "calibrate", "scan", "--length", "10", "--json"});
    EXPECT_EQ(scan.status, 0) << scan.err;
    EXPECT_EQ(scan.err, "");
    // L and H are the bins of each hump's peak, 900 at bin 4 and 400 at bin 21; the 32 bins of
    // width 8 span the scale up to 256.
    EXPECT_EQ(scan.out,
              "{\"counts\":[0,0,0,500,900,200,0,0,0,0,0,0,0,0,0,0,0,0,0,0,150,400,50,0,0,0,0,0,0,0,0,0],"
              "\"L\":4,\"H\":21,\"b\":12,\"m\":16,\"enabledLevels\":[12,13,14,15,16,17,18,19,20],"
              "\"middleGapValue\":136,\"binWidth\":8}\n");
    const RunResult save =
        Cli({"--port", sim.PortArg(), "calibrate", "save", "--value", "136", "--gaps", "7"});
    EXPECT_EQ(save.status, 0) << save.err;
    const RunResult cancel = Cli({"--port", sim.PortArg(), "calibrate", "cancel"});
    EXPECT_EQ(cancel.status, 0) << cancel.err;
    const std::string wire = sim.StopAndRecord();
    // The scan length goes out multiplied by 8 in both tests, so 10 becomes 80 here and 5 becomes
    // 40 in the QX test, with type G used when none is given.
    const std::string::size_type scanAt = wire.find("^MXd,80,G\r");
    const std::string::size_type saveAt = wire.find("^MXs,136,7\r");
    const std::string::size_type cancelAt = wire.find("^MXc\r");
    ASSERT_NE(scanAt, std::string::npos) << wire;
    ASSERT_NE(saveAt, std::string::npos) << wire;
    ASSERT_NE(cancelAt, std::string::npos) << wire;
    // Each command is a separate invocation, and the wire must keep them in scan, save, cancel
    // order.
    EXPECT_LT(scanAt, saveAt);
    EXPECT_LT(saveAt, cancelAt);
}

TEST(CliCalibrate, QxPrinterScansBlackMarksOnItsOwnScale) {
    SimProcess sim(Emulator("101", "KR-D420"));
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult scan =
        Cli({"--port", sim.PortArg(), "calibrate", "scan", "--length", "5", "--type", "B"});
    EXPECT_EQ(scan.status, 0) << scan.err;
    // Without --json the result is printed as key=value lines, and counts appear as
    // space-separated four-digit numbers.
    EXPECT_NE(scan.out.find("\nL=4\nH=21\nb=12\nm=8\nenabledLevels=5,6,7,8,9,10,11,12\nmiddleGapValue=288\n"),
              std::string::npos)
        << scan.out;
    EXPECT_EQ(scan.out.rfind("counts=0000 0000 0000 0500 0900 0200 0000", 0), 0u) << scan.out;
    // The QX family uses * in place of ^ on the same command.
    EXPECT_NE(sim.StopAndRecord().find("*MXd,40,B\r"), std::string::npos);
}

TEST(CliCalibrate, BadRepliesAndBadInput) {
    {
        // A scan reply one byte short: the printer's fault, told as the window tells it.
        SimProcess sim(Emulator("1", "KR-T420", {"--fault", "bad-calibration"}));
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        const RunResult scan = Cli({"--port", sim.PortArg(), "calibrate", "scan", "--length", "5", "--json"});
        EXPECT_EQ(scan.status, 1);
        EXPECT_EQ(scan.out, "");
        EXPECT_NE(scan.err.find("Sensing Data Read Fail!"), std::string::npos) << scan.err;
    }
    {
        // Flat counts: no two humps, nothing proposed.
        SimProcess sim({"--family", "1", "--model", "KR-T420", "--set",
                        "histogram=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        const RunResult scan = Cli({"--port", sim.PortArg(), "calibrate", "scan", "--length", "5", "--json"});
        EXPECT_EQ(scan.status, 1);
        // A scan with no two humps still prints its JSON, with no levels and a gap value of 0, but
        // exits 1.
        EXPECT_NE(scan.out.find("\"enabledLevels\":[],\"middleGapValue\":0"), std::string::npos) << scan.out;
        EXPECT_NE(scan.err.find("Sensing Data Read Fail!"), std::string::npos) << scan.err;
    }
    SimProcess sim(Emulator("1", "KR-T420"));
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // Refused before the printer is even reached.
    const std::vector<std::vector<std::string>> refused = {
        {"calibrate", "scan", "--length", "0"},
        {"calibrate", "scan", "--length", "abc"},
        {"calibrate", "scan", "--length", "1000"},
        {"calibrate", "scan", "--type", "X"},
        {"calibrate", "save", "--value", "136"},
        {"calibrate", "save", "--value", "0", "--gaps", "7"},
        {"calibrate", "save", "--value", "9", "--gaps", "11"},
        {"calibrate", "start"},
    };
    // The two port arguments are inserted first, so args[3] is the subcommand's first option.
    for (std::vector<std::string> args : refused) {
        args.insert(args.begin(), {"--port", sim.PortArg()});
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 2) << args[3] << " " << r.err;
        EXPECT_NE(r.err, "");
    }
    // Above the 8-level scale of this printer: refused once it is known, and no threshold goes out.
    const RunResult high =
        Cli({"--port", sim.PortArg(), "calibrate", "save", "--value", "300", "--gaps", "7"});
    // 300 is only refused once the printer is known, and the message gives its 1 to 256 range.
    EXPECT_EQ(high.status, 2);
    EXPECT_NE(high.err.find("1 to 256"), std::string::npos) << high.err;
    const std::string wire = sim.StopAndRecord();
    // No MX command of any kind reached the printer.
    EXPECT_EQ(wire.find("MX"), std::string::npos) << wire;
    // The refused command lines never connected; only the last one identified the printer.
    EXPECT_EQ(wire, "^cp\r\n^PI0\r\n");
}

} // namespace
} // namespace clitest
