/*
 * Converts the tag password between the settings store's integer and eight upper-case hex digits.
 * Reading falls back to the factory value 0 when nothing is stored. Writing accepts only what
 * PasswordDigits turns into digits.
 */
#include "tago/TagPassword.h"

#include "tago/RfidCommands.h"

#include <cstdio>

namespace marlinq::rfid {

std::string FormatTagPassword(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return text;
}

std::string ReadDefaultTagPassword(const shell::SettingsStore& store) {
    const int stored = store.ReadInt(kDefaultTagPasswordSetting, static_cast<int>(kFactoryTagPassword));
    return FormatTagPassword(static_cast<std::uint32_t>(stored));
}

bool WriteDefaultTagPassword(shell::SettingsStore& store, const std::string& digits) {
    const std::string clean = PasswordDigits(digits);
    if (clean.empty())
        return false;
    // Eight hex digits always fit in 32 bits. For example, FFFFFFFF becomes 4294967295 and is
    // stored as the int with the same 32 bits; reading it back gives FFFFFFFF again.
    const auto value = static_cast<std::uint32_t>(std::stoul(clean, nullptr, 16));
    store.WriteInt(kDefaultTagPasswordSetting, static_cast<int>(value));
    return true;
}

} // namespace marlinq::rfid
