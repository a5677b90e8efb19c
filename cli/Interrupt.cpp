#include "Interrupt.h"

namespace cli {

namespace {

// A signal handler can reach nothing else: the one flag the program's Ctrl-C sets.
std::atomic<bool>& Flag() {
    static std::atomic<bool> flag{false};
    return flag;
}

extern "C" void OnInterrupt(int) {
    Flag().store(true);
}

} // namespace

InterruptStop::InterruptStop() : m_scope(Flag()) {
    static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");
    Flag().store(false);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND; // the second Ctrl-C ends the program
    sigaction(SIGINT, &action, &m_previous);
}

InterruptStop::~InterruptStop() {
    sigaction(SIGINT, &m_previous, nullptr);
}

bool InterruptStop::Requested() const {
    return Flag().load();
}

} // namespace cli
