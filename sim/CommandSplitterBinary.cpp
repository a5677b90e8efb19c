/*
 * Parses the binary commands that begin with ESC or US by the selector bytes that follow. Each
 * form returns false while too few bytes have arrived to decide or to finish. A recognised form
 * emits a Binary command whose params are the bytes after the selector. An unrecognised form emits
 * an Unknown command covering only its first one to three bytes, so the following bytes are parsed
 * afresh. The sound-clip and CSF-store forms carry a little-endian 32-bit length and open a Raw
 * block for the payload. A length above m_maxBlock emits only the head, marked malformed.
 * DongleSet without a length byte and BtSetLink have no fixed end, so they wait at the buffer end
 * unless idle.
 */
#include "sim/CommandSplitter.h"
#include "sim/SplitterBytes.h"

namespace sim {

using namespace splitter;

bool CommandSplitter::ParseEsc(bool idle, std::vector<Command>& out) {
    std::string_view a = Available();
    if (a.size() < 2) {
        return false;
    }
    // params are the bytes from paramsFrom up to length; for ByteQuery, that is byte 3 of a 4-byte
    // command.
    const auto binary = [&](const char* name, std::size_t paramsFrom, std::size_t length) {
        Command cmd;
        cmd.kind = CommandKind::Binary;
        cmd.name = name;
        cmd.params.assign(a.substr(paramsFrom, length - paramsFrom));
        Emit(out, std::move(cmd), length);
        return true;
    };
    // Consumes only the given prefix, usually ESC and one byte, so the rest is parsed again as new
    // input.
    const auto unknown = [&](std::size_t length) {
        Command cmd;
        cmd.kind = CommandKind::Unknown;
        cmd.name = "ESC";
        Emit(out, std::move(cmd), length);
        return true;
    };
    const unsigned char b1 = At(a, 1);
    if (b1 == 0x19) {
        if (a.size() < 4) {
            return false;
        }
        if (At(a, 2) == 0x1A) {
            return binary("ByteQuery", 3, 4);
        }
        if (At(a, 2) == 0x19) {
            // The whole command is 6 bytes when byte 3 is 0x14, otherwise 5, so params are 3 or 2
            // bytes.
            const std::size_t length = At(a, 3) == 0x14 ? 6 : 5;
            return a.size() < length ? false : binary("ByteSet", 3, length);
        }
        return unknown(2);
    }
    if (b1 == 0x1C) {
        if (a.size() < 3) {
            return false;
        }
        switch (At(a, 2)) {
        case 0x3F:
            return a.size() < 4 ? false : binary("TextQuery", 3, 4);
        case 0x1F:
            return a.size() < 5 ? false : binary("LockSet", 3, 5);
        case 0x2F:
            // A 3-byte command with empty params.
            return binary("LockQuery", 3, 3);
        case 0x4F:
            return a.size() < 4 ? false : binary("DongleQuery", 3, 4);
        case 0x1D: {
            std::size_t termLength = 0;
            // This form ends at a line end; params are the bytes from index 3 up to the
            // terminator, which is consumed but not kept.
            const std::size_t end = LineEnd(m_pos, &termLength);
            if (end == std::string::npos) {
                return false;
            }
            Command cmd;
            cmd.kind = CommandKind::Binary;
            cmd.name = "UsbSerial";
            cmd.params.assign(a.substr(3, end - m_pos - 3));
            Emit(out, std::move(cmd), end - m_pos + termLength);
            return true;
        }
        case 0x4A: {
            if (a.size() < 4) {
                return false;
            }
            Command cmd;
            cmd.kind = CommandKind::Binary;
            cmd.name = "DongleSet";
            if (At(a, 3) == 1) {
                // The name is preceded by one byte that holds its length.
                if (a.size() < 5 || a.size() < 5u + At(a, 4)) {
                    return false;
                }
                // params keep the 0x01 marker followed by the name; with a length byte of 5, the
                // command is 10 bytes long.
                cmd.params = std::string(1, '\x01') + std::string(a.substr(5, At(a, 4)));
                Emit(out, std::move(cmd), 5u + At(a, 4));
                return true;
            }
            std::size_t n = 4;
            // Without a length byte, the value is the run of printable bytes from index 4, at most
            // kMaxFieldHead long.
            while (n < a.size() && n < 4 + kMaxFieldHead && At(a, n) >= 0x20 && At(a, n) != 0x7F) {
                ++n;
            }
            // A run that reaches the end of the buffer may still continue, so only a Flush may
            // close it there.
            if (n == a.size() && !idle) {
                return false;
            }
            cmd.params.assign(a.substr(3, n - 3));
            Emit(out, std::move(cmd), n);
            return true;
        }
        default:
            return unknown(2);
        }
    }
    if (b1 == 0x5C) {
        return a.size() < 4 ? false : binary("BasicQuery", 2, 4);
    }
    if (b1 == 0x1B) {
        if (a.size() < 5) {
            return false;
        }
        // Bytes 2 to 4 must match this sequence; otherwise only ESC ESC is consumed.
        if (a.substr(2, 3) != "\x1C\x53\x50") {
            return unknown(2);
        }
        if (a.size() < 10) {
            return false;
        }
        Command cmd;
        cmd.kind = CommandKind::Binary;
        cmd.name = "SoundClip";
        // params hold byte 5 as decimal text, and bytes 6 to 9 hold the payload length, so the
        // head is 10 bytes.
        cmd.params = std::to_string(At(a, 5));
        const std::uint32_t length = Le32(a, 6);
        // An oversized length emits just the head; the payload bytes that follow are then parsed
        // as ordinary input.
        if (length > m_maxBlock) {
            cmd.malformed = true;
            Emit(out, std::move(cmd), 10);
            return true;
        }
        Block block;
        block.type = BlockType::Raw;
        block.remaining = length;
        StartBlock(std::move(cmd), 10, block);
        return true;
    }
    if (b1 == 0x1F) {
        if (a.size() < 4) {
            return false;
        }
        // Byte 2 must be 0xAA and byte 3 must be 0x55 (store) or 0x57 (delete).
        if (At(a, 2) != 0xAA || (At(a, 3) != 0x55 && At(a, 3) != 0x57)) {
            return unknown(2);
        }
        Command cmd;
        cmd.kind = CommandKind::Binary;
        if (At(a, 3) == 0x57) {
            if (a.size() < 12) {
                return false;
            }
            cmd.name = "CsfDelete";
            // An 8-byte field at index 4, with TrimZeros applied.
            cmd.params = TrimZeros(a.substr(4, 8));
            Emit(out, std::move(cmd), 12);
            return true;
        }
        if (a.size() < 16) {
            return false;
        }
        cmd.name = "CsfStore";
        cmd.params = TrimZeros(a.substr(4, 8));
        // The store head is 16 bytes: the 8-byte field, then the payload length at bytes 12 to 15.
        const std::uint32_t length = Le32(a, 12);
        if (length > m_maxBlock) {
            cmd.malformed = true;
            Emit(out, std::move(cmd), 16);
            return true;
        }
        Block block;
        block.type = BlockType::Raw;
        block.remaining = length;
        StartBlock(std::move(cmd), 16, block);
        return true;
    }
    return unknown(2);
}

bool CommandSplitter::ParseUs(bool idle, std::vector<Command>& out) {
    std::string_view a = Available();
    if (a.size() < 2) {
        return false;
    }
    Command cmd;
    cmd.kind = CommandKind::Binary;
    // A single US not followed by another US is consumed alone, one byte, as Unknown.
    if (At(a, 1) != kUs) {
        cmd.kind = CommandKind::Unknown;
        cmd.name = "US";
        Emit(out, std::move(cmd), 1);
        return true;
    }
    if (a.size() < 4) {
        return false;
    }
    switch (At(a, 2)) {
    case 0x69:
        cmd.name = "BtQuery";
        cmd.params.assign(a.substr(3, 1));
        Emit(out, std::move(cmd), 4);
        return true;
    case 0x6C:
        cmd.name = "BtSetRole";
        cmd.params.assign(a.substr(3, 1));
        Emit(out, std::move(cmd), 4);
        return true;
    case 0x78:
        if (a.size() < 5) {
            return false;
        }
        // A 5-byte command whose params keep only byte 3; byte 4 is consumed but not stored.
        cmd.name = "BtSetPairing";
        cmd.params.assign(a.substr(3, 1));
        Emit(out, std::move(cmd), 5);
        return true;
    case 0x70: {
        // e, m, PIN, CR, name, CR and an optional '0'.
        // PIN and name are short: a head whose ends are not within two fields' length is no link write.
        const std::string_view head = a.substr(0, 2 * kMaxFieldHead);
        const std::size_t pinEnd = head.find('\r', 5);
        const std::size_t nameEnd = pinEnd == std::string_view::npos ? pinEnd : head.find('\r', pinEnd + 1);
        if (nameEnd == std::string_view::npos) {
            // A short buffer may still bring the CRs; once the whole window has arrived without
            // them, the window is emitted as malformed Unknown.
            if (a.size() < 2 * kMaxFieldHead) {
                return false;
            }
            cmd.kind = CommandKind::Unknown;
            cmd.name = "US";
            cmd.malformed = true;
            Emit(out, std::move(cmd), head.size());
            return true;
        }
        // If a byte follows the second CR, a '0' is included and anything else is left alone. If
        // nothing follows yet, only a Flush may end the command without the '0'.
        std::size_t length = nameEnd + 1;
        if (length < a.size()) {
            if (a[length] == '0') {
                ++length;
            }
        } else if (!idle) {
            return false;
        }
        cmd.name = "BtSetLink";
        // params keep everything from index 3, both CRs and any trailing '0' included.
        cmd.params.assign(a.substr(3, length - 3));
        Emit(out, std::move(cmd), length);
        return true;
    }
    default:
        // Any other selector emits its first 3 bytes as Unknown.
        cmd.kind = CommandKind::Unknown;
        cmd.name = "US";
        Emit(out, std::move(cmd), 3);
        return true;
    }
}

} // namespace sim
