/*
 * Simulates an RFID encoder behind the Tago commands whose names start with >RF, working on
 * rfidState. Read and write share ParseAccess, which picks the EPC or user bank, the hex or text
 * format, and a start and count of at most 64. Write and Read then clip that window to the bank's
 * current size, so a write never grows a bank. Locking has two layers: per-area bits set by the
 * lock payload, which block writes to the bank in use, and the lockedAll flag set by LK and
 * cleared by UL. Once KL sets killed, reads and writes do nothing.
 */
#include "sim/Encoding.h"
#include "sim/Responders.h"

namespace sim::detail {

namespace {

const char* const kCrLf = "\r\n";

// Item 1 names the tag type: 5 gives GEN2 and any other value gives ISO 18000-6C. Unknown items
// give an empty string, so no reply is sent.
std::string Info(const RfidState& r, long item) {
    switch (item) {
    case 1:
        return r.tagType == 5 ? "GEN2" : "ISO 18000-6C";
    case 2:
        return std::to_string(r.power);
    case 3:
        return r.position;
    case 4:
        return std::to_string(r.retries);
    case 5:
        return std::to_string(r.labels);
    default:
        return {};
    }
}

// ",H,4,2,'A01F'" (write) or ",H,4,12,S" (read): format, start, count and the rest.
struct Access {
    char format = 'H';
    bool userBank = false;
    long start = 0;
    long count = 0;
    std::string rest;
};

bool ParseAccess(std::string_view params, Access& access) {
    auto parts = SplitComma(params);
    // The text must start with a comma, so field 0 is empty, followed by a one-letter format. U or
    // u selects the user bank, which is handled as hex.
    if (parts.size() < 5 || !parts[0].empty() || parts[1].size() != 1) {
        return false;
    }
    const char f = parts[1][0];
    access.userBank = f == 'U' || f == 'u';
    access.format = access.userBank ? 'H' : f;
    if (access.format != 'H' && access.format != 'A') {
        return false;
    }
    bool okStart = false;
    bool okCount = false;
    access.start = LeadingNumber(parts[2], &okStart);
    access.count = LeadingNumber(parts[3], &okCount);
    // The quoted data may itself hold commas: keep everything after the fourth comma.
    std::size_t at = 0;
    // After the loop, at is the fourth comma. For ",H,4,2,'A,B'" the rest is "'A,B'", with its
    // comma kept.
    for (int comma = 0; comma < 4; ++comma) {
        at = params.find(',', comma == 0 ? 0 : at + 1);
    }
    access.rest = std::string(params.substr(at + 1));
    // Start and count must both parse, with start in 0..64 and count in 1..64.
    return okStart && okCount && access.start >= 0 && access.count > 0 && access.start <= 64 &&
           access.count <= 64;
}

void Write(RfidState& r, const Access& a) {
    std::string& memory = a.userBank ? r.user : r.epc;
    const std::string text = Unquote(a.rest);
    std::string bytes;
    if (a.format == 'H') {
        // Hex text is read two digits at a time, so "A01F" gives 0xA0 and 0x1F. A non-hex digit
        // abandons the whole write, and an odd last digit is ignored.
        for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
            const int hi = HexDigitValue(static_cast<unsigned char>(text[i]));
            const int lo = HexDigitValue(static_cast<unsigned char>(text[i + 1]));
            if (hi < 0 || lo < 0) {
                return;
            }
            bytes += static_cast<char>(hi * 16 + lo);
        }
    } else {
        bytes = text;
    }
    const auto start = static_cast<std::size_t>(a.start);
    // Bytes beyond count or past the end of the bank are dropped.
    for (std::size_t i = 0;
         i < bytes.size() && i < static_cast<std::size_t>(a.count) && start + i < memory.size(); ++i) {
        memory[start + i] = bytes[i];
    }
}

std::string Read(const RfidState& r, const Access& a) {
    const std::string& memory = a.userBank ? r.user : r.epc;
    const auto start = static_cast<std::size_t>(a.start);
    // A start past the end of the bank reads nothing. substr also trims a count that runs past the
    // end.
    const std::string bytes =
        start < memory.size() ? memory.substr(start, static_cast<std::size_t>(a.count)) : "";
    if (a.format == 'H') {
        return HexUpper(bytes);
    }
    std::string text = bytes;
    // Text reads turn control bytes below 0x20 into spaces.
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
        }
    }
    return text;
}

