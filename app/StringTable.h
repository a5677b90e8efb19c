#pragma once

#include "foundation/XString.h"

#include <span>
#include <string>

namespace marlinq {

struct NumberedText {
    int number;
    const char* text; // UTF-8
};

// The program's numbered texts in English (the table language packs translate); nullptr for a
// number the table does not hold.
const char* EnglishText(int number);
std::span<const NumberedText> AllEnglishTexts();

// Where numbered texts come from in the active language. The program that loads language packs installs
// a lookup (the packs are its own business); without one, as in the command line and the logic tests,
// the English table answers. The lookup gets a number the table holds and returns UTF-8.
using ActiveTextLookup = std::string (*)(int number);
void SetActiveTextLookup(ActiveTextLookup lookup);
// The numbered text in the active language as UTF-8; empty for a number without one.
std::string ActiveText(int number);

// The numbered user text in the active language. Empty text for a number without one.
kvx::XStringW LoadString(int number);

} // namespace marlinq
