/*
 * Tests ParsePortSpec, which turns "kind:name" text into an interface kind, a port type and a
 * name, setting an error text when it refuses. It also tests DecodeEscapes and EscapeBytes, which
 * convert between C-style escaped text and bytes, and HexRows, which formats bytes as a hex dump.
 * Each test runs a table of inputs with the expected results.
 */
#include "app/CommonPort.h"
#include "app/PortSpec.h"
#include "app/TextEscapes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace marlinq {
namespace {

TEST(PortSpecText, KindsAndNames) {
    struct Case {
        const char* text;
        bool ok;
        int interfaceKind;
        int portType;
        const char* name;
    };
    // Per the table: only lower-case kind prefixes are accepted. Network addresses need four
    // decimal parts of 0 to 255 and an optional port from 1 to 65535. Host names are resolved to
    // dotted form. COM0 and LPT0 are refused, and device paths pass through as names.
    const Case cases[] = {
        {"net:192.168.0.20", true, kInterfaceEthernet, kPortNetwork, "192.168.0.20"},
        {"net:192.168.0.20:6101", true, kInterfaceEthernet, kPortNetwork, "192.168.0.20:6101"},
        {"wifi:10.0.0.5:9100", true, kInterfaceEthernet, kPortWifi, "10.0.0.5:9100"},
        {"serial:COM3:19200:7:2:2:2", true, kInterfaceSerial, kPortSerial, "COM3:19200:7:2:2:2"},
        {"bt:COM7", true, kInterfaceBluetooth, kPortBluetooth, "COM7"},
        {"usb:usb1", true, kInterfaceUsb, kPortUsb, "usb1"},
        {"usb:pid_0040", true, kInterfaceUsb, kPortUsb, "pid_0040"},
        {"lpt:LPT1:", true, kInterfaceParallel, kPortParallel, "LPT1:"},
        {"net:0.0.0.0:1", true, kInterfaceEthernet, kPortNetwork, "0.0.0.0:1"},
        {"net:255.255.255.255:65535", true, kInterfaceEthernet, kPortNetwork, "255.255.255.255:65535"},
        {"net:192.168.0", false, 0, 0, ""},
        {"net:192.168.0.256", false, 0, 0, ""},
        {"net:192.168.0.1.5", false, 0, 0, ""},
        {"net:192.168..1", false, 0, 0, ""},
        {"net:192.168.0.1:", false, 0, 0, ""},
        {"net:192.168.0.1:0", false, 0, 0, ""},
        {"net:192.168.0.1:65536", false, 0, 0, ""},
        {"net:192.168.0.1:9100x", false, 0, 0, ""},
        {"net:0001.2.3.4", false, 0, 0, ""},
        // Host names are resolved once, to the dotted form everything after takes.
        {"net:localhost", true, kInterfaceEthernet, kPortNetwork, "127.0.0.1"},
        {"wifi:localhost:6101", true, kInterfaceEthernet, kPortWifi, "127.0.0.1:6101"},
        {"net:localhost:0", false, 0, 0, ""},
        {"net:localhost:99999", false, 0, 0, ""},
        {"net:no-such-printer.invalid", false, 0, 0, ""},
        {"net:-bad", false, 0, 0, ""},
        {"net:pri$nter", false, 0, 0, ""},
        {"net:0x7f.0.0.1", false, 0, 0, ""},
        {"net: 1.2.3.4", false, 0, 0, ""},
        {"serial:", false, 0, 0, ""},
        {"serial:COM1\n", false, 0, 0, ""},
        {"serial:COM1:abc", false, 0, 0, ""},
        {"serial:COM0", false, 0, 0, ""},
        {"serial:COMX", false, 0, 0, ""},
        {"serial:COM1:9600:9", false, 0, 0, ""},
        {"bt:COM0", false, 0, 0, ""},
        {"lpt:LPT0", false, 0, 0, ""},
        {"lpt:PRN", false, 0, 0, ""},
        {"serial:com2:9600", true, kInterfaceSerial, kPortSerial, "com2:9600"},
        {"serial:/dev/ttyUSB0", true, kInterfaceSerial, kPortSerial, "/dev/ttyUSB0"},
        {"lpt:/dev/lp0", true, kInterfaceParallel, kPortParallel, "/dev/lp0"},
        {"usb:/dev/usb/lp0", true, kInterfaceUsb, kPortUsb, "/dev/usb/lp0"},
        {"NET:1.2.3.4", false, 0, 0, ""},
        {"ble:AA", false, 0, 0, ""},
        {"192.168.0.20", false, 0, 0, ""},
        {"", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        PortSpec spec;
        std::string error;
        EXPECT_EQ(ParsePortSpec(c.text, spec, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(spec.interfaceKind, c.interfaceKind) << c.text;
            EXPECT_EQ(spec.portType, c.portType) << c.text;
            // The name is the text after the prefix, port and serial settings included, except
            // that host names are replaced by their address.
            EXPECT_EQ(spec.name, c.name);
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

TEST(EscapedText, DecodesCEscapes) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<std::uint8_t> bytes;
    };
    // Per the table, \x takes hex digits until a non-hex character, so "\x1g" gives 0x01 then 'g'.
    // Octal escapes above \377 are refused, as are unknown escapes, a bare \x and a trailing
    // backslash.
    const Case cases[] = {
        {"^PI0\\r\\n", true, {'^', 'P', 'I', '0', '\r', '\n'}},
        {"\\x1b\\x19\\x1aP", true, {0x1B, 0x19, 0x1A, 'P'}},
        {"\\e\\\\\\xC5\\x01", true, {0x1B, '\\', 0xC5, 0x01}},
        {"\\x1", true, {0x01}},
        {"\\x1g", true, {0x01, 'g'}},
        {"\\0\\101\\377", true, {0x00, 'A', 0xFF}},
        {"\\t\\a\\b\\f\\v\\\"\\'\\?", true, {'\t', 0x07, 0x08, 0x0C, 0x0B, '"', '\'', '?'}},
        {"", true, {}},
        {"\\", false, {}},
        {"abc\\", false, {}},
        {"\\x", false, {}},
        {"\\xZZ", false, {}},
        {"\\q", false, {}},
        {"\\400", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> out;
        std::string error;
        EXPECT_EQ(DecodeEscapes(c.text, out, error), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(out, c.bytes) << c.text;
        else
            EXPECT_FALSE(error.empty()) << c.text;
    }
}

TEST(EscapedText, BytesBackToTextAndHexRows) {
    const std::vector<std::uint8_t> bytes = {'O', 'K', '\r', '\n', 0x00, 0x1B, 0xFF, '\\', '\t'};
    // Printable characters stay as they are, CR, LF and tab get their short escapes, a backslash
    // is doubled, and other bytes become \x with two upper-case hex digits.
    EXPECT_EQ(EscapeBytes(bytes.data(), bytes.size()), "OK\\r\\n\\x00\\x1B\\xFF\\\\\\t");
    std::vector<std::uint8_t> decoded;
    std::string error;
    // Decoding the escaped text must give back the original nine bytes.
    ASSERT_TRUE(DecodeEscapes(EscapeBytes(bytes.data(), bytes.size()), decoded, error));
    EXPECT_EQ(decoded, bytes);

    // Seventeen bytes fill one sixteen-byte row and leave one byte for a second row at offset
    // 0010.
    std::vector<std::uint8_t> seventeen(17, 'A');
    seventeen[16] = 0x07;
    // Each row holds a four-digit hex offset, the bytes in hex padded to full width, and the text
    // column with '.' for unprintable bytes, so 0x07 shows as '.'.
    EXPECT_EQ(HexRows(seventeen.data(), seventeen.size()),
              "0000  41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41  AAAAAAAAAAAAAAAA\n"
              "0010  07                                               .\n");
    EXPECT_EQ(HexRows(nullptr, 0), "");
}

} // namespace
} // namespace marlinq
