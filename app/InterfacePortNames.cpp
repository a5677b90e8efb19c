/*
 * Stateless helpers for connecting and the main window. They give per-kind port settings, build
 * port-name strings from dialog choices and parse port numbers. They also split translated choice
 * lists, order port names and format version and title texts.
 */
#include "app/InterfacePortNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace marlinq::shell {

std::optional<InterfaceKindInfo> InterfaceKindInfoFor(int kind) {
    static constexpr std::array<InterfaceKindInfo, 5> kKinds{{
        {32, true, false, 2000}, // Serial
        {64, true, false, 2000}, // Parallel
        {16, false, true, 200},  // USB: read on the caller's thread, short replies
        {2, true, true, 2000},   // Ethernet
        {4, true, true, 2000},   // Bluetooth
    }};
    // The kind indexes kKinds directly, so kind 2 (USB) gets a 200 ms timeout and no read thread;
    // anything outside 0..4 gives nothing.
    if (kind < 0 || kind >= static_cast<int>(kKinds.size()))
        return std::nullopt;
    return kKinds[static_cast<std::size_t>(kind)];
}

std::string BuildSerialPortName(std::string_view portText, int baudIndex, int dataBitsIndex, int parityIndex,
                                int stopBitsIndex, int flowIndex) {
    std::string port;
    // Only the text before the first colon counts, upper-cased, so "com3: USB Serial" becomes
    // "COM3".
    for (char c : portText) {
        if (c == ':')
            break;
        port += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (port.rfind("COM", 0) != 0)
        return {};
    static constexpr std::array<int, 5> kBauds{9600, 19200, 38400, 57600, 115200};
    // An out-of-range baud index falls back to 115200; any data-bits index but 0 means 8.
    const int baud = baudIndex >= 0 && baudIndex < 5 ? kBauds[static_cast<std::size_t>(baudIndex)] : 115200;
    const int dataBits = dataBitsIndex == 0 ? 7 : 8;
    // Parity items are None, Even, Odd; the port manager's codes are 0 none, 1 odd, 2 even.
    const int parity = parityIndex == 1 ? 2 : parityIndex == 2 ? 1 : 0;
    // Other stop-bit indexes become 0. Example: "COM3" with indexes 1, 0, 1, 2, 1 gives
    // "COM3:19200:7:2:2:R".
    const int stopBits = stopBitsIndex >= 0 && stopBitsIndex <= 2 ? stopBitsIndex : 0;
    // Flow items are Software, Hardware, None. The port reads 1 as XON/XOFF and 0 as hardware flow on
    // every line, so "Software" is 1 and "Hardware" is "R": the RTS/CTS pair alone, which a printer
    // cable always carries; "None" is 2. Anything else is the default, Hardware.
    const char* flow = flowIndex == 0 ? "1" : flowIndex == 2 ? "2" : "R";
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, ":%d:%d:%d:%d:%s", baud, dataBits, parity, stopBits, flow);
    return port + numbers;
}

// The four numbers and the port are written as given, with no range check.
std::string BuildNetworkPortName(const int ip[4], int port) {
    char text[64];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d:%d", ip[0], ip[1], ip[2], ip[3], port);
    return text;
}

std::string BuildParallelPortName(std::string_view portText) {
    return std::string(portText) + ":";
}

std::string BuildUsbPortName(std::string_view portText) {
    const std::size_t colon = portText.find(':');
    // Keeps what follows the first colon, or the whole text when there is none.
    return std::string(colon == std::string_view::npos ? portText : portText.substr(colon + 1));
}

std::optional<int> ParsePortNumber(std::string_view text) {
    // Negative numbers are refused too: no TCP port is below zero.
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<std::string> SplitChoiceList(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // Each ';' ends an item. An empty text gives no items, "a;;b" keeps an empty middle item, and
    // a trailing ';' just ends the loop.
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos)
            end = text.size();
        items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

namespace {
long PortNumberOf(const std::string& name) {
    if (name.size() < 4)
        return -1;
    const std::string prefix = name.substr(0, 3);
    if (prefix != "COM" && prefix != "LPT")
        return -1;
    long value = 0;
    std::size_t i = 3;
    // At most nine digits after the prefix are read, because i stops at 12. "COM12" gives 12;
    // "COMX" and a three-character name give -1.
    for (; i < name.size() && i < 12 && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        value = value * 10 + (name[i] - '0');
    return i == 3 ? -1 : value;
}
} // namespace

void SortPortNames(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const long na = PortNumberOf(a);
        const long nb = PortNumberOf(b);
        // Names without a number sort after all numbered ones and compare equal among themselves,
        // so stable_sort keeps their order: "COM10", "LPT1", "USB001", "COM2" becomes "LPT1",
        // "COM2", "COM10", "USB001".
        if (na < 0 || nb < 0)
            return na >= 0 && nb < 0;
        return na < nb;
    });
}

std::string FormatVersionText(int major, int minor, int build, int revision) {
    char text[64];
    // The revision takes at least two digits, so (3, 0, 7, 2) gives "3.0.7P02".
    if (revision != 0)
        std::snprintf(text, sizeof text, "%d.%d.%dP%02d", major, minor, build, revision);
    else
        std::snprintf(text, sizeof text, "%d.%d.%d", major, minor, build);
    return text;
}

std::string FormatWindowTitle(std::string_view product, std::string_view versionWord,
                              std::string_view version) {
    // Product "X", word "Version" and version "3.0.7" give "X (Version 3.0.7)".
    std::string title(product);
    title += " (";
    title += versionWord;
    title += ' ';
    title += version;
    title += ')';
    return title;
}

} // namespace marlinq::shell
