// marlinq-cli's settings, status and maintenance verbs tell what the printer did: partial answers,
// refused settings the model cannot take, questions before dangerous commands.
#include "Subprocess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 90000);
}

// A Bluetooth module that never answers is no lost link: the serial values are shown and the
// module's fields stay empty.
TEST(CliHonestSettings, SilentBluetoothModuleLeavesItsFieldsEmpty) {
    SimProcess sim({"--family", "101", "--fault", "no-reply", "--fault", "only:BtQuery"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "settings", "get", "interface", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"baud\":115200,\"data\":8,\"parity\":\"none\",\"stop\":1,\"protocol\":\"hardware\","
                     "\"name\":\"\",\"encryption\":\"\",\"pin\":\"\",\"mode\":\"\",\"pairing\":\"\","
                     "\"role\":\"\",\"mac\":\"\"}\n");
}

// The serial values come from the printer itself: its silence fails the read.
TEST(CliHonestSettings, UnansweredSerialQueryFailsTheRead) {
    SimProcess sim({"--family", "101", "--fault", "no-reply", "--fault", "only:TextQuery"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "settings", "get", "interface", "--json"});
    EXPECT_EQ(r.status, 3) << r.out;
    EXPECT_EQ(r.out, "");
}

// Role and pairing that the window disables for this model and firmware are refused before anything
// is written.
TEST(CliHonestSettings, SettingsTheWindowDisablesAreRefused) {
    SimProcess sim({"--family", "101", "--model", "KR-G420", "--firmware", "V1.90"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{"pairing=ssp", "role=ble"}, std::vector<std::string>{"role=classic"}}) {
        std::vector<std::string> args = {"--port", port, "settings", "set", "interface"};
        args.insert(args.end(), keys.begin(), keys.end());
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 2) << r.out << r.err;
        EXPECT_NE(r.err.find("nothing was sent"), std::string::npos) << r.err;
    }
    // The module name alone is taken.
    EXPECT_EQ(Cli({"--port", port, "settings", "set", "interface", "name=Shelf"}).status, 0);
    const std::string wire = sim.StopAndRecord();
    EXPECT_EQ(wire.find("\x1F\x1Fx"), std::string::npos);
    EXPECT_EQ(wire.find("\x1F\x1Fl"), std::string::npos);
    EXPECT_NE(wire.find("Shelf"), std::string::npos);
}

// Commands that wipe the printer's settings need --yes; without it nothing goes on the wire.
TEST(CliHonestSettings, ResetsNeedYes) {
    struct Case {
        std::vector<std::string> emulator;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {{"--family", "101"}, {"maintenance", "factory-reset"}},
        {{"--family", "1", "--model", "KR-T420"}, {"settings", "init-user"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0]);
        SimProcess sim(c.emulator);
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        std::vector<std::string> args = {"--port", sim.PortArg()};
        args.insert(args.end(), c.words.begin(), c.words.end());
        RunResult r = Cli(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("--yes"), std::string::npos) << r.err;
        args.push_back("--yes");
        r = Cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string wire = sim.StopAndRecord();
        // The refused run did not even connect: the model is asked once, by the run with --yes.
        const auto first = wire.find("^PI0");
        ASSERT_NE(first, std::string::npos);
        EXPECT_EQ(wire.find("^PI0", first + 1), std::string::npos);
    }
}

