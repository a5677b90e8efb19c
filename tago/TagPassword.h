#pragma once

#include "app/StoredSettings.h"

#include <cstdint>
#include <string>

namespace marlinq::rfid {

// The stored setting that holds the tags' factory access and kill password. The store keeps
// integers, and eight hex digits are exactly 32 bits.
inline constexpr const char* kDefaultTagPasswordSetting = "DefaultTagPassword";
// A Gen2 tag leaves the factory with all-zero passwords.
inline constexpr std::uint32_t kFactoryTagPassword = 0;

// Eight upper-case hex digits.
std::string FormatTagPassword(std::uint32_t value);
std::string ReadDefaultTagPassword(const shell::SettingsStore& store);
// False (nothing stored) unless `digits` is eight hex digits, dotted or not.
bool WriteDefaultTagPassword(shell::SettingsStore& store, const std::string& digits);

} // namespace marlinq::rfid
