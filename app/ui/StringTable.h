#pragma once

#include <span>

namespace marlinq::shell {

struct NumberedText {
    int number;
    const char* text; // UTF-8
};

// The program's numbered texts in English; nullptr for a number the table does not hold.
const char* EnglishText(int number);
std::span<const NumberedText> AllEnglishTexts();

} // namespace marlinq::shell
