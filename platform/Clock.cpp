/*
 * Sends every sleep and tick through the clock pointer g_clock. SleepMs and TickMs ask
 * CurrentClock, which returns the installed clock or a function-local RealClock, and ScopedClock
 * swaps a clock in and restores the previous one when destroyed.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {

namespace {
RealClock& RealInstance() {
    static RealClock clock;
    return clock;
}
// The clock override is the one test seam of the timing code.
std::atomic<Clock*> g_clock{nullptr};
} // namespace

void RealClock::Sleep(int ms) {
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint64_t RealClock::Tick() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Every pause is recorded, including zero and negative ones, but only positive ones advance time:
// Sleep(500) from the start value 1000000 makes Tick return 1000500.
void FakeClock::Sleep(int ms) {
    std::lock_guard lock(m_mutex);
    m_pauses.push_back(ms);
    if (ms > 0)
        m_now += static_cast<std::uint64_t>(ms);
}

std::uint64_t FakeClock::Tick() {
    std::lock_guard lock(m_mutex);
    return m_now;
}

void FakeClock::Advance(int ms) {
    std::lock_guard lock(m_mutex);
    if (ms > 0)
        m_now += static_cast<std::uint64_t>(ms);
}

std::vector<int> FakeClock::Pauses() const {
    std::lock_guard lock(m_mutex);
    return m_pauses;
}

void FakeClock::ClearPauses() {
    std::lock_guard lock(m_mutex);
    m_pauses.clear();
}

Clock& CurrentClock() {
    Clock* c = g_clock.load();
    return c ? *c : RealInstance();
}

void SleepMs(int ms) {
    CurrentClock().Sleep(ms);
}
std::uint64_t TickMs() {
    return CurrentClock().Tick();
}

// exchange hands back the clock it replaced, so nested scopes restore correctly only when
// destroyed in reverse order.
ScopedClock::ScopedClock(Clock& clock) : m_previous(g_clock.exchange(&clock)) {}
ScopedClock::~ScopedClock() {
    g_clock.store(m_previous);
}

} // namespace platform
