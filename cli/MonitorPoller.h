#pragma once

#include "MonitorMetrics.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace cli::monitor {

struct PollerOptions {
    std::string program;                       // this program, started once per printer poll
    std::chrono::milliseconds interval{30000}; // from the start of one poll of a printer to the next
    std::chrono::milliseconds timeout{20000};  // a poll still running then is ended
    int jobs = 8;                              // polls at a time
};

// What the polls found, shared between the poller and the page.
class ReadingStore {
public:
    explicit ReadingStore(const std::vector<std::string>& ports);
    void Put(std::size_t index, const Reading& reading, bool timedOut);
    // A copy of the slots and figures, for one page.
    void Copy(std::vector<PrinterSlot>& slots, ExporterFigures& figures) const;

private:
    mutable std::mutex m_mutex;
    std::vector<PrinterSlot> m_slots;
    ExporterFigures m_figures;
};

// Polls every printer on its own schedule, each poll a process of its own (this program with one
// --port), at most `jobs` at once; one that outlives the time-out is killed and counts as down. So a
// printer that never answers costs one worker for the time-out, never the page or the other printers.
class Poller {
public:
    Poller(std::vector<std::string> ports, PollerOptions options, ReadingStore& store);
    // Polls until `stopFd` becomes readable (then ends the polls still running), or, with `once`,
    // until every printer was polled once. Called on one thread.
    void Run(int stopFd, bool once);
    // Told of every poll that ended: port, reading.
    std::function<void(const std::string&, const Reading&)> onPolled;

private:
    std::vector<std::string> m_ports;
    PollerOptions m_options;
    ReadingStore& m_store;
};

} // namespace cli::monitor
