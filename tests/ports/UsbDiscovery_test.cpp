// USB discovery: the device-path texts, the filter list, the records over a fake sysfs tree and the
// observer's reports.
#include "TraceCapture.h"
#include "device/KVXDeviceList.h"
#include "foundation/XTraceLog.h"
#include "ports/FindUsbList.h"
#include "ports/RegistUsb.h"
#include "ports/UsbDevicePath.h"
#include "ports/UsbNameResolver.h"
#include "ports/UsbObserver.h"
#include "support/FakeUsbTree.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <pty.h>
#include <thread>
#include <unistd.h>

namespace {

using kvx::Narrow;
using kvx::Widen;
using kvx::XStringW;
using testsupport::FakeUsbTree;

// The node is the text before the first '#'. The ids are the four characters after each marker,
// whatever they are; the markers match in any case, and the ids keep their own case. Markers
// inside the node, as in the second case, are not read as ids. Fewer than four characters after a
// marker give an empty id, and a serial with no closing '#' gives none.
TEST(UsbDevicePath, IdsAndSerialComeFromTheTextAfterTheNode) {
    struct Case {
        const char* path;
        const char* vid;
        const char* pid;
        const char* serial;
        const char* node;
    };
    const Case cases[] = {
        {"/dev/usb/lp0#vid_3f1b&pid_0088#abc123#", "3f1b", "0088", "abc123", "/dev/usb/lp0"},
        {"/tmp/Pid_Vid_X/usb/lp1#VID_3F1B&PID_0082##", "3F1B", "0082", "", "/tmp/Pid_Vid_X/usb/lp1"},
        {"\\\\?\\usb#vid_0483&pid_5740#SER#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", "0483", "5740", "SER",
         "\\\\?\\usb"},
        {"/dev/usb/lp0", "", "", "", "/dev/usb/lp0"}, // no ids at all
        {"/dev/usb/lp0#vid_3f&pid_00", "3f&p", "", "",
         "/dev/usb/lp0"}, // four characters, whatever they are; cut short
        {"/dev/usb/lp0#vid_3f1b&pid_0088#open", "3f1b", "0088", "", "/dev/usb/lp0"}, // serial never closed
        {"", "", "", "", ""},
        {"#pid_", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const XStringW path = Widen(c.path);
        EXPECT_EQ(Narrow(kvx::GetVid(path)), c.vid);
        EXPECT_EQ(Narrow(kvx::GetPid(path)), c.pid);
        EXPECT_EQ(Narrow(kvx::GetSerial(path)), c.serial);
        EXPECT_EQ(Narrow(kvx::GetUsbNode(path)), c.node);
    }
    // The ids and the serial are lower-cased, while the node keeps its case.
    EXPECT_EQ(Narrow(kvx::MakeUsbDevicePath(u"/tmp/AbC/usb/lp3", u"3F1B", u"0088", u"Ser-1")),
              "/tmp/AbC/usb/lp3#vid_3f1b&pid_0088#ser-1#");
}

class FindUsbListTest : public ::testing::Test {
protected:
    // The list is a shared instance, so it is cleared on both sides of each test to keep entries
    // from leaking between tests.
    void SetUp() override { kvx::CFindUsbList::Instance().Clear(); }
    void TearDown() override { kvx::CFindUsbList::Instance().Clear(); }
    kvx::CFindUsbList& list = kvx::CFindUsbList::Instance();
};

TEST_F(FindUsbListTest, EntriesAreNormalisedAndAddedOnce) {
    list.AddFindList(u"1A2B", u"0040");
    // After normalisation this is the same pair as the line above, so it is not added again.
    list.AddFindList(u"vid_1a2b", u"PID_0040");
    list.AddFindList(u"", u"");
    ASSERT_EQ(list.FindList().GetCount(), 2);
    EXPECT_EQ(Narrow(list.FindList().GetAt(0)), "vid_1a2b&pid_0040");
    EXPECT_EQ(Narrow(list.FindList().GetAt(1)), "vid_0000&pid_0000");
}

TEST_F(FindUsbListTest, MatchRules) {
    list.AddFindList(u"3f1b", u"0000"); // any product of the maker
    list.AddFindList(u"0000", u"5740"); // this product of any vendor
    list.AddFindList(u"1234", u"0001"); // one product of one vendor
    // Expected outcomes: the first entry matches any product of its vendor, the second any vendor
    // with its product, the third only its exact pair. A listed serial matches regardless of ids,
    // and after the all-zero pair is added anything matches.
    EXPECT_TRUE(list.Matches(u"3F1B", u"abcd", u""));
    EXPECT_TRUE(list.Matches(u"9999", u"5740", u""));
    EXPECT_TRUE(list.Matches(u"1234", u"0001", u""));
    EXPECT_FALSE(list.Matches(u"1234", u"0002", u""));
    EXPECT_FALSE(list.Matches(u"9999", u"0001", u""));
    list.AddSerial(u"SN42");
    EXPECT_TRUE(list.Matches(u"9999", u"0001", u"sn42"));
    list.AddFindList(u"", u"");
    EXPECT_TRUE(list.Matches(u"9999", u"0001", u""));
}

TEST(UsbFilterDefaults, MakerVendorIdIsTheCataloguesAndEveryNewListAddsTheFivePairs) {
    kvx::CFindUsbList::Instance().Clear();
    for (const auto& entry : kvx::CKVXDeviceList::Instance().Entries()) {
        // Each catalogue entry from this vendor that has a product id must carry the first default
        // filter's vendor id.
        if (!entry->productId.IsEmpty() && entry->vendor == XStringW(u"KORVANE")) {
            EXPECT_EQ(entry->vendorId, XStringW(kvx::kDefaultUsbFilters[0].vendorId)) << Narrow(entry->name);
        }
    }
    kvx::CRegistUsb first("/nonexistent", "/nonexistent");
    kvx::CRegistUsb second("/nonexistent", "/nonexistent");
    // Two objects constructed in a row leave exactly five entries, so the defaults are not added
    // twice.
    EXPECT_EQ(kvx::CFindUsbList::Instance().FindList().GetCount(), 5);
}

class RegistUsbTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[256] = {};
        // A real character device that every fake entry can point at as its node.
        ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
        pty = name;
    }
    void TearDown() override {
        ::close(master);
        ::close(slave);
    }
    FakeUsbTree tree;
    int master = -1, slave = -1;
    std::string pty;
};

