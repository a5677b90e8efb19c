/*
 * Answers and applies the binary settings commands: numbered text settings, an eight-item lock
 * mask, single-byte settings, and two groups of wireless settings routed by name prefix to
 * Bluetooth and Dongle. Parameters are read through Byte, so a short command acts as if padded
 * with zero bytes. Queries only fill reply.bytes, and set commands only change state. A command of
 * another kind, or a binary name none of the branches knows, returns false.
 */
#include "sim/Responders.h"

namespace sim::detail {

namespace {

// A position past the end reads as 0, the same as a zero byte that was sent.
unsigned char Byte(std::string_view text, std::size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

// A value outside 0..9 is sent as "0", so 12 gives "0".
std::string Digit(int value) {
    return std::string(1, static_cast<char>('0' + (value < 0 || value > 9 ? 0 : value)));
}

void Bluetooth(PrinterState& state, const Command& command, Reply& reply) {
    BluetoothState& bt = state.bluetooth;
    const std::string_view p = command.params;
    if (command.name == "BtQuery") {
        // An empty query reads as '\0'. It falls to the default case and leaves the reply empty.
        const char c = p.empty() ? '\0' : p[0];
        std::string value;
        switch (c) {
        case 'd':
            value = bt.name;
            break;
        case 's':
            value = Digit(bt.encryption);
            break;
        case 'k':
            value = bt.pin;
            break;
        case 'c':
            value = Digit(bt.connectionMode);
            break;
        case 'S':
            value = Digit(bt.pairing);
            break;
        case 'L':
            value = Digit(bt.role);
            break;
        case 'm':
            value = bt.mac;
            break;
        default:
            return;
        }
        // The module echoes "7B" and the item letter before the value.
        reply.bytes = std::string("7B") + c + value;
    } else if (command.name == "BtSetLink") {
        // e, m, PIN, CR, name, CR, optional '0'.
        if (p.size() < 4) {
            return;
        }
        // The PIN runs from index 2 to the first CR, and the name runs to the next CR. For "11"
        // then "1234\rDEV\r0", pin is "1234", name is "DEV" and trailingFlag is true.
        const auto pinEnd = p.find('\r', 2);
        const auto nameEnd = pinEnd == std::string_view::npos ? pinEnd : p.find('\r', pinEnd + 1);
        // Without both CRs nothing changes, so a truncated command is never half-applied.
        if (nameEnd == std::string_view::npos) {
            return;
        }
        // Any first byte but '0' turns encryption on. A mode byte outside '1'..'3' falls back to
        // 1.
        bt.encryption = p[0] == '0' ? 0 : 1;
        bt.connectionMode = p[1] >= '1' && p[1] <= '3' ? p[1] - '0' : 1;
        bt.pin = std::string(p.substr(2, pinEnd - 2));
        bt.name = std::string(p.substr(pinEnd + 1, nameEnd - pinEnd - 1));
        bt.trailingFlag = nameEnd + 1 < p.size() && p[nameEnd + 1] == '0';
    } else if (command.name == "BtSetPairing") {
        // Pairing accepts 0..3 and role accepts 0 or 1. Other values are ignored.
        if (!p.empty() && p[0] >= '0' && p[0] <= '3') {
            bt.pairing = p[0] - '0';
        }
    } else if (command.name == "BtSetRole") {
        if (!p.empty() && (p[0] == '0' || p[0] == '1')) {
            bt.role = p[0] - '0';
        }
    }
}

void Dongle(PrinterState& state, const Command& command, Reply& reply) {
    DongleState& d = state.dongle;
    const std::string_view p = command.params;
    // The first byte picks item 1..4 for both the query and the set. Any other item does nothing.
    const unsigned char n = Byte(p, 0);
    if (command.name == "DongleQuery") {
        // Choice items get a line end so that every reply has at least two bytes.
        switch (n) {
        case 1:
            // The name and PIN are sent as stored, so an empty one gives an empty reply.
            reply.bytes = d.name;
            break;
        case 2:
            reply.bytes = d.pin;
            break;
        case 3:
            reply.bytes = Digit(d.encryption) + "\r\n";
            break;
        case 4:
            reply.bytes = Digit(d.connectionMode) + "\r\n";
            break;
        default:
            break;
        }
        return;
    }
    const std::string value(p.empty() ? std::string_view() : p.substr(1));
    bool found = false;
    // The value is everything after the item byte. For item 3, any number other than 0 turns
    // encryption on; item 4 keeps only 0..2. If no leading number is found, both stay as they
    // were.
    const long number = LeadingNumber(value, &found);
    switch (n) {
    case 1:
        d.name = value;
        break;
    case 2:
        d.pin = value;
        break;
    case 3:
        if (found) {
            d.encryption = number == 0 ? 0 : 1;
        }
        break;
    case 4:
        if (found && number >= 0 && number <= 2) {
            d.connectionMode = static_cast<int>(number);
        }
        break;
    default:
        break;
    }
}

} // namespace

bool RespondBinarySettings(PrinterState& state, const Command& command, Reply& reply) {
    if (command.kind != CommandKind::Binary) {
        return false;
    }
    const std::string& name = command.name;
    const std::string_view p = command.params;
    if (name == "TextQuery") {
        // The first parameter byte indexes textSettings. An item that is not stored gets no reply.
        const auto it = state.textSettings.find(Byte(p, 0));
        if (it != state.textSettings.end()) {
            reply.bytes = it->second;
        }
    } else if (name == "LockQuery") {
        // Two marker bytes, then the mask's high and low nibble in the low bits of bytes 2 and 3.
        reply.bytes = {'L', 'K', static_cast<char>(0x30 | (state.lockMask >> 4)),
                       static_cast<char>(0x30 | (state.lockMask & 0x0F))};
    } else if (name == "LockSet") {
        const unsigned char value = Byte(p, 0);
        const unsigned char item = Byte(p, 1);
        // Item n maps to bit n-1, so item 3 with a nonzero value sets 0x04 and with zero clears
        // it. Item 0 and items above 8 are ignored.
        if (item >= 1 && item <= 8) {
            const auto bit = static_cast<std::uint8_t>(1u << (item - 1));
            state.lockMask = value ? static_cast<std::uint8_t>(state.lockMask | bit)
                                   : static_cast<std::uint8_t>(state.lockMask & ~bit);
        }
    } else if (name == "ByteQuery") {
        const unsigned char code = Byte(p, 0);
        // 'P' is kept in receiptEmulation and answers 1 or 0. Other codes answer their low byte,
        // and code 0x14 adds its high byte as a second byte.
        if (code == 'P') {
            reply.bytes.assign(1, state.receiptEmulation ? '\x01' : '\x00');
        } else if (const auto it = state.byteSettings.find(code); it != state.byteSettings.end()) {
            reply.bytes.assign(1, static_cast<char>(it->second & 0xFF));
            if (code == 0x14) {
                reply.bytes += static_cast<char>((it->second >> 8) & 0xFF);
            }
        }
    } else if (name == "ByteSet") {
        const unsigned char code = Byte(p, 0);
        int value = Byte(p, 1);
        // Code 0x14 is the one two-byte setting, low byte first: bytes 0x34 then 0x12 store
        // 0x1234.
        if (code == 0x14) {
            value |= Byte(p, 2) << 8;
        }
        if (code == 'P') {
            state.receiptEmulation = value != 0;
        } else {
            // Any other code is stored, and created if new, so a later ByteQuery answers it.
            state.byteSettings[code] = value;
        }
    } else if (name.rfind("Bt", 0) == 0) {
        Bluetooth(state, command, reply);
    } else if (name.rfind("Dongle", 0) == 0) {
        Dongle(state, command, reply);
    } else {
        return false;
    }
    return true;
}

} // namespace sim::detail
