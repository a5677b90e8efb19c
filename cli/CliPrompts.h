#pragma once

#include "app/Prompts.h"

namespace cli {

// Messages go to stderr; questions are answered "no" and file choices empty, since a command line
// states everything up front.
class CliPrompts final : public marlinq::Prompts {
public:
    void ShowMessage(int number, marlinq::Icon icon) override;
    bool AskYesNo(int number) override;
    std::string ChooseOpenFile(const std::string& filter) override;
    std::string ChooseSaveFile(const std::string& filter, const std::string& suggestedName) override;
    void WaitCursor(bool) override {}
};

} // namespace cli
