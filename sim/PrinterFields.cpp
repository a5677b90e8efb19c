/*
 * Turns key=value text into changes of a PrinterState and reports what went wrong. SetField first
 * looks the key up in a fixed table of setters built by Setters(). Keys not found there go to
 * SetIndexed, which splits the key at its first dot into a group and an index. The setters parse
 * and range-check the value before writing, so a rejected value leaves its field as it was.
 * SetIndexed's known flag lets SetField tell an unknown key from a bad value, and FieldNames lists
 * the table keys followed by the indexed patterns.
 */
#include "sim/Encoding.h"
#include "sim/PrinterState.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

namespace sim {

namespace {

// Base 0 lets stol read "0x1F" as 31 and treat a leading 0 as octal. The whole text must be
// consumed, so "12abc" fails, and "08" fails because octal stops at the 8. A non-number or an
// out-of-range number throws, and the throw is turned into false.
bool ParseLong(const std::string& text, long& value) {
    if (text.empty()) {
        return false;
    }
    try {
        std::size_t used = 0;
        value = std::stol(text, &used, 0);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Only these eight spellings are accepted, and case matters: "True" fails and leaves value
// untouched.
bool ParseBool(const std::string& text, bool& value) {
    if (text == "1" || text == "on" || text == "true" || text == "yes") {
        value = true;
        return true;
    }
    if (text == "0" || text == "off" || text == "false" || text == "no") {
        value = false;
        return true;
    }
    return false;
}

// Two hex digits make one byte, high digit first, so "0aFF" gives the bytes 10 and 255. Odd length
// fails, while empty text succeeds with an empty out. Callers use out only when this returns true.
bool ParseHexBytes(const std::string& text, std::string& out) {
    out.clear();
    if (text.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigitValue(static_cast<unsigned char>(text[i]));
        const int lo = HexDigitValue(static_cast<unsigned char>(text[i + 1]));
        if (hi < 0 || lo < 0) {
            return false;
        }
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

using Setter = std::function<bool(PrinterState&, const std::string&)>;

// Every number is range-checked: a value the printer could never hold (an offset of -2^31, a
// count past what an int keeps) would otherwise overflow the replies built from it.
Setter Int(int PrinterState::*field, long low, long high) {
    // The bounds are inclusive and lie within int, so the cast keeps the value. For example, dpi
    // accepts "300" and "0x12C" but rejects "50".
    return [field, low, high](PrinterState& s, const std::string& v) {
        long n = 0;
        if (!ParseLong(v, n) || n < low || n > high) {
            return false;
        }
        s.*field = static_cast<int>(n);
        return true;
    };
}

// Any string is accepted, including an empty one, so this setter never fails.
Setter Text(std::string PrinterState::*field) {
    return [field](PrinterState& s, const std::string& v) {
        s.*field = v;
        return true;
    };
}

Setter Flag(bool PrinterState::*field) {
    return [field](PrinterState& s, const std::string& v) { return ParseBool(v, s.*field); };
}

// This is for fields reached through a callback rather than a member pointer. The callback only
// ever sees 0..255, already narrowed to uint8_t.
template <typename T> Setter Byte(T setter) {
    return [setter](PrinterState& s, const std::string& v) {
        long n = 0;
        if (!ParseLong(v, n) || n < 0 || n > 255) {
            return false;
        }
        setter(s, static_cast<std::uint8_t>(n));
        return true;
    };
}

// This works like Int but hands the parsed long to a callback, so nested members such as those of
// bluetooth or rfidState can be range-checked too.
template <typename T> Setter Number(long low, long high, T setter) {
    return [setter, low, high](PrinterState& s, const std::string& v) {
        long n = 0;
        if (!ParseLong(v, n) || n < low || n > high) {
            return false;
        }
        setter(s, n);
        return true;
    };
}

// The function-local static is built once, on the first call. std::map keeps the keys sorted, so
// FieldNames lists them alphabetically.
const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> table = {
        {"family", Number(1, 201, [](PrinterState& s, long n) { s.family = static_cast<int>(n); })},
        {"model",
         [](PrinterState& s, const std::string& v) {
             // The D: drive is added only when family is already something other than 1 and no D:
             // exists yet. Setting family after model therefore adds nothing, and an existing D:
             // keeps its files.
             s.model = v;
             // The one label model that keeps CSF fonts has the mobile printers' D: drive.
             if (v == "KR-M710_LABEL" && s.family != 1 && !s.drives.count("D:")) {
                 s.drives["D:"] = Drive{"ONBOARD FLASH", 1048576, {}};
             }
             return true;
         }},
        {"model-type", Text(&PrinterState::modelType)},
        {"dpi", Int(&PrinterState::dpi, 100, 1200)},
        {"firmware", Text(&PrinterState::firmware)},
        {"firmware-date",
         [](PrinterState& s, const std::string& v) {
             // Exactly six ASCII digits are required; any other length or character rejects the
             // value.
             if (v.size() != 6 || !std::all_of(v.begin(), v.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                 return false;
             }
             s.firmwareDate = v;
             return true;
         }},
        {"receipt-emulation", Flag(&PrinterState::receiptEmulation)},
        {"basic", Flag(&PrinterState::basicSupport)},
        {"rfid", Flag(&PrinterState::rfid)},
        {"status.cp",
         [](PrinterState& s, const std::string& v) {
             // The value is two bytes written "A,B", so "3,128" gives {3, 128}. Without a comma it
             // is rejected, and "3,1,2" is rejected because the part after the first comma must
             // parse completely.
             const auto comma = v.find(',');
             long a = 0;
             long b = 0;
             if (comma == std::string::npos || !ParseLong(v.substr(0, comma), a) ||
                 !ParseLong(v.substr(comma + 1), b) || a < 0 || a > 255 || b < 0 || b > 255) {
                 return false;
             }
             s.cpStatus = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
             return true;
         }},
        {"status.cu", Byte([](PrinterState& s, std::uint8_t b) { s.cuStatus = b; })},
        {"status.cps", Byte([](PrinterState& s, std::uint8_t b) { s.cpsStatus = b; })},
        {"status.ee",
         [](PrinterState& s, const std::string& v) {
             // Any two characters pass; they are not checked to be digits.
             if (v.size() != 2) {
                 return false;
             }
             s.eeCode = v;
             return true;
         }},
        {"temperature", Int(&PrinterState::headTemperature, -40, 200)},
        {"paper-out", Flag(&PrinterState::paperOut)},
        {"ribbon-out", Flag(&PrinterState::ribbonOut)},
        {"head-open", Flag(&PrinterState::headOpen)},
        {"pause", Flag(&PrinterState::paused)},
        {"cutter-fault", Flag(&PrinterState::cutterFault)},
        {"head-too-hot", Flag(&PrinterState::headTooHot)},
        {"head-too-cold", Flag(&PrinterState::headTooCold)},
        {"locks", Byte([](PrinterState& s, std::uint8_t b) { s.lockMask = b; })},
        {"offset", Int(&PrinterState::printOffset, -999, 999)},
        {"tear-off", Int(&PrinterState::tearOff, -999, 999)},
        {"label-length-check", Flag(&PrinterState::labelLengthCheck)},
        {"hardware-version", Text(&PrinterState::hardwareVersion)},
        {"usb-serial", Text(&PrinterState::usbSerial)},
        {"printer-id", Text(&PrinterState::printerId)},
        {"power-save-mode", Int(&PrinterState::powerSaveMode, 0, 255)},
        {"power-save-time", Int(&PrinterState::powerSaveTime, 0, 65535)},
        {"bt.name", [](PrinterState& s, const std::string& v) { return s.bluetooth.name = v, true; }},
        {"bt.encryption", Number(0, 1, [](PrinterState& s, long n) { s.bluetooth.encryption = static_cast<int>(n); })},
        {"bt.pin", [](PrinterState& s, const std::string& v) { return s.bluetooth.pin = v, true; }},
        {"bt.mode", Number(1, 3, [](PrinterState& s, long n) { s.bluetooth.connectionMode = static_cast<int>(n); })},
        {"bt.pairing", Number(0, 3, [](PrinterState& s, long n) { s.bluetooth.pairing = static_cast<int>(n); })},
        {"bt.role", Number(0, 1, [](PrinterState& s, long n) { s.bluetooth.role = static_cast<int>(n); })},
        {"bt.mac", [](PrinterState& s, const std::string& v) { return s.bluetooth.mac = v, true; }},
        {"dongle.name", [](PrinterState& s, const std::string& v) { return s.dongle.name = v, true; }},
        {"dongle.encryption", Number(0, 1, [](PrinterState& s, long n) { s.dongle.encryption = static_cast<int>(n); })},
        {"dongle.pin", [](PrinterState& s, const std::string& v) { return s.dongle.pin = v, true; }},
        {"dongle.mode", Number(0, 2, [](PrinterState& s, long n) { s.dongle.connectionMode = static_cast<int>(n); })},
        {"rfid.type", Number(0, 255, [](PrinterState& s, long n) { s.rfidState.tagType = static_cast<int>(n); })},
        {"rfid.power", Number(0, 255, [](PrinterState& s, long n) { s.rfidState.power = static_cast<int>(n); })},
        {"rfid.position", [](PrinterState& s, const std::string& v) { return s.rfidState.position = v, true; }},
        {"rfid.retries", Number(0, 10, [](PrinterState& s, long n) { s.rfidState.retries = static_cast<int>(n); })},
        {"rfid.labels", Number(0, 5, [](PrinterState& s, long n) { s.rfidState.labels = static_cast<int>(n); })},
        {"rfid.access", [](PrinterState& s, const std::string& v) { return s.rfidState.accessPassword = v, true; }},
        {"rfid.kill", [](PrinterState& s, const std::string& v) { return s.rfidState.killPassword = v, true; }},
        {"rfid.epc",
         [](PrinterState& s, const std::string& v) {
             // The bytes overwrite the front of the existing EPC and the rest stays, so "AABB"
             // changes only the first two bytes. A value longer than the current EPC fails, so its
             // size never changes.
             std::string bytes;
             if (!ParseHexBytes(v, bytes) || bytes.size() > s.rfidState.epc.size()) {
                 return false;
             }
             s.rfidState.epc.replace(0, bytes.size(), bytes);
             return true;
         }},
        {"rfid.user",
         [](PrinterState& s, const std::string& v) {
             // This follows the same rule as rfid.epc: the user bytes are overwritten from the
             // start, keeping their length.
             std::string bytes;
             if (!ParseHexBytes(v, bytes) || bytes.size() > s.rfidState.user.size()) {
                 return false;
             }
             s.rfidState.user.replace(0, bytes.size(), bytes);
             return true;
         }},
        {"histogram",
         [](PrinterState& s, const std::string& v) {
             // Exactly 32 values in 0..65535 are needed, separated by 31 commas. The check at the
             // loop head demands a comma after every bin but the last and none after it, so "1,2"
             // fails at the second bin. Bins are collected locally, and the histogram is replaced
             // only after all 32 parse.
             std::array<std::uint16_t, 32> bins{};
             std::size_t start = 0;
             for (std::size_t i = 0; i < bins.size(); ++i) {
                 const auto comma = v.find(',', start);
                 long n = 0;
                 const bool last = i + 1 == bins.size();
                 if ((comma == std::string::npos) != last ||
                     !ParseLong(v.substr(start, last ? std::string::npos : comma - start), n) || n < 0 ||
                     n > 65535) {
                     return false;
                 }
                 bins[i] = static_cast<std::uint16_t>(n);
                 start = comma + 1;
             }
             s.histogram = bins;
             return true;
         }},
        {"calibration-delay", Int(&PrinterState::calibrationDelayMs, 0, 60000)},
        {"sound-store-ms", Int(&PrinterState::soundStoreMs, 0, 60000)},
    };
    return table;
}

// Keys with an index: "text.N", "byte.N", "switch.N", "user.N", "counter.X.Y", "drive.X", "file.X:NAME".
bool SetIndexed(PrinterState& s, const std::string& key, const std::string& value, bool& known) {
    // known stays true once a group is matched, so a bad index or value gives a "bad value" error.
    // It is set false only for a key without a dot or an unrecognised group.
    known = true;
    const auto dot = key.find('.');
    if (dot == std::string::npos) {
        known = false;
        return false;
    }
    // The split happens at the first dot, so "counter.1.0" gives the group "counter" and the index
    // "1.0".
    const std::string group = key.substr(0, dot);
    const std::string index = key.substr(dot + 1);
    long n = 0;
    long v = 0;
    if (group == "text") {
        if (!ParseLong(index, n) || n < 0 || n > 999) {
            return false;
        }
        // Indexes run 0..999, any text is stored, and an existing entry is replaced.
        s.textSettings[static_cast<int>(n)] = value;
        return true;
    }
    if (group == "byte") {
        // The index runs 0..255 and the value 0..65535.
        if (!ParseLong(index, n) || !ParseLong(value, v) || n < 0 || n > 255 || v < 0 || v > 65535) {
            return false;
        }
        s.byteSettings[static_cast<int>(n)] = static_cast<int>(v);
        return true;
    }
    if (group == "switch") {
        // Each switch index 0..255 holds a single byte 0..255.
        if (!ParseLong(index, n) || !ParseLong(value, v) || n < 0 || n > 255 || v < 0 || v > 255) {
            return false;
        }
        s.memorySwitches[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(v);
        return true;
    }
    if (group == "user") {
        // The value may be negative, within ±99999.
        if (!ParseLong(index, n) || !ParseLong(value, v) || n < 0 || n > 255 || v < -99999 || v > 99999) {
            return false;
        }
        s.userValues[static_cast<int>(n)] = static_cast<int>(v);
        return true;
    }
    if (group == "counter") {
        // The index is X.Y with X 0..2 and Y 0..1, so "counter.2.1" with "500" sets counters[2][1]
        // to 500.
        const auto dot2 = index.find('.');
        long y = 0;
        if (dot2 == std::string::npos || !ParseLong(index.substr(0, dot2), n) ||
            !ParseLong(index.substr(dot2 + 1), y) || n < 0 || n > 2 || y < 0 || y > 1 ||
            !ParseLong(value, v) || v < 0 || v > 999999999) {
            return false;
        }
        s.counters[static_cast<std::size_t>(n)][static_cast<std::size_t>(y)] = v;
        return true;
    }
    if (group == "drive") {
        // drive.R=CAPACITY[,MEMORY NAME]; capacity 0 removes the drive.
        if (index.size() != 1 || !std::isalpha(static_cast<unsigned char>(index[0]))) {
            return false;
        }
        // The single letter is uppercased and given a colon, so "drive.e" names "E:".
        const std::string name =
            std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(index[0])))) + ":";
        const auto comma = value.find(',');
        // Without a comma, substr(0, npos) takes the whole value. The upper bound 64L << 20 is
        // 67108864 bytes.
        if (!ParseLong(value.substr(0, comma), v) || v < 0 || v > (64L << 20)) {
            return false;
        }
        if (v == 0) {
            s.drives.erase(name);
            return true;
        }
        // operator[] creates the drive when it is absent. An existing drive keeps its memory name
        // unless a new one follows the comma, while a new drive without one gets "RAM" for R: and
        // "ONBOARD FLASH" otherwise.
        Drive& drive = s.drives[name];
        drive.capacity = static_cast<std::size_t>(v);
        if (comma != std::string::npos) {
            drive.memoryName = value.substr(comma + 1);
        } else if (drive.memoryName.empty()) {
            drive.memoryName = name == "R:" ? "RAM" : "ONBOARD FLASH";
        }
        return true;
    }
    if (group == "file") {
        // file.R:NAME.EXT=SIZE puts a file of that many bytes on the drive.
        if (index.size() < 3 || index[1] != ':' || !ParseLong(value, v) || v < 0 || v > (64L << 20)) {
            return false;
        }
        // The drive letter and the file name are both uppercased, so "e:logo.bmp" is stored as
        // "LOGO.BMP" on "E:".
        std::string upper = index;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const auto drive = s.drives.find(upper.substr(0, 2));
        // The drive must already exist; this setter never creates one.
        if (drive == s.drives.end()) {
            return false;
        }
        StoredFile file;
        // The content is v zero bytes, and it replaces any file of the same name.
        file.bytes.assign(static_cast<std::size_t>(v), '\0');
        file.declaredSize = static_cast<std::size_t>(v);
        drive->second.files[upper.substr(2)] = std::move(file);
        return true;
    }
    known = false;
    return false;
}

} // namespace

// Table keys such as "bt.name" are matched whole before any dot split is tried. The error text is
// "bad value for KEY: \"VALUE\"" for a rejected value and "unknown field: KEY" otherwise.
bool SetField(PrinterState& state, const std::string& key, const std::string& value, std::string& error) {
    const auto& table = Setters();
    const auto it = table.find(key);
    if (it != table.end()) {
        if (it->second(state, value)) {
            return true;
        }
        error = "bad value for " + key + ": \"" + value + "\"";
        return false;
    }
    bool known = false;
    if (SetIndexed(state, key, value, known)) {
        return true;
    }
    error = known ? "bad value for " + key + ": \"" + value + "\"" : "unknown field: " + key;
    return false;
}

// The sorted table keys come first, then the indexed patterns as display strings rather than real
// keys.
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    for (const auto& [name, setter] : Setters()) {
        names.push_back(name);
    }
    for (const char* indexed :
         {"text.N", "byte.N", "switch.N", "user.N", "counter.X.Y", "drive.L", "file.L:NAME.EXT"}) {
        names.emplace_back(indexed);
    }
    return names;
}

} // namespace sim
