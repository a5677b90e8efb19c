// marlinq-cli over serial, Bluetooth-as-serial and USB, as the caller and as an ordinary user (switched
// to when the tests run as root, with the device given to the group the udev rule or "dialout" would
// give it): whole jobs arrive or the exit status is 3, a printer's XOFF is honoured, names reach the
// printer they name, and a port that does not open says why.
#include "Subprocess.h"
#include "Unprivileged.h"
#include "sim/Printer.h"
#include "support/FakeUsbTree.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

using clitest::RunResult;
using clitest::TempDir;
using clitest::Unprivileged;
using Clock = std::chrono::steady_clock;

// The path of the built marlinq-cli; every run starts this program.
const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Each byte lies between 0x20 and 0x7E. For example, i = 0 gives 0x20, i = 1 gives 0x27 and i =
// 251 gives 0x50. The i / 251 term breaks the 95-byte period of i * 7 alone, so a whole job can be
// found in the received bytes only where it really starts.
std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>(0x20 + (i * 7 + i / 251) % 0x5F); // printable: no XON, XOFF or escape
    return data;
}

// Polls every 20 ms until the deadline, then checks once more, so a condition met just at the
// deadline still counts.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// An empty link leaves the pseudo-terminal at its own path, which PtyPath gives. On failure the
// error becomes a test failure and null is returned, so callers assert on the result.
std::unique_ptr<sim::Printer> StartPtyPrinter(const std::string& link, const sim::FaultConfig& faults = {}) {
    sim::PrinterOptions options;
    options.state = sim::DefaultState(101);
    options.usePty = true;
    options.ptyLink = link;
    options.faults = faults;
    auto printer = std::make_unique<sim::Printer>(options);
    std::string error;
    if (!printer->Start(&error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    return printer;
}

// Who runs the program: the caller, or an ordinary user in the device's group.
enum class As { Caller, User };

// Gives the two instantiations readable names in the test list.
std::string AsName(const ::testing::TestParamInfo<As>& info) {
    return info.param == As::Caller ? "AsCaller" : "AsOrdinaryUser";
}

class CliAttachment : public ::testing::TestWithParam<As> {
protected:
    // Under As::User the test is skipped, with the reason, when users cannot be switched.
    // Otherwise the ordinary user is given access to the temporary folder and a home inside it.
    void SetUp() override {
        if (GetParam() == As::User) {
            std::string why;
            if (!Unprivileged::Available(why))
                GTEST_SKIP() << why;
            ASSERT_TRUE(Unprivileged::OpenFolder(dir.Path()));
            ASSERT_TRUE(Unprivileged::MakeHome(dir.Path() + "/home"));
        }
    }
    // Gives the device to the group as a Debian system does (only when switching users).
    void Grant(const std::string& device, const std::string& group) {
        if (GetParam() == As::User) {
            ASSERT_TRUE(Unprivileged::GrantGroup(device, group)) << device;
        }
        m_group = group;
    }
    // Builds the command line from the CLI path and the arguments. Under As::User it wraps them to
    // run as an ordinary user in the remembered group with the private home. The default timeout
    // is 60 seconds.
    RunResult Run(const std::vector<std::string>& args, int timeoutMs = 60000) {
        std::vector<std::string> argv = {kCli};
        argv.insert(argv.end(), args.begin(), args.end());
        if (GetParam() == As::User)
            argv = Unprivileged::Wrap(argv, m_group, dir.Path() + "/home");
        return clitest::Run(argv, timeoutMs);
    }
    TempDir dir;
    std::string m_group;
};

// At 50000 bytes a second the 256 KiB job, 262144 bytes, needs at least about 5.2 seconds to be
// read.
TEST_P(CliAttachment, SerialAndBluetoothIdentifyAgainAndAgainAndSendAWholeJobToASlowPrinter) {
    sim::FaultConfig slow;
    slow.slowReaderBytesPerSecond = 50000;
    auto printer = StartPtyPrinter("", slow);
    ASSERT_TRUE(printer);
    Grant(printer->PtyPath(), "dialout");
    const std::string job = dir.Write("job.bin", Pattern(256 * 1024));
    // The job file was written after SetUp, so the folder is opened to the ordinary user again
    // before the user has to read it.
    if (GetParam() == As::User) {
        ASSERT_TRUE(Unprivileged::OpenFolder(dir.Path()));
    }
    for (const std::string kind : {"serial:", "bt:"}) {
        SCOPED_TRACE(kind);
        // The connect sequence opens, closes and opens again; every run does it anew.
        for (int round = 0; round < 2; ++round) {
            const RunResult r = Run({"--port", kind + printer->PtyPath(), "identify"});
            EXPECT_EQ(r.status, 0) << round << ": " << r.err;
            EXPECT_NE(r.out.find("KR-D420"), std::string::npos) << r.out;
        }
        printer->ClearRecords();
        const RunResult r = Run({"--port", kind + printer->PtyPath(), "send", job});
        // Exit 0 must mean that every byte arrived, and the only other status allowed is 3.
        if (r.status == 0) {
            // Exit 0 means the printer got every byte: wait until the slow reader has read them.
            ASSERT_TRUE(WaitFor([&] { return printer->Received().size() >= 256 * 1024; }, 60000))
                << printer->Received().size();
            EXPECT_NE(printer->Received().find(clitest::ReadFile(job)), std::string::npos)
                << "exit 0, but the printer got " << printer->Received().size() << " bytes";
        } else {
            EXPECT_EQ(r.status, 3) << r.err;
        }
    }
}

// The printer sends XOFF after 32 KiB and XON 1500 ms later. The job must still finish with status
// 0.
TEST_P(CliAttachment, XoffInTheMiddleOfAJobHoldsItWithoutAFailureAndTheJobCompletes) {
    sim::FaultConfig xoff;
    xoff.xoffAfterBytes = 32 * 1024;
    xoff.xonAfterMs = 1500;
    auto printer = StartPtyPrinter("", xoff);
    ASSERT_TRUE(printer);
    Grant(printer->PtyPath(), "dialout");
    const std::string data = Pattern(256 * 1024);
    const std::string job = dir.Write("job.bin", data);
    if (GetParam() == As::User) {
        ASSERT_TRUE(Unprivileged::OpenFolder(dir.Path()));
    }
    const RunResult r = Run({"--port", "serial:" + printer->PtyPath() + ":115200:8:N:1:X", "send", job});
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(WaitFor([&] { return printer->Received().find(data) != std::string::npos; }, 30000))
        << "the printer got " << printer->Received().size() << " bytes";
    // Only what was already on its way when the printer said stop may come in during the hold: the
    // terminal's own buffers, far less than the rest of the job.
    EXPECT_LT(printer->BytesWhileHeld(), 100 * 1024);
}

// Two printers sit at nodes 0 and 1 with products 0088 and 0082. Both devices go to group "lp",
// and the folder holding the fake tree is opened to the ordinary user.
TEST_P(CliAttachment, UsbPrintersAreNamedByTheirPlaceAndReachOnlyThePrinterNamed) {
    testsupport::FakeUsbTree tree;
    tree.UseAsRoots();
    tree.AddPrinter(0, "3f1b", "0088", "SN0001", "");
    tree.AddPrinter(1, "3f1b", "0082", "SN0002", "");
    auto first = StartPtyPrinter(tree.Node(0));
    auto second = StartPtyPrinter(tree.Node(1));
    ASSERT_TRUE(first && second);
    Grant(tree.Node(0), "lp");
    Grant(tree.Node(1), "lp");
    if (GetParam() == As::User) {
        ASSERT_TRUE(Unprivileged::OpenFolder(tree.SysRoot() + "/.."));
    }
    const std::string job = dir.Write("job.prn", "^XA^FO10,10^FDhello^FS^XZ");
    if (GetParam() == As::User) {
        ASSERT_TRUE(Unprivileged::OpenFolder(dir.Path()));
    }
    // Each of these names must reach the printer at node 1 and never the one at node 0. They cover
    // a lower-case number with or without a trailing colon, "USB02:" with a leading zero, and a
    // product id.
    for (const char* name : {"usb:usb2", "usb:USB02:", "usb:usb2:", "usb:pid_0082"}) {
        SCOPED_TRACE(name);
        first->ClearRecords();
        second->ClearRecords();
        const RunResult r = Run({"--port", name, "send", job});
        EXPECT_EQ(r.status, 0) << r.err;
        // Written is not yet read: the printer takes it on a thread of its own.
        EXPECT_TRUE(WaitFor([&] { return second->Received().find("hello") != std::string::npos; }, 10000));
        EXPECT_EQ(first->Received(), "");
    }
    first->ClearRecords();
    second->ClearRecords();
    // A number with no printer, a name that is no number, and a device that is no USB printer must
    // all fail. The error must carry the program's prefix, and neither printer may receive
    // anything.
    for (const char* name : {"usb:usb3", "usb:usbfoo", "usb:/dev/null"}) {
        SCOPED_TRACE(name);
        const RunResult r = Run({"--port", name, "send", job});
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find("marlinq-cli: "), std::string::npos);
        EXPECT_EQ(first->Received() + second->Received(), "") << "a name that fits no printer reached one";
    }
    // /dev/null in particular ends with status 3 and a message that names it.
    const RunResult null = Run({"--port", "usb:/dev/null", "send", job});
    EXPECT_EQ(null.status, 3);
    EXPECT_NE(null.err.find("/dev/null is not a USB printer"), std::string::npos) << null.err;
}

// The empty prefix leaves the test names as the suite and case names. Every test runs once as the
// caller and once as an ordinary user.
INSTANTIATE_TEST_SUITE_P(, CliAttachment, ::testing::Values(As::Caller, As::User), AsName);

// Failures only an ordinary user meets: no permission, and a device another program holds.
class CliOrdinaryUser : public ::testing::Test {
protected:
    // Every test of this suite needs an ordinary user, so all of them are skipped, with the
    // reason, when users cannot be switched.
    void SetUp() override {
        std::string why;
        if (!Unprivileged::Available(why))
            GTEST_SKIP() << why;
        ASSERT_TRUE(Unprivileged::OpenFolder(dir.Path()));
        ASSERT_TRUE(Unprivileged::MakeHome(dir.Path() + "/home"));
    }
    // An empty group runs the user without the device's group.
    RunResult Run(const std::vector<std::string>& args, const std::string& group) {
        std::vector<std::string> argv = {kCli};
        argv.insert(argv.end(), args.begin(), args.end());
        return clitest::Run(Unprivileged::Wrap(argv, group, dir.Path() + "/home"), 60000);
    }
    TempDir dir;
};

// The pseudo-terminal is given to "dialout", so a run without that group must fail. Its message
// must name the device and the group and point to the README section on device permissions.
TEST_F(CliOrdinaryUser, APortThatDoesNotOpenSaysWhyAndWhatToDo) {
    auto printer = StartPtyPrinter("");
    ASSERT_TRUE(printer);
    ASSERT_TRUE(Unprivileged::GrantGroup(printer->PtyPath(), "dialout"));
    const std::string port = "serial:" + printer->PtyPath();

    // Not in the group.
    RunResult r = Run({"--port", port, "identify"}, "");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("no permission to open " + printer->PtyPath()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\"dialout\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("README, \"Device permissions\""), std::string::npos) << r.err;

    // Held by another program.
    const int holder = ::open(printer->PtyPath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::ioctl(holder, TIOCEXCL), 0);
    r = Run({"--port", port, "identify"}, "dialout");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find(printer->PtyPath() + " is in use by another program"), std::string::npos) << r.err;
    ::ioctl(holder, TIOCNXCL);
    ::close(holder);
    r = Run({"--port", port, "identify"}, "dialout");
    EXPECT_EQ(r.status, 0) << r.err;
}

