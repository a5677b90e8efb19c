/*
 * Drives one worker thread that calls the virtual Run step after step, pausing between steps for
 * the interval. Start clears the flags and launches ThreadProc, which parks while paused, runs a
 * step, then waits through WaitForQuitSignal. Quit sets the terminate and signalled flags under
 * m_wakeMutex and wakes every waiter; Join then waits for the thread to finish. m_state and
 * m_threadId are atomics, read from either side.
 */
#include "foundation/XThread.h"

#include <chrono>
#include <system_error>

namespace kvx {

XThread::~XThread() {
    if (!m_thread.joinable())
        return;
    if (IsCurrentThread()) {
        // Destroyed from its own step: it cannot wait for itself, and it is ending anyway.
        m_bTerminateThread.store(true);
        m_thread.detach();
        return;
    }
    // Quit comes first, since with a negative interval the thread would otherwise wait forever and
    // Join would never return.
    Quit();
    Join();
}

bool XThread::IsCurrentThread() const {
    const std::thread::id id = m_threadId.load();
    return id != std::thread::id() && id == std::this_thread::get_id();
}

bool XThread::Start() {
    if (m_thread.joinable()) {
        // Still going: one object drives one thread at a time.
        if (GetState() != Ended || IsCurrentThread())
            return false;
        // Assigning to a still-joinable std::thread terminates the program, so an ended thread is
        // joined before the new one is created.
        m_thread.join(); // ended but not yet joined: finish that first
        m_threadId.store(std::thread::id());
    }
    {
        std::lock_guard lock(m_wakeMutex);
        m_signalled = false;
        m_paused = false;
    }
    m_bTerminateThread.store(false);
    m_state.store(Running);
    try {
        m_thread = std::thread([this] { ThreadProc(); });
    } catch (const std::system_error&) {
        m_state.store(Created);
        return false;
    }
    // ThreadProc stores the same id itself, so IsCurrentThread already holds inside the first
    // step, even before Start returns.
    m_threadId.store(m_thread.get_id());
    return true;
}

void XThread::Quit() {
    {
        std::lock_guard lock(m_wakeMutex);
        m_paused = false;
        m_bTerminateThread.store(true);
        m_signalled = true;
    }
    int suspended = Suspended;
    // Only a Suspended state becomes Running, so a quit thread never keeps reporting Suspended.
    m_state.compare_exchange_strong(suspended, Running);
    m_wake.notify_all();
}

void XThread::Join() {
    if (!m_thread.joinable() || IsCurrentThread())
        return;
    m_thread.join();
    m_threadId.store(std::thread::id());
}

void XThread::Suspend() {
    if (!m_thread.joinable())
        return;
    std::lock_guard lock(m_wakeMutex);
    int running = Running;
    if (m_state.compare_exchange_strong(running, Suspended))
        m_paused = true;
}

void XThread::Resume() {
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_wakeMutex);
        int suspended = Suspended;
        if (!m_state.compare_exchange_strong(suspended, Running))
            return;
        m_paused = false;
    }
    m_wake.notify_all();
}

void XThread::StopThread() {
    Quit();
    Join();
    m_state.store(Ended);
}

// m_signalled stays true after Quit until the next Start, so later waits return at once; a zero ms
// only checks the flags.
bool XThread::WaitForQuitSignal(int ms) {
    std::unique_lock lock(m_wakeMutex);
    const auto signalled = [this] { return m_signalled || m_bTerminateThread.load(); };
    if (ms < 0) {
        m_wake.wait(lock, signalled);
        return true;
    }
    return m_wake.wait_for(lock, std::chrono::milliseconds(ms), signalled);
}

void XThread::ThreadProc() {
    m_threadId.store(std::this_thread::get_id());
    while (!m_bTerminateThread.load()) {
        {
            // A suspended thread parks here, between two steps, until Resume or Quit.
            std::unique_lock lock(m_wakeMutex);
            m_wake.wait(lock, [this] { return !m_paused || m_bTerminateThread.load(); });
        }
        if (m_bTerminateThread.load())
            break;
        Run();
        if (WaitForQuitSignal(m_interval.load()))
            break;
    }
    m_state.store(Ended);
}

} // namespace kvx