// Status bits without a caption are shown by their place, never as nothing.
TEST(CliHonestSettings, StatusBitsWithoutCaptionAreShown) {
    SimProcess sim({"--family", "1", "--set", "status.cp=0x01,0x00", "--set", "status.cps=0x30"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    RunResult r = Cli({"--port", sim.PortArg(), "status", "cp"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Not defined (byte 1, bit 0)\n");
    r = Cli({"--port", sim.PortArg(), "status", "cps", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"command\":\"CPS\",\"reply\":\"30\",\"accepted\":true,"
                     "\"conditions\":[\"Not defined (bit 5)\",\"Not defined (bit 4)\"]}\n");
}

// A page the model does not have is refused with the pages it has; lengths read the same on every page.
TEST(CliHonestSettings, ModelPagesAndOneLengthGrammar) {
    SimProcess sim({"--family", "1", "--model", "KR-T520"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    for (const char* page : {"tago-interface", "tago-power"}) {
        const RunResult r = Cli({"--port", port, "settings", "get", page});
        EXPECT_EQ(r.status, 2) << page;
        EXPECT_NE(r.err.find(std::string("KR-T520 has no ") + page +
                             " page; its pages are: language page hardware"),
                  std::string::npos)
            << r.err;
    }
    for (const char* width : {"4in", "101.6mm", "812", "812dots"}) {
        RunResult r = Cli({"--port", port, "settings", "set", "page", std::string("width=") + width});
        EXPECT_EQ(r.status, 0) << width << ": " << r.err;
        r = Cli({"--port", port, "settings", "get", "page"});
        EXPECT_NE(r.out.find("width=812\n"), std::string::npos) << width << ": " << r.out;
    }
    const RunResult r = Cli({"--port", port, "settings", "set", "page", "width=4furlongs"});
    EXPECT_EQ(r.status, 2) << r.err;
}

// Runs marlinq-cli, presses Ctrl-C (SIGINT) once `waitMs` have passed, and collects what it said.
RunResult InterruptAfter(const std::vector<std::string>& args, int waitMs) {
    TempDir dir;
    const std::string out = dir.Path() + "/out", err = dir.Path() + "/err";
    std::vector<std::string> argv = {kCli};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        execv(raw[0], raw.data());
        _exit(127);
    }
    RunResult r;
    if (pid < 0)
        return r;
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    kill(pid, SIGINT);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
}

// Ctrl-C stops a transfer between two pieces and says how far it got.
TEST(CliHonestSettings, CtrlCStopsATransferBetweenPieces) {
    TempDir dir;
    const std::string big = dir.Write("big.bin", std::string(4u << 20, 'x'));
    SimProcess sim({"--family", "101", "--fault", "slow-reader:200000"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = InterruptAfter({"--port", sim.PortArg(), "transfer", big}, 1500);
    EXPECT_EQ(r.status, 130) << r.err;
    const std::string said = "stopped after ";
    const auto at = r.err.find(said);
    ASSERT_NE(at, std::string::npos) << r.err;
    const unsigned long long sent = std::stoull(r.err.substr(at + said.size()));
    EXPECT_EQ(sent % 4096, 0u);
    EXPECT_LT(sent, 4u << 20);
    EXPECT_NE(r.err.find(" of 4194304 bytes"), std::string::npos) << r.err;
    EXPECT_LE(sim.StopAndRecord().size(), sent);
}

// Ctrl-C ends the wait for a calibration scan; nothing is read or stored.
TEST(CliHonestSettings, CtrlCStopsTheCalibrationScan) {
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r =
        InterruptAfter({"--port", sim.PortArg(), "calibrate", "scan", "--length", "150"}, 2000);
    EXPECT_EQ(r.status, 130) << r.err;
    EXPECT_NE(r.err.find("of 7.2 s of the scan; nothing was read or stored"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

// The scan drawn as a bar chart.
TEST(CliHonestSettings, ScanPlotIsAPicture) {
    TempDir dir;
    SimProcess sim({"--family", "1", "--model", "KR-T420", "--set",
                    "histogram=0,0,0,500,900,200,0,0,0,0,0,0,0,0,0,0,0,0,0,0,150,400,50,0,0,0,0,0,0,0,0,0",
                    "--set", "calibration-delay=0"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string plot = dir.Path() + "/scan.png";
    RunResult r = Cli({"--port", sim.PortArg(), "calibrate", "scan", "--length", "10", "--plot", plot});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(plot).substr(0, 8), "\x89PNG\r\n\x1a\n");
    r = Cli({"--port", sim.PortArg(), "calibrate", "scan", "--plot", dir.Path() + "/no/such/scan.png"});
    EXPECT_EQ(r.status, 2);
}

} // namespace
} // namespace clitest
