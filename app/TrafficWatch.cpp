#include "app/TrafficWatch.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"

#include <cstdint>

namespace marlinq {

namespace {

// Each thread's innermost watch: tool operations run on the thread that asked for them, and a worker
// must not count into a window's watch.
thread_local TrafficWatch* innermost = nullptr;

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
        ++w->m_unanswered;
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

void ReportLinkFailure() {
    // The connection check shows 111 itself when it finds the link gone; once is enough.
    if (CCommonPort::Instance().lostReported.load())
        return;
    CurrentPrompts().ShowMessage(111, Icon::Warning);
}

} // namespace marlinq
