// monitor: the printers' state for Prometheus, as a page served over HTTP (--listen), printed once, or,
// for one printer with --json, as the reading the exporter's polls hand back.
#include "CommandsImpl.h"
#include "MonitorPoller.h"
#include "MonitorServer.h"
#include "PortsFile.h"
#include "Session.h"
#include "app/PortSpec.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <map>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <thread>
#include <unistd.h>

namespace cli {

namespace {

constexpr std::size_t kMaxPorts = 1024;

// One printer, in this process: the reading as one JSON line.
int ReadOnePrinter(const Arguments& args) {
    // The poller starts this program as "--port P monitor --json" for each poll, so this path runs
    // in the child. It takes exactly one --port and refuses --ports-file and --listen, which
    // belong to the exporter.
    if (args.ports.size() != 1 || args.Has("--ports-file") || args.Has("--listen")) {
        Complain("monitor --json reads one printer: give one --port and no --listen");
        return kExitUsage;
    }
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    monitor::Reading reading;
    // ReadConnectedPrinter reads through the printer the session connected, so it runs only after
    // Connect returned kExitOk.
    monitor::ReadConnectedPrinter(reading);
    // The JSON line is written even for a printer that is down, because the parent takes its
    // reading from the first line of stdout. The complaint goes to stderr, where the parent's
    // LastComplaint finds it if no reading parses.
    std::cout << monitor::ReadingToJson(reading) << "\n";
    if (!reading.Up())
        Complain(reading.error);
    // The exit status repeats the reading's status. ReadingOf in the parent treats a JSON status
    // of kExitOk paired with a failing exit as no reading.
    return reading.status;
}

bool Ports(const Arguments& args, std::vector<std::string>& ports) {
    std::string error;
    // Starts from the --port values; ReadPortsFile then works on this same vector.
    ports = args.ports;
    if (args.Has("--ports-file") && !ReadPortsFile(args.Value("--ports-file"), ports, error)) {
        Complain(error);
        return false;
    }
    // Counted after the file is read, so --port values and file entries share the 1 to kMaxPorts
    // range.
    if (ports.empty() || ports.size() > kMaxPorts) {
        Complain("give 1 to " + std::to_string(kMaxPorts) + " ports");
        return false;
    }
    for (const std::string& port : ports) {
        marlinq::PortSpec spec;
        if (!marlinq::ParsePortSpec(port, spec, error)) {
            Complain(port + ": " + error);
            return false;
        }
        // Each port is counted across the whole list. For "a b a", the first "a" counts 2 and the
        // command fails before starting any poll.
        if (std::count(ports.begin(), ports.end(), port) > 1) {
            Complain(port + " is given twice");
            return false;
        }
    }
    return true;
}

// Reads a whole number of seconds from min to max into a millisecond duration, or takes fallback
// when the option is absent. For example, "--interval 45" gives 45000 ms, and "--interval 0" fails
// with "--interval takes 1 to 86400 seconds".
bool Seconds(const Arguments& args, const char* option, int min, int max, int fallback,
             std::chrono::milliseconds& value) {
    int seconds = fallback;
    if (args.Has(option) && !ParseInt(args.Value(option), min, max, seconds)) {
        Complain(std::string(option) + " takes " + std::to_string(min) + " to " + std::to_string(max) +
                 " seconds");
        return false;
    }
    value = std::chrono::seconds(seconds);
    return true;
}

// Tells the journal of each printer that went down or came back, once per change.
class ChangeLog {
public:
    void operator()(const std::string& port, const monitor::Reading& r) {
        const std::string state = r.Up() ? "up" : "down: " + r.error;
        // The first call for a port creates an empty entry, which never equals "up" or "down:
        // ...", so the first poll of every printer is logged. After that a line appears only when
        // the state or the error text changes.
        std::string& last = m_last[port];
        if (state != last)
            std::cerr << "marlinq-cli: " << port << " " << state << "\n";
        last = state;
    }

private:
    std::map<std::string, std::string> m_last;
};

int PrintOnce(const std::vector<std::string>& ports, const monitor::PollerOptions& options) {
    monitor::ReadingStore store(ports);
    // Taken before the polls, so in this mode the page's scrape duration includes the polling
    // itself.
    const auto started = std::chrono::steady_clock::now();
    monitor::Poller poller(ports, options, store);
    // No stop descriptor (-1) and once=true: Run returns after each printer has finished one poll.
    poller.Run(-1, true);
    std::vector<monitor::PrinterSlot> slots;
    monitor::ExporterFigures figures;
    store.Copy(slots, figures);
    std::cout << monitor::RenderMetrics(slots, figures, started);
    // The exit code is the worst status, clamped to 0..3. For statuses 0, 2 and 7, the 7 clamps to
    // 3 and the command exits 3; a negative status counts as 0.
    int worst = kExitOk;
    for (const monitor::PrinterSlot& s : slots)
        worst = std::max(worst, std::clamp(s.reading.status, 0, 3));
    return worst;
}

int Serve(const std::vector<std::string>& ports, const monitor::PollerOptions& options,
          const std::string& where) {
    // Stop signals come through a descriptor, so the server loop ends cleanly between requests; they
    // are blocked before the poller's thread starts, which inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Becomes readable when SIGINT or SIGTERM is pending; server.Serve watches it to end its loop.
    const int signalFd = ::signalfd(-1, &stopSignals, SFD_CLOEXEC);
    // The poller's stop descriptor: writing to it makes Run's poll wake and end.
    const int stopPoller = ::eventfd(0, EFD_CLOEXEC);
    if (signalFd < 0 || stopPoller < 0) {
        Complain("cannot set up the stop signals");
        return kExitFailed;
    }
    monitor::MetricsServer server;
    std::string error;
    if (const auto listening = server.Listen(where, error);
        listening != monitor::MetricsServer::Listening::Yes) {
        Complain(error);
        // An unusable --listen value is a usage error; any other failure to listen is kExitFailed.
        return listening == monitor::MetricsServer::Listening::BadAddress ? kExitUsage : kExitFailed;
    }
    // std::endl flushes, so the address shows at once even when stdout is a pipe.
    std::cout << "listening on " << server.Where() << std::endl;
    monitor::ReadingStore store(ports);
    monitor::Poller poller(ports, options, store);
    // Called only from the polling thread, so ChangeLog's map needs no lock.
    poller.onPolled = ChangeLog();
    // The thread captures poller, store and stopPoller by reference. It is joined before they go
    // out of scope.
    std::thread polling([&] { poller.Run(stopPoller, false); });
    // Each request copies the store under its lock. `came` is when the request arrived, so the
    // scrape duration covers only copying and rendering.
    server.Serve(signalFd, [&](std::chrono::steady_clock::time_point came) {
        std::vector<monitor::PrinterSlot> slots;
        monitor::ExporterFigures figures;
        store.Copy(slots, figures);
        return monitor::RenderMetrics(slots, figures, came);
    });
    // An eventfd write must be 8 bytes. Writing 1 makes the descriptor readable, and Run then
    // kills the polls still running.
    const std::uint64_t one = 1;
    if (::write(stopPoller, &one, sizeof one) != sizeof one)
        Complain("cannot stop the polls");
    // Joined before the descriptors are closed, so the poller never polls a closed descriptor.
    polling.join();
    ::close(stopPoller);
    ::close(signalFd);
    return kExitOk;
}

} // namespace

int RunMonitor(const Arguments& args) {
    // Checked first: with --json, none of the exporter options below are read.
    if (args.Has("--json"))
        return ReadOnePrinter(args);
    std::vector<std::string> ports;
    if (!Ports(args, ports))
        return kExitUsage;
    monitor::PollerOptions options;
    // Each poll re-runs this same program as the child.
    options.program = SelfPath();
    if (!Seconds(args, "--interval", 1, 86400, 30, options.interval) ||
        !Seconds(args, "--timeout", 1, 3600, 20, options.timeout))
        return kExitUsage;
    if (args.Has("--jobs") && !ParseInt(args.Value("--jobs"), 1, 64, options.jobs)) {
        Complain("--jobs takes 1 to 64");
        return kExitUsage;
    }
    return args.Has("--listen") ? Serve(ports, options, args.Value("--listen")) : PrintOnce(ports, options);
}

} // namespace cli
