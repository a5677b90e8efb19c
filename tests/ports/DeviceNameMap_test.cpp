// COMn and LPTn names over a device folder of the test's own, the fixed names of the settings, and
// the device toggle over a fake sysfs tree.
#include "PtyPair.h"
#include "ports/DevManHelper.h"
#include "ports/DeviceNameMap.h"
#include "ports/DeviceToggle.h"
#include "ports/PortNames.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using kvx::Widen;
using portstest::TempFolder;

// Turns each entry into "NAME=device" and strips the test's dev root plus the following slash, so
// expectations read "COM1=ttyS0"; devices outside the root stay whole.
std::vector<std::string> Listed(const std::vector<kvx::DeviceName>& ports, const std::string& root) {
    std::vector<std::string> out;
    for (const kvx::DeviceName& p : ports) {
        std::string device = p.device;
        // rfind with start 0 is a prefix test: it only matches when the device path begins with
        // root.
        if (device.rfind(root, 0) == 0)
            device = device.substr(root.size() + 1);
        out.push_back(kvx::Narrow(p.name) + "=" + device);
    }
    return out;
}

// The fixture's dev folder holds symlinks to /dev/null as nodes, and its sys folder holds tty type
// files for ttyS0 to ttyS2 only.
class DeviceNames : public ::testing::Test {
protected:
    void SetUp() override {
        dev = folder.Path() + "/dev";
        sys = folder.Path() + "/sys";
        fs::create_directories(dev);
        // Character devices stand in for the nodes; what they are does not matter to the map.
        for (const char* node : {"ttyS0", "ttyS1", "ttyS10", "ttyS2", "ttyUSB1", "ttyUSB0", "ttyACM0",
                                 "rfcomm3", "lp0", "lp2", "ttyUSBx", "tty5"})
            fs::create_symlink("/dev/null", dev + "/" + node);
        // A plain file under a tty name; the tests expect it in no list, just like the oddly named
        // ttyUSBx and tty5.
        std::ofstream(dev + "/ttyUSB7") << "a plain file is no device";
        // ttyS1 has no UART behind it.
        for (const auto& [node, type] : {std::pair{"ttyS0", "4"}, {"ttyS1", "0"}, {"ttyS2", "4"}}) {
            // Only ttyS0 to ttyS2 get a type file: ttyS1's "0" keeps it out of the list, while
            // ttyS10 has no type file and is still listed.
            fs::create_directories(sys + "/class/tty/" + node);
            std::ofstream(sys + "/class/tty/" + node + "/type") << type << "\n";
        }
    }
    TempFolder folder;
    std::string dev, sys;
};

// Expected order: on-board ttyS ports sorted by number (0, 2, 10; ttyS1 is dropped), then ttyUSB
// by number, ttyACM, and rfcomm. LPT numbers follow lp's own number, so lp2 becomes LPT3 and LPT2
// stays unused.
TEST_F(DeviceNames, SerialPortsAreNumberedOnBoardFirstInAStableOrder) {
    kvx::CDeviceNameMap map(dev, sys);
    const std::vector<std::string> expected = {"COM1=ttyS0",   "COM2=ttyS2",   "COM3=ttyS10", "COM4=ttyUSB0",
                                               "COM5=ttyUSB1", "COM6=ttyACM0", "COM7=rfcomm3"};
    EXPECT_EQ(Listed(map.SerialPorts(), dev), expected);
    EXPECT_EQ(Listed(map.BluetoothPorts(), dev), std::vector<std::string>{"COM7=rfcomm3"});
    EXPECT_EQ(Listed(map.ParallelPorts(), dev), (std::vector<std::string>{"LPT1=lp0", "LPT3=lp2"}));
    // Resolve ignores case in "com4", returns "" for a COMn that has no device, and passes a
    // device path through unchanged.
    EXPECT_EQ(map.Resolve(Widen("com4")), dev + "/ttyUSB0");
    EXPECT_EQ(map.Resolve(Widen("COM8")), "");
    EXPECT_EQ(map.Resolve(Widen("/dev/ttyX")), "/dev/ttyX");
    EXPECT_EQ(kvx::Narrow(kvx::GetBluetoothPortList(map).GetAt(0)), "COM7");
    // IsPortEnabled gives 1 for a mapped name and 0 for an unmapped one; it gives -1 when the
    // map's dev folder does not exist.
    EXPECT_EQ(kvx::IsPortEnabled(Widen("COM7"), map), 1);
    EXPECT_EQ(kvx::IsPortEnabled(Widen("COM9"), map), 0);
    EXPECT_EQ(kvx::IsPortEnabled(Widen("COM1"), kvx::CDeviceNameMap(folder.Path() + "/none", sys)), -1);
}

