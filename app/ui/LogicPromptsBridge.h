#pragma once

#include "app/Prompts.h"

#include <QString>

namespace marlinq::ui {

// Lets the connection and tool logic talk to the operator through the window's prompts (message boxes
// in the program, a recorder in tests). Calls from worker threads are carried to the window thread.
class LogicPromptsBridge final : public marlinq::Prompts {
public:
    void ShowMessage(int number, marlinq::Icon icon) override;
    bool AskYesNo(int number) override;
    std::string ChooseOpenFile(const std::string& filter) override;
    std::string ChooseSaveFile(const std::string& filter, const std::string& suggestedName) override;
    void WaitCursor(bool on) override;
};

// Turns a "Text files(*.txt)|*.txt|All files(*.*)|*.*||" filter into a Qt file-dialog filter.
QString ToQtFileFilter(const std::string& filter);

} // namespace marlinq::ui
