/*
 * Tests XThread, whose worker calls the overridable Run once per step and waits the interval set
 * by SetInterval, in milliseconds, between steps. Quit cuts that wait short and Join waits for the
 * end. Suspend parks the loop, and Resume or Quit wakes it again. The state moves through Created,
 * Running, Suspended and Ended. Each subclass calls StopThread in its own destructor, so the
 * worker ends before the members that Run touches are destroyed.
 */
#include "foundation/XThread.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Counts its steps; optionally asks for its own end from inside a step.
class CountingThread : public kvx::XThread {
public:
    ~CountingThread() override { StopThread(); }

    int Run() override {
        ++steps;
        if (joinInside) {
            Join(); // on the thread itself: must return at once
            joinedInside = true;
        }
        return 0;
    }

    std::atomic<int> steps{0};
    std::atomic<bool> joinInside{false};
    std::atomic<bool> joinedInside{false};
};

// Polls until pred holds or a generous limit runs out.
template <typename Pred> bool Eventually(Pred pred, std::chrono::milliseconds limit = 5000ms) {
    const auto end = Clock::now() + limit;
    while (!pred()) {
        if (Clock::now() > end)
            return false;
        // Sleeping 1 ms between checks keeps the poll from spinning.
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(XThread, QuitCutsTheWaitShort) {
    CountingThread t;
    t.SetInterval(10000);
    ASSERT_TRUE(t.Start());
    EXPECT_EQ(t.GetState(), kvx::XThread::Running);
    // Waiting for the first step makes sure the thread is inside its 10 s wait when Quit is
    // called.
    ASSERT_TRUE(Eventually([&] { return t.steps.load() == 1; }));

    const auto start = Clock::now();
    t.Quit();
    t.Join();
    EXPECT_LT(Clock::now() - start, 5s); // far below the 10 s interval
    EXPECT_EQ(t.GetState(), kvx::XThread::Ended);
    // Exactly one step shows that Quit ended the wait without running another step.
    EXPECT_EQ(t.steps.load(), 1);
    // IsTerminating stays true after the end, and RestartsAfterJoin shows that Start clears it.
    EXPECT_TRUE(t.IsTerminating());
}

TEST(XThread, StepsRepeatAtTheInterval) {
    CountingThread t;
    t.SetInterval(1);
    ASSERT_TRUE(t.Start());
    EXPECT_TRUE(Eventually([&] { return t.steps.load() >= 5; }));
    t.StopThread();
    EXPECT_EQ(t.GetState(), kvx::XThread::Ended);
}

TEST(XThread, JoinAndStopOnANeverStartedThreadReturn) {
    CountingThread t;
    // On a thread that was never started, Join, Suspend and Resume return at once and leave the
    // state Created.
    t.Join();
    t.Suspend();
    t.Resume();
    EXPECT_EQ(t.GetState(), kvx::XThread::Created);
    t.Quit();
    t.Join();
    t.StopThread();
    EXPECT_EQ(t.steps.load(), 0);
}

TEST(XThread, JoinOnItselfReturnsAtOnce) {
    CountingThread t;
    t.joinInside = true;
    t.SetInterval(10000);
    ASSERT_TRUE(t.Start());
    EXPECT_TRUE(Eventually([&] { return t.joinedInside.load(); }));
    t.StopThread();
}

TEST(XThread, SuspendStopsStepsAndResumeRestartsThem) {
    CountingThread t;
    t.SetInterval(1);
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(Eventually([&] { return t.steps.load() >= 1; }));

    t.Suspend();
    EXPECT_EQ(t.GetState(), kvx::XThread::Suspended);
    std::this_thread::sleep_for(20ms); // a step under way may still finish
    const int parked = t.steps.load();
    std::this_thread::sleep_for(100ms);
    // The count taken after the first pause must not move during the longer second one.
    EXPECT_EQ(t.steps.load(), parked);

    t.Resume();
    EXPECT_EQ(t.GetState(), kvx::XThread::Running);
    // More than two new steps show that the loop really resumed, rather than only finishing one
    // parked step.
    EXPECT_TRUE(Eventually([&] { return t.steps.load() > parked + 2; }));
    t.StopThread();
}

TEST(XThread, QuitResumesASuspendedThread) {
    CountingThread t;
    t.SetInterval(1);
    ASSERT_TRUE(t.Start());
    t.Suspend();
    // Quit must also wake a suspended thread, or this Join would wait forever.
    t.Quit();
    t.Join();
    EXPECT_EQ(t.GetState(), kvx::XThread::Ended);
}

TEST(XThread, RestartsAfterJoin) {
    CountingThread t;
    t.SetInterval(10000);
    // Three rounds on one object show that Start works again after Join, with steps counting on
    // from the previous round.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(t.Start()) << round;
        EXPECT_FALSE(t.IsTerminating());
        ASSERT_TRUE(Eventually([&] { return t.steps.load() == round; })) << round;
        t.Quit();
        t.Join();
        EXPECT_EQ(t.GetState(), kvx::XThread::Ended);
    }
}

TEST(XThread, SecondStartWhileRunningIsRefused) {
    CountingThread t;
    t.SetInterval(10000);
    ASSERT_TRUE(t.Start());
    EXPECT_FALSE(t.Start());
    t.StopThread();
}

TEST(XThread, WaitForQuitSignalEndsEarlyOnQuit) {
    class Waiter : public kvx::XThread {
    public:
        ~Waiter() override { StopThread(); }
        int Run() override {
            // WaitForQuitSignal returns true when Quit arrives during its 10 s wait.
            quitSeen = WaitForQuitSignal(10000);
            done = true;
            return 0;
        }
        std::atomic<bool> quitSeen{false};
        std::atomic<bool> done{false};
    };
    Waiter w;
    w.SetInterval(0);
    ASSERT_TRUE(w.Start());
    // The pause gives the thread time to reach its wait before Quit is sent.
    std::this_thread::sleep_for(20ms);
    const auto start = Clock::now();
    w.Quit();
    ASSERT_TRUE(Eventually([&] { return w.done.load(); }));
    w.Join();
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_TRUE(w.quitSeen.load());
}

TEST(XThread, DestructorEndsARunningThread) {
    // The destructor alone must quit and join: a joinable std::thread left behind would abort.
    const auto start = Clock::now();
    {
        // A plain XThread is enough here, because only its destructor's quit and join are under
        // test.
        kvx::XThread p;
        p.SetInterval(10000);
        ASSERT_TRUE(p.Start());
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_LT(Clock::now() - start, 5s);
}

TEST(XThread, KnowsWhetherItIsTheCallingThread) {
    // Join relies on this to return at once when a step joins its own thread.
    struct SelfAware : kvx::XThread {
        ~SelfAware() override { StopThread(); }
        int Run() override {
            insideSaysCurrent = IsCurrentThread();
            ran = true;
            return 0;
        }
        std::atomic<bool> insideSaysCurrent{false};
        std::atomic<bool> ran{false};
    } t;
    // IsCurrentThread is false before Start, true inside Run, and false again when asked from the
    // test thread.
    EXPECT_FALSE(t.IsCurrentThread()); // not started
    t.SetInterval(1);
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(Eventually([&] { return t.ran.load(); }));
    EXPECT_TRUE(t.insideSaysCurrent.load());
    EXPECT_FALSE(t.IsCurrentThread());
}

} // namespace
