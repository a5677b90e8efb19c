/*
 * Answers the application's prompts on a terminal. Messages go to stderr with a prefix chosen by
 * the icon, questions are printed and answered no, and file choices come back empty. Message and
 * OneLine turn a numbered string of the language pack into one narrow line.
 */
#include "CliPrompts.h"

#include "CommandsImpl.h"
#include "app/StringTable.h"

#include <iostream>

namespace cli {

void CliPrompts::ShowMessage(int number, marlinq::Icon icon) {
    const char* kind = icon == marlinq::Icon::Warning ? "warning: "
                       : icon == marlinq::Icon::Error ? "error: "
                                                      : "";
    std::string text = OneLine(Message(number));
    // A number with no text still gives a readable line, "message N", rather than a bare prefix.
    if (text.empty())
        text = "message " + std::to_string(number);
    std::cerr << "marlinq-cli: " << kind << text << "\n";
}

bool CliPrompts::AskYesNo(int number) {
    std::cerr << "marlinq-cli: " << kvx::Narrow(marlinq::LoadString(number)) << " (answered no)\n";
    return false;
}

std::string CliPrompts::ChooseOpenFile(const std::string&) {
    return {};
}

std::string CliPrompts::ChooseSaveFile(const std::string&, const std::string&) {
    return {};
}

std::string Message(int number) {
    return kvx::Narrow(marlinq::LoadString(number));
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

} // namespace cli
