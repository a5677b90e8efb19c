#include "app/StringTable.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace marlinq {

namespace {

// The program's one table of English texts, shared by the desktop front end and the command line.
// Sorted by number.
constexpr NumberedText kTexts[] = {
#include "resources/strings/StringTable.inc"
};

// The active language is one per process, as the active resource module was.
constinit std::atomic<ActiveTextLookup> g_lookup{nullptr};

} // namespace

void SetActiveTextLookup(ActiveTextLookup lookup) {
    g_lookup.store(lookup);
}

std::string ActiveText(int number) {
    const char* english = EnglishText(number);
    if (!english)
        return {};
    if (const ActiveTextLookup lookup = g_lookup.load())
        return lookup(number);
    return english;
}

const char* EnglishText(int number) {
    const auto* it = std::lower_bound(std::begin(kTexts), std::end(kTexts), number,
                                      [](const NumberedText& t, int n) { return t.number < n; });
    return it != std::end(kTexts) && it->number == number ? it->text : nullptr;
}

std::span<const NumberedText> AllEnglishTexts() {
    return kTexts;
}

kvx::XStringW LoadString(int number) {
    return kvx::Widen(ActiveText(number));
}

} // namespace marlinq
