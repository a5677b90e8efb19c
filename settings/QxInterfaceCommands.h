#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// The serial and Bluetooth commands of the QX "Interface" page and the decoding of their replies.
// Pure: bytes out, values in.

// The serial choices as indexes into their lists (-1 = no selection).
struct SerialChoices {
    int baud = -1;       // kBaudRates
    int dataLength = -1; // 0 "8", 1 "7"
    int parity = -1;     // 0 None, 1 Even, 2 Odd
    int stopBits = -1;   // 0 "1", 1 "2"
    int protocol = -1;   // 0 Software, 1 Hardware
    bool Complete() const {
        return baud >= 0 && dataLength >= 0 && parity >= 0 && stopBits >= 0 && protocol >= 0;
    }
};
inline constexpr std::array<const char*, 7> kBaudRates = {"9600",  "14400", "19200", "28800",
                                                          "38400", "57600", "115200"};
inline constexpr std::array<const char*, 2> kDataLengths = {"8", "7"};
inline constexpr std::array<const char*, 2> kStopBits = {"1", "2"};
enum SerialProtocol { kProtocolSoftware = 0, kProtocolHardware = 1 };

// The reply to TextQuery 11 ("115200,8,N,1,D,N"): skips to the first digit and splits at ",".
// A field that matches none of its choices leaves that choice as it was.
void DecodeSerialReply(std::string_view reply, SerialChoices& choices);
// "^XA^SC115200,8,N,1,D,N^JUS^XZ" CR LF; empty when a choice is missing.
std::string SerialSetLine(const SerialChoices& choices);
// The values "Default Setting" fills in: 115200, 8, None, 1, Hardware.
SerialChoices DefaultSerialChoices();

// Built-in module.
std::array<std::uint8_t, 4> BtQuery(char item);
// e = '0' + encryption, m = '1' + connection mode; the final '0' only when `trailingZero`.
std::vector<std::uint8_t> BtSetLink(int encryption, int connectionMode, std::string_view pin,
                                    std::string_view name, bool trailingZero);
std::array<std::uint8_t, 5> BtSetPairing(int pairing);
std::array<std::uint8_t, 4> BtSetRole(int role);
// A reply that starts with "7B" and the query's own letter without those three characters.
std::string StripBtPrefix(std::string_view reply, char item);

// USB dongle: n = 1 name, 2 PIN, 3 encryption, 4 connection mode.
enum DongleItem : std::uint8_t { kDongleName = 1, kDonglePin = 2, kDongleEncryption = 3, kDongleMode = 4 };
std::array<std::uint8_t, 4> DongleQuery(DongleItem item);
// The name goes with one leading byte that holds its length (so at most 255 bytes).
std::vector<std::uint8_t> DongleSet(DongleItem item, std::string_view value);

// What the built-in module of a family-101 printer takes, by its catalogue name and firmware.
struct BluetoothFlags {
    bool roleSupported = false;
    bool pairingSupported = false;
    bool pairingTwoModes = false;
};
// `firmwareAtLeast2` is asked only for the models that need it.
BluetoothFlags BluetoothFlagsFor(std::u16string_view catalogueName, bool (*firmwareAtLeast2)());

// The printers' factory PIN, which "Default Setting" fills in.
inline constexpr const char* kDefaultBluetoothPin = "0000";
// The device name and PIN go to the module with at most this many bytes each.
inline constexpr std::size_t kMaxBluetoothText = 63;
// 16 on the models with the long PIN, else 4.
int PinLengthLimit(std::u16string_view modelName, int family);
// Printable ASCII (32 to 126) only, not empty, at most kMaxBluetoothText.
bool ValidDeviceName(std::string_view name);
// Letters and digits (a leading "-" allowed), not empty, at most kMaxBluetoothText.
bool ValidPin(std::string_view pin);

} // namespace marlinq
