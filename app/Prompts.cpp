/*
 * Keeps one process-wide installed Prompts pointer; CurrentPrompts answers with a static
 * SilentPrompts while none is installed.
 */
#include "app/Prompts.h"

#include <atomic>

namespace marlinq {

namespace {

std::atomic<Prompts*>& Installed() {
    static std::atomic<Prompts*> installed{nullptr};
    return installed;
}

} // namespace

Prompts& CurrentPrompts() {
    static SilentPrompts silent;
    Prompts* p = Installed().load();
    return p ? *p : silent;
}

// The destructor puts back whatever this swap replaced, so nested scopes restore correctly only
// when they end in reverse order.
ScopedPrompts::ScopedPrompts(Prompts& prompts) : m_previous(Installed().exchange(&prompts)) {}

ScopedPrompts::~ScopedPrompts() {
    Installed().store(m_previous);
}

} // namespace marlinq
