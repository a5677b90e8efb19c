/*
 * Makes the text of the RFID printer commands and interprets their replies. Info replies are
 * parsed into RfidConfig, read replies are spread over the 64-cell grid, lock checkboxes become a
 * three-byte payload, and passwords are converted between dotted and plain forms. Each line maker
 * takes its line end, so callers can choose CR or CR LF.
 */
#include "tago/RfidCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace marlinq::rfid {

namespace {

// The encoder answers with at most this many characters worth reading.
constexpr std::size_t kInfoChars = 15;
constexpr std::size_t kReadReplyLimit = 256;

// The user bank overrides the format letter ("u," for metal, "U," otherwise). Hex EPC access with
// start 4 and count 2 gives "H,4,2".
std::string AccessFields(const TagAccess& a) {
    std::string d;
    if (a.bank == Bank::User)
        d = a.metal ? "u," : "U,";
    else
        d = a.format == DataFormat::Hex ? "H," : "A,";
    return d + std::to_string(a.start) + "," + std::to_string(a.count);
}

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Keeps at most the first 15 bytes, stops at a NUL and trims trailing whitespace, so "12\r\n"
// becomes "12".
std::string ReplyText(std::span<const std::uint8_t> reply) {
    std::string text;
    for (std::uint8_t b : reply.first(std::min(reply.size(), kInfoChars))) {
        if (b == 0)
            break;
        text += static_cast<char>(b);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

// Leading spaces are skipped and text after the digits is ignored. Failure leaves value untouched:
// " 31" with max 30 fails, while " 25x" gives 25.
bool ReplyNumber(const std::string& text, int min, int max, int& value) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), n);
    if (ec != std::errc() || end == text.data() + at || n < min || n > max)
        return false;
    value = n;
    return true;
}

} // namespace

std::string ConfigureText(const RfidConfig& c) {
    return ">RFS," + std::to_string(c.tagType) + "," + std::to_string(c.retries) + "," +
           std::to_string(c.labels) + "," + std::to_string(c.power) + std::string(kCrLf) + ">RFTP," +
           c.position + std::string(kCrLf);
}

std::string InfoRequest(int item) {
    return ">RFI," + std::to_string(item) + std::string(kCrLf);
}

bool ApplyInfoReply(int item, std::span<const std::uint8_t> reply, RfidConfig& config) {
    const std::string text = ReplyText(reply);
    if (text.empty())
        return false;
    switch (item) {
    // A reply that starts with neither "GEN2" nor 'I' keeps the old tag type but still counts as
    // usable.
    case 1:
        if (text.rfind("GEN2", 0) == 0)
            config.tagType = 5;
        else if (text[0] == 'I')
            config.tagType = 2;
        return true;
    case 2:
        return ReplyNumber(text, 0, 30, config.power);
    case 3:
        // Shown in an edit field and sent back by the next Set: printable characters only.
        if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
            return false;
        config.position = text;
        return true;
    case 4:
        return ReplyNumber(text, 0, 10, config.retries);
    case 5:
        return ReplyNumber(text, 0, 5, config.labels);
    default:
        return false;
    }
}

// Start 4, count 64 gives 66 and fits; start 10, count 60 gives 68 and is refused.
bool AccessFitsGrid(int start, int count) {
    return start >= 0 && count > 0 && start + count - 2 < 68;
}

std::string WriteLine(const TagAccess& access, std::string_view data, std::string_view lineEnd) {
    return std::string(access.metal ? ">RFw," : ">RFW,") + AccessFields(access) + ",'" + std::string(data) +
           "'" + std::string(lineEnd);
}

std::string ReadLine(const TagAccess& access, char output, std::string_view lineEnd) {
    return std::string(access.metal ? ">RFr," : ">RFR,") + AccessFields(access) + "," + output +
           std::string(lineEnd);
}

std::string JoinCells(std::span<const std::string> cells) {
    std::string joined;
    for (const auto& cell : cells)
        joined += cell;
    return joined;
}

void FillReadCells(std::span<const std::uint8_t> reply, const TagAccess& access, Cells& cells) {
    // Start 4, count 3, hex, with reply "A01F2B9" puts "A0", "1F" and "2B" in cells 4 to 6; every
    // other cell stays "-". A negative count asks for nothing.
    cells.fill("-");
    const std::span<const std::uint8_t> used = reply.first(std::min(reply.size(), kReadReplyLimit));
    // The user bank travels as hex whatever the format choice says.
    const std::size_t per = access.format == DataFormat::Hex || access.bank == Bank::User ? 2 : 1;
    const std::size_t wanted = per * static_cast<std::size_t>(std::max(access.count, 0));
    const std::size_t available = std::min(used.size(), wanted);
    std::size_t at = 0;
    for (int cell = std::max(access.start, 0); cell < kCellCount && at < available; ++cell) {
        // A reply shorter than requested can leave one character in the last filled hex cell.
        const std::size_t take = std::min(per, available - at);
        cells[static_cast<std::size_t>(cell)].assign(reinterpret_cast<const char*>(used.data() + at), take);
        at += take;
    }
}

// Area 2, action, left box gives 10 + 4 + 0 = 14.
int LockBitIndex(int area, bool action, bool left) {
    return (action ? 10 : 0) + area * 2 + (left ? 0 : 1);
}

// Bit i lands in byte i/8, counted from the most significant bit. Bits 0 and 10 give 0x80 and
// 0x20, shown as "80,20,00"; the low four bits of the third byte are always zero.
std::array<std::uint8_t, 3> LockPayload(const LockBits& bits) {
    std::array<std::uint8_t, 3> bytes{};
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            bytes[i / 8] |= static_cast<std::uint8_t>(0x80u >> (i % 8));
    return bytes;
}

std::string LockPayloadText(const LockBits& bits) {
    const auto bytes = LockPayload(bits);
    // "XX,XX,XX" plus its terminator is 9 bytes, which fits in 12.
    char text[12];
    std::snprintf(text, sizeof text, "%02X,%02X,%02X", bytes[0], bytes[1], bytes[2]);
    return text;
}

std::string LockLine(bool unlock, const LockBits& bits, std::string_view lineEnd) {
    return std::string(">RFLP,") + (unlock ? "U" : "L") + ",'" + LockPayloadText(bits) + "'" +
           std::string(lineEnd);
}

std::string SimpleLine(std::string_view code, std::string_view lineEnd) {
    return std::string(code) + std::string(lineEnd);
}

std::string PasswordDigits(std::string_view dotted) {
    std::string digits;
    for (char c : dotted)
        if (c != '.')
            digits += c;
    // Only hex digits: anything else would reach the printer inside the quoted command.
    if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), IsHex))
        return {};
    return digits;
}

// An odd length leaves the last digit alone: "12345" becomes "12.34.5".
std::string DottedPassword(std::string_view digits) {
    std::string dotted;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 2 == 0)
            dotted += '.';
        dotted += digits[i];
    }
    return dotted;
}

std::string PasswordLine(std::string_view oldPassword, std::string_view access, std::string_view kill,
                         std::string_view lineEnd) {
    std::string line = ">RFZ,'";
    // The old password is written twice, and each of the three parts is followed by a comma. The
    // parts are not checked here.
    for (std::string_view part : {oldPassword, oldPassword, access})
        (line += part) += ',';
    return line + std::string(kill) + "'" + std::string(lineEnd);
}

} // namespace marlinq::rfid
