#pragma once

#include "MonitorReading.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace cli::monitor {

// One printer of the exporter with its last poll, if one has ended yet.
struct PrinterSlot {
    std::string port;
    bool polled = false;
    Reading reading;
};

// The exporter's own figures.
struct ExporterFigures {
    std::uint64_t pollsUp = 0, pollsDown = 0, pollsTimedOut = 0;
};

// The page in the Prometheus text format: every metric family once, with its help and type, each
// printer a series labelled with its port. A printer that is down shows only its up, poll duration
// and poll time; one not polled yet shows nothing. The exporter's scrape duration runs from `started` (when
// the request came) to the end of the page.
std::string RenderMetrics(const std::vector<PrinterSlot>& printers, const ExporterFigures& figures,
                          std::chrono::steady_clock::time_point started);

// A label value: backslash and double quote escaped as the text format wants them, bytes other than
// printable ASCII shown as '?'.
std::string LabelValue(const std::string& text);

} // namespace cli::monitor
