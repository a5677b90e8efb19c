#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marlinq {

// The one-byte memory switches of TAGO-generation printers and their "^PI" value reads. Several
// settings share a switch as bit fields, so every write of one field reads the switch first and keeps
// the other bits.

// The interface digit the switch read names: '1' serial and Bluetooth, '2' parallel and Ethernet,
// '3' USB (an interface kind of app/CommonPort.h).
char TagoInterfaceDigit(int interfaceKind);

// "^MBR" n "," k, then CR LF for every switch but 2 (which is read with seven bytes and no line end).
std::vector<std::uint8_t> TagoSwitchReadCommand(int number, int interfaceKind);
// "^MBS" n "," and the value byte, then CR for every switch but 2.
std::vector<std::uint8_t> TagoSwitchWriteCommand(int number, std::uint8_t value);
// "^MBA", the switch number as a byte, CR: makes the written value take effect.
std::vector<std::uint8_t> TagoSwitchApplyCommand(int number);

// Reads a switch through the shared connection (on the connected interface); none when the printer
// did not answer.
std::optional<std::uint8_t> ReadTagoSwitch(int number);
// Writes a switch and applies it; false when a write did not reach the port.
bool WriteTagoSwitch(int number, std::uint8_t value);
// Reads the switch, replaces the bits of `mask` with those of `bits` and writes it back with the
// apply command; false, with nothing written, when the read got no answer.
bool UpdateTagoSwitch(int number, std::uint8_t mask, std::uint8_t bits);

// The bit fields.
inline constexpr int kSerialSwitch = 2;
inline constexpr int kSpeedSwitch = 3;
inline constexpr int kStrobeGapSwitch = 4;
inline constexpr std::uint8_t kSpeedMask = 0xE0;
inline constexpr std::uint8_t kGapPositionMask = 0x20;
inline constexpr std::uint8_t kStrobeMask = 0xC0;

// Speed index 0 to 6 in bits 5 to 7 (0 is the printer's default); 7 reads as the default too.
int SpeedIndexOf(std::uint8_t switch3);
std::uint8_t WithSpeedIndex(std::uint8_t switch3, int index);
// Strobe entries "2", "3", "4" as 0, 1, 2; -1 when the bits match none.
int StrobeIndexOf(std::uint8_t switch4);
std::uint8_t StrobeBits(int index);
// Gap-detect position: 0 lower, 1 upper.
int GapPositionOf(std::uint8_t switch4);
std::uint8_t GapPositionBits(int index);

// A "^PI" value read ("^PI5,0\r\n"): the reply up to CR LF with the line end removed, "0" when it
// held nothing else; none when no byte came.
std::optional<std::string> TagoInfoValue(const char* command);

} // namespace marlinq
