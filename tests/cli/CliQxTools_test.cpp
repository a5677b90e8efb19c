// marlinq-cli's interface settings, clock, sound clip, print quality and maintenance commands against
// the emulator program.
#include "Subprocess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

// Path of the command-line program under test, joined at compile time from the build directory
// macro.
const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Every run in this file gets the program path prepended and the same 90000 limit passed to Run.
RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 90000);
}

TEST(CliQxTools, EachCommandPutsItsBytesOnTheWire) {
    TempDir dir;
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    // The model that plays sound clips has no clock.
    SimProcess player({"--family", "101", "--model", "KR-M710_LABEL", "--set", "sound-store-ms=200"});
    ASSERT_TRUE(player.Started()) << player.StartError();

    // The clock goes to sim, since the player has no clock; the timestamp is echoed back exactly
    // as given.
    RunResult r = Cli({"--port", port, "clock", "set", "2026-03-09T07:05:03"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "clock set to 2026-03-09T07:05:03\n");

    // Two interface values are set at once; the get that follows must return the whole page in a
    // fixed key order with both new values, so any change to order or defaults breaks the exact
    // comparison.
    r = Cli({"--port", port, "settings", "set", "interface", "baud=57600", "stop=2", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Cli({"--port", port, "settings", "get", "interface", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"baud\":57600,\"data\":8,\"parity\":\"none\",\"stop\":2,\"protocol\":\"hardware\","
                     "\"name\":\"KVX-PRINTER\",\"encryption\":\"enable\",\"pin\":\"0000\",\"mode\":2,"
                     "\"pairing\":\"PIN Code\",\"role\":\"classic\",\"mac\":\"00:11:22:33:44:55\"}\n");

    // 6000 bytes of '\x55' stand as the clip's content.
    const std::string clip = dir.Write("beep.mp3", std::string(6000, '\x55'));
    r = Cli({"--port", player.PortArg(), "sound", "download", clip, "--category", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "File download is completed.\n");
    // The recording must hold the 10-byte header immediately followed by the clip bytes; the
    // length is given explicitly because the literal contains NUL bytes, at which a string built
    // from the bare literal would stop.
    EXPECT_NE(player.StopAndRecord().find(std::string("\x1B\x1B\x1CSP\x03\x70\x17\x00\x00", 10) +
                                          std::string(6000, '\x55')),
              std::string::npos);
    // The family-101 emulator started without a model refuses sound restore with status 2.
    r = Cli({"--port", port, "sound", "restore", "--category", "1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("plays no sound clips"), std::string::npos) << r.err;

    r = Cli({"--port", port, "quality", "set", "--speed", "4", "--darkness", "12", "--save",
             dir.Path() + "/q.zpl"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The speed is echoed with one decimal place, the darkness as an integer.
    EXPECT_EQ(r.out, "speed=4.0\ndarkness=12\n");
    r = Cli({"--port", port, "quality", "print", "--count", "12"});
    EXPECT_EQ(r.status, 0) << r.err;

    EXPECT_EQ(Cli({"--port", port, "maintenance", "objects"}).status, 0);
    // diag-enter is refused on this connection with status 2.
    r = Cli({"--port", port, "maintenance", "diag-enter"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Not supported on Ethernet connection."), std::string::npos) << r.err;

    // Each expected string must appear somewhere in the recording of sim; their order relative to
    // one another is not checked.
    const std::string wire = sim.StopAndRecord();
    for (const std::string& sent :
         {std::string("^XA\r\n^ST03,09,2026,07,05,03,M\r\n^XZ\r\n^XA^JUS^XZ\r\n"),
          std::string("^XA^SC57600,8,N,2,D,N^JUS^XZ\r\n"),
          std::string("~SD12\r\n^XA\r\n^PR4,4\r\n^XZ\r\n^XA^JUS^XZ\r\n"), std::string("^XA^WD*:*.*^XZ\r\n")})
        EXPECT_NE(wire.find(sent), std::string::npos) << sent.substr(0, 40);
    // No "~JD" may be in the recording: the refused diag-enter put nothing on the wire.
    EXPECT_EQ(wire.find("~JD"), std::string::npos);
}

TEST(CliQxTools, RefusedInputSendsNothing) {
    TempDir dir;
    // 2097152 bytes is exactly 2 MiB, so a clip of exactly that size must be refused with "less
    // than 2MB".
    const std::string big = dir.Write("big.mp3", std::string(2097152, 'x'));
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    // 2026-02-29 is refused because 2026 is not a leap year; --count 13 and --darkness 31 are
    // refused, while 12 for each is accepted in the test above.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"clock", "set", "2026-02-29T10:00:00"}, "real date"},
        {{"clock", "set", "tomorrow"}, "real date"},
        {{"sound", "download", big, "--category", "1"}, "less than 2MB"},
        {{"sound", "restore", "--category", "5"}, "--category"},
        {{"sound", "download", dir.Path() + "/none.mp3", "--category", "1"}, "cannot read"},
        {{"quality", "print", "--count", "13"}, "--count"},
        {{"quality", "set", "--count", "12", "--id", "AM"}, "--id"},
        {{"quality", "print", "--speed", "4"}, "use:"},
        {{"quality", "print", "--speed", "4", "--darkness", "31"}, "--darkness"},
        {{"maintenance", "reset"}, "use:"},
        {{"settings", "set", "interface", "name=bad\x01name"}, "printable ASCII"},
        {{"settings", "set", "interface", "pin=12 4"}, "letters and digits"},
        {{"settings", "set", "interface", "baud=12345"}, "baud takes"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--port", port};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, 2) << c.message << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // After every refusal the recording is empty: each one was turned down before any byte reached
    // the emulator.
    EXPECT_EQ(sim.StopAndRecord(), "");
}

} // namespace
} // namespace clitest
