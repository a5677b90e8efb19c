#include "app/TrafficWatch.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"

#include <cstdint>

namespace marlinq {

namespace {

// Each thread's innermost watch: tool operations run on the thread that asked for them, and a worker
// must not count into a window's watch.
thread_local TrafficWatch* innermost = nullptr;
thread_local bool answersOptional = false;
thread_local const std::atomic<bool>* stopFlag = nullptr;

} // namespace

TrafficWatch::TrafficWatch() : m_outer(innermost) {
    innermost = this;
}

TrafficWatch::~TrafficWatch() {
    innermost = m_outer;
}

std::string TrafficWatch::Reason() const {
    if (Ok())
        return {};
    if (m_lost)
        return "the connection to the printer was lost";
    std::string reason;
    if (m_shortWrites > 0)
        reason = std::to_string(m_shortWrites) + (m_shortWrites == 1 ? " write" : " writes") +
                 " did not reach the printer";
    if (m_unanswered > 0) {
        if (!reason.empty())
            reason += ", ";
        reason +=
            std::to_string(m_unanswered) + (m_unanswered == 1 ? " query" : " queries") + " got no answer";
    }
    return reason;
}

bool TrafficWatch::Failing() {
    if (StopRequested())
        return true;
    for (const TrafficWatch* w = innermost; w; w = w->m_outer)
        if (!w->Ok())
            return true;
    return false;
}

void TrafficWatch::NoteWrite(int asked, int written) {
    if (written >= asked)
        return;
    for (TrafficWatch* w = innermost; w; w = w->m_outer)
        ++w->m_shortWrites;
}

void TrafficWatch::NoteReply(int stored) {
    if (stored > 0)
        return;
    for (TrafficWatch* w = innermost; w; w = w->m_outer)
        ++(answersOptional ? w->m_silent : w->m_unanswered);
}

TrafficWatch::StopScope::StopScope(const std::atomic<bool>& flag) : m_was(stopFlag) {
    stopFlag = &flag;
}

TrafficWatch::StopScope::~StopScope() {
    stopFlag = m_was;
}

bool TrafficWatch::StopRequested() {
    return stopFlag && stopFlag->load();
}

TrafficWatch::OptionalAnswers::OptionalAnswers() : m_was(answersOptional) {
    answersOptional = true;
}

TrafficWatch::OptionalAnswers::~OptionalAnswers() {
    answersOptional = m_was;
}

void TrafficWatch::NoteLost() {
    for (TrafficWatch* w = innermost; w; w = w->m_outer)
        w->m_lost = true;
}

bool ConfirmPrinterAnswers() {
    static const std::uint8_t kProbe[] = {'^', 'c', 'p', '\r', '\n'};
    std::uint8_t reply[64] = {};
    return QueryPrinter(kProbe, static_cast<int>(sizeof kProbe), 2, reply, static_cast<int>(sizeof reply)) >=
           2;
}

bool PrinterStillAnswers() {
    if (!CheckConnection())
        return false;
    ParallelPause();
    static const std::uint8_t kProbe[] = {'^', 'c', 'p', '\r', '\n'};
    std::uint8_t reply[64] = {};
    return ExchangeReply(kProbe, static_cast<int>(sizeof kProbe), replyTimeout.load(), 2, nullptr, 0, nullptr,
                         0, reply, static_cast<int>(sizeof reply)) >= 2;
}

void ReportLinkFailure() {
    // A printer that stopped answering is a lost connection just like a port that closed: the main
    // window must not go on saying "Connected" with tools that read zeros. The connection check may
    // have reported it already; once is enough.
    ReportConnectionLost();
}

} // namespace marlinq
