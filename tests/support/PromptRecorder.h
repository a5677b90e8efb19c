/*
 * Declares a Prompts implementation for tests that keeps every shown message and question in order
 * and answers from queues the test fills.
 */
#pragma once

#include "app/Prompts.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace marlinq::test {

// Records every prompt; answers from queues set by the test. Installs itself while it lives.
class PromptRecorder final : public Prompts {
public:
    struct Message {
        int number;
        Icon icon;
        // Defaulted equality lets tests compare Messages() with an expected list directly.
        bool operator==(const Message&) const = default;
    };

    PromptRecorder();
    ~PromptRecorder() override;
    PromptRecorder(const PromptRecorder&) = delete;
    PromptRecorder& operator=(const PromptRecorder&) = delete;

    void ShowMessage(int number, Icon icon) override;
    bool AskYesNo(int number) override;
    std::string ChooseOpenFile(const std::string& filter) override;
    std::string ChooseSaveFile(const std::string& filter, const std::string& suggestedName) override;
    void WaitCursor(bool on) override;

    std::vector<Message> Messages() const;
    std::vector<int> MessageNumbers() const;
    int WaitCursorDepth() const;

    std::deque<bool> yesNoAnswers; // "no" once they run out
    std::deque<std::string> fileAnswers;

private:
    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
    std::vector<int> m_questions;
    // Rises on WaitCursor(true) and falls on WaitCursor(false); a balanced run leaves it at 0.
    int m_waitDepth = 0;
    // Owned; created in the constructor and deleted in the destructor.
    ScopedPrompts* m_scope = nullptr;
};

} // namespace marlinq::test
