// The USB printer scan over a fake sysfs tree: what it lists, in which order, and every kind of broken
// entry it skips with a reason instead of failing or blocking.
#include "platform/UsbSysfs.h"
#include "support/FakeUsbTree.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using testsupport::FakeUsbTree;

// A pseudo-terminal slave: a character device that opens like a printer node.
class Pty {
public:
    // Opens a pseudo-terminal pair; if openpty fails, `path` stays empty and both descriptors stay
    // -1, so callers can check `path.empty()` before using the node.
    Pty() {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0)
            path = name;
    }
    // Closes only the descriptors that openpty filled in, so a failed open leaves nothing to
    // close.
    ~Pty() {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
    }
    // Both ends stay open for the object's lifetime, so the slave path keeps naming a live
    // character device while the scan opens it.
    int master = -1, slave = -1;
    std::string path;
};

// Joins the skip reasons one per line, for use as an assertion message, so a wrong printer count
// shows why entries were dropped.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// Printer 10 is added before printer 2 and with an upper-case vendor id; the scan is expected to
// sort by the number after "lp" (so lp2 comes first), lower-case "3F1B" to "3f1b", keep an empty
// serial empty, and turn the "/" in "AB-12/x" into "_".
TEST(UsbSysfsScan, ListsPrintersInNodeOrderWithTheirIdsAndSerial) {
    FakeUsbTree tree;
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    tree.AddPrinter(10, "3F1B", "0088", "AB-12/x", pty.path);
    tree.AddPrinter(2, "3f1b", "0082", "", pty.path);
    // The final `true` asks for the open test; both nodes point at the live pty, so neither gets
    // an open error or a skip entry.
    const platform::UsbScanResult scan = platform::ScanUsbPrinters(tree.SysRoot(), tree.DevRoot(), true);
    ASSERT_EQ(scan.printers.size(), 2u) << Joined(scan.skipped);
    EXPECT_EQ(scan.printers[0].name, "lp2"); // numeric order, not text order
    EXPECT_EQ(scan.printers[0].serial, "");
    EXPECT_EQ(scan.printers[1].name, "lp10");
    EXPECT_EQ(scan.printers[1].node, tree.DevRoot() + "/usb/lp10");
    EXPECT_EQ(scan.printers[1].vendorId, "3f1b");
    EXPECT_EQ(scan.printers[1].productId, "0088");
    EXPECT_EQ(scan.printers[1].serial, "AB-12_x");
    EXPECT_TRUE(scan.skipped.empty());
}

// A sysfs root without the usbmisc class is not an error: both lists come back empty, with no skip
// entry explaining it.
TEST(UsbSysfsScan, NoUsbmiscClassIsAnEmptyList) {
    const platform::UsbScanResult scan =
        platform::ScanUsbPrinters("/nonexistent-sysfs", "/nonexistent-dev", true);
    EXPECT_TRUE(scan.printers.empty());
    EXPECT_TRUE(scan.skipped.empty());
}

// Each case builds a fresh tree with two printers, breaks only printer 0, and expects lp1 still
// listed and exactly one skip entry; the reason is matched as a substring, so "is not four hex
// digits" matches whatever value is quoted before it.
TEST(UsbSysfsScan, BrokenEntriesAreSkippedWithAReason) {
    struct Case {
        const char* what;
        std::function<void(FakeUsbTree&, const std::string& pty)> breakIt;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"vendor id half-written",
         [](FakeUsbTree& t, const std::string&) {
             // Two digits and no trailing newline: a short value that must be rejected rather than
             // padded.
             FakeUsbTree::WriteText(t.DeviceFolder(0) + "/idVendor", "3f");
         },
         "idVendor \"3f\" is not four hex digits"},
        {"vendor id not hex",
         [](FakeUsbTree& t, const std::string&) {
             FakeUsbTree::WriteText(t.DeviceFolder(0) + "/idVendor", "zz1b\n");
         },
         "is not four hex digits"},
        {"product id empty",
         [](FakeUsbTree& t, const std::string&) {
             // An empty file is reported with the empty value quoted in the reason.
             FakeUsbTree::WriteText(t.DeviceFolder(0) + "/idProduct", "");
         },
         "idProduct \"\""},
        {"product id unreadable (a folder)",
         [](FakeUsbTree& t, const std::string&) {
             ::unlink((t.DeviceFolder(0) + "/idProduct").c_str());
             ::mkdir((t.DeviceFolder(0) + "/idProduct").c_str(), 0700);
         },
         "not a regular file"},
        {"vendor id a FIFO (would block a plain read)",
         [](FakeUsbTree& t, const std::string&) {
             ::unlink((t.DeviceFolder(0) + "/idVendor").c_str());
             ::mkfifo((t.DeviceFolder(0) + "/idVendor").c_str(), 0600);
         },
         "not a regular file"},
        {"not a printer interface",
         [](FakeUsbTree& t, const std::string&) {
             // Class 03 is well-formed two-digit hex, so this entry is rejected because of the
             // class value, not its format.
             FakeUsbTree::WriteText(t.DeviceFolder(0) + "/1-1:1.0/bInterfaceClass", "03\n");
         },
         "is not a printer"},
        {"interface class garbage",
         [](FakeUsbTree& t, const std::string&) {
             FakeUsbTree::WriteText(t.DeviceFolder(0) + "/1-1:1.0/bInterfaceClass", "\x01\xff");
         },
         "bInterfaceClass \"??\" is not two hex digits"},
        {"dangling device link",
         [](FakeUsbTree& t, const std::string&) {
             ::unlink((t.DeviceFolder(0) + "/1-1:1.0/usbmisc/lp0/device").c_str());
         },
         "lp0: no device link"},
        {"node is a regular file",
         [](FakeUsbTree& t, const std::string&) {
             ::unlink(t.Node(0).c_str());
             // Recreates the node path as an empty regular file, so the entry exists but fails the
             // character-device check instead of falling into the missing-node case below.
             FakeUsbTree::WriteText(t.Node(0), "");
         },
         "is not a character device"},
        {"node missing", [](FakeUsbTree& t, const std::string&) { ::unlink(t.Node(0).c_str()); },
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        // Labels any failure inside this iteration with the case's description.
        SCOPED_TRACE(c.what);
        FakeUsbTree tree;
        Pty pty;
        tree.AddPrinter(0, "3f1b", "0088", "S1", pty.path);
        tree.AddPrinter(1, "3f1b", "0089", "S2", pty.path); // a sound neighbour stays listed
        // The break is applied after both printers exist, so only printer 0's files change.
        c.breakIt(tree, pty.path);
        const platform::UsbScanResult scan = platform::ScanUsbPrinters(tree.SysRoot(), tree.DevRoot(), true);
        // ASSERT ends the iteration before printers[0] is indexed when the count is wrong.
        ASSERT_EQ(scan.printers.size(), 1u);
        EXPECT_EQ(scan.printers[0].name, "lp1");
        ASSERT_EQ(scan.skipped.size(), 1u);
        EXPECT_NE(scan.skipped[0].find(c.reason), std::string::npos) << scan.skipped[0];
    }
}

