#pragma once

namespace marlinq {

// Keeps other threads' traffic off the printer while one thread's exchange must run alone (the
// BASIC-support query that identification starts in the background). Without it a tool that sends
// early would put the query between the bytes of its job, or swallow the query's reply.
//
// `HoldTraffic` is called by the thread that starts the worker, before the worker exists, so no
// other send can slip in ahead of it; the worker claims the hold as its first step and releases it
// when its exchange is over.
void HoldTraffic();
void ClaimTrafficHold();
void ReleaseTrafficHold();
bool TrafficHeld();

// Called by every operation that talks to the printer: returns at once on the holding thread,
// otherwise waits until the hold is released (at most 10 s, the bound of every wait on a lock here;
// the held exchange ends within its reply time-out long before that).
void WaitForTrafficHold();

} // namespace marlinq
