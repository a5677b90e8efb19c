/*
 * Checks the command builders and reply decoders, which need no port. Builders return fixed-size
 * byte arrays, which V copies into vectors. Decoders take raw reply bytes, which T makes from
 * text, and they do not fail on short or odd replies: numbers saturate, text stops at a NUL, lock
 * masks need four bytes, and words fall back to fewer bytes.
 */
#include "settings/QxSettingCommands.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace marlinq {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies a builder's fixed array so it compares with a brace list.
template <std::size_t N> Bytes V(const std::array<std::uint8_t, N>& a) {
    return Bytes(a.begin(), a.end());
}

Bytes T(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(QxSettingCommands, BuildTheWireBytes) {
    struct Case {
        const char* what;
        Bytes built;
        Bytes expected;
    };
    const Case cases[] = {
        {"TextQuery width", V(TextQuery(kTextLabelWidth)), {0x1B, 0x1C, 0x3F, 0x01}},
        {"TextQuery feed action", V(TextQuery(kTextFeedAction)), {0x1B, 0x1C, 0x3F, 0x0E}},
        {"LockSet puts the value before the item", V(LockSet(true, kLockLabel)), {0x1B, 0x1C, 0x1F, 1, 3}},
        {"LockSet unlock", V(LockSet(false, kLockLanguage)), {0x1B, 0x1C, 0x1F, 0, 8}},
        {"LockQuery", V(LockQuery()), {0x1B, 0x1C, 0x2F}},
        {"ByteQuery orientation", V(ByteQuery(kByteOrientation)), {0x1B, 0x19, 0x1A, 0x23}},
        {"ByteSet receipt emulation off", V(ByteSet(kByteReceiptEmulation, 0)), {0x1B, 0x19, 0x19, 0x50, 0}},
        {"ByteSet16 68 minutes little-endian",
         V(ByteSet16(kBytePowerOffTime, 4080)),
         {0x1B, 0x19, 0x19, 0x14, 0xF0, 0x0F}},
        {"ByteSet16 high byte only", V(ByteSet16(kBytePowerOffTime, 0x0100)), {0x1B, 0x19, 0x19, 0x14, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.what;
}

TEST(QxSettingReplies, NumbersFollowTheAtoiRuleAndStayBounded) {
    struct Case {
        Bytes reply;
        int expected;
    };
    // Parsing skips leading spaces, takes one sign, reads digits up to the first other byte, and
    // gives 0 when no digit follows.
    const Case cases[] = {
        {T("812"), 812},
        {T("-24"), -24},
        {T("+7"), 7},
        {T("  15\r\n"), 15},
        {T("12abc"), 12},
        {T("abc"), 0},
        {T(""), 0},
        {T("-"), 0},
        {{'3', 0, '9'}, 3},                      // stops at the NUL
        {T("99999999999999999999"), 2147483647}, // saturates instead of overflowing
        {T("-99999999999999999999"), -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplyNumber(c.reply), c.expected) << std::string(c.reply.begin(), c.reply.end());
}

TEST(QxSettingReplies, TextStopsAtTheFirstNul) {
    EXPECT_EQ(ReplyText(T("B")), "B");
    EXPECT_EQ(ReplyText(Bytes{'T', 0, 'X'}), "T");
    EXPECT_EQ(ReplyText(Bytes{}), "");
    EXPECT_EQ(ReplyText(T("W\r\n")), "W\r\n"); // compared whole, so a trailing CR LF matches no letter
}

TEST(QxSettingReplies, LockMaskTakesTheLowNibblesOfBytesTwoAndThree) {
    // The low nibbles of bytes two and three, 3 and 5 from the ASCII digits, give 0x35; the high
    // nibbles and the first two bytes are ignored.
    EXPECT_EQ(DecodeLockMask(T("xx35")), 0x35);
    EXPECT_EQ(DecodeLockMask(Bytes{0xFF, 0xFF, 0xF8, 0xF0}), 0x80);
    EXPECT_EQ(DecodeLockMask(T("xx35extra")), 0x35);
    // Fewer than four bytes give no mask.
    EXPECT_FALSE(DecodeLockMask(T("xx3")).has_value());
    EXPECT_FALSE(DecodeLockMask(Bytes{}).has_value());

    const int mask = 0x35;
    // Items 1 to 8 test bits 0 to 7: 0x35 has bits 0, 2, 4 and 5, so items 1, 3, 5 and 6 are set
    // and item 0 is false.
    const bool expected[] = {false, true, false, true, false, true, true, false, false};
    for (int item = 0; item <= 8; ++item)
        EXPECT_EQ(LockBit(mask, item), expected[item]) << "item " << item;
    EXPECT_TRUE(LockBit(0x80, kLockLanguage));
    // Items past 8 are false even with every bit set.
    EXPECT_FALSE(LockBit(0xFFFF, 9));
}

TEST(QxSettingReplies, WordsAreLittleEndianAndShortRepliesDegrade) {
    EXPECT_EQ(DecodeWord(Bytes{0x0E, 0x10}), 4110);
    EXPECT_EQ(DecodeWord(Bytes{0x0E, 0x10, 0x55}), 4110);
    // A single byte is taken as the low byte; an empty reply gives 0.
    EXPECT_EQ(DecodeWord(Bytes{0x2A}), 42);
    EXPECT_EQ(DecodeWord(Bytes{}), 0);
}

} // namespace
} // namespace marlinq
