/*
 * Checks the RFID command text builders, the lock payload's bit layout, password field checks, and
 * the parsing of read and information replies, all byte for byte. T, Access and Ticked build the
 * inputs so each case fits on one row. Each test walks a table of cases and streams a label or
 * input into every failure message, so a broken row names itself. The reply parsers take raw bytes
 * and write into a Cells grid or an RfidConfig. The range checks are tested against the formulas
 * written on their case fields.
 */
#include "tago/RfidBuilders.h"
#include "tago/RfidCommands.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace marlinq::rfid {
namespace {

// Copies each character of the reply text into the byte vector that the reply parsers take.
std::vector<std::uint8_t> T(std::string_view text) {
    return {text.begin(), text.end()};
}

// Sets format, bank, metal flag, start and count on a default TagAccess, so each case states the
// whole access in one call.
TagAccess Access(DataFormat format, Bank bank, bool metal, int start, int count) {
    TagAccess a;
    a.format = format;
    a.bank = bank;
    a.metal = metal;
    a.start = start;
    a.count = count;
    return a;
}

// Starts from an all-false LockBits and sets only the listed indexes.
LockBits Ticked(std::initializer_list<int> indexes) {
    LockBits bits{};
    for (int i : indexes)
        bits[static_cast<std::size_t>(i)] = true;
    return bits;
}

TEST(RfidCommands, CommandLines) {
    RfidConfig gen2;
    gen2.tagType = 5;
    gen2.retries = 3;
    gen2.labels = 1;
    gen2.power = 15;
    gen2.position = "12";
    RfidConfig iso = gen2;
    iso.tagType = 2;
    iso.position = "-300";
    const auto hex42 = Access(DataFormat::Hex, Bank::Epc, false, 4, 2);
    struct Case {
        const char* what;
        std::string built;
        std::string expected;
    };
    // Lines built with kCr end in a bare carriage return, while the configuration, information and
    // builder lines end in CR LF. A metal tag lowers the command's last letter (RFW to RFw, RFR to
    // RFr), and for a metal user-bank read it lowers the bank letter too. A user-bank write shows
    // U whatever format is chosen. In a lock payload, bit i goes to byte i / 8 under mask 0x80 >>
    // (i % 8): bit 10 is byte 1 with 0x20, and bit 19 is byte 2 with 0x10.
    const Case cases[] = {
        {"configuration", ConfigureText(gen2), ">RFS,5,3,1,15\r\n>RFTP,12\r\n"},
        {"configuration ISO, negative position", ConfigureText(iso), ">RFS,2,3,1,15\r\n>RFTP,-300\r\n"},
        {"information", InfoRequest(3), ">RFI,3\r\n"},
        {"write EPC hex", WriteLine(hex42, "A01F", kCr), ">RFW,H,4,2,'A01F'\r"},
        {"write EPC ASCII", WriteLine(Access(DataFormat::Ascii, Bank::Epc, false, 0, 3), "ABC", kCr),
         ">RFW,A,0,3,'ABC'\r"},
        {"write user bank ignores the format",
         WriteLine(Access(DataFormat::Ascii, Bank::User, false, 2, 2), "0102", kCr), ">RFW,U,2,2,'0102'\r"},
        {"write metal tag", WriteLine(Access(DataFormat::Hex, Bank::Epc, true, 4, 2), "A0", kCr),
         ">RFw,H,4,2,'A0'\r"},
        {"read EPC", ReadLine(Access(DataFormat::Hex, Bank::Epc, false, 4, 12), 'S', kCr), ">RFR,H,4,12,S\r"},
        {"read metal user bank", ReadLine(Access(DataFormat::Hex, Bank::User, true, 0, 8), 'S', kCr),
         ">RFr,u,0,8,S\r"},
        {"read to print", ReadLine(Access(DataFormat::Ascii, Bank::Epc, false, 6, 3), 'P', kCr),
         ">RFR,A,6,3,P\r"},
        {"password", PasswordLine("00000000", "1234ABCD", "0BADF00D", kCr),
         ">RFZ,'00000000,00000000,1234ABCD,0BADF00D'\r"},
        {"lock", LockLine(false, Ticked({0, 10}), kCr), ">RFLP,L,'80,20,00'\r"},
        {"builder write", BuilderWriteLine('H', 4, 2, {"A0", "1F"}), ">RFW,H,4,2,'A01F'\r\n"},
        {"builder read from block 9", BuilderReadLine('A', 9, 3, 'P'), ">RFR,A,9,3,P\r\n"},
        {"builder password", BuilderPasswordLine("00000000", "11223344", "55667788"),
         ">RFZ,'00000000,00000000,11223344,55667788'\r\n"},
        {"builder payload unlock", BuilderSecurityLine(false, false, true, Ticked({9, 19})),
         ">RFLP,U,'00,40,10'\r\n"},
        {"builder lock all", BuilderSecurityLine(true, true, true, Ticked({0})), ">RFLK\r\n"},
        {"builder unlock all", BuilderSecurityLine(true, false, false, {}), ">RFUL\r\n"},
        {"builder kill", BuilderKillLine(), ">RFKL\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.what;
}

// By these rows the first ten bits are masks and the next ten are actions, two per area with the
// left box first. Area 3's right mask is therefore 3 × 2 + 1 = 7, the last bit of b1, and area 2's
// right action is 10 + 2 × 2 + 1 = 15, the last bit of b2. The all-ticked row ends in F0, so
// twenty bits reach the payload and the last four stay zero.
TEST(RfidCommands, LockPayloadPutsEachBoxInWireOrder) {
    struct Case {
        const char* what;
        LockBits bits;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing ticked", {}, "00,00,00"},
        {"left kill mask and left kill action",
         Ticked({LockBitIndex(0, false, true), LockBitIndex(0, true, true)}), "80,20,00"},
        {"right TID mask is the last bit of b1", Ticked({LockBitIndex(3, false, false)}), "01,00,00"},
        {"user mask opens b2", Ticked({LockBitIndex(4, false, true), LockBitIndex(4, false, false)}),
         "00,C0,00"},
        {"right EPC action ends b2", Ticked({LockBitIndex(2, true, false)}), "00,01,00"},
        {"TID and user actions fill the upper half of b3",
         Ticked({LockBitIndex(3, true, true), LockBitIndex(3, true, false), LockBitIndex(4, true, true),
                 LockBitIndex(4, true, false)}),
         "00,00,F0"},
        {"everything ticked leaves the padding zero",
         [] {
             LockBits all;
             all.fill(true);
             return all;
         }(),
         "FF,FF,F0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockPayloadText(c.bits), c.expected) << c.what;
}

// PasswordDigits keeps exactly eight hex digits, in the case they were typed, once the dots are
// dropped. Too few or too many digits, a non-hex character, any other separator, or no digits at
// all give an empty string. DottedPassword goes the other way and puts a dot between pairs.
TEST(RfidCommands, PasswordFieldsNeedEightHexDigits) {
    struct Case {
        const char* field;
        const char* digits; // empty: refused
    };
    const Case cases[] = {
        {"00.00.00.00", "00000000"}, {"1a2B3c4D", "1a2B3c4D"}, {"12.34.56", ""}, {"12.34.56.78.9A", ""},
        {"12.34.56.7G", ""},         {"12,34'5678", ""},       {"", ""},         {"........", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PasswordDigits(c.field), c.digits) << c.field;
    EXPECT_EQ(DottedPassword("0BADF00D"), "0B.AD.F0.0D");
}

// Filling starts at access.start and takes one character per cell in ASCII or two per cell in hex.
// A user-bank reply is split as hex even when ASCII is chosen. An odd last hex character fills a
// cell alone. Nothing is written past cell 63, and every untouched cell reads "-".
TEST(RfidCommands, ReadRepliesFillTheGridFromTheStartCell) {
    struct Case {
        const char* what;
        TagAccess access;
        std::string reply;
        std::vector<std::pair<int, std::string>> cells; // cells not listed show "-"
    };
    const Case cases[] = {
        {"3 ASCII bytes from 0",
         Access(DataFormat::Ascii, Bank::Epc, false, 0, 3),
         "ABC\r\n",
         {{0, "A"}, {1, "B"}, {2, "C"}}},
        {"hex pairs from 4",
         Access(DataFormat::Hex, Bank::Epc, false, 4, 2),
         "A01F\r\n",
         {{4, "A0"}, {5, "1F"}}},
        {"a short reply fills what it has",
         Access(DataFormat::Hex, Bank::Epc, false, 10, 4),
         "ABC",
         {{10, "AB"}, {11, "C"}}},
        {"user bank comes as hex", Access(DataFormat::Ascii, Bank::User, false, 0, 1), "4142", {{0, "41"}}},
        {"the grid ends at cell 63",
         Access(DataFormat::Ascii, Bank::Epc, false, 62, 4),
         "WXYZ",
         {{62, "W"}, {63, "X"}}},
    };
    for (const Case& c : cases) {
        Cells cells;
        FillReadCells(T(c.reply), c.access, cells);
        Cells expected;
        expected.fill("-");
        for (const auto& [index, text] : c.cells)
            expected[static_cast<std::size_t>(index)] = text;
        EXPECT_EQ(cells, expected) << c.what;
    }
}

// By these rows, item 1 sets the tag type from its name, 2 the power, 3 the position, and 5 the
// label count. Item 3 drops trailing blanks and cuts a long number to 15 characters. A false
// return leaves the config as it was, while an unrecognised tag type name returns true and still
// changes nothing.
TEST(RfidCommands, InformationRepliesDecodeOrLeaveTheValue) {
    struct Case {
        int item;
        std::string reply;
        bool usable;
        RfidConfig expected;
    };
    const RfidConfig base;
    // Copies the default config and applies one edit, so each expected config differs from base in
    // a single field.
    auto with = [&](auto change) {
        RfidConfig c = base;
        change(c);
        return c;
    };
    const Case cases[] = {
        {1, "GEN2\r\n", true, with([](RfidConfig& c) { c.tagType = 5; })},
        {1, "ISO 18000-6C\r\n", true, with([](RfidConfig& c) { c.tagType = 2; })},
        {1, "UNKNOWN", true, base},
        {2, "27\r\n", true, with([](RfidConfig& c) { c.power = 27; })},
        {2, "31", false, base},
        {3, "120   \r\n", true, with([](RfidConfig& c) { c.position = "120"; })},
        {3, "1\x01", false, base},
        {3, "1234567890123456789", true, with([](RfidConfig& c) { c.position = "123456789012345"; })},
        {4, "x", false, base},
        {5, "5", true, with([](RfidConfig& c) { c.labels = 5; })},
        {5, "", false, base},
    };
    for (const Case& c : cases) {
        RfidConfig config = base;
        EXPECT_EQ(ApplyInfoReply(c.item, T(c.reply), config), c.usable) << c.item << " " << c.reply;
        // The configuration text carries tag type, retries, label count, power and position, so
        // comparing it covers every field that reaches the printer.
        EXPECT_EQ(ConfigureText(config), ConfigureText(c.expected)) << c.item << " " << c.reply;
        EXPECT_EQ(config.position, c.expected.position);
    }
}

// Grid example: start 16 with count 53 gives 16 + 53 - 2 = 67, which is below 68 and fits. Count
// 54 gives 68, which does not.
TEST(RfidCommands, GridRules) {
    struct Case {
        int start, count;
        bool grid;    // start + count - 2 < 68
        bool builder; // start index + count index + 1 <= 12
    };
    const Case cases[] = {
        {4, 12, true, true}, {16, 53, true, false}, {16, 54, false, false},
        {10, 6, true, true}, {10, 7, true, false},  {3, 1, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccessFitsGrid(c.start, c.count), c.grid) << c.start << "+" << c.count;
        EXPECT_EQ(BuilderAccessFits(c.start, c.count), c.builder) << c.start << "+" << c.count;
    }
    // A start of 9 with three blocks opens indexes 5 to 7 of the builder's twelve cells and no
    // others.
    const auto open = BuilderOpenCells(9, 3);
    EXPECT_EQ(
        std::vector<bool>(open.begin(), open.end()),
        (std::vector<bool>{false, false, false, false, false, true, true, true, false, false, false, false}));
}

} // namespace
} // namespace marlinq::rfid
