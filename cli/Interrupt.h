#pragma once

#include "app/TrafficWatch.h"

#include <atomic>
#include <csignal>

namespace cli {

// The exit status of a verb stopped with Ctrl-C, as a shell reports a program ended by SIGINT.
constexpr int kExitInterrupted = 130;

// For its lifetime, Ctrl-C (SIGINT) asks the running operation to stop between its pieces instead of
// ending the program in the middle of a write: the verb then says how far it got and ends with 130.
// A second Ctrl-C ends the program at once.
class InterruptStop {
public:
    InterruptStop();
    ~InterruptStop();
    InterruptStop(const InterruptStop&) = delete;
    InterruptStop& operator=(const InterruptStop&) = delete;

    bool Requested() const;

private:
    struct sigaction m_previous {};
    marlinq::TrafficWatch::StopScope m_scope;
};

} // namespace cli
