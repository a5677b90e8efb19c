// The exporter's polling: every printer on its own schedule, each poll a child process with a deadline.
#include "MonitorPoller.h"

#include "Arguments.h"
#include "ChildProcesses.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to each child so it runs with this process's environment.
extern char** environ;

namespace cli::monitor {

namespace {

using Clock = std::chrono::steady_clock;

// A poll prints one short JSON line and a few complaints; anything beyond is not read.
constexpr std::size_t kMaxCollected = 64u * 1024;

// One poll in flight: index into the port list, the child's pid, and its two pipes, each set to -1
// once its stream has ended.
struct Running {
    std::size_t index = 0;
    pid_t pid = -1;
    int fds[2] = {-1, -1}; // stdout, stderr
    std::string out, err;
    Clock::time_point started, deadline;
};

// Safe to call twice, since closed descriptors are set to -1 and skipped.
void CloseStreams(Running& run) {
    for (int& fd : run.fds)
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
}

// Retries waitpid when a signal interrupts it. Returns the exit code, or -1 when the child did not
// exit normally, for example when killed.
int Reap(pid_t pid) {
    int raw = 0;
    while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The child's last complaint, without the program's prefix.
std::string LastComplaint(const std::string& err) {
    // Keeps the last non-empty stderr line with the "marlinq-cli: " prefix (13 chars) removed. For
    // "marlinq-cli: a\nmarlinq-cli: b\n" it returns "b".
    std::string reason;
    std::size_t start = 0;
    while (start < err.size()) {
        std::size_t end = err.find('\n', start);
        if (end == std::string::npos)
            end = err.size();
        std::string line = err.substr(start, end - start);
        if (line.starts_with("marlinq-cli: "))
            line.erase(0, 13);
        if (!line.empty())
            reason = line;
        start = end + 1;
    }
    return reason;
}

// Uses the child's JSON when its first line parses and its status agrees with the exit. Otherwise
// it builds a down reading: a killed child (-1) gets kExitNoConnection, exit 0 without a reading
// gets kExitFailed, and any other exit code keeps its code.
Reading ReadingOf(const Running& run, int status) {
    Reading r;
    const std::string first = run.out.substr(0, run.out.find('\n'));
    if (status < 0 || !ReadingFromJson(first, r) || (r.status == kExitOk && status != kExitOk)) {
        r = Reading{};
        r.status = status < 0 ? kExitNoConnection : status == kExitOk ? kExitFailed : status;
        r.error = LastComplaint(run.err);
        if (r.error.empty())
            r.error = status < 0 ? "the poll ended abnormally" : "the poll gave no reading";
    }
    return r;
}

// Wall-clock seconds for the last-poll timestamp; durations use the steady clock instead.
double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

// Slots follow the port order, so a port's index in Put is its position in the list.
ReadingStore::ReadingStore(const std::vector<std::string>& ports) {
    for (const std::string& port : ports)
        m_slots.push_back(PrinterSlot{port, false, {}});
}

void ReadingStore::Put(std::size_t index, const Reading& reading, bool timedOut) {
    std::lock_guard lock(m_mutex);
    m_slots.at(index).polled = true;
    m_slots.at(index).reading = reading;
    // Exactly one of the three counters grows per poll, and a timeout is counted even though its
    // reading is also down.
    ++(timedOut ? m_figures.pollsTimedOut : reading.Up() ? m_figures.pollsUp : m_figures.pollsDown);
}

void ReadingStore::Copy(std::vector<PrinterSlot>& slots, ExporterFigures& figures) const {
    std::lock_guard lock(m_mutex);
    // Copied under the lock, so a page never sees a slot half written by Put.
    slots = m_slots;
    figures = m_figures;
}

Poller::Poller(std::vector<std::string> ports, PollerOptions options, ReadingStore& store)
    : m_ports(std::move(ports)), m_options(std::move(options)), m_store(store) {}

void Poller::Run(int stopFd, bool once) {
    const std::size_t n = m_ports.size();
    // Every printer starts due now, so the first polls begin at once, up to `jobs` of them.
    std::vector<Clock::time_point> due(n, Clock::now());
    std::vector<bool> busy(n, false), polled(n, false), down(n, false);
    std::vector<Running> running;
    using Order = std::pair<bool, Clock::time_point>;
    // Records a finished poll and schedules the next from the poll's start. Started at t with a 30
    // s interval and a 20 s poll, the printer is next due at t+30 s, 10 s after the poll ended.
    auto finish = [&](Running& run, Reading reading, bool timedOut) {
        reading.seconds = std::chrono::duration<double>(Clock::now() - run.started).count();
        reading.finished = Now();
        m_store.Put(run.index, reading, timedOut);
        if (onPolled)
            onPolled(m_ports[run.index], reading);
        busy[run.index] = false;
        polled[run.index] = true;
        down[run.index] = !reading.Up();
        due[run.index] = run.started + m_options.interval;
    };
    for (;;) {
        const Clock::time_point now = Clock::now();
        // Start the printers that are due, the longest waiting first; those that were down last time
        // after the others, so that printers that do not answer hold up the workers last.
        while (static_cast<int>(running.size()) < m_options.jobs) {
            // Pairs compare down before due, and false sorts first. A printer up at t+5 s is
            // picked before one down since t+0 s.
            std::size_t pick = n;
            for (std::size_t i = 0; i < n; ++i)
                if (!busy[i] && !(once && polled[i]) && due[i] <= now &&
                    (pick == n || Order{down[i], due[i]} < Order{down[pick], due[pick]}))
                    pick = i;
            if (pick == n)
                break;
            Running run;
            run.index = pick;
            run.started = now;
            run.deadline = now + m_options.timeout;
            busy[pick] = true;
            // Runs the single-printer --json path of this program for one port.
            if (SpawnWithPipes({m_options.program, "--port", m_ports[pick], "monitor", "--json"}, environ,
                               run.pid, run.fds)) {
                running.push_back(std::move(run));
            } else {
                // A child that could not be started is recorded at once as a down reading, not a
                // timeout, and is retried after the interval.
                Reading r;
                r.error = "could not start " + m_options.program;
                finish(run, r, false);
            }
        }
        // In once mode, returns when no child runs and each printer has been polled.
        if (once && running.empty() && std::all_of(polled.begin(), polled.end(), [](bool b) { return b; }))
            return;
        // Sleep until a child says something, a deadline passes, a printer is due or we are stopped.
        Clock::time_point wake = now + std::chrono::seconds(1);
        // Starts from a 1 s cap, then moves earlier to the nearest deadline.
        for (const Running& r : running)
            wake = std::min(wake, r.deadline);
        // A due printer can wake the loop only when a worker is free to start it.
        if (static_cast<int>(running.size()) < m_options.jobs)
            for (std::size_t i = 0; i < n; ++i)
                if (!busy[i] && !(once && polled[i]))
                    wake = std::min(wake, due[i]);
        // Slot 0 is the stop descriptor. With -1 (once mode), poll ignores it and never reports
        // it.
        std::vector<pollfd> fds{{stopFd, POLLIN, 0}};
        for (const Running& r : running)
            for (int fd : r.fds)
                if (fd >= 0)
                    fds.push_back({fd, POLLIN, 0});
        // Rounded up, so the loop does not wake a little before a deadline and spin; clamped to
        // 0..1000 ms.
        const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
        // A poll failure other than an interrupted call ends the loop as a stop does.
        if (::poll(fds.data(), fds.size(), static_cast<int>(std::clamp<long long>(waitMs, 0, 1000))) < 0 &&
            errno != EINTR)
            break;
        // fds[0] is the stop descriptor; when it is readable, the loop ends and the children still
        // running are killed below.
        if (stopFd >= 0 && (fds[0].revents & (POLLIN | POLLHUP)))
            break;
        for (std::size_t f = 1; f < fds.size(); ++f) {
            if (!(fds[f].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            for (Running& r : running)
                for (int s = 0; s < 2; ++s) {
                    if (r.fds[s] != fds[f].fd)
                        continue;
                    char buffer[4096];
                    const ssize_t got = ::read(r.fds[s], buffer, sizeof buffer);
                    if (got > 0) {
                        std::string& sink = s == 0 ? r.out : r.err;
                        // A stream keeps at most 64 KiB plus one 4096-byte read. Later data is
                        // still read and dropped, so the child does not block on a full pipe.
                        if (sink.size() < kMaxCollected)
                            sink.append(buffer, static_cast<std::size_t>(got));
                    } else if (got == 0 || errno != EINTR) {
                        ::close(r.fds[s]);
                        // End of stream, or a read error other than EINTR, closes that pipe.
                        r.fds[s] = -1;
                    }
                }
        }
        for (auto it = running.begin(); it != running.end();) {
            // Both streams ended: the child is reaped and its output turned into a reading.
            if (it->fds[0] < 0 && it->fds[1] < 0) {
                const int status = Reap(it->pid);
                finish(*it, ReadingOf(*it, status), false);
                it = running.erase(it);
            } else if (Clock::now() >= it->deadline) {
                ::kill(it->pid, SIGKILL);
                // Past the deadline, the child was killed; it is closed and reaped, then recorded
                // as a timeout.
                CloseStreams(*it);
                Reap(it->pid);
                Reading r;
                // For example, a 20000 ms timeout gives "no reading within 20 s".
                r.error = "no reading within " +
                          std::to_string(std::chrono::ceil<std::chrono::seconds>(m_options.timeout).count()) +
                          " s";
                finish(*it, r, true);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Stopped: the polls still running are ended, so none outlives the exporter.
    for (Running& r : running) {
        ::kill(r.pid, SIGKILL);
        // Killed children are closed and reaped so that no process is left behind after Run
        // returns.
        CloseStreams(r);
        Reap(r.pid);
    }
}

} // namespace cli::monitor
