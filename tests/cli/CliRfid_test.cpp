// marlinq-cli's RFID commands against the emulator program: configure the encoder, write a tag, read
// the same data back, and refuse wrong input before it reaches the printer.
#include "Subprocess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";
// Emulator options used by the first two tests; the last test starts the same model with RFID off.
const std::vector<std::string> kRfidPrinter = {"--family", "1", "--model", "KR-P420R", "--rfid", "on"};

// Each call starts a fresh CLI process. The program path, the port and the rfid command word go in
// front of the given arguments, and 60000 is passed as Run's limit.
RunResult Cli(const std::string& port, std::vector<std::string> args) {
    args.insert(args.begin(), {kCli, "--port", port, "rfid"});
    return Run(args, 60000);
}

TEST(CliRfid, ConfigureWriteAndReadBackFromTheTag) {
    SimProcess sim(kRfidPrinter);
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();

    // Only type, retries, power and position are named. The read-back below shows that the label
    // count is left as it was.
    RunResult r =
        Cli(port, {"config", "set", "--type", "iso", "--retry", "4", "--power", "20", "--position", "120"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Set RFID setting is successful\n");
    r = Cli(port, {"config", "get", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The label count was not named, so it kept what the printer had.
    EXPECT_EQ(r.out, "{\"type\":\"iso\",\"power\":20,\"position\":\"120\",\"retries\":4,\"labels\":1}\n");

    // Each entry writes with one argument set, reads back with another and expects the printed
    // data. The three entries cover hex in the default bank, ASCII from start 0, and the user
    // bank.
    const struct {
        std::vector<std::string> write;
        std::vector<std::string> read;
        const char* data;
    } tags[] = {
        {{"--data", "A01F3C"}, {"--count", "3"}, "A01F3C"},
        {{"--ascii", "ABC", "--start", "0"}, {"--ascii", "--start", "0", "--count", "3"}, "ABC"},
        {{"--user", "--data", "7E7F", "--start", "0"}, {"--user", "--start", "0", "--count", "2"}, "7E7F"},
    };
    // Each entry's read comes right after its own write, so it sees that write's data. Six hex
    // digits make three bytes, which matches read --count 3.
    for (const auto& t : tags) {
        std::vector<std::string> args = {"write"};
        args.insert(args.end(), t.write.begin(), t.write.end());
        r = Cli(port, args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "Writing is success\n");
        args = {"read"};
        args.insert(args.end(), t.read.begin(), t.read.end());
        r = Cli(port, args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, std::string(t.data) + "\n");
    }

    // A locked EPC bank keeps its data until a write unlocks it first.
    EXPECT_EQ(Cli(port, {"write", "--lock", "epc.mask,epc.action,kill.action.right"}).status, 0);
    // This write exits 0 even though the lock keeps the bank's data. Success here does not mean
    // the tag changed.
    EXPECT_EQ(Cli(port, {"write", "--data", "1111"}).status, 0);
    // Two bytes from the default start give A01F, the front of the first entry's A01F3C, not 1111.
    EXPECT_EQ(Cli(port, {"read", "--count", "2"}).out, "A01F\n");
    // With --unlock, the unlock line goes out ahead of the write (see the RFUL fragment below), so
    // this time 1111 lands.
    EXPECT_EQ(Cli(port, {"write", "--unlock", "--data", "1111"}).status, 0);
    r = Cli(port, {"read", "--count", "2", "--json"});
    // The JSON read names the defaults that the plain reads used: EPC bank, hex format and start
    // 4.
    EXPECT_EQ(r.out, "{\"bank\":\"epc\",\"format\":\"hex\",\"start\":4,\"count\":2,\"data\":\"1111\"}\n");

    r = Cli(port, {"password", "11.22.33.44", "55667788"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The second change passes the first change's access value as --old. That value appears in the
    // sent line ahead of the new values.
    r = Cli(port, {"password", "99999999", "99999999", "--old", "11223344"});
    ASSERT_EQ(r.status, 0) << r.err;

    // Each fragment only has to occur somewhere in the recorded traffic; the order of one fragment
    // against another is not checked. The first fragment shows the RFI queries 1 to 5 that went
    // out for the configuration.
    const std::string wire = sim.StopAndRecord();
    for (const char* sent :
         {">RFI,1\r\n>RFI,2\r\n>RFI,3\r\n>RFI,4\r\n>RFI,5\r\n", ">RFS,2,4,1,20\r\n>RFTP,120\r\n",
          ">RFW,H,4,3,'A01F3C'\rP1\r", ">RFR,A,0,3,S\r", ">RFW,U,0,2,'7E7F'\rP1\r",
          ">RFLP,L,'08,12,00'\rP1\r", ">RFUL\r>RFW,H,4,2,'1111'\rP1\r",
          ">RFZ,'00000000,00000000,11223344,55667788'\r", ">RFZ,'11223344,11223344,99999999,99999999'\r"})
        EXPECT_NE(wire.find(sent), std::string::npos) << sent;
}

// Every case must exit 2 with its message on stderr, and the record must stay empty, so each check
// runs before anything reaches the emulator. In the size case, 100 hex digits make 50 bytes, more
// than the 48 that the message allows from start 16.
TEST(CliRfid, RefusedInputSendsNothing) {
    SimProcess sim(kRfidPrinter);
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"password", "11.22.33", "55667788"}, "Value of access is invalid!"},
        {{"password", "11223344", "5566778"}, "Value of kill is invalid!"},
        {{"write", "--data", std::string(100, '0'), "--start", "16"}, "at most 48 bytes fit"},
        {{"read", "--start", "16", "--count", "54"}, "Invalid value!\nPlease check"},
        {{"write"}, "nothing to write"},
        {{"write", "--data", "A0F"}, "two hex digits"},
        {{"write", "--ascii", "it's"}, "apostrophes"},
        {{"write", "--lock", "epc.mask,door"}, "unknown lock box"},
        {{"config", "set", "--position", "12x"}, "--position"},
        {{"config", "set", "--type", "gen3"}, "--type"},
        {{"config", "reset"}, "get, set or default"},
        {{"config", "default", "--power", "3"}, "only config set"},
        {{"erase"}, "config, write, read or password"},
    };
    for (const auto& c : cases) {
        const RunResult r = Cli(port, c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(sim.StopAndRecord(), "");
}

// The same model with its encoder off, so RFID requests get no answer.
TEST(CliRfid, APositionOutsideTheModelsRangeAndAnUnansweredReadAreRefused) {
    SimProcess sim({"--family", "1", "--model", "KR-P420R", "--rfid", "off"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    // 5201 is one past the upper bound of 5200 named in the expected message.
    RunResult r = Cli(sim.PortArg(), {"config", "set", "--position", "5201"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Invalid transponder position.\nSetting range : -300 ~ 5200"), std::string::npos)
        << r.err;
    // An encoder that never answers: nothing is shown as read.
    r = Cli(sim.PortArg(), {"read"});
    // Exit 3 marks the missing answer and keeps it apart from the exit 2 of refused input.
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Reading data is failed"), std::string::npos) << r.err;
    // Neither command sent an RFS or RFI line. The bare read's request carries hex, start 4 and
    // count 12 as its defaults.
    const std::string wire = sim.StopAndRecord();
    EXPECT_EQ(wire.find(">RFS"), std::string::npos);
    EXPECT_EQ(wire.find(">RFI"), std::string::npos);
    EXPECT_NE(wire.find(">RFR,H,4,12,S\r"), std::string::npos);
}

} // namespace
} // namespace clitest
