#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace marlinq {

// The QX binary setting commands and the decoding of their replies. Pure: bytes out, values in;
// sending them is QxSettingExchange's job.

using TextQueryCommand = std::array<std::uint8_t, 4>;
using LockSetCommand = std::array<std::uint8_t, 5>;
using LockQueryCommand = std::array<std::uint8_t, 3>;
using ByteQueryCommand = std::array<std::uint8_t, 4>;
using ByteSetCommand = std::array<std::uint8_t, 5>;
using WordSetCommand = std::array<std::uint8_t, 6>;

// ESC FS '?' n: the setting's value as ASCII text.
TextQueryCommand TextQuery(std::uint8_t item);
// ESC FS US v n: v = 1 locks item n on the front panel; the value byte comes before the item byte.
LockSetCommand LockSet(bool locked, std::uint8_t item);
// ESC FS '/': at least four bytes; the lock mask is in bytes 2 and 3.
LockQueryCommand LockQuery();
// ESC EM SUB c: one byte (two, little-endian, for 16-bit codes).
ByteQueryCommand ByteQuery(std::uint8_t code);
// ESC EM EM c v.
ByteSetCommand ByteSet(std::uint8_t code, std::uint8_t value);
// ESC EM EM c lo hi: the six-byte form for 16-bit values.
WordSetCommand ByteSet16(std::uint8_t code, std::uint16_t value);

// Byte codes of ByteQuery/ByteSet.
enum ByteCode : std::uint8_t {
    kByteOrientation = 0x23,
    kByteReceiptEmulation = 0x50,
    kBytePowerOffEnable = 0x13,
    kBytePowerOffTime = 0x14,
    kBytePowerSaveEnable = 0x15,
    kBytePowerSaveTime = 0x16,
    kByteBluetoothRole = 0x18,
    kByteBluetoothPairing = 0x19,
};

// TextQuery items.
enum TextItem : std::uint8_t {
    kTextLabelWidth = 1,
    kTextLabelHeight = 2,
    kTextOrientation = 3,
    kTextSpeed = 5,
    kTextDarkness = 6,
    kTextPrintMode = 7,
    kTextMediaType = 8,
    kTextTearOff = 9,
    kTextPrintOffset = 10,
    kTextSerialPort = 11,
    kTextMediaHandling = 12,
    kTextFeedAction = 14,
};

// Front-panel lock items.
enum LockItem : std::uint8_t {
    kLockSpeed = 1,
    kLockDarkness = 2,
    kLockLabel = 3,
    kLockPrintOffset = 5,
    kLockTearOff = 6,
    kLockMediaType = 7,
    kLockLanguage = 8,
};

// The reply as text up to its first NUL (or its end).
std::string ReplyText(std::span<const std::uint8_t> reply);
// The C atoi rule on the reply text: leading blanks, optional sign, leading digits; no digits gives 0.
// Values beyond the int range saturate instead of overflowing.
int ReplyNumber(std::span<const std::uint8_t> reply);
// ((byte 2 & 0x0F) << 4) | (byte 3 & 0x0F); none when fewer than four bytes arrived.
std::optional<int> DecodeLockMask(std::span<const std::uint8_t> reply);
// Whether lock item n (1 to 8) is set in the mask: bit n-1.
bool LockBit(int mask, int item);
// Little-endian 16-bit value from a ByteQuery reply: two bytes, or the low byte alone when only one
// arrived, or 0 for no reply.
int DecodeWord(std::span<const std::uint8_t> reply);

} // namespace marlinq
