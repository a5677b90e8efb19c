#pragma once

#include "settings/SettingsCli.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace marlinq {

// The TAGO pages driven from a command line: "get|set page|tago-interface|hardware|tago-power" and
// "init-user". Results as for the other pages, with 3 for a printer that did not get or answer.
bool IsTagoSettingsCommand(const std::vector<std::string>& words);
int CheckTagoSettingsCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                             std::string& error);
int RunTagoSettingsCommand(const std::vector<std::string>& words, const SettingsCliOptions& options,
                           std::ostream& out, std::string& error);

} // namespace marlinq
