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

// Conversions never fail loudly: a character with no form in the target becomes '?'. Into a code
// page, a lone U+DC00..U+DCFF stands for the byte in its low half (see below).
std::string WideToCodePage(std::u16string_view text, int codePage);
std::u16string CodePageToWide(std::string_view text, int codePage);

// Bytes as text that WideToCodePage turns back into the very same bytes: a byte the code page cannot
// decode, or whose character would come back as other bytes, stands as the lone unit U+DC00 + byte.
// Loaded command files go through this, so graphics and fonts kept in them reach the printer intact.
std::u16string CodePageToWideKeepingBytes(std::string_view bytes, int codePage);
constexpr char16_t kByteStandIn = 0xDC00;

// Where the first character stands that the code page has no form for (so it would go out as '?'),
// or npos when every one fits. A surrogate pair counts as one character at its first unit.
std::size_t FirstNotInCodePage(std::u16string_view text, int codePage);

} // namespace platform
