/*
 * Checks the parsers that turn a port name into its settings: a network address with an optional
 * port, serial names as COMn or an absolute device path followed by colon-separated line settings,
 * USB names in four forms, and LPT names. Each test is a table of names; every name is widened,
 * parsed and compared against the expected validity, and the parsed fields are compared only for
 * names that must be accepted. The last test makes a real file, so the serial parser can tell
 * whether a path containing colons exists.
 */
#include "PtyPair.h"
#include "ports/PortNames.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

using kvx::Widen;
using kvx::XStringW;

namespace {

TEST(NetPortName, AddressAndPortTable) {
    struct Case {
        const char* name;
        bool valid;
        const char* address;
        int port;
    };
    // Without a port the address gets 9100; the port must be plain decimal from 1 to 65535, each
    // of exactly four parts at most 255, with no spaces or empty parts.
    const Case cases[] = {
        {"192.168.0.20", true, "192.168.0.20", 9100},
        {"192.168.0.20:6101", true, "192.168.0.20", 6101},
        {"10.0.0.1:1", true, "10.0.0.1", 1},
        {"10.0.0.1:65535", true, "10.0.0.1", 65535},
        {"0.0.0.0", true, "0.0.0.0", 9100},
        {"255.255.255.255:9100", true, "255.255.255.255", 9100},
        {"printer1", false, "", 0},
        {"192.168.0.300", false, "", 0},
        {"192.168.0.20:0", false, "", 0},
        {"192.168.0.20:", false, "", 0},
        {"192.168.0.20:65536", false, "", 0},
        {"192.168.0.20:99999999999999", false, "", 0},
        {"192.168.0.20:-5", false, "", 0},
        {"192.168.0.20:61a", false, "", 0},
        {"192.168.0.20:80:81", false, "", 0},
        {"192.168.0", false, "", 0},
        {"1.2.3.4.5", false, "", 0},
        {"1..2.3", false, "", 0},
        {"1.2.3.", false, "", 0},
        {" 1.2.3.4", false, "", 0},
        {"1.2.3.4 ", false, "", 0},
        {"1.2.3.1000", false, "", 0},
        {"", false, "", 0},
        {":9100", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvx::NetPortName parsed;
        EXPECT_EQ(kvx::ParseNetPortName(Widen(c.name), parsed), c.valid);
        if (c.valid) {
            EXPECT_EQ(kvx::Narrow(parsed.address), c.address);
            EXPECT_EQ(parsed.port, c.port);
        }
    }
}

TEST(NetPortName, PartsAreDecimalEvenWithLeadingZeros) {
    // A leading zero must not turn a part into octal: 010 is ten, as the user typed it.
    kvx::NetPortName parsed;
    ASSERT_TRUE(kvx::ParseNetPortName(Widen("010.1.2.255:6101"), parsed));
    // The parts are read as decimal 10, 1, 2 and 255 and packed highest first, giving 0x0A0102FF.
    EXPECT_EQ(parsed.hostOrderAddress, (10u << 24) | (1u << 16) | (2u << 8) | 255u);
}

struct SerialCase {
    const char* name;
    bool valid;
    const char* device;
    // Rows that must be refused fill these with zeros, which are never read.
    int baud, dataBits, parity, stopBits, flow;
};

// Stop-bit field 0 gives one stop bit, 1 one and a half, and 2 two; 3 or a word is refused. A
// device path may replace COMn only when it starts with a slash.
TEST(SerialPortName, GrammarTable) {
    using namespace kvx;
    // Omitted fields take 115200, 8 data bits, no parity, one stop bit and hardware flow, and an
    // empty field between colons also keeps its default, as in COM2::7. COM is matched in any case
    // and stored upper-case; parity and flow accept letters, words or digits, so here parity 4 is
    // space, flow 1 software and flow 2 none, while flow 3 is refused.
    const SerialCase cases[] = {
        {"COM3:9600:7:E:1", true, "COM3", 9600, 7, kParityEven, kStopOneAndHalf, kFlowHardware},
        {"COM3", true, "COM3", 115200, 8, kParityNone, kStopOne, kFlowHardware},
        {"com12:19200:8:N:0:N", true, "COM12", 19200, 8, kParityNone, kStopOne, kFlowNone},
        {"Com1:9600:8:NONE:2:XON/XOFF", true, "COM1", 9600, 8, kParityNone, kStopTwo, kFlowSoftware},
        {"COM1:9600:8:odd:0:rts/cts", true, "COM1", 9600, 8, kParityOdd, kStopOne, kFlowHardware},
        {"COM1:9600:8:M:0:dtr/dsr", true, "COM1", 9600, 8, kParityMark, kStopOne, kFlowHardware},
        {"COM1:9600:8:space:0:x", true, "COM1", 9600, 8, kParitySpace, kStopOne, kFlowSoftware},
        {"COM1:9600:8:4:1:1", true, "COM1", 9600, 8, kParitySpace, kStopOneAndHalf, kFlowSoftware},
        {"COM1:9600:5:0:2:2", true, "COM1", 9600, 5, kParityNone, kStopTwo, kFlowNone},
        {"COM1:9600:8:N:0:H", true, "COM1", 9600, 8, kParityNone, kStopOne, kFlowHardware},
        {"COM1:9600:8:N:0:software", true, "COM1", 9600, 8, kParityNone, kStopOne, kFlowSoftware},
        {"COM2::7", true, "COM2", 115200, 7, kParityNone, kStopOne, kFlowHardware},
        {"COM2:", true, "COM2", 115200, 8, kParityNone, kStopOne, kFlowHardware},
        {"COM3:9600:9", false, "", 0, 0, 0, 0, 0},
        {"COM3:9600:4", false, "", 0, 0, 0, 0, 0},
        {"COM3:0", false, "", 0, 0, 0, 0, 0},
        {"COM3:-9600", false, "", 0, 0, 0, 0, 0},
        {"COM3:96a0", false, "", 0, 0, 0, 0, 0},
        {"COM3:9999999999", false, "", 0, 0, 0, 0, 0},
        {"COM3:9600:8:5", false, "", 0, 0, 0, 0, 0},
        {"COM3:9600:8:EVE", false, "", 0, 0, 0, 0, 0},
        {"COM3:9600:8:N:3", false, "", 0, 0, 0, 0, 0},
        {"COM3:9600:8:N:one", false, "", 0, 0, 0, 0, 0},
        {"COM3:9600:8:N:0:3", false, "", 0, 0, 0, 0, 0},
        {"COM3:9600:8:N:0:Q", false, "", 0, 0, 0, 0, 0},
        {"COM3:9600:8:N:0:N:extra", false, "", 0, 0, 0, 0, 0},
        {"COM", false, "", 0, 0, 0, 0, 0},
        {"COM0", false, "", 0, 0, 0, 0, 0},
        {"COMX", false, "", 0, 0, 0, 0, 0},
        // Three-digit port numbers are ports like any other.
        {"COM100", true, "COM100", 115200, 8, kParityNone, kStopOne, kFlowHardware},
        {"COM999:9600", true, "COM999", 9600, 8, kParityNone, kStopOne, kFlowHardware},
        {"com256:19200:7", true, "COM256", 19200, 7, kParityNone, kStopOne, kFlowHardware},
        {"COM3X:9600", false, "", 0, 0, 0, 0, 0},
        {"XCOM3", false, "", 0, 0, 0, 0, 0},
        {"LPT1", false, "", 0, 0, 0, 0, 0},
        // A device path stands in for COMn; it must be absolute.
        {"/dev/ttyS0", true, "/dev/ttyS0", 115200, 8, kParityNone, kStopOne, kFlowHardware},
        {"/dev/ttyUSB0:9600:8:N:1", true, "/dev/ttyUSB0", 9600, 8, kParityNone, kStopOneAndHalf,
         kFlowHardware},
        {"dev/ttyS0", false, "", 0, 0, 0, 0, 0},
        {"", false, "", 0, 0, 0, 0, 0},
    };
    for (const SerialCase& c : cases) {
        SCOPED_TRACE(c.name);
        SerialOptions options;
        // ASSERT rather than EXPECT, so a name wrongly accepted or refused stops the test before
        // its fields are compared.
        ASSERT_EQ(ParseSerialPortName(Widen(c.name), options), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(Narrow(options.device), c.device);
        EXPECT_EQ(options.baud, c.baud);
        EXPECT_EQ(options.dataBits, c.dataBits);
        EXPECT_EQ(options.parity, c.parity);
        EXPECT_EQ(options.stopBits, c.stopBits);
        EXPECT_EQ(options.flow, c.flow);
    }
}

TEST(SerialPortName, FlowIsReadOnlyWithAllSixFieldsAndMissingFieldsKeepWhatWasThere) {
    kvx::SerialOptions options;
    options.baud = 38400;
    options.flow = kvx::kFlowNone;
    // The baud field is empty and there is no sixth field, so baud and flow keep the 38400 and
    // kFlowNone set just above.
    ASSERT_TRUE(kvx::ParseSerialPortName(Widen("COM4::7:O:2"), options));
    EXPECT_EQ(options.baud, 38400);
    EXPECT_EQ(options.flow, kvx::kFlowNone);
    ASSERT_TRUE(kvx::ParseSerialPortName(Widen("COM4::7:O:2:S"), options));
    EXPECT_EQ(options.flow, kvx::kFlowSoftware);
    // An empty sixth field leaves flow as the previous parse set it, software.
    ASSERT_TRUE(kvx::ParseSerialPortName(Widen("COM4::7:O:2:"), options));
    EXPECT_EQ(options.flow, kvx::kFlowSoftware);
}

TEST(UsbPortName, FormsTable) {
    using Form = kvx::UsbPortName::Form;
    struct Case {
        const char* name;
        bool valid;
        Form form;
        int index;
        const char* productId;
    };
    // usb with no number is the first printer, and a number, leading zeros or not, picks that
    // printer, while 0, letters or an oversized number are refused. Exactly four hex digits, with
    // or without pid_, form a product id stored lower-case; five digits fall to the model-name
    // form, and paths keep their text as given.
    const Case cases[] = {
        {"usb", true, Form::Index, 1, ""},
        {"USB2:", true, Form::Index, 2, ""},
        {"USB03:", true, Form::Index, 3, ""},
        {"usb:", true, Form::Index, 1, ""},
        {"usb0:", false, Form::Index, 0, ""}, // names no printer rather than the first
        {"usb2", true, Form::Index, 2, ""},   // the second printer, as "USB02:" is
        {"usbfoo", false, Form::Index, 0, ""},
        {"usb99999999:", false, Form::Index, 0, ""},
        {"usbx:", false, Form::Index, 0, ""},
        {"pid_1A2B", true, Form::ProductId, 1, "1a2b"},
        {"PID_00ff", true, Form::ProductId, 1, "00ff"},
        {"1a2B", true, Form::ProductId, 1, "1a2b"},
        {"pid_12", false, Form::ProductId, 0, ""},
        {"pid_12345", false, Form::ProductId, 0, ""},
        {"pid_xyz1", false, Form::ProductId, 0, ""},
        {"\\\\?\\usb#vid_1234&pid_5678#0001#{guid}", true, Form::DevicePath, 1, ""},
        {"/dev/usb/lp0", true, Form::DevicePath, 1, ""},
        {"QX-800", true, Form::ModelName, 1, ""},
        {"12345", true, Form::ModelName, 1, ""},
        {"", false, Form::ModelName, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvx::UsbPortName parsed;
        ASSERT_EQ(kvx::ParseUsbPortName(Widen(c.name), parsed), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(parsed.form, c.form);
        // Index and product id are filled only in their own form, so each is compared only for
        // rows of that form.
        if (c.form == Form::Index) {
            EXPECT_EQ(parsed.index, c.index);
        }
        if (c.form == Form::ProductId) {
            EXPECT_EQ(kvx::Narrow(parsed.productId), c.productId);
        }
        if (c.form == Form::DevicePath || c.form == Form::ModelName) {
            EXPECT_EQ(kvx::Narrow(parsed.text), c.name);
        }
    }
}

TEST(LptPortName, Table) {
    struct Case {
        const char* name;
        bool valid;
        const char* device;
    };
    // The name is stored upper-case without its colon and anything after it, such as ECP; LPT0, a
    // missing number or trailing letters are refused, while three-digit numbers are accepted.
    const Case cases[] = {
        {"LPT1:", true, "LPT1"},    {"LPT1", true, "LPT1"}, {"lpt2:ECP", true, "LPT2"},
        {"Lpt12:", true, "LPT12"},  {"COM1", false, ""},    {"LPT", false, ""},
        {"LPT:", false, ""},        {"LPTX", false, ""},    {"LPT0", false, ""},
        {"LPT1X:", false, ""},      {"", false, ""},        {"LPT100:", true, "LPT100"},
        {"lpt255", true, "LPT255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XStringW device;
        ASSERT_EQ(kvx::ParseLptPortName(Widen(c.name), device), c.valid);
        if (c.valid) {
            EXPECT_EQ(kvx::Narrow(device), c.device);
        }
    }
}

} // namespace

namespace {

TEST(SerialPortName, AnExistingDevicePathWithColonsIsTakenWholeBeforeTheLineSettings) {
    portstest::TempFolder folder;
    // As the names under /dev/serial/by-path are.
    const std::string device = folder.Path() + "/pci-0000:00:14.0-usb-0:1:1.0-port0";
    // The file is left empty; the parser only needs it to exist.
    std::ofstream(device) << "";
    struct Case {
        std::string name;
        bool valid;
        std::string device;
        int baud;
        int dataBits;
    };
    // An existing path is taken whole and settings are read after it, so a bad setting there still
    // refuses the name; for a path that does not exist the name splits at its first colon, giving
    // the path ending in gone with baud 9600.
    const Case cases[] = {
        {device, true, device, 115200, 8},
        {device + ":9600", true, device, 9600, 8},
        {device + ":9600:7:E:1", true, device, 9600, 7},
        {device + ":9600:9", false, "", 0, 0}, // a bad setting after the whole path
        {folder.Path() + "/gone:9600", true, folder.Path() + "/gone", 9600, 8}, // missing: first ':'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvx::SerialOptions options;
        ASSERT_EQ(kvx::ParseSerialPortName(Widen(c.name), options), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(kvx::Narrow(options.device), c.device);
        EXPECT_EQ(options.baud, c.baud);
        EXPECT_EQ(options.dataBits, c.dataBits);
    }
}

} // namespace
