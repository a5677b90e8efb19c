/*
 * Queues numbered messages while installed and passes every other prompt straight to the prompts
 * that were current when it was made.
 */
#include "app/ui/DeferredMessages.h"

namespace marlinq::ui {

DeferredMessages::DeferredMessages() : m_next(marlinq::CurrentPrompts()) {
    // m_next was read before this install, so forwarding never loops back into this object.
    m_scope.emplace(*this);
}

DeferredMessages::~DeferredMessages() {
    Release();
}

void DeferredMessages::ShowMessage(int number, marlinq::Icon icon) {
    std::lock_guard lock(m_mutex);
    m_held.push_back({number, icon});
}

bool DeferredMessages::AskYesNo(int number) {
    return m_next.AskYesNo(number);
}

std::string DeferredMessages::ChooseOpenFile(const std::string& filter) {
    return m_next.ChooseOpenFile(filter);
}

std::string DeferredMessages::ChooseSaveFile(const std::string& filter, const std::string& suggestedName) {
    return m_next.ChooseSaveFile(filter, suggestedName);
}

void DeferredMessages::WaitCursor(bool on) {
    m_next.WaitCursor(on);
}

void DeferredMessages::Release() {
    // The object is uninstalled before the held messages are shown, and the list is swapped out
    // under the lock so showing them does not hold it; a second call finds the list empty.
    m_scope.reset();
    std::vector<Held> held;
    {
        std::lock_guard lock(m_mutex);
        held.swap(m_held);
    }
    for (const Held& h : held)
        m_next.ShowMessage(h.number, h.icon);
}

} // namespace marlinq::ui
