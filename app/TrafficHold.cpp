/*
 * One process-wide Hold records whether traffic is held and which thread claimed it; every
 * function takes its mutex, and releasing wakes all waiters.
 */
#include "app/TrafficHold.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace marlinq {

namespace {

struct Hold {
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    bool claimed = false;
    std::thread::id owner;
};

Hold& TheHold() {
    static Hold* hold = new Hold; // outlives every thread that might still wait on it
    return *hold;
}

} // namespace

void HoldTraffic() {
    Hold& h = TheHold();
    std::lock_guard lock(h.mutex);
    h.held = true;
    // Resets any earlier claim, so until the worker claims, every thread waiting on the hold
    // waits.
    h.claimed = false;
}

void ClaimTrafficHold() {
    Hold& h = TheHold();
    std::lock_guard lock(h.mutex);
    h.owner = std::this_thread::get_id();
    h.claimed = true;
}

void ReleaseTrafficHold() {
    Hold& h = TheHold();
    {
        std::lock_guard lock(h.mutex);
        h.held = false;
        h.claimed = false;
    }
    h.released.notify_all();
}

bool TrafficHeld() {
    Hold& h = TheHold();
    std::lock_guard lock(h.mutex);
    return h.held;
}

void WaitForTrafficHold() {
    Hold& h = TheHold();
    std::unique_lock lock(h.mutex);
    const auto self = std::this_thread::get_id();
    // Returns once the hold is released or this thread owns the claim, or after 10 s either way,
    // without telling which.
    h.released.wait_for(lock, std::chrono::seconds(10),
                        [&] { return !h.held || (h.claimed && h.owner == self); });
}

} // namespace marlinq
