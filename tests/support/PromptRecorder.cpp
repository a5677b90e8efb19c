/*
 * Implements the recording Prompts fake: each callback takes m_mutex and logs what was asked, and
 * questions and file choosers pop the next scripted answer from the public queues. The constructor
 * installs the recorder through a ScopedPrompts object it owns, and the destructor deletes that
 * object.
 */
#include "support/PromptRecorder.h"

namespace marlinq::test {

PromptRecorder::PromptRecorder() : m_scope(new ScopedPrompts(*this)) {}

PromptRecorder::~PromptRecorder() {
    delete m_scope;
}

void PromptRecorder::ShowMessage(int number, Icon icon) {
    std::lock_guard lock(m_mutex);
    m_messages.push_back({number, icon});
}

bool PromptRecorder::AskYesNo(int number) {
    std::lock_guard lock(m_mutex);
    m_questions.push_back(number);
    // An empty queue answers no, so unscripted questions decline.
    if (yesNoAnswers.empty())
        return false;
    const bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
}

std::string PromptRecorder::ChooseOpenFile(const std::string&) {
    std::lock_guard lock(m_mutex);
    if (fileAnswers.empty())
        return {};
    std::string a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

std::string PromptRecorder::ChooseSaveFile(const std::string& filter, const std::string&) {
    // Save dialogs draw from the same fileAnswers queue as open dialogs; an empty queue yields an
    // empty path.
    return ChooseOpenFile(filter);
}

void PromptRecorder::WaitCursor(bool on) {
    std::lock_guard lock(m_mutex);
    m_waitDepth += on ? 1 : -1;
}

std::vector<PromptRecorder::Message> PromptRecorder::Messages() const {
    std::lock_guard lock(m_mutex);
    return m_messages;
}

std::vector<int> PromptRecorder::MessageNumbers() const {
    std::lock_guard lock(m_mutex);
    std::vector<int> n;
    for (const Message& m : m_messages)
        n.push_back(m.number);
    return n;
}

int PromptRecorder::WaitCursorDepth() const {
    std::lock_guard lock(m_mutex);
    return m_waitDepth;
}

} // namespace marlinq::test
