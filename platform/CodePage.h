#pragma once

#include <string>
#include <string_view>

namespace platform {

// Windows code page numbers stay the currency of the system; iconv does the work.
constexpr int kCodePageUtf8 = 65001;

// The process-wide "system ANSI code page": taken from the locale on first use unless set.
int SystemCodePage();
void SetSystemCodePage(int codePage);
// The code page a locale name (such as "ko_KR.UTF-8") implies.
int CodePageForLocale(std::string_view locale);
// The iconv name of a code page ("CP949", "UTF-8"); empty for an unknown number.
std::string IconvName(int codePage);

// Conversions never fail loudly: a character with no form in the target becomes '?'.
std::string WideToCodePage(std::u16string_view text, int codePage);
std::u16string CodePageToWide(std::string_view text, int codePage);

} // namespace platform
