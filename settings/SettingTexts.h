#pragma once

#include <string>
#include <vector>

namespace marlinq {

// A numbered user text as UTF-8 (the program's string table first, then the shipped English texts).
std::string SettingText(int number);
// A numbered choice list, split at ";".
std::vector<std::string> SettingChoices(int number);
// Printer reply bytes (system ANSI code page) as UTF-8 for display.
std::string ReplyForDisplay(const std::string& bytes);

} // namespace marlinq
