// marlinq-cli over USB: the port list and identification by every USB name form, against a fake sysfs
// tree whose node is the emulator's pseudo-terminal.
#include "Subprocess.h"
#include "sim/Printer.h"
#include "support/FakeUsbTree.h"

#include <gtest/gtest.h>

namespace {

using clitest::RunResult;

// Path of the built command line program; each test runs it as a separate process.
const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

class CliUsb : public ::testing::Test {
protected:
    void SetUp() override {
        tree.UseAsRoots(); // inherited by the programs the test runs
        // Printer 0 is the one the tests talk to. Its node is left empty here because the emulator
        // links its pseudo-terminal to tree.Node(0) below.
        tree.AddPrinter(0, "3f1b", "0088", "SN0001", "");
        tree.AddPrinter(1, "0bda", "5411", "HUB", "/dev/null"); // another maker's device: not listed
        sim::PrinterOptions options;
        options.state = sim::DefaultState(101);
        options.usePty = true;
        options.ptyLink = tree.Node(0);
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
    }
    testsupport::FakeUsbTree tree;
    std::unique_ptr<sim::Printer> printer;
};

TEST_F(CliUsb, PortsListsThePrinterWithLabelNodeIdsSerialAndModel) {
    const RunResult json = clitest::Run({kCli, "ports", "--kind", "usb", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    // Only printer 0 is listed. Its serial comes back lowercased, and the model shown is KR-G420
    // rather than the KR-D420 that identify reports.
    EXPECT_EQ(json.out, "[\n{\"kind\":\"usb\",\"name\":\"USB01:\",\"device\":\"" + tree.Node(0) +
                            "\",\"vendorId\":\"3f1b\",\"productId\":\"0088\",\"serial\":\"sn0001\","
                            "\"model\":\"KR-G420\",\"state\":\"ready\"}\n]\n");
    const RunResult text = clitest::Run({kCli, "ports", "--kind", "usb"});
    EXPECT_EQ(text.out, "usb\tUSB01:\t" + tree.Node(0) + "\tKR-G420\tsn0001\t3f1b:0088\n");
}

TEST_F(CliUsb, IdentifiesOverEveryUsbNameForm) {
    // Each form names printer 0 a different way, and each must reach the emulator and read back
    // its model.
    for (const char* name : {"usb:usb1", "usb:KR-G420", "usb:pid_0088", "usb:/dev/usb/lp0", "usb:USB01:"}) {
        SCOPED_TRACE(name);
        const RunResult r = clitest::Run({kCli, "--port", name, "identify", "--json"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("\"modelName\":\"KR-D420\""), std::string::npos) << r.out;
    }
}

TEST_F(CliUsb, NamesThatFitNoPrinterFailWithPortFailure) {
    for (const char* name : {"usb:pid_ffff", "usb:KR-T520", "usb:usb1"}) {
        SCOPED_TRACE(name);
        // usb:usb1 comes last, so the first two names fail with printer 0 still plugged; usb:usb1
        // fails because its printer is gone.
        if (std::string(name) == "usb:usb1")
            tree.Unplug(0);
        const RunResult r = clitest::Run({kCli, "--port", name, "identify"});
        EXPECT_EQ(r.status, 3) << r.out << r.err;
    }
    // With printer 0 unplugged and printer 1 from another maker, the listing is an empty array.
    EXPECT_EQ(clitest::Run({kCli, "ports", "--kind", "usb", "--json"}).out, "[]\n");
}

} // namespace