TEST_F(RegistUsbTest, RecordsNumberInstancesPerProductAndLabelByPosition) {
    tree.AddPrinter(0, "3f1b", "0088", "AAA", pty);
    tree.AddPrinter(1, "0bda", "0088", "FOREIGN", pty); // another vendor: filtered out
    tree.AddPrinter(2, "3f1b", "0088", "BBB", pty);
    tree.AddPrinter(3, "3f1b", "0082", "CCC", pty);
    kvx::CRegistUsb usb(tree.SysRoot(), tree.DevRoot());
    usb.SetUseFilter(true);
    // The foreign vendor is filtered out, leaving 3 of 4. Instances count per product in order:
    // 0088 gives 1 and 2, 0082 gives 1. Labels follow list position.
    ASSERT_EQ(usb.Enumerate(), 3);
    const auto& r = usb.Records();
    EXPECT_EQ(r[0].instance, 1);
    EXPECT_EQ(r[1].instance, 2);
    EXPECT_EQ(r[2].instance, 1);
    EXPECT_EQ(Narrow(r[0].label), "USB01:");
    EXPECT_EQ(Narrow(r[1].label), "USB02:");
    EXPECT_EQ(Narrow(r[2].label), "USB03:");
    EXPECT_EQ(Narrow(r[1].path), tree.Node(2) + "#vid_3f1b&pid_0088#bbb#");
    EXPECT_EQ(Narrow(r[1].serial), "bbb");
    EXPECT_EQ(usb.GetPathList().GetCount(), 3);
    // Several matches for one product come back joined with '|'.
    EXPECT_EQ(Narrow(usb.FindByPid(u"0088")), Narrow(r[0].path) + "|" + Narrow(r[1].path));
    EXPECT_EQ(usb.FindBySerial(u"CCC"), r[2].path);
    EXPECT_EQ(usb.FindBySerial(u"FOREIGN"), XStringW());
    EXPECT_EQ(usb.FindByPid(u"ffff"), XStringW());
    // A second enumeration into the same object adds nothing twice.
    EXPECT_EQ(usb.Enumerate(), 3);

    kvx::CRegistUsb all(tree.SysRoot(), tree.DevRoot());
    all.SetUseFilter(false);
    // With the filter off, the foreign entry counts as well.
    EXPECT_EQ(all.Enumerate(), 4);
}

TEST_F(RegistUsbTest, BrokenEntriesAreTracedOnTheGeneralLog) {
    kvx::XTraceLog::OpenLog(2, kvx::kGeneralLogId, XStringW(u"General"), {});
    tree.AddPrinter(0, "3f1b", "0088", "AAA", pty);
    FakeUsbTree::WriteText(tree.DeviceFolder(0) + "/idVendor", "xyz");
    portstest::TraceCapture trace;
    kvx::CRegistUsb usb(tree.SysRoot(), tree.DevRoot());
    // An idVendor that is not four hex digits drops the entry and logs the reason on the general
    // log.
    EXPECT_EQ(usb.Enumerate(), 0);
    EXPECT_TRUE(trace.Contains("skipped lp0: idVendor \"xyz\" is not four hex digits")) << trace.Text();
    kvx::XTraceLog::CloseLog(kvx::kGeneralLogId);
}

