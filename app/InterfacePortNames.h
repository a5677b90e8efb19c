#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq::shell {

// How Connect opens a port for each attachment kind (0 Serial, 1 Parallel, 2 USB, 3 Ethernet,
// 4 Bluetooth).
struct InterfaceKindInfo {
    int portType;
    bool useReadThread;
    bool useOverlappedIO;
    int replyTimeoutMs;
};
std::optional<InterfaceKindInfo> InterfaceKindInfoFor(int kind);

// "COM3:19200:7:2:2:2" from the port choice text and the indexes of the five serial choices (in their
// fixed item order: baud 9600..115200, data bits 7/8, parity None/Even/Odd, stop bits 1/1.5/2, flow
// Software/Hardware/None; flow is written 1, R (RTS/CTS) and 2). The indexes are used rather than the item
// texts because the texts are translated. A port text that does not start with "COM" gives an empty name.
std::string BuildSerialPortName(std::string_view portText, int baudIndex, int dataBitsIndex, int parityIndex,
                                int stopBitsIndex, int flowIndex);
std::string BuildNetworkPortName(const int ip[4], int port);
std::string BuildParallelPortName(std::string_view portText);
std::string BuildUsbPortName(std::string_view portText);

// The port-number edit's text as a number: a non-empty run of decimal digits, at most 999999.
std::optional<int> ParsePortNumber(std::string_view text);

// A translated choice list: the texts between ";" (a trailing ";" adds no empty entry).
std::vector<std::string> SplitChoiceList(std::string_view text);

// Port names ordered by the number after "COM" or "LPT" (names without one keep their order, last).
void SortPortNames(std::vector<std::string>& names);

// Title texts from the version constants: "3.0.7" or, with a non-zero fourth number, "3.0.7P02".
std::string FormatVersionText(int major, int minor, int build, int revision);
std::string FormatWindowTitle(std::string_view product, std::string_view versionWord,
                              std::string_view version);

} // namespace marlinq::shell
