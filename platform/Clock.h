#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// Every pause of the logic goes through one clock so that tests can replace real time with
// virtual time and still assert "500 ms after the switch".
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Sleep(int ms) = 0;
    virtual std::uint64_t Tick() = 0; // milliseconds, monotonic
};

class RealClock final : public Clock {
public:
    void Sleep(int ms) override;
    std::uint64_t Tick() override;
};

// Records each pause and advances virtual time by it; never blocks.
class FakeClock final : public Clock {
public:
    void Sleep(int ms) override;
    std::uint64_t Tick() override;
    void Advance(int ms);
    std::vector<int> Pauses() const;
    void ClearPauses();

private:
    mutable std::mutex m_mutex;
    std::uint64_t m_now = 1000000;
    std::vector<int> m_pauses;
};

void SleepMs(int ms);
std::uint64_t TickMs();

// The clock in use; the real one unless a test installed another.
Clock& CurrentClock();

// Installs a clock for the lifetime of this object (tests only).
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

} // namespace platform