TEST_F(RegistUsbTest, NamesResolveByIndexProductIdPathModelAndSerial) {
    tree.AddPrinter(0, "3f1b", "0082", "S-ONE", pty);
    tree.AddPrinter(1, "3f1b", "0088", "S-TWO", pty);
    kvx::CRegistUsb usb(tree.SysRoot(), tree.DevRoot());
    usb.Enumerate();
    const std::string first = Narrow(usb.Records()[0].path), second = Narrow(usb.Records()[1].path);
    const kvx::CKVXDeviceList& catalogue = kvx::CKVXDeviceList::Instance();
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"usb", first},
        {"usb2:", second},
        {"USB02:", second},
        {"usb9:", ""}, // past the last printer: none, never another one
        {"usb2", second},
        {"usbfoo", ""},
        {"pid_0088", second},
        {"0082", first},
        {"pid_ffff", ""},
        {"KR-G420", second},
        {"KR-D420C", first},
        {"s-two", second},
        {"KR-T520", ""},
        {"/dev/usb/lp1", second},
        {"/nowhere/lp5", "/nowhere/lp5"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvx::UsbPortName parsed;
        // A name that fails to parse must be one expected to resolve to nothing.
        if (!kvx::ParseUsbPortName(Widen(c.name), parsed)) {
            EXPECT_EQ(c.expected, "");
            continue;
        }
        // Covered forms: index names count from 1 and give nothing past the end; product ids with
        // or without the prefix; model names looked up through the catalogue; serials in any case;
        // and a path outside the tree, which is returned as it is.
        EXPECT_EQ(Narrow(kvx::ResolveUsbPortName(parsed, usb, catalogue)), c.expected);
    }
    // The node itself and the whole path name the listed printer too.
    kvx::UsbPortName parsed;
    ASSERT_TRUE(kvx::ParseUsbPortName(Widen(tree.Node(1)), parsed));
    EXPECT_EQ(Narrow(kvx::ResolveUsbPortName(parsed, usb, catalogue)), second);
    kvx::CRegistUsb empty("/nonexistent", "/nonexistent");
    ASSERT_TRUE(kvx::ParseUsbPortName(Widen("usb1"), parsed));
    // With an empty enumeration, an index name resolves to nothing.
    EXPECT_EQ(kvx::ResolveUsbPortName(parsed, empty, catalogue), XStringW());
}

// The observer over a scripted list of present paths.
class ObserverTest : public ::testing::Test {
protected:
    void SetPresent(std::vector<XStringW> paths) {
        // The observer scans on its own thread, so the list is replaced under the lock.
        std::lock_guard lock(mutex);
        present = std::move(paths);
    }
    bool WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 300; ++i) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::mutex mutex;
    std::vector<XStringW> present;
    std::atomic<int> scans{0};
    // Each scan counts itself and returns a copy of the current list, taken under the lock.
    kvx::CUsbObserver observer{[this] {
        ++scans;
        std::lock_guard lock(mutex);
        return present;
    }};
};

TEST_F(ObserverTest, ReportsEachChangeOnceAndSleepsWhenNothingIsWatched) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    // With nothing watched the observer stays suspended and never scans.
    EXPECT_EQ(scans.load(), 0); // nothing watched: suspended, no enumeration
    EXPECT_EQ(observer.GetState(), kvx::XThread::Suspended);

    std::mutex reportsMutex;
    std::vector<bool> reports;
    auto count = [&] {
        std::lock_guard lock(reportsMutex);
        return reports.size();
    };
    SetPresent({u"/dev/usb/lp0#vid_3f1b&pid_0088#a#"});
    // The watched path differs in case from the present one but still matches, so the first scan
    // reports true once.
    observer.Watch(u"/DEV/usb/lp0#VID_3f1b&pid_0088#A#", [&](bool on) {
        std::lock_guard lock(reportsMutex);
        reports.push_back(on);
    });
    ASSERT_TRUE(WaitFor([&] { return count() == 1; }));
    SetPresent({});
    ASSERT_TRUE(WaitFor([&] { return count() == 2; }));
    SetPresent({u"/dev/usb/lp0#vid_3f1b&pid_0088#a#"});
    ASSERT_TRUE(WaitFor([&] { return count() == 3; }));
    // After the third report the list stops changing, and the wait shows that no repeat reports
    // follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // steady state: no more reports
    {
        std::lock_guard lock(reportsMutex);
        EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
    }
    // Unwatch with a differently cased path still removes the watch.
    observer.Unwatch(u"/dev/usb/lp0#vid_3f1b&pid_0088#a#");
    EXPECT_EQ(observer.WatchCount(), 0);
    ASSERT_TRUE(WaitFor([&] { return observer.GetState() == kvx::XThread::Suspended; }));
    // Once the observer is suspended again, the scan count must stop growing.
    const int after = scans.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(scans.load(), after);
}

} // namespace
