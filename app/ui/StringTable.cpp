/*
 * Looks up the program's English texts by number in a table compiled in from an included list of
 * number and text pairs.
 */
#include "app/ui/StringTable.h"

#include <algorithm>
#include <array>

namespace marlinq::shell {

namespace {
constexpr NumberedText kTexts[] = {
#include "resources/strings/StringTable.inc"
};
} // namespace

const char* EnglishText(int number) {
    // lower_bound needs the included entries sorted by ascending number. An absent number lands on
    // a larger entry or the end, and either way yields nullptr.
    const auto* it = std::lower_bound(std::begin(kTexts), std::end(kTexts), number,
                                      [](const NumberedText& t, int n) { return t.number < n; });
    return it != std::end(kTexts) && it->number == number ? it->text : nullptr;
}

std::span<const NumberedText> AllEnglishTexts() {
    return kTexts;
}

} // namespace marlinq::shell
