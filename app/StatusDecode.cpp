/*
 * Turns the replies of the four status commands into result boxes: bit-mask tables serve the byte
 * replies of ^cp, ^cu and CPS, while ^ee uses a table of two-character codes plus a digit-indexed
 * mechanical table. StatusBoxesOf lists every box a page can show, StatusReplyAccepted checks a
 * reply's length and form, and DecodeStatus ticks boxes from the bytes. DescribeStatus builds on
 * DecodeStatus and adds a line for each set bit that no meaningful box names. Every reply byte is
 * read through At, so a span shorter than the bytes looked at reads as zeros.
 */
#include "app/StatusDecode.h"

#include <array>
#include <string_view>

namespace marlinq {

namespace {

struct MaskBox {
    std::uint8_t mask;
    StatusBox box;
};

// Ticked by DecodeStatus only when every byte the command decodes is zero; the ^cp, ^cu and CPS
// pages share it.
constexpr StatusBox kStatusOk{1394, "Status OK"};

// Reply byte 1 of "^cp" and the single byte of "^cu".
constexpr std::array<MaskBox, 6> kPrinterErrors = {{
    {0x80, {1385, "Paper Empty"}},
    {0x40, {1386, "Cover Open"}},
    {0x20, {1387, "Cutter jammed"}},
    {0x10, {1389, "Thermal Head overheat"}},
    {0x08, {1388, "Gap Detection Error"}},
    {0x04, {1390, "Ribbon End Error"}},
}};

// Reply byte 2 of "^cp".
constexpr std::array<MaskBox, 3> kPrinterStates = {{
    {0x80, {1391, "On Building label"}},
    {0x40, {1392, "On Printing label"}},
    {0x20, {1393, "Issued label is paused"}},
}};

// The single byte of CPS, tested from the low bit up; the upper four bits carry only "Not defined"
// boxes, which DescribeStatus replaces with lines naming their positions.
constexpr std::array<MaskBox, 8> kCpsBits = {{
    {0x01, {1386, "Cover Open"}},
    {0x02, {1385, "Paper Empty"}},
    {0x04, {1387, "Paper Jam"}},
    {0x08, {1389, "TPH overheat"}},
    {0x10, {1399, "Not defined"}},
    {0x20, {1400, "Not defined"}},
    {0x40, {1401, "Not defined"}},
    {0x80, {1402, "Not defined"}},
}};

struct CodeBox {
    const char* code;
    StatusBox box;
};

// The two ASCII characters that open an ^ee reply; the codes are distinct, so at most one entry
// matches the first two reply bytes.
constexpr std::array<CodeBox, 14> kErrorCodes = {{
    {"00", {1397, "No Error"}},
    {"01", {1398, "Syntax Error"}},
    {"02", {1399, "Exceeded Border"}},
    {"03", {1400, "BarCode Error"}},
    {"04", {1419, "Insufficient Mem"}},
    {"05", {1401, "Memory Error"}},
    {"06", {1402, "RS-232 Error"}},
    {"07", {1403, "Empty"}},
    {"08", {1405, "Duplicate Name"}},
    {"09", {1406, "Name Not Found"}},
    {"10", {1407, "Not in Data Entry"}},
    {"11", {1408, "Print Head Up"}},
    {"12", {1409, "Pause Mode"}},
    {"50", {1410, "Printer Busy"}},
}};

// Codes whose first digit is none of "0", "1", "5": the second digit names the fault.
constexpr std::array<StatusBox, 5> kMechanicalCodes = {{
    {1411, "Undefined"},
    {1412, "Cutter Jammed"},
    {1413, "Auto Sense"},
    {1414, "Illegal Interrupt"},
    {1415, "Excessive Feeding"},
}};

// Index past the span reads as 0, e.g. index 1 of a one-byte span, so decoding a short area never
// reads beyond it.
std::uint8_t At(std::span<const std::uint8_t> reply, std::size_t i) {
    return i < reply.size() ? reply[i] : 0;
}

// Appends the box of every mask set in the byte, in table order: byte 0xC0 of ^cu gives Paper
// Empty, then Cover Open.
template <std::size_t N>
void Tick(const std::array<MaskBox, N>& table, std::uint8_t byte, std::vector<StatusBox>& out) {
    for (const MaskBox& m : table)
        if (byte & m.mask)
            out.push_back(m.box);
}

} // namespace

const char* StatusCommandText(StatusCommand command) {
    switch (command) {
    case StatusCommand::Cp:
        return "^cp";
    case StatusCommand::Cu:
        return "^cu";
    case StatusCommand::Ee:
        return "^ee";
    case StatusCommand::Cps:
        break;
    }
    // Reached for Cps and for any value outside the four enumerators.
    return "CPS";
}

// Each list is built once, on the first call; the order follows the tables, with Status OK last
// and, for ^ee, the code boxes before the mechanical ones.
std::span<const StatusBox> StatusBoxesOf(StatusCommand command) {
    static const std::vector<StatusBox> cp = [] {
        std::vector<StatusBox> v;
        for (const MaskBox& m : kPrinterErrors)
            v.push_back(m.box);
        for (const MaskBox& m : kPrinterStates)
            v.push_back(m.box);
        v.push_back(kStatusOk);
        return v;
    }();
    static const std::vector<StatusBox> cu = [] {
        std::vector<StatusBox> v;
        for (const MaskBox& m : kPrinterErrors)
            v.push_back(m.box);
        v.push_back(kStatusOk);
        return v;
    }();
    static const std::vector<StatusBox> ee = [] {
        std::vector<StatusBox> v;
        for (const CodeBox& c : kErrorCodes)
            v.push_back(c.box);
        v.insert(v.end(), kMechanicalCodes.begin(), kMechanicalCodes.end());
        return v;
    }();
    static const std::vector<StatusBox> cps = [] {
        std::vector<StatusBox> v;
        for (const MaskBox& m : kCpsBits)
            v.push_back(m.box);
        v.push_back(kStatusOk);
        return v;
    }();
    switch (command) {
    case StatusCommand::Cp:
        return cp;
    case StatusCommand::Cu:
        return cu;
    case StatusCommand::Ee:
        return ee;
    case StatusCommand::Cps:
        break;
    }
    return cps;
}

bool StatusReplyAccepted(StatusCommand command, std::span<const std::uint8_t> reply, int count) {
    switch (command) {
    case StatusCommand::Cp:
        return count == 2;
    case StatusCommand::Cu:
    case StatusCommand::Cps:
        return count == 1;
    case StatusCommand::Ee:
        break;
    }
    // Four bytes in all, the last two CR LF; the two code characters themselves are not checked
    // here, so an unknown code is accepted and simply ticks no box.
    return count == 4 && At(reply, 2) == '\r' && At(reply, 3) == '\n';
}

std::vector<StatusBox> DecodeStatus(StatusCommand command, std::span<const std::uint8_t> reply) {
    std::vector<StatusBox> out;
    const std::uint8_t first = At(reply, 0);
    const std::uint8_t second = At(reply, 1);
    switch (command) {
    case StatusCommand::Cp:
        Tick(kPrinterErrors, first, out);
        Tick(kPrinterStates, second, out);
        // Status OK needs both bytes clear, so a printer that is only busy building a label (byte
        // 2 = 0x80) does not show it.
        if (first == 0 && second == 0)
            out.push_back(kStatusOk);
        break;
    case StatusCommand::Cu:
        Tick(kPrinterErrors, first, out);
        if (first == 0)
            out.push_back(kStatusOk);
        break;
    case StatusCommand::Cps:
        Tick(kCpsBits, first, out);
        if (first == 0)
            out.push_back(kStatusOk);
        break;
    // Compares the first two reply bytes with each code's characters; a short or zeroed area
    // matches none.
    case StatusCommand::Ee:
        for (const CodeBox& c : kErrorCodes)
            if (first == static_cast<std::uint8_t>(c.code[0]) &&
                second == static_cast<std::uint8_t>(c.code[1]))
                out.push_back(c.box);
        // A first digit from 2 to 9 other than 5 marks a mechanical fault, and only second digits
        // 0 to 4 have a box: "23" ticks Illegal Interrupt, while "27" or "13" ticks nothing.
        const bool mechanical = first >= '2' && first <= '9' && first != '5';
        if (mechanical && second >= '0' && second <= '4')
            out.push_back(kMechanicalCodes[static_cast<std::size_t>(second - '0')]);
        break;
    }
    return out;
}

std::vector<std::string> DescribeStatus(StatusCommand command, std::span<const std::uint8_t> reply) {
    std::vector<std::string> lines;
    // "Not defined" captions are dropped here because the bit loop below gives each such bit its
    // own line with its position.
    for (const StatusBox& box : DecodeStatus(command, reply))
        if (std::string_view(box.text) != "Not defined")
            lines.emplace_back(box.text);
    // The ^ee reply is a code, not a set of bits, so it gets no per-bit lines.
    if (command == StatusCommand::Ee)
        return lines;
    // The bits each byte's boxes name with a meaning.
    std::uint8_t named[2] = {0, 0};
    // ORs the masks of every box with a real caption into the byte's mask, so only bits without
    // such a box are reported by position.
    const auto nameAll = [](auto& table, std::uint8_t& mask) {
        for (const MaskBox& m : table)
            if (std::string_view(m.box.text) != "Not defined")
                mask |= m.mask;
    };
    if (command == StatusCommand::Cps) {
        nameAll(kCpsBits, named[0]);
    } else {
        nameAll(kPrinterErrors, named[0]);
        nameAll(kPrinterStates, named[1]);
    }
    // ^cp is the only two-byte reply; its lines carry the byte number, the one-byte replies only
    // the bit.
    const int bytes = command == StatusCommand::Cp ? 2 : 1;
    for (int b = 0; b < bytes; ++b) {
        const std::uint8_t value = At(reply, static_cast<std::size_t>(b));
        for (int bit = 7; bit >= 0; --bit) {
            // Worked case, CPS reply 0x21: bit 5 is set and not named (named[0] is 0x0F), giving
            // "Not defined (bit 5)" after "Cover Open".
            if (!(value & (1u << bit)) || (named[b] & (1u << bit)))
                continue;
            lines.push_back(bytes == 1 ? "Not defined (bit " + std::to_string(bit) + ")"
                                       : "Not defined (byte " + std::to_string(b + 1) + ", bit " +
                                             std::to_string(bit) + ")");
        }
    }
    return lines;
}

} // namespace marlinq
