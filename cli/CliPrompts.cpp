#include "CliPrompts.h"

#include "app/StringTable.h"

#include <iostream>

namespace cli {

void CliPrompts::ShowMessage(int number, marlinq::Icon icon) {
    const char* kind = icon == marlinq::Icon::Warning ? "warning: "
                       : icon == marlinq::Icon::Error ? "error: "
                                                      : "";
    std::string text = kvx::Narrow(marlinq::LoadString(number));
    if (text.empty())
        text = "message " + std::to_string(number);
    for (char& c : text)
        if (c == '\n')
            c = ' ';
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

} // namespace cli
