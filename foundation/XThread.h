#pragma once

#include "foundation/XString.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kvx {

// Worker thread that repeats Run() with a pause between steps that Quit() cuts short.
// Suspend/Resume work through a paused flag checked between steps; StopThread is quit-and-join:
// no thread is ever killed, so no lock can be left taken.
// A negative interval waits for Quit alone between steps.
// A class that overrides Run must stop the thread in its own destructor (StopThread, or Quit and
// Join): the base destructor joins too, but by then the override is gone.
class XThread {
public:
    enum State { Created = 0, Running = 1, Suspended = 2, Ended = 3 };

    XThread() = default;
    virtual ~XThread();
    XThread(const XThread&) = delete;
    XThread& operator=(const XThread&) = delete;

    // One step; the base does nothing.
    virtual int Run() { return 0; }

    bool Start(); // false when the thread could not be started
    void Quit();
    void Join();
    void Suspend();
    void Resume();
    void StopThread();

    void SetName(const XStringW& name) { m_name = name; }
    const XStringW& Name() const { return m_name; }
    void SetInterval(int ms) { m_interval.store(ms); }
    int Interval() const { return m_interval.load(); }
    State GetState() const { return static_cast<State>(m_state.load()); }
    bool IsTerminating() const { return m_bTerminateThread.load(); }
    bool IsCurrentThread() const;

protected:
    // Waits up to ms or until Quit; true when a quit was asked. For steps with pauses of their own.
    bool WaitForQuitSignal(int ms);

private:
    void ThreadProc();

    XStringW m_name;
    std::atomic<bool> m_bTerminateThread{false};
    std::atomic<int> m_state{Created};
    std::atomic<int> m_interval{0};
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_signalled = false;
    bool m_paused = false;
    std::thread m_thread;
    std::atomic<std::thread::id> m_threadId{};
};

} // namespace kvx