// A fixed name takes its device out of the automatic numbering: ttyUSB1 pinned to COM2 pushes
// ttyS2 to COM3 and every later port up by one, and lp2 pinned to LPT2 no longer takes LPT3.
TEST_F(DeviceNames, FixedNamesFromTheSettingsTakeTheirDeviceOutOfTheNumbering) {
    kvx::CDeviceNameMap map(dev, sys);
    EXPECT_TRUE(map.SetOverride(Widen("com2"), dev + "/ttyUSB1"));
    EXPECT_TRUE(map.SetOverride(Widen("LPT2"), dev + "/lp2"));
    // Refused overrides: COM0, a name with options, a name that is not COMn, a relative device
    // path, and a device path containing a colon.
    for (const auto& [name, device] : {std::pair{"COM0", "/dev/ttyS0"},
                                       {"COM2:9600", "/dev/ttyS0"},
                                       {"USB1", "/dev/ttyS0"},
                                       {"COM3", "ttyS0"},
                                       {"COM3", "/dev/tty:S0"}})
        EXPECT_FALSE(map.SetOverride(Widen(name), device)) << name << " " << device;
    const std::vector<std::string> expected = {"COM1=ttyS0",   "COM2=ttyUSB1", "COM3=ttyS2",  "COM4=ttyS10",
                                               "COM5=ttyUSB0", "COM6=ttyACM0", "COM7=rfcomm3"};
    EXPECT_EQ(Listed(map.SerialPorts(), dev), expected);
    EXPECT_EQ(Listed(map.ParallelPorts(), dev), (std::vector<std::string>{"LPT1=lp0", "LPT2=lp2"}));
}

// A bare device path gets baud 115200; options follow as ":baud:bits:parity:stop:handshake". The
// handshake is taken from a letter or from a word such as "dtr/dsr"; it is -1 when omitted or
// given as "H". Relative paths, non-numeric baud, 9 data bits and COM0 are refused.
TEST(SerialPortNamePaths, ADevicePathStandsInForComN) {
    struct Case {
        const char* name;
        bool ok;
        const char* device;
        int baud;
        int handshake;
    };
    const Case cases[] = {
        {"/dev/ttyUSB0", true, "/dev/ttyUSB0", 115200, -1},
        {"/dev/ttyUSB0:9600:8:N:1", true, "/dev/ttyUSB0", 9600, -1},
        {"/dev/pts/7:19200:7:E:0:R", true, "/dev/pts/7", 19200, kvx::kHandshakeRtsCts},
        {"COM1:9600:8:N:0:dtr/dsr", true, "COM1", 9600, kvx::kHandshakeDtrDsr},
        {"COM1:9600:8:N:0:H", true, "COM1", 9600, -1},
        {"dev/ttyUSB0", false, "", 0, -1},
        {"/dev/ttyUSB0:fast", false, "", 0, -1},
        {"/dev/tty\x01", false, "", 0, -1},
        {"COM0", false, "", 0, -1},
        {"COM3:abc", false, "", 0, -1},
        {"COM3:9600:9", false, "", 0, -1},
    };
    for (const Case& c : cases) {
        kvx::SerialOptions options;
        EXPECT_EQ(kvx::ParseSerialPortName(Widen(c.name), options), c.ok) << c.name;
        // After a refused parse the option fields are not checked.
        if (!c.ok)
            continue;
        EXPECT_EQ(kvx::Narrow(options.device), c.device);
        EXPECT_EQ(options.baud, c.baud);
        EXPECT_EQ(options.handshake, c.handshake) << c.name;
    }
    kvx::XStringW lpt;
    // A trailing colon with no options is accepted and dropped from the path.
    EXPECT_TRUE(kvx::ParseLptPortName(Widen("/dev/lp1:"), lpt));
    EXPECT_EQ(kvx::Narrow(lpt), "/dev/lp1");
}