// A node that is a character device but refuses to open stays listed, with openError set to ENXIO
// and no skip entry; with the open test off, the same node is listed with openError 0.
TEST(UsbSysfsScan, OpenTestKeepsNodesThatCannotBeOpenedWithTheReason) {
    FakeUsbTree tree;
    Pty pty;
    // /dev/null only lets AddPrinter build a valid entry; its node is replaced right after by one
    // made with mknod.
    tree.AddPrinter(0, "3f1b", "0088", "S1", "/dev/null"); // a character device; then make it unopenable
    ::unlink(tree.Node(0).c_str());
    // A device number no driver serves: a character device that refuses to open (ENXIO).
    if (::mknod(tree.Node(0).c_str(), S_IFCHR | 0600, makedev(240, 250)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    // Listed all the same, so that it keeps its number, with why it did not open.
    const platform::UsbScanResult opened = platform::ScanUsbPrinters(tree.SysRoot(), tree.DevRoot(), true);
    ASSERT_EQ(opened.printers.size(), 1u);
    EXPECT_EQ(opened.printers[0].openError, ENXIO);
    EXPECT_TRUE(opened.skipped.empty());
    // Without the open test (the observer's scan) the printer is present and nothing is said about it.
    const platform::UsbScanResult plain = platform::ScanUsbPrinters(tree.SysRoot(), tree.DevRoot(), false);
    ASSERT_EQ(plain.printers.size(), 1u);
    EXPECT_EQ(plain.printers[0].openError, 0);
}

// Expected parser rules: ids are exactly four hex digits with at most one trailing newline,
// returned in lower case; interface classes are exactly two hex digits in either case; a serial
// has '#', '|', ':' and ' ' replaced by '_' and its newline dropped; an lp name needs digits after
// "lp", and "lp1234567" is refused.
TEST(UsbSysfsValues, IdsClassesSerialsAndNames) {
    std::string id;
    EXPECT_TRUE(platform::ParseUsbId("3F1B\n", id));
    EXPECT_EQ(id, "3f1b");
    EXPECT_TRUE(platform::ParseUsbId("0088", id));
    for (const char* bad : {"", "\n", "3f1", "3f1b1", "3f1b\n\n", "3f1g", " 3f1", "3f1b "})
        EXPECT_FALSE(platform::ParseUsbId(bad, id)) << bad;
    int value = 0;
    EXPECT_TRUE(platform::ParseInterfaceClass("07\n", value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(platform::ParseInterfaceClass("fF", value));
    EXPECT_EQ(value, 255);
    for (const char* bad : {"7", "007", "0x", ""})
        EXPECT_FALSE(platform::ParseInterfaceClass(bad, value)) << bad;
    EXPECT_EQ(platform::CleanUsbSerial("A1#b|c:d e\n"), "A1_b_c_d_e");
    // A 300-character serial is cut to exactly kMaxSerialLength characters.
    EXPECT_EQ(platform::CleanUsbSerial(std::string(300, 'x')).size(), platform::kMaxSerialLength);
    int number = 0;
    EXPECT_TRUE(platform::ParseLpName("lp12", number));
    EXPECT_EQ(number, 12);
    for (const char* bad : {"lp", "lpx", "hiddev0", "lp1234567", "lp-1"})
        EXPECT_FALSE(platform::ParseLpName(bad, number)) << bad;
}

} // namespace
