/*
 * Thin UTF-8 access to the numbered string table and to printer reply text.
 */
#include "settings/SettingTexts.h"

#include "app/StringTable.h"
#include "platform/CodePage.h"
#include "settings/QxBasicPage.h"

namespace marlinq {

std::string SettingText(int number) {
    return ActiveText(number);
}

std::vector<std::string> SettingChoices(int number) {
    return SplitList(SettingText(number), ';');
}

std::string ReplyForDisplay(const std::string& bytes) {
    // Decodes the reply with the system code page, then narrows the wide text to UTF-8.
    const std::u16string wide = platform::CodePageToWide(bytes, platform::SystemCodePage());
    return kvx::Narrow(kvx::XStringW(std::u16string_view(wide)));
}

} // namespace marlinq
