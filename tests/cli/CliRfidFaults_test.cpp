// marlinq-cli's RFID verbs where they used to report success for what did not happen: passwords from
// standard input in the order given and never on the command line unwarned, the stored default
// password, printers without an encoder, counts that match their data, replies that are not tag data,
// and the defaults that are shown unless asked to be written.
#include "Subprocess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

// Path of the command-line program under test, joined at compile time from the build directory
// macro.
const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";
// Emulator options for a family-1 model that has an encoder, with RFID turned on.
const std::vector<std::string> kRfidPrinter = {"--family", "1", "--model", "KR-P420R", "--rfid", "on"};

// `rfid ARGS` with standard input from a file through a pipe, and the desktop program's settings in
// `config` (an empty folder: nothing stored).
RunResult Rfid(const std::string& port, const std::string& config, const std::string& input,
               std::vector<std::string> args) {
    // env sets XDG_CONFIG_HOME to config for the program; the shell takes the input file as $1,
    // shifts it off, and pipes its content into the remaining words, so standard input is a pipe;
    // the lone "sh" fills $0.
    std::vector<std::string> argv = {"/usr/bin/env",
                                     "XDG_CONFIG_HOME=" + config,
                                     "/bin/sh",
                                     "-c",
                                     "f=$1; shift; cat \"$f\" | \"$@\"",
                                     "sh",
                                     input,
                                     kCli,
                                     "--port",
                                     port,
                                     "rfid"};
    // The test's arguments follow "rfid", after the port.
    argv.insert(argv.end(), args.begin(), args.end());
    // Each RFID run gets the same 60000 limit passed to Run.
    return Run(argv, 60000);
}

