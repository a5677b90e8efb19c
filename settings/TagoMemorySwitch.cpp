/*
 * Reads and writes the printer's TAGO memory switches and decodes fields packed into their bytes.
 * Read, write and apply commands are built as byte vectors, with a digit for the switch number
 * and, for reads, a digit for the port kind. ReadTagoSwitch queries one byte, WriteTagoSwitch
 * sends a write followed by an apply, and UpdateTagoSwitch chains the two to change only masked
 * bits. The remaining helpers map speed, strobe and gap-position bits to list indexes and back,
 * and TagoInfoValue trims an info reply.
 */
#include "settings/TagoMemorySwitch.h"

#include "app/CommonPort.h"
#include "settings/PrinterInfo.h"

#include <array>

namespace marlinq {

// Serial and Bluetooth share '1' and USB is '3'; every other kind, including unknown ones, gives
// '2'.
char TagoInterfaceDigit(int interfaceKind) {
    switch (interfaceKind) {
    case kInterfaceSerial:
    case kInterfaceBluetooth:
        return '1';
    case kInterfaceUsb:
        return '3';
    default:
        return '2';
    }
}

namespace {
std::uint8_t Digit(int number) {
    // Uses the last decimal digit, kept non-negative for negative numbers: 12 gives '2' and -3
    // gives '7'.
    return static_cast<std::uint8_t>('0' + (number % 10 + 10) % 10);
}
} // namespace

std::vector<std::uint8_t> TagoSwitchReadCommand(int number, int interfaceKind) {
    std::vector<std::uint8_t> command = {
        '^', 'M', 'B', 'R', Digit(number), ',', static_cast<std::uint8_t>(TagoInterfaceDigit(interfaceKind))};
    // The kSerialSwitch read has no CR LF; every other read ends with CR LF.
    if (number != kSerialSwitch) {
        command.push_back('\r');
        command.push_back('\n');
    }
    return command;
}

std::vector<std::uint8_t> TagoSwitchWriteCommand(int number, std::uint8_t value) {
    std::vector<std::uint8_t> command = {'^', 'M', 'B', 'S', Digit(number), ',', value};
    // A write ends with CR alone, again except for kSerialSwitch.
    if (number != kSerialSwitch)
        command.push_back('\r');
    return command;
}

std::vector<std::uint8_t> TagoSwitchApplyCommand(int number) {
    // The number goes in as a raw byte, not as a digit character.
    return {'^', 'M', 'B', 'A', static_cast<std::uint8_t>(number), '\r'};
}

std::optional<std::uint8_t> ReadTagoSwitch(int number) {
    const auto command = TagoSwitchReadCommand(number, CCommonPort::Instance().interfaceKind);
    std::array<std::uint8_t, 16> reply{};
    const int stored = QueryPrinter(command.data(), static_cast<int>(command.size()), 1, reply.data(),
                                    static_cast<int>(reply.size()));
    // Only the first reply byte is used; no reply gives nullopt.
    if (stored <= 0)
        return std::nullopt;
    return reply[0];
}

bool WriteTagoSwitch(int number, std::uint8_t value) {
    const auto write = TagoSwitchWriteCommand(number, value);
    // The apply command is sent only after the whole write went out.
    if (SendBytes(write.data(), static_cast<int>(write.size())) != static_cast<int>(write.size()))
        return false;
    const auto apply = TagoSwitchApplyCommand(number);
    return SendBytes(apply.data(), static_cast<int>(apply.size())) == static_cast<int>(apply.size());
}

bool UpdateTagoSwitch(int number, std::uint8_t mask, std::uint8_t bits) {
    const auto current = ReadTagoSwitch(number);
    if (!current)
        return false;
    // Example: current 0xB0 with mask 0x60 and bits 0x40 gives (0xB0 & 0x9F) | 0x40 = 0xD0.
    return WriteTagoSwitch(number, static_cast<std::uint8_t>((*current & ~mask) | (bits & mask)));
}

int SpeedIndexOf(std::uint8_t switch3) {
    // The masked field is shifted down by 5. A field value of 7 maps to index 0, so it reads the
    // same as 0.
    const int index = (switch3 & kSpeedMask) >> 5;
    return index == 7 ? 0 : index;
}

std::uint8_t WithSpeedIndex(std::uint8_t switch3, int index) {
    return static_cast<std::uint8_t>((switch3 & ~kSpeedMask) | ((index & 0x07) << 5));
}

int StrobeIndexOf(std::uint8_t switch4) {
    // Only the masked values 0x00, 0x40 and 0x80 map to an index; any other gives -1.
    switch (switch4 & kStrobeMask) {
    case 0x00:
        return 0;
    case 0x40:
        return 1;
    case 0x80:
        return 2;
    default:
        return -1;
    }
}

std::uint8_t StrobeBits(int index) {
    // Any index other than 1 or 2 writes 0x00, the same as index 0.
    return index == 1 ? 0x40 : index == 2 ? 0x80 : 0x00;
}

int GapPositionOf(std::uint8_t switch4) {
    // Any set bit under the mask counts as position 1.
    return (switch4 & kGapPositionMask) ? 1 : 0;
}

std::uint8_t GapPositionBits(int index) {
    return index == 1 ? kGapPositionMask : 0x00;
}

std::optional<std::string> TagoInfoValue(const char* command) {
    std::string reply = InfoQuery(command);
    // No reply gives nullopt; a reply that was only line ends gives "0".
    if (reply.empty())
        return std::nullopt;
    while (!reply.empty() && (reply.back() == '\r' || reply.back() == '\n'))
        reply.pop_back();
    return reply.empty() ? std::string("0") : reply;
}

} // namespace marlinq
