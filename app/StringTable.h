#pragma once

#include "foundation/XString.h"

#include <span>

namespace marlinq {

struct NumberedText {
    int number;
    const char* text; // UTF-8
};

// The program's numbered texts in English (the table language packs translate); nullptr for a
// number the table does not hold.
const char* EnglishText(int number);
std::span<const NumberedText> AllEnglishTexts();

// The numbered user text (English). Empty text for a number without one.
kvx::XStringW LoadString(int number);

} // namespace marlinq
