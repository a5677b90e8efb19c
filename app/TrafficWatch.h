#pragma once

#include <atomic>
#include <string>

namespace marlinq {

// Watches the printer traffic of one tool operation on this thread: every send that did not hand all
// its bytes to the port, every query that got no reply, a connection found lost. A page reads its
// values and writes its settings inside a watch and asks it afterwards whether everything happened,
// so that nothing is shown as read or written that never was. Watches nest; the outer ones see
// what the inner ones see.
class TrafficWatch {
public:
    TrafficWatch();
    ~TrafficWatch();
    TrafficWatch(const TrafficWatch&) = delete;
    TrafficWatch& operator=(const TrafficWatch&) = delete;

    bool Ok() const { return m_shortWrites == 0 && m_unanswered == 0 && !m_lost; }
    int ShortWrites() const { return m_shortWrites; }
    int Unanswered() const { return m_unanswered; }
    // Queries asked under an OptionalAnswers scope that got no answer: their fields stay empty.
    int Silent() const { return m_silent; }
    bool Lost() const { return m_lost; }
    // One line for a command line or a log: what went wrong, in plain words.
    std::string Reason() const;

    // True while a watch on this thread has seen a failure: the operation it watches is lost, so the
    // connection operations send nothing more for it (a mode switch excepted) instead of waiting out
    // a time-out for every remaining step.
    static bool Failing();

    // Called by the connection operations.
    static void NoteWrite(int asked, int written);
    static void NoteReply(int stored);
    static void NoteLost();

    // Lets another thread, or a signal handler, stop the operations of this thread between their
    // pieces: while the scope is in place and its flag set, Failing() is true, so the connection
    // operations send nothing more and the piece loops end after the piece on its way.
    class StopScope {
    public:
        explicit StopScope(const std::atomic<bool>& flag);
        ~StopScope();
        StopScope(const StopScope&) = delete;
        StopScope& operator=(const StopScope&) = delete;

    private:
        const std::atomic<bool>* m_was;
    };
    // Whether this thread's operation was asked to stop.
    static bool StopRequested();

    // Inside this scope a query that gets no answer is no failure of the operation: it is told apart
    // from a lost link (which the connection check finds) and leaves its field empty. For a part of
    // the printer that may be absent or switched off, such as a Bluetooth module.
    class OptionalAnswers {
    public:
        OptionalAnswers();
        ~OptionalAnswers();
        OptionalAnswers(const OptionalAnswers&) = delete;
        OptionalAnswers& operator=(const OptionalAnswers&) = delete;

    private:
        bool m_was;
    };

private:
    TrafficWatch* m_outer;
    int m_shortWrites = 0;
    int m_unanswered = 0;
    int m_silent = 0;
    bool m_lost = false;
};

// After a page wrote its settings: asks the printer for its status once, so that a link that dropped
// while the last bytes were on their way is noticed (a send only tells that the bytes left this
// machine). True when the printer answered.
bool ConfirmPrinterAnswers();
// The same question asked even when the operation around it has already failed: tells a printer that
// did not take a write from one that is gone.
bool PrinterStillAnswers();

// What a window does when a page operation failed on the link: the port message, unless the
// connection check has already reported the loss.
void ReportLinkFailure();

} // namespace marlinq