// ",L,'80,20,00'": applies the 20-bit payload to the areas whose mask bits are set; a malformed
// payload changes nothing.
void ApplyLockPayload(RfidState& r, std::string_view params) {
    const auto parts = SplitComma(params);
    if (parts.size() < 3 || (parts[1] != "L" && parts[1] != "U")) {
        return;
    }
    const auto quoted = params.find('\'');
    const auto bytes =
        SplitComma(quoted == std::string_view::npos ? std::string() : Unquote(params.substr(quoted)));
    if (bytes.size() != 3) {
        return;
    }
    // The three hex bytes form a 24-bit value, first byte highest, so "80,20,00" gives 0x802000.
    std::uint32_t payload = 0;
    for (const auto& b : bytes) {
        if (b.size() != 2 || HexDigitValue(static_cast<unsigned char>(b[0])) < 0 ||
            HexDigitValue(static_cast<unsigned char>(b[1])) < 0) {
            return;
        }
        payload =
            payload << 8 | static_cast<std::uint32_t>(HexDigitValue(static_cast<unsigned char>(b[0])) * 16 +
                                                      HexDigitValue(static_cast<unsigned char>(b[1])));
    }
    const bool lock = parts[1] == "L";
    // Index 0 is bit 23. Indexes 0..9 are the two mask boxes of each of five areas, and indexes
    // 10..19 are the matching action bits.
    auto bit = [&](int index) { return (payload >> (23 - index)) & 1u; };
    for (int area = 0; area < 5; ++area) {
        for (int box = 0; box < 2; ++box) {
            if (!bit(area * 2 + box)) {
                continue;
            }
            const auto value = static_cast<std::uint8_t>(box == 0 ? 2 : 1);
            auto& held = r.areaLock[static_cast<std::size_t>(area)];
            // Box 0 maps to value 2 and box 1 to value 1. With L and the action bit set, the value
            // is added; otherwise it is removed. For 0x802000 with L, area 0 box 0 and its action
            // bit 10 are set, so areaLock[0] gains 2.
            held = static_cast<std::uint8_t>(lock && bit(10 + area * 2 + box) ? held | value : held & ~value);
        }
    }
}

bool WriteLocked(const RfidState& r, const Access& a) {
    // Area 4 guards the user bank and area 2 the EPC bank. Any nonzero value there blocks writes.
    return r.areaLock[a.userBank ? 4 : 2] != 0;
}

} // namespace

bool RespondRfid(PrinterState& state, const Command& command, Reply& reply) {
    if (command.kind != CommandKind::Tago || command.name.rfind(">RF", 0) != 0) {
        return false;
    }
    if (!state.rfid) {
        return true; // a printer without an encoder ignores the family
    }
    RfidState& r = state.rfidState;
    const std::string code = command.name.substr(3);
    const std::string_view p = command.params;
    if (code == "S") {
        const auto parts = SplitComma(p);
        // Settings change only when all four values are in range: type 5 or 2, retries 0..10,
        // labels 0..5 and power 0..30. The first field is not read.
        if (parts.size() == 5) {
            const long type = LeadingNumber(parts[1]);
            const long retries = LeadingNumber(parts[2]);
            const long labels = LeadingNumber(parts[3]);
            const long power = LeadingNumber(parts[4]);
            if ((type == 5 || type == 2) && retries >= 0 && retries <= 10 && labels >= 0 && labels <= 5 &&
                power >= 0 && power <= 30) {
                r.tagType = static_cast<int>(type);
                r.retries = static_cast<int>(retries);
                r.labels = static_cast<int>(labels);
                r.power = static_cast<int>(power);
            }
        }
    } else if (code == "TP") {
        // The position must follow a leading comma and must not be empty.
        if (p.size() > 1 && p[0] == ',') {
            r.position = std::string(p.substr(1));
        }
    } else if (code == "I") {
        // The item number is read after the first character.
        const std::string value = Info(r, LeadingNumber(p.empty() ? p : p.substr(1)));
        if (!value.empty()) {
            reply.bytes = value + kCrLf;
        }
    } else if (code == "CP") {
        ++r.calibrations;
    } else if (code == "W" || code == "w") {
        Access a;
        if (!r.killed && !r.lockedAll && ParseAccess(p, a) && !WriteLocked(r, a)) {
            Write(r, a);
        }
    } else if (code == "R" || code == "r") {
        Access a;
        if (!r.killed && ParseAccess(p, a)) {
            // A rest starting with P prints the read value on a label instead of sending it back.
            if (a.rest.rfind("P", 0) == 0) {
                AddLabel(state, "rfid", {Read(r, a)}, 1);
            } else {
                reply.bytes = Read(r, a) + kCrLf;
            }
        }
    } else if (code == "Z") {
        const auto parts = SplitComma(Unquote(p));
        // Passwords change only when both current ones match and both new ones are eight
        // characters long.
        if (parts.size() == 4 && parts[0] == r.accessPassword && parts[1] == r.killPassword &&
            parts[2].size() == 8 && parts[3].size() == 8) {
            r.accessPassword = parts[2];
            r.killPassword = parts[3];
        }
    } else if (code == "LP") {
        // The raw payload is kept even when ApplyLockPayload rejects it.
        r.lockPayload = std::string(p);
        ApplyLockPayload(r, p);
    } else if (code == "LK" || code == "UL") {
        // UL also clears every area's lock bits; LK leaves them as they are.
        r.lockedAll = code == "LK";
        if (!r.lockedAll) {
            r.areaLock.fill(0);
        }
    } else if (code == "KL") {
        r.killed = true;
    }
    return true;
}

} // namespace sim::detail