// Node 0 is held in exclusive mode. The listing must still show it as USB01 and mark a device
// busy, while node 1 keeps the name USB02, so holding one printer does not renumber the other.
TEST_F(CliOrdinaryUser, AUsbPrinterHeldByAnotherProgramKeepsItsNumberAndIsListedAsBusy) {
    testsupport::FakeUsbTree tree;
    tree.UseAsRoots();
    tree.AddPrinter(0, "3f1b", "0088", "SN0001", "");
    tree.AddPrinter(1, "3f1b", "0082", "SN0002", "");
    auto first = StartPtyPrinter(tree.Node(0));
    auto second = StartPtyPrinter(tree.Node(1));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(Unprivileged::GrantGroup(tree.Node(0), "lp"));
    ASSERT_TRUE(Unprivileged::GrantGroup(tree.Node(1), "lp"));
    ASSERT_TRUE(Unprivileged::OpenFolder(tree.SysRoot() + "/.."));
    const int holder = ::open(tree.Node(0).c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::ioctl(holder, TIOCEXCL), 0);

    const RunResult list = Run({"ports", "--kind", "usb"}, "lp");
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("usb\tUSB01:\t" + tree.Node(0)), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("\tbusy\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("usb\tUSB02:\t" + tree.Node(1)), std::string::npos) << list.out;
    EXPECT_NE(list.err.find("is in use by another program"), std::string::npos) << list.err;

    // Naming the held printer fails with status 3, and the other printer must not receive its
    // bytes.
    const RunResult r = Run({"--port", "usb:USB01:", "identify"}, "lp");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("is in use by another program"), std::string::npos) << r.err;
    EXPECT_EQ(second->Received(), "") << "the name of the held printer reached the other one";

    // Without the group the list says so instead of showing nothing.
    const RunResult denied = Run({"ports", "--kind", "usb"}, "");
    EXPECT_NE(denied.err.find("no permission"), std::string::npos) << denied.err;
    ::close(holder);
}

} // namespace

