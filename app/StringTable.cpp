#include "app/StringTable.h"

namespace marlinq {

namespace {

struct NumberedText {
    int number;
    const char* text; // UTF-8
};

// The program's one table of English texts, shared with the desktop front end.
constexpr NumberedText kTexts[] = {
#include "resources/strings/StringTable.inc"
};

} // namespace

kvx::XStringW LoadString(int number) {
    for (const NumberedText& t : kTexts)
        if (t.number == number)
            return kvx::Widen(t.text);
    return {};
}

} // namespace marlinq
