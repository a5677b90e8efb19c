/*
 * Checks the clocks that timed code runs on. A FakeClock keeps virtual time that moves only
 * through Sleep and Advance, and it records each Sleep's argument as a pause. ScopedClock changes
 * which clock CurrentClock returns for as long as it lives, and the free SleepMs and TickMs go
 * through that current clock. Code under test can therefore be timed without waiting, while a
 * RealClock must really wait.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(FakeClock, RecordsPausesAndAdvancesVirtualTime) {
    FakeClock clock;
    const std::uint64_t start = clock.Tick();
    clock.Sleep(500);
    // A zero pause moves no time but is still recorded, as the expected list shows.
    clock.Sleep(0);
    clock.Sleep(200);
    EXPECT_EQ(clock.Tick(), start + 700);
    EXPECT_EQ(clock.Pauses(), (std::vector<int>{500, 0, 200}));
    clock.Advance(50);
    EXPECT_EQ(clock.Tick(), start + 750);
    EXPECT_EQ(clock.Pauses().size(), 3u) << "Advance is not a pause";
    clock.ClearPauses();
    EXPECT_TRUE(clock.Pauses().empty());
    EXPECT_EQ(clock.Tick(), start + 750) << "clearing the record keeps the time";
}

TEST(FakeClock, NegativePausesAreRecordedButDoNotTurnTimeBack) {
    FakeClock clock;
    const std::uint64_t start = clock.Tick();
    clock.Sleep(-5);
    // Advance with a negative amount neither records a pause nor moves the time.
    clock.Advance(-5);
    EXPECT_EQ(clock.Tick(), start);
    EXPECT_EQ(clock.Pauses(), (std::vector<int>{-5}));
}

TEST(FakeClock, PausesFromSeveralThreadsAreAllCounted) {
    FakeClock clock;
    const std::uint64_t start = clock.Tick();
    std::vector<std::thread> threads;
    // Four threads of 100 one-millisecond sleeps must give 400 ms and 400 pauses, so no update is
    // lost.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&clock] {
            for (int i = 0; i < 100; ++i)
                clock.Sleep(1);
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(clock.Tick(), start + 400);
    EXPECT_EQ(clock.Pauses().size(), 400u);
}

TEST(ScopedClock, InstallsAndRestoresNested) {
    Clock& real = CurrentClock();
    FakeClock outer;
    FakeClock inner;
    {
        ScopedClock a(outer);
        EXPECT_EQ(&CurrentClock(), &outer);
        SleepMs(100);
        {
            ScopedClock b(inner);
            EXPECT_EQ(&CurrentClock(), &inner);
            SleepMs(7);
            // TickMs reads the innermost installed clock.
            EXPECT_EQ(TickMs(), inner.Tick());
        }
        EXPECT_EQ(&CurrentClock(), &outer);
        SleepMs(3);
    }
    // Leaving both scopes brings back the clock that was current before them.
    EXPECT_EQ(&CurrentClock(), &real);
    EXPECT_EQ(outer.Pauses(), (std::vector<int>{100, 3}));
    EXPECT_EQ(inner.Pauses(), (std::vector<int>{7}));
}

TEST(RealClock, SleepsAtLeastTheTimeAskedAndTicksForward) {
    RealClock clock;
    const std::uint64_t before = clock.Tick();
    clock.Sleep(20);
    const std::uint64_t after = clock.Tick();
    EXPECT_GE(after - before, 20u);
    clock.Sleep(0);
    clock.Sleep(-1); // returns at once
    EXPECT_GE(clock.Tick(), after);
}

} // namespace
} // namespace platform
