#include "app/StringTable.h"

#include <algorithm>
#include <iterator>

namespace marlinq {

namespace {

// The program's one table of English texts, shared by the desktop front end and the command line.
// Sorted by number.
constexpr NumberedText kTexts[] = {
#include "resources/strings/StringTable.inc"
};

} // namespace

const char* EnglishText(int number) {
    const auto* it = std::lower_bound(std::begin(kTexts), std::end(kTexts), number,
                                      [](const NumberedText& t, int n) { return t.number < n; });
    return it != std::end(kTexts) && it->number == number ? it->text : nullptr;
}

std::span<const NumberedText> AllEnglishTexts() {
    return kTexts;
}

kvx::XStringW LoadString(int number) {
    const char* text = EnglishText(number);
    return text ? kvx::Widen(text) : kvx::XStringW();
}

} // namespace marlinq
