/*
 * Builds the fixed byte sequences of the QX setting commands and decodes their replies, with no
 * I/O. Commands are returned as fixed-size arrays. The decoders take any span, including an empty
 * one, and return a defined value for it.
 */
#include "settings/QxSettingCommands.h"

#include <climits>

namespace marlinq {

namespace {
// The ASCII control bytes that prefix the commands.
constexpr std::uint8_t kEsc = 0x1B, kFs = 0x1C, kUs = 0x1F, kEm = 0x19, kSub = 0x1A;
}

TextQueryCommand TextQuery(std::uint8_t item) {
    return {kEsc, kFs, '?', item};
}

LockSetCommand LockSet(bool locked, std::uint8_t item) {
    return {kEsc, kFs, kUs, static_cast<std::uint8_t>(locked ? 1 : 0), item};
}

LockQueryCommand LockQuery() {
    return {kEsc, kFs, '/'};
}

ByteQueryCommand ByteQuery(std::uint8_t code) {
    return {kEsc, kEm, kSub, code};
}

ByteSetCommand ByteSet(std::uint8_t code, std::uint8_t value) {
    return {kEsc, kEm, kEm, code, value};
}

WordSetCommand ByteSet16(std::uint8_t code, std::uint16_t value) {
    return {
        kEsc, kEm, kEm, code, static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

std::string ReplyText(std::span<const std::uint8_t> reply) {
    std::string text;
    for (std::uint8_t b : reply) {
        // Bytes after the first NUL are dropped.
        if (b == 0)
            break;
        text.push_back(static_cast<char>(b));
    }
    return text;
}

int ReplyNumber(std::span<const std::uint8_t> reply) {
    std::size_t i = 0;
    const std::size_t n = reply.size();
    // at() reads 0 past the end, so the sign test needs no separate bounds check.
    auto at = [&](std::size_t k) { return k < n ? reply[k] : std::uint8_t{0}; };
    // Skips space and '\t' to '\r', the blanks of isspace in the C locale.
    while (i < n && (at(i) == ' ' || (at(i) >= '\t' && at(i) <= '\r')))
        ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') {
        negative = at(i) == '-';
        ++i;
    }
    long long value = 0;
    while (i < n && at(i) >= '0' && at(i) <= '9') {
        value = value * 10 + (at(i) - '0');
        // Capping at INT_MAX + 1 lets "-2147483648" become INT_MIN, and it keeps any run of digits
        // from overflowing long long.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
        ++i;
    }
    if (negative)
        value = -value;
    // A large positive number is clamped. For example, "99999999999" gives INT_MAX.
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

std::optional<int> DecodeLockMask(std::span<const std::uint8_t> reply) {
    if (reply.size() < 4)
        return std::nullopt;
    // Only the low nibbles count. For example, 0x31 and 0x35 give 0x15.
    return ((reply[2] & 0x0F) << 4) | (reply[3] & 0x0F);
}

bool LockBit(int mask, int item) {
    // For example, mask 0x15 has items 1, 3 and 5 set. Items outside 1 to 8 give false.
    return item >= 1 && item <= 8 && ((mask >> (item - 1)) & 1) != 0;
}

int DecodeWord(std::span<const std::uint8_t> reply) {
    if (reply.empty())
        return 0;
    if (reply.size() == 1)
        return reply[0];
    // For example, {0x18, 0x15} gives 5400. Bytes after the second are ignored.
    return reply[0] | (reply[1] << 8);
}

} // namespace marlinq