namespace {

// The link name contains colons, yet the path is reached whether or not serial settings follow it.
// A setting of 9 after the baud rate must be refused with status 2 and a usage message. Because
// records were cleared, the printer receiving nothing shows that the port was never opened.
TEST(CliSerialNames, ADevicePathWithColonsIsReachedAndABadSettingAfterAPathIsAUsageError) {
    TempDir dir;
    auto printer = StartPtyPrinter(dir.Path() + "/pci-0000:00:14.0-usb-0:1:1.0-port0");
    ASSERT_TRUE(printer);
    for (const std::string& suffix : {std::string(), std::string(":9600:8:N:1")}) {
        const RunResult r =
            clitest::Run({kCli, "--port", "serial:" + printer->PtyPath() + suffix, "identify"});
        EXPECT_EQ(r.status, 0) << suffix << ": " << r.err;
    }
    // Refused before anything is opened, as after COMn.
    printer->ClearRecords();
    const RunResult bad =
        clitest::Run({kCli, "--port", "serial:" + printer->PtyPath() + ":9600:9", "identify"});
    EXPECT_EQ(bad.status, 2) << bad.err;
    EXPECT_NE(bad.err.find("a serial port is COMn"), std::string::npos) << bad.err;
    EXPECT_EQ(printer->Received(), "") << "a refused name opened the port";
}

// Each port that cannot be opened must end with status 3 and its own reason: a missing device, a
// regular file named as a serial port, or one named as a parallel port. The general "Cannot open
// port!" text must not appear.
TEST(CliSerialNames, APortThatDoesNotOpenSaysWhy) {
    TempDir dir;
    const std::string file = dir.Write("not-a-tty", "x");
    struct Case {
        std::string port;
        std::string says;
    };
    const Case cases[] = {
        {"serial:" + dir.Path() + "/missing", "no such device: " + dir.Path() + "/missing"},
        {"serial:" + file, file + " is not a serial port"},
        {"lpt:" + file, file + " is not a parallel port"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        const RunResult r = clitest::Run({kCli, "--port", c.port, "identify"});
        EXPECT_EQ(r.status, 3);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Cannot open port!"), std::string::npos) << r.err;
    }
}

} // namespace