// Switching COM1 off writes "0" to the authorized file of the USB device found through
// class/tty/ttyUSB0/device, and switching on writes "1"; return values are 0 on success, 1 when
// the device cannot be toggled, and 2 for a refused name.
TEST(DeviceToggle, SwitchesTheUsbDeviceBehindTheNameOffAndOnAgain) {
    TempFolder folder;
    const std::string dev = folder.Path() + "/dev";
    const std::string sys = folder.Path() + "/sys";
    const std::string usb = sys + "/devices/pci0/usb1/1-2";
    fs::create_directories(dev);
    fs::create_directories(usb + "/1-2:1.0/ttyUSB0");
    std::ofstream(usb + "/authorized") << "1\n";
    std::ofstream(usb + "/idVendor") << "0403\n";
    fs::create_directories(sys + "/class/tty/ttyUSB0");
    fs::create_directory_symlink(usb + "/1-2:1.0", sys + "/class/tty/ttyUSB0/device");
    fs::create_symlink("/dev/null", dev + "/ttyUSB0");
    fs::create_symlink("/dev/null", dev + "/rfcomm0");
    kvx::ToggleRoots roots{dev, sys, folder.Path() + "/state"};
    auto switchValue = [&] {
        std::ifstream in(usb + "/authorized");
        std::string v;
        in >> v;
        return v;
    };
    std::string message;
    EXPECT_EQ(kvx::ToggleSerialDevice("COM1", false, roots, message), 0) << message;
    EXPECT_EQ(switchValue(), "0");
    // With the node gone, switching on must work without resolving ttyUSB0; afterwards the state
    // note for COM1 is expected to be removed.
    fs::remove(dev + "/ttyUSB0"); // the node goes with the device
    EXPECT_EQ(kvx::ToggleSerialDevice("COM1", true, roots, message), 0) << message;
    EXPECT_EQ(switchValue(), "1");
    EXPECT_FALSE(fs::exists(roots.stateFolder + "/COM1"));

    // Once ttyUSB0 is gone, COM1 maps to rfcomm0, which has no USB authorized switch, so the
    // result is 1.
    EXPECT_EQ(kvx::ToggleSerialDevice("COM1", false, roots, message), 1) << "an RFCOMM device is not USB";
    // Each of these is refused as a name (result 2): COM0, lower case, shell characters, path
    // parts, too many digits, and an empty string.
    for (const char* bad : {"COM0", "com1", "COM1;reboot", "../COM1", "COM1234", ""})
        EXPECT_EQ(kvx::ToggleSerialDevice(bad, false, roots, message), 2) << bad;
    // A note that points out of sysfs is not followed.
    fs::create_directories(roots.stateFolder);
    // The note names the temp folder root, which does hold an authorized file but lies outside the
    // sys root, so the switch refuses it with 1.
    std::ofstream(roots.stateFolder + "/COM5") << folder.Path() << "\n";
    std::ofstream(folder.Path() + "/authorized") << "x";
    EXPECT_EQ(kvx::ToggleSerialDevice("COM5", true, roots, message), 1);

    // The command runs the toggle program through pkexec with the port name and "1" for on.
    const std::vector<std::string> argv =
        kvx::DeviceToggleCommand("/opt/m/marlinq-devtoggle", Widen("COM4"), true);
    EXPECT_EQ(argv, (std::vector<std::string>{"pkexec", "/opt/m/marlinq-devtoggle", "COM4", "1"}));
}

} // namespace
