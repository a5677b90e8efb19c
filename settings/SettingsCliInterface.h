#pragma once

#include "settings/SettingsCli.h"
#include "settings/SettingsCliValues.h"

#include <iosfwd>
#include <string>

namespace marlinq::cli_interface {

// "settings get|set interface": the serial keys baud, data, parity, stop, protocol and the Bluetooth
// keys name, pin, encryption, mode, pairing, role (of the built-in module, or of a USB dongle with
// --dongle).
bool CheckSetting(const std::string& key, const std::string& value, const SettingsCliOptions& options,
                  std::string& error);
int Get(const SettingsCliOptions& options, std::ostream& out, std::string& error);
int Set(const cli_values::Assignments& assignments, const SettingsCliOptions& options, std::string& error);

} // namespace marlinq::cli_interface
