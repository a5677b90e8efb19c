#include "settings/SettingTexts.h"

#include "app/StringTable.h"
#include "platform/CodePage.h"
#include "settings/QxBasicPage.h"

namespace marlinq {

namespace {

struct NumberedText {
    int number;
    const char* text;
};

// The English texts as shipped; the program's table may not carry every number yet.
constexpr NumberedText kShipped[] = {
#include "resources/strings/StringTable.inc"
};

} // namespace

std::string SettingText(int number) {
    const kvx::XStringW loaded = LoadString(number);
    if (!loaded.IsEmpty())
        return kvx::Narrow(loaded);
    for (const NumberedText& t : kShipped)
        if (t.number == number)
            return t.text;
    return {};
}

std::vector<std::string> SettingChoices(int number) {
    return SplitList(SettingText(number), ';');
}

std::string ReplyForDisplay(const std::string& bytes) {
    const std::u16string wide = platform::CodePageToWide(bytes, platform::SystemCodePage());
    return kvx::Narrow(kvx::XStringW(std::u16string_view(wide)));
}

} // namespace marlinq
