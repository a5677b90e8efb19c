// The exporter's page in the Prometheus text exposition format.
#include "MonitorMetrics.h"

#include <charconv>
#include <cmath>

namespace cli::monitor {

namespace {

// Counters of the information page: the reading's key, the metric and which of the two it is.
struct CounterSeries {
    // Matches the counter names ReadConnectedPrinter produces and ReadingFromJson passes on.
    const char* key;
    const char* metric;
    const char* which;
};
// Each metric appears twice, once per counter kind. For example, a reading with counter "motor"
// 12.5 on port X yields marlinq_printer_feed_meters_total{port="X",counter="resettable"} 12.5.
constexpr CounterSeries kCounters[] = {
    {"motor", "marlinq_printer_feed_meters_total", "resettable"},
    {"motor.permanent", "marlinq_printer_feed_meters_total", "permanent"},
    {"tph", "marlinq_printer_head_meters_total", "resettable"},
    {"tph.permanent", "marlinq_printer_head_meters_total", "permanent"},
    {"cutter", "marlinq_printer_cuts_total", "resettable"},
    {"cutter.permanent", "marlinq_printer_cuts_total", "permanent"},
    {"label", "marlinq_printer_labels_total", "resettable"},
    {"label.permanent", "marlinq_printer_labels_total", "permanent"},
};

struct Family {
    const char* name;
    const char* type;
    const char* help;
};

// Indexed by condition number, so this order must match ConditionName's names.
constexpr const char* kConditionHelp[kConditionCount] = {
    "Whether the printer reports paper out (1) or not (0).",
    "Whether the printer reports ribbon out (1) or not (0).",
    "Whether the printer reports its head or cover open (1) or not (0).",
    "Whether the printer is paused (1) or not (0).",
    "Whether the printer reports a cutter fault (1) or not (0).",
    "Whether the printer reports its head too hot (1) or not (0).",
};

// Uses the text format's spelling of the special values. to_chars gives the shortest form that
// reads back to the same double, such as "0.1" or "1e+21"; 64 chars hold any double.
std::string Number(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    char text[64];
    const auto r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

void Header(std::string& out, const Family& f) {
    // The HELP and TYPE lines of a family precede its samples, once per page.
    out += std::string("# HELP ") + f.name + " " + f.help + "\n# TYPE " + f.name + " " + f.type + "\n";
}

std::string PortLabel(const PrinterSlot& p) {
    return "port=\"" + LabelValue(p.port) + "\"";
}

// Always writes braces, so it is used only with at least one label.
void Sample(std::string& out, const char* name, const std::string& labels, double value) {
    out += std::string(name) + "{" + labels + "} " + Number(value) + "\n";
}

} // namespace

std::string LabelValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The page is UTF-8; anything but printable ASCII (port names and printer texts are) is shown
        // as '?', so no byte can break a line or the encoding.
        if (byte < 0x20 || byte >= 0x7F) {
            out += '?';
            continue;
        }
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

std::string RenderMetrics(const std::vector<PrinterSlot>& printers, const ExporterFigures& figures,
                          std::chrono::steady_clock::time_point started) {
    std::string out;
    // A rough size guess to avoid repeated growth; the page may be longer.
    out.reserve(printers.size() * 1024 + 1024);
    Header(out,
           {"marlinq_printer_up", "gauge",
            "Whether the last poll reached the printer and it answered its status query (1) or not (0)."});
    // A printer not polled yet has no series: neither up nor down is known.
    for (const PrinterSlot& p : printers)
        if (p.polled)
            Sample(out, "marlinq_printer_up", PortLabel(p), p.reading.Up() ? 1 : 0);

    // Only printers that answered carry info; the strings sit in labels, and the value is always
    // 1.
    Header(out, {"marlinq_printer_info", "gauge", "The printer's model, firmware and family; always 1."});
    for (const PrinterSlot& p : printers)
        if (p.polled && p.reading.Up())
            Sample(out, "marlinq_printer_info",
                   PortLabel(p) + ",model=\"" + LabelValue(p.reading.model) + "\",firmware=\"" +
                       LabelValue(p.reading.firmware) + "\",family=\"" + std::to_string(p.reading.family) +
                       "\"",
                   1);

    // One gauge family per condition. A negative condition value means unknown and produces no
    // sample.
    for (int c = 0; c < kConditionCount; ++c) {
        const std::string name = std::string("marlinq_printer_") + ConditionName(c);
        Header(out, {name.c_str(), "gauge", kConditionHelp[c]});
        for (const PrinterSlot& p : printers)
            if (p.polled && p.reading.Up() && p.reading.conditions[static_cast<std::size_t>(c)] >= 0)
                Sample(out, name.c_str(), PortLabel(p), p.reading.conditions[static_cast<std::size_t>(c)]);
    }

    Header(out, {"marlinq_printer_head_temperature_celsius", "gauge", "The print head's temperature."});
    for (const PrinterSlot& p : printers)
        if (p.polled && p.reading.Up() && p.reading.headTemperature)
            Sample(out, "marlinq_printer_head_temperature_celsius", PortLabel(p), *p.reading.headTemperature);

    // Each name here must equal a kCounters metric, or that family stays empty.
    const Family counterFamilies[] = {
        {"marlinq_printer_feed_meters_total", "counter", "Media fed by the motor, in meters."},
        {"marlinq_printer_head_meters_total", "counter", "Media under the energized print head, in meters."},
        {"marlinq_printer_cuts_total", "counter", "Cuts of the auto-cutter."},
        {"marlinq_printer_labels_total", "counter", "Labels printed (mobile printers)."},
    };
    for (const Family& f : counterFamilies) {
        Header(out, f);
        for (const PrinterSlot& p : printers) {
            if (!p.polled || !p.reading.Up())
                continue;
            for (const CounterSeries& s : kCounters) {
                // Compared as strings, since the two tables hold separate pointers.
                if (std::string(s.metric) != f.name)
                    continue;
                // Scans the reading's counters for the key, so a counter the printer did not
                // report produces no sample.
                for (const auto& [key, value] : p.reading.counters)
                    if (key == s.key)
                        Sample(out, f.name, PortLabel(p) + ",counter=\"" + s.which + "\"", value);
            }
        }
    }

    // Poll duration and time are shown for printers that are down too, so a slow, failing printer
    // stays visible.
    Header(out, {"marlinq_printer_poll_duration_seconds", "gauge", "How long the printer's last poll took."});
    for (const PrinterSlot& p : printers)
        if (p.polled)
            Sample(out, "marlinq_printer_poll_duration_seconds", PortLabel(p), p.reading.seconds);
    Header(out, {"marlinq_printer_last_poll_timestamp_seconds", "gauge",
                 "When the printer's last poll ended, in seconds since 1970."});
    for (const PrinterSlot& p : printers)
        if (p.polled)
            Sample(out, "marlinq_printer_last_poll_timestamp_seconds", PortLabel(p), p.reading.finished);

    // Counted by ReadingStore::Put; a timed-out poll counts as timeout, not as down.
    Header(out, {"marlinq_exporter_polls_total", "counter", "Printer polls by their result."});
    Sample(out, "marlinq_exporter_polls_total", "result=\"up\"", static_cast<double>(figures.pollsUp));
    Sample(out, "marlinq_exporter_polls_total", "result=\"down\"", static_cast<double>(figures.pollsDown));
    Sample(out, "marlinq_exporter_polls_total", "result=\"timeout\"",
           static_cast<double>(figures.pollsTimedOut));
    Header(out, {"marlinq_exporter_printers", "gauge", "Printers the exporter watches."});
    // This gauge has no labels, so it is written without Sample and its braces.
    out += "marlinq_exporter_printers " + std::to_string(printers.size()) + "\n";
    Header(out,
           {"marlinq_exporter_scrape_duration_seconds", "gauge",
            "How long the exporter took to answer this scrape (printers are polled on their own schedule)."});
    // Measured at the very end, just before returning the page.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out += "marlinq_exporter_scrape_duration_seconds " + Number(seconds) + "\n";
    return out;
}

} // namespace cli::monitor
