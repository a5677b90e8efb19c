#pragma once

#include <string>
#include <vector>

namespace marlinq {

// A numbered user text as UTF-8, in the active language (English unless a front end chose another).
std::string SettingText(int number);
// A numbered choice list, split at ";".
std::vector<std::string> SettingChoices(int number);
// Printer reply bytes (system ANSI code page) as UTF-8 for display.
std::string ReplyForDisplay(const std::string& bytes);

} // namespace marlinq