TEST(CliRfidFaults, PasswordsFromStandardInputKeepTheirOrder) {
    TempDir dir;
    // The temporary folder itself serves as a config home with nothing stored in it.
    const std::string none = dir.Path();
    const std::string empty = dir.Write("empty.txt", "");
    SimProcess sim(kRfidPrinter);
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();

    // Each "-" takes the next line of standard input, so the two new passwords are lines one and
    // two; no warning is printed because nothing was on the command line.
    RunResult r = Rfid(port, none, dir.Write("two.txt", "AABBCCDD\n99887766\n"), {"password", "-", "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "nothing to warn about";
    // Then the old pair from the third line, and from a file.
    r = Rfid(port, none, dir.Write("three.txt", "11223344\r\n55667788\r\nAABBCCDD\r\n"),
             {"password", "-", "-", "--old", "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Standard input is empty, so the first "-" gets nothing; the old password from --old-file
    // does not help, and the run fails with status 2.
    r = Rfid(port, none, empty, {"password", "-", "-", "--old-file", dir.Write("old.txt", "11223344\n")});
    EXPECT_EQ(r.status, 2) << "standard input is empty: no access password";
    EXPECT_NE(r.err.find("Value of access is invalid!"), std::string::npos) << r.err;
    // Written on the command line they still work, with a warning about the process list.
    r = Rfid(port, none, empty, {"password", "01020304", "05060708", "--old", "11223344"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("warning: the access password on the command line shows in the process list"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("warning: the old password"), std::string::npos) << r.err;

    // One frame per successful run must be in the recording, in the form the command builds.
    const std::string wire = sim.StopAndRecord();
    for (const char* sent :
         {">RFZ,'00000000,00000000,AABBCCDD,99887766'\r", ">RFZ,'AABBCCDD,AABBCCDD,11223344,55667788'\r",
          ">RFZ,'11223344,11223344,01020304,05060708'\r"})
        EXPECT_NE(wire.find(sent), std::string::npos) << sent;
}

TEST(CliRfidFaults, TheStoredDefaultPasswordIsTheOldPair) {
    TempDir dir;
    // What the desktop program writes: 0x11223344 as the integer the store keeps.
    std::string conf = "[General]\nDefaultTagPassword=1\n\n[CurrentSettings]\nInterfaceKind=3\n"
                       "DefaultTagPassword=287454020\n";
    const std::string config = dir.Path() + "/config";
    clitest::Run({"/bin/mkdir", "-p", config + "/KORVANE"});
    clitest::Run(
        {"/bin/sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", conf, config + "/KORVANE/marlinq.conf"});
    SimProcess sim(kRfidPrinter);
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r =
        Rfid(sim.PortArg(), config, dir.Write("two.txt", "AABBCCDD\n99887766\n"), {"password", "-", "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The stored value becomes the old pair in both slots, since no --old was given.
    EXPECT_NE(sim.StopAndRecord().find(">RFZ,'11223344,11223344,AABBCCDD,99887766'\r"), std::string::npos);
}

TEST(CliRfidFaults, APrinterWithoutAnEncoderGetsNothing) {
    TempDir dir;
    const std::string empty = dir.Write("empty.txt", "");
    // The emulator would even answer; the catalogue says the model has no encoder.
    SimProcess sim({"--family", "101", "--model", "KR-D420", "--rfid", "on"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // Each of the four verbs must fail with status 1, name the model in its message and print
    // nothing to standard output.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"write", "--data", "0102"}, std::vector<std::string>{"read"},
          std::vector<std::string>{"config", "get"}, std::vector<std::string>{"password", "-", "-"}}) {
        const RunResult r =
            Rfid(sim.PortArg(), dir.Path(), dir.Write("pw.txt", "11111111\n22222222\n"), args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_NE(r.err.find("KR-D420 has no RFID encoder; nothing was sent"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    const std::string wire = sim.StopAndRecord();
    // No ">RF" and no "P1" in the recording: the refusal came before anything was sent.
    EXPECT_EQ(wire.find(">RF"), std::string::npos) << wire;
    EXPECT_EQ(wire.find("P1"), std::string::npos) << wire;
}

TEST(CliRfidFaults, TheCountIsTheDatasLength) {
    TempDir dir;
    const std::string empty = dir.Write("empty.txt", "");
    SimProcess sim(kRfidPrinter);
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    // 128 hex characters are 64 bytes of data.
    const std::string sixtyFour(128, 'A');
    const struct {
        std::vector<std::string> args;
        const char* message;
    } refused[] = {
        {{"write", "--data", sixtyFour}, "from --start 4 at most 60 bytes fit"},
        {{"write", "--data", "0102", "--count", "3"}, "--count 3 does not match the data's 2 bytes"},
        {{"write", "--ascii", "\xc3\xa9\xe2\x82\xac"}, "ASCII characters only"},
        {{"write", "--data", "01", "--count", "2"}, "--count 2 does not match the data's 1 bytes"},
    };
    for (const auto& c : refused) {
        const RunResult r = Rfid(port, dir.Path(), empty, c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // A 1-byte write at the default start of 4 is accepted and sent as ">RFW,H,4,1,'01'".
    EXPECT_EQ(Rfid(port, dir.Path(), empty, {"write", "--data", "01"}).status, 0);
    // Starting at 0 leaves room for all 64 bytes.
    EXPECT_EQ(Rfid(port, dir.Path(), empty, {"write", "--data", sixtyFour, "--start", "0"}).status, 0);
    const std::string wire = sim.StopAndRecord();
    EXPECT_NE(wire.find(">RFW,H,4,1,'01'\rP1\r"), std::string::npos);
    EXPECT_NE(wire.find(">RFW,H,0,64,'" + sixtyFour + "'\rP1\r"), std::string::npos);
    // None of the refused writes reached the emulator.
    EXPECT_EQ(wire.find(">RFW,H,4,64"), std::string::npos);
    EXPECT_EQ(wire.find(">RFW,H,4,2"), std::string::npos);
    EXPECT_EQ(wire.find(">RFW,H,4,3"), std::string::npos);
    EXPECT_EQ(wire.find(">RFW,A"), std::string::npos);
}

TEST(CliRfidFaults, AReplyThatIsNotTagDataFails) {
    TempDir dir;
    const std::string empty = dir.Write("empty.txt", "");
    for (const char* fault : {"cut", "garbage"}) {
        SCOPED_TRACE(fault);
        // Each emulator gets one of the two fault options plus "only:>RFR" and a preset tag value.
        SimProcess sim({"--family", "1", "--model", "KR-P420R", "--rfid", "on", "--fault", fault, "--fault",
                        "only:>RFR", "--set", "rfid.epc=00112233445566778899AABBCCDDEEFF"});
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        // Both output formats must fail with status 1 and print nothing on standard output.
        for (const char* format : {"--json", "--ascii"}) {
            const RunResult r = Rfid(sim.PortArg(), dir.Path(), empty, {"read", format});
            EXPECT_EQ(r.status, 1) << format;
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find("the printer's reply is not the tag's data"), std::string::npos) << r.err;
        }
    }
}

TEST(CliRfidFaults, DefaultsAreShownAndWrittenOnlyWhenAsked) {
    TempDir dir;
    const std::string empty = dir.Write("empty.txt", "");
    SimProcess sim(kRfidPrinter);
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    RunResult r = Rfid(sim.PortArg(), dir.Path(), empty, {"config", "default", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    // rfind with position 0 matches only at the start, so the output must begin with this prefix.
    EXPECT_EQ(r.out.rfind("{\"type\":\"gen2\",\"power\":", 0), 0u) << r.out;
    // get together with --write is refused with status 2.
    EXPECT_EQ(Rfid(sim.PortArg(), dir.Path(), empty, {"config", "get", "--write"}).status, 2);
    // Neither showing the defaults nor the refused get sent ">RFS" or ">RFTP".
    const std::string shown = sim.StopAndRecord();
    EXPECT_EQ(shown.find(">RFS"), std::string::npos);
    EXPECT_EQ(shown.find(">RFTP"), std::string::npos);

    SimProcess writer(kRfidPrinter);
    ASSERT_TRUE(writer.Started()) << writer.StartError();
    // On a second, fresh emulator, default --write must send ">RFS,5," and report success.
    r = Rfid(writer.PortArg(), dir.Path(), empty, {"config", "default", "--write"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Set RFID setting is successful\n");
    EXPECT_NE(writer.StopAndRecord().find(">RFS,5,"), std::string::npos);
}

} // namespace
} // namespace clitest
