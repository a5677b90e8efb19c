#pragma once

#include "app/Prompts.h"

#include <mutex>
#include <optional>
#include <vector>

namespace marlinq::ui {

// Holds back the numbered messages that a logic operation shows while it runs, so that the window can
// put the values it read on screen first and show the message over them afterwards. Questions, file
// choices and the wait cursor pass straight through. Installed for its lifetime; what is still held
// at the end is shown then.
class DeferredMessages final : public marlinq::Prompts {
public:
    DeferredMessages();
    ~DeferredMessages() override;
    DeferredMessages(const DeferredMessages&) = delete;
    DeferredMessages& operator=(const DeferredMessages&) = delete;

    void ShowMessage(int number, marlinq::Icon icon) override;
    bool AskYesNo(int number) override;
    std::string ChooseOpenFile(const std::string& filter) override;
    std::string ChooseSaveFile(const std::string& filter, const std::string& suggestedName) override;
    void WaitCursor(bool on) override;

    // Stops holding and shows the held messages in their order.
    void Release();

private:
    struct Held {
        int number;
        marlinq::Icon icon;
    };
    marlinq::Prompts& m_next;
    std::mutex m_mutex; // another thread may report while the window's operation runs
    std::vector<Held> m_held;
    std::optional<marlinq::ScopedPrompts> m_scope;
};

} // namespace marlinq::ui
