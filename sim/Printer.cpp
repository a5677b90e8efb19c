/*
 * Runs the emulated printer on a serving thread behind a TCP listener or a pseudo-terminal. Loop
 * polls a wake pipe, the link and the listener. Received applies the byte faults, records the
 * bytes and feeds them to the CommandSplitter, and Process answers each command under the mutex
 * through Respond and PlanReply, then writes the reply outside the lock. The accessors run on
 * other threads and take the same mutex; setters wake the loop through the pipe. Start must
 * succeed before the thread exists, and Stop joins it before closing descriptors and the recorder.
 */
#include "sim/Printer.h"

#include "sim/CommandSplitter.h"
#include "sim/LabelPictures.h"
#include "sim/PtyTransport.h"
#include "sim/Recorder.h"
#include "sim/Respond.h"
#include "sim/TcpTransport.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

using Clock = std::chrono::steady_clock;

struct Printer::Impl {
    // options is declared first, so it is built before state and faults copy from it; the copies
    // change while options keeps the starting values.
    explicit Impl(PrinterOptions o) : options(std::move(o)), state(options.state), faults(options.faults) {}

    PrinterOptions options;

    // Shared with the accessors, guarded by mutex.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    PrinterState state;
    FaultConfig faults;
    Recorder recorder;
    LabelPictures pictures;
    // How many of state.labelsMade have been drawn and recorded; WriteNewLabels moves it forward.
    std::uint64_t labelsWritten = 0;
    int connections = 0;
    bool connected = false;
    bool offline = false;
    // Set by SetFault on another thread; the loop closes the client itself because the client
    // belongs to that thread.
    bool dropRequested = false;
    // Counted against offlineAfter; Start and SetFault set it back to 0.
    int commandsSinceFault = 0;
    long long bytesSinceFault = 0; // counts towards reset-after; -1 once that reset has happened
    long long bytesIn = 0;         // every byte received, for xoff-after
    bool xoffSent = false;
    bool holding = false; // XOFF sent, XON not yet
    long long bytesWhileHeld = 0;
    Clock::time_point xonAt;
    bool running = false;

    // Owned by the serving thread once it runs.
    TcpTransport tcp;
    PtyTransport pty;
    int wake[2] = {-1, -1};
    std::atomic<bool> stopping{false};
    std::thread thread;
    int client = -1;
    CommandSplitter splitter;
    // Bytes the slow reader may still take; refilled from the time since budgetTime.
    double readBudget = 0;
    Clock::time_point budgetTime = Clock::now();

    // -1 while no TCP client is connected.
    int LinkFd() const { return options.usePty ? pty.MasterFd() : client; }

    void Wake() const {
        if (wake[1] >= 0) {
            const char byte = 1;
            // The write result is ignored; any byte already waiting in the pipe wakes the loop
            // just as well.
            [[maybe_unused]] const ssize_t n = ::write(wake[1], &byte, 1);
        }
    }

    void DrainWake() const {
        char buffer[64];
        // Reads until the nonblocking pipe is empty, so the next poll blocks again.
        while (::read(wake[0], buffer, sizeof buffer) > 0) {
        }
    }

    void DropClient(bool reset) {
        if (client >= 0) {
            if (reset) {
                TcpTransport::Reset(client);
            } else {
                ::close(client);
            }
            client = -1;
        }
        // Resetting the splitter keeps half a command from the old connection from joining the
        // next one.
        splitter.Reset();
        // Takes the mutex itself, so callers must not hold it; Process calls it only after leaving
        // its lock.
        std::lock_guard lock(mutex);
        connected = false;
        changed.notify_all();
    }

    // Sleeps up to ms in short slices; false when the printer is being stopped.
    bool WaitMs(int ms) {
        // Sleeps in slices of at most 20 ms, so Stop is noticed within about that long even during
        // a long delay fault.
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            if (stopping) {
                return false;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                return true;
            }
            ::poll(nullptr, 0, static_cast<int>(std::min<long long>(left, 20)));
        }
    }

    bool SendAll(int fd, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            if (stopping) {
                return false;
            }
            // MSG_NOSIGNAL makes a closed TCP peer give an error instead of SIGPIPE; a terminal
            // uses plain write.
            const ssize_t n = options.usePty
                                  ? ::write(fd, bytes.data() + sent, bytes.size() - sent)
                                  : ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                // While the link is full it waits up to 100 ms for room or a wake byte, then
                // checks stopping again.
                pollfd fds[2] = {{fd, POLLOUT, 0}, {wake[0], POLLIN, 0}};
                ::poll(fds, 2, 100);
                continue;
            }
            return false;
        }
        return true;
    }

    void Process(std::vector<Command>& commands) {
        // Once this batch has dropped the link, the rest of its commands are only recorded, as
        // they are while offline.
        bool dropped = false;
        for (Command& command : commands) {
            WirePlan plan;
            bool answer = false;
            bool goOffline = false;
            {
                std::lock_guard lock(mutex);
                command.receiptMode = state.receiptEmulation;
                if (offline || dropped) {
                    recorder.CommandSeen(command);
                } else {
                    pictures.Feed(command);
                    // Labels Respond adds to heldLabels come after this index; each gets its input
                    // captured before ReleaseHeldLabels may print it.
                    const std::size_t heldBefore = state.heldLabels.size();
                    const Reply reply = Respond(state, command, Clock::now());
                    recorder.CommandSeen(command, !reply.understood);
                    for (std::size_t i = heldBefore; i < state.heldLabels.size(); ++i) {
                        pictures.LabelHeld(state.heldLabels[i]);
                    }
                    ReleaseHeldLabels(state);
                    WriteNewLabels();
                    plan = PlanReply(faults, command, reply);
                    answer = true;
                    ++commandsSinceFault;
                    // With offlineAfter 3, the third answered command still gets its reply; the
                    // printer then goes offline and drops the TCP link.
                    if (faults.offlineAfter >= 0 && commandsSinceFault >= faults.offlineAfter) {
                        offline = true;
                        goOffline = true;
                    }
                }
                changed.notify_all();
            }
            if (!answer) {
                continue;
            }
            // Sending happens outside the mutex, so delay faults and slow peers never block the
            // accessors.
            const int link = LinkFd();
            if (!plan.bytes.empty() && link >= 0) {
                if (plan.delayMs > 0 && !WaitMs(plan.delayMs)) {
                    return;
                }
                if (!SendAll(link, plan.bytes)) {
                    if (stopping) {
                        return;
                    }
                    // A failed send drops only a TCP client; a terminal stays open.
                    if (!options.usePty) {
                        DropClient(false);
                        dropped = true;
                    }
                    continue;
                }
                if (plan.resetAfter && !options.usePty) {
                    DropClient(true);
                    dropped = true;
                    continue;
                }
            }
            if (goOffline && !options.usePty) {
                DropClient(false);
                dropped = true;
            }
        }
    }

    // The printer's buffer fills: it says XOFF once, and XON a while later. It goes on reading meanwhile,
    // as a printer does with the reserve it keeps for bytes already on their way.
    void FlowControl(std::size_t length) {
        // XOFF is written at most once in the printer's life, since xoffSent is never cleared.
        // With xoffAfterBytes 1000, reads of 600 and then 600 send it after the second read, when
        // bytesIn reaches 1200.
        const int link = LinkFd();
        std::lock_guard lock(mutex);
        if (holding)
            bytesWhileHeld += static_cast<long long>(length);
        bytesIn += static_cast<long long>(length);
        if (faults.xoffAfterBytes >= 0 && !xoffSent && bytesIn >= faults.xoffAfterBytes && link >= 0) {
            static const char kXoff = 0x13;
            if (::write(link, &kXoff, 1) == 1) {
                xoffSent = true;
                holding = true;
                xonAt = Clock::now() + std::chrono::milliseconds(faults.xonAfterMs);
            }
        }
    }

    // Sends the XON when its time has come; otherwise the ms until then (-1 when nothing is held).
    int ReleaseHold() {
        const int link = LinkFd();
        std::lock_guard lock(mutex);
        if (!holding)
            return -1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(xonAt - Clock::now()).count();
        // Waits at most 1000 ms at a time, so the loop checks again even after xonAt moves.
        if (left > 0)
            return static_cast<int>(std::min<long long>(left, 1000));
        static const char kXon = 0x11;
        if (link >= 0 && ::write(link, &kXon, 1) == 1)
            holding = false;
        // When writing XON fails, the hold stays and the loop retries in 20 ms.
        return holding ? 20 : -1;
    }

    // Draws and records the labels printed since the last call; the caller holds the mutex. Labels are
    // numbered by when they were made, so dropping old ones from the list never stops the record file.
    void WriteNewLabels() {
        // firstHeld is the made-order number of labels[0]. With labelsMade 10 and 4 labels listed,
        // firstHeld is 6; a labelsWritten of 3 is raised to 6, and labels 6 to 9 are written.
        const std::uint64_t firstHeld = state.labelsMade - state.labels.size();
        labelsWritten = std::clamp(labelsWritten, firstHeld, state.labelsMade);
        for (; labelsWritten < state.labelsMade; ++labelsWritten) {
            LabelRecord& label = state.labels[static_cast<std::size_t>(labelsWritten - firstHeld)];
            pictures.LabelMade(state, label);
            recorder.Label(label);
        }
    }

    // The state was changed from outside (a field, the control socket): held labels print once the
    // printer is ready again.
    void StateChanged() {
        // The caller holds the mutex: UpdateState and SetField both lock before calling.
        if (ReleaseHeldLabels(state) > 0) {
            WriteNewLabels();
        }
        changed.notify_all();
    }

    void Received(const char* bytes, std::size_t length) {
        FlowControl(length);
        bool reset = false;
        {
            std::lock_guard lock(mutex);
            // A printer that restarts takes nothing past the moment it went down.
            if (faults.resetAfterBytes >= 0 && bytesSinceFault >= 0 && !options.usePty) {
                // With resetAfterBytes 100, 80 bytes so far and a read of 50, room is 20: only 20
                // bytes are recorded and split, then the link is reset. bytesSinceFault set to -1
                // allows one reset until Start or SetFault sets it back to 0.
                const long long room = faults.resetAfterBytes - bytesSinceFault;
                if (static_cast<long long>(length) >= room) {
                    length = static_cast<std::size_t>(room);
                    bytesSinceFault = -1;
                    reset = true;
                } else {
                    bytesSinceFault += static_cast<long long>(length);
                }
            }
            recorder.Bytes(std::string_view(bytes, length));
        }
        // The splitter belongs to the serving thread, so feeding it needs no lock.
        auto commands = splitter.Feed(std::string_view(bytes, length));
        Process(commands);
        if (reset) {
            DropClient(true);
        }
    }

    void Accept() {
        const int fd = tcp.Accept();
        if (fd < 0) {
            return;
        }
        std::lock_guard lock(mutex);
        ++connections;
        // Closed connections still count, so WaitForConnections sees clients turned away by
        // close-on-accept or offline.
        if (faults.closeOnAccept || offline) {
            ::close(fd);
        } else {
            client = fd;
            connected = true;
            splitter.Reset();
        }
        changed.notify_all();
    }

    // Bytes a sender has already handed over belong to what this printer received: a stop right
    // after the sender finished must not lose them from the record. Bounded, never blocks.
    void RecordPending() {
        const int link = LinkFd();
        if (link < 0) {
            return;
        }
        std::size_t total = 0;
        char buffer[4096];
        // Polls with no wait and stops when nothing is waiting or after 64 MiB; these bytes are
        // only recorded, never split or answered.
        while (total < (64u << 20)) {
            pollfd p{link, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0) {
                break;
            }
            const ssize_t got = ::read(link, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            total += static_cast<std::size_t>(got);
            std::lock_guard lock(mutex);
            recorder.Bytes(std::string_view(buffer, static_cast<std::size_t>(got)));
        }
    }

    void Loop() {
        LoopUntilStopped();
        RecordPending();
    }

    void LoopUntilStopped() {
        while (!stopping) {
            FaultConfig f;
            {
                std::lock_guard lock(mutex);
                // A copy taken under the lock, so the rest of the round uses one consistent fault
                // set.
                f = faults;
                if (dropRequested) {
                    dropRequested = false;
                    if (!options.usePty && client >= 0) {
                        ::close(client);
                        client = -1;
                        connected = false;
                        splitter.Reset();
                        changed.notify_all();
                    }
                }
            }
            const bool slow = f.slowReaderBytesPerSecond >= 0;
            if (slow) {
                const auto now = Clock::now();
                // The budget is capped at a tenth of a second's worth, at least 1 byte, so idle
                // time cannot save up a burst. At 512 bytes per second the cap is 51.2, and 50 ms
                // adds 25.6 bytes.
                readBudget = std::min(readBudget + std::chrono::duration<double>(now - budgetTime).count() *
                                                       f.slowReaderBytesPerSecond,
                                      std::max(1.0, f.slowReaderBytesPerSecond / 10.0));
                budgetTime = now;
            }
            const bool canRead = !slow || readBudget >= 1.0;
            pollfd fds[3];
            nfds_t n = 0;
            fds[n++] = {wake[0], POLLIN, 0};
            int linkIndex = -1;
            int listenIndex = -1;
            const int link = LinkFd();
            // With no budget the link is left out of the poll, so unread bytes pile up and the
            // sender's window closes.
            if (link >= 0 && canRead) {
                linkIndex = static_cast<int>(n);
                fds[n++] = {link, POLLIN, 0};
            }
            // The listener is polled only while no client is connected, so one connection is
            // served at a time and later ones wait in the backlog.
            if (!options.usePty && client < 0) {
                listenIndex = static_cast<int>(n);
                fds[n++] = {tcp.ListenFd(), POLLIN, 0};
            }
            // The timeout is the shortest wait needed: the idle flush for a partial command, 20 ms
            // to refill a slow reader's budget, and the time until XON.
            int timeout = splitter.HasPending() ? options.idleFlushMs : -1;
            if (slow && link >= 0) {
                timeout = timeout < 0 ? 20 : std::min(timeout, 20);
            }
            if (const int untilXon = ReleaseHold(); untilXon >= 0) {
                timeout = timeout < 0 ? untilXon : std::min(timeout, untilXon);
            }
            const int ready = ::poll(fds, n, timeout);
            if (ready < 0) {
                if (errno == EINTR) {
                    continue;
                }
                break;
            }
            // A wake is handled before anything else this round; the next round reads the new
            // faults or notices stopping.
            if (fds[0].revents != 0) {
                DrainWake();
                continue;
            }
            if (ready == 0) {
                // After the idle time, a partial command is flushed and answered as if complete.
                if (splitter.HasPending()) {
                    auto commands = splitter.Flush();
                    Process(commands);
                }
                continue;
            }
            if (listenIndex >= 0 && (fds[listenIndex].revents & POLLIN) != 0) {
                Accept();
            }
            if (linkIndex >= 0 && fds[linkIndex].revents != 0) {
                char buffer[4096];
                std::size_t want = sizeof buffer;
                if (slow) {
                    want = std::min(want, static_cast<std::size_t>(std::max(1.0, readBudget)));
                }
                const ssize_t got = ::read(link, buffer, want);
                if (got > 0) {
                    if (slow) {
                        readBudget -= static_cast<double>(got);
                    }
                    Received(buffer, static_cast<std::size_t>(got));
                } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                    if (options.usePty) {
                        // The terminal reports EOF while nobody holds it open; the pause keeps the
                        // loop from spinning.
                        WaitMs(50); // nobody holds the terminal open right now
                    } else {
                        DropClient(false);
                    }
                }
            }
        }
    }
};

Printer::Printer(PrinterOptions options) : m_impl(std::make_unique<Impl>(std::move(options))) {}

Printer::~Printer() {
    Stop();
}

bool Printer::Start(std::string* error) {
    Impl& d = *m_impl;
    std::string message;
    {
        std::lock_guard lock(d.mutex);
        // Start returns true at once when the printer is already running.
        if (d.running) {
            return true;
        }
        if (!d.recorder.Open(d.options.recordPath, d.options.recordCommandsPath, d.options.recordLabelsPath,
                             message) ||
            !d.pictures.Open(d.options.renderLabelsDir, message)) {
            if (error != nullptr) {
                *error = message;
            }
            return false;
        }
        // offlineAfter 0 means the printer is offline from the start and turns every connection
        // away.
        d.offline = d.faults.offlineAfter == 0;
        d.commandsSinceFault = 0;
        d.bytesSinceFault = 0;
    }
    if (::pipe2(d.wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (error != nullptr) {
            *error = std::string("pipe: ") + std::strerror(errno);
        }
        return false;
    }
    // A slow reader asks for a 4096-byte receive buffer so the sender fills it quickly; otherwise
    // 0 is passed.
    const int receiveBuffer = d.faults.slowReaderBytesPerSecond >= 0 ? 4096 : 0;
    const bool open = d.options.usePty
                          ? d.pty.Open(d.options.ptyLink, message)
                          : d.tcp.Listen(d.options.listenAddress, d.options.port, receiveBuffer, message);
    if (!open) {
        ::close(d.wake[0]);
        ::close(d.wake[1]);
        // Setting the pipe ends to -1 keeps Wake from writing to a closed descriptor.
        d.wake[0] = d.wake[1] = -1;
        if (error != nullptr) {
            *error = message;
        }
        return false;
    }
    // stopping is cleared before the thread starts, so a printer stopped earlier can run again.
    d.stopping = false;
    {
        std::lock_guard lock(d.mutex);
        d.running = true;
    }
    d.thread = std::thread([&d] { d.Loop(); });
    return true;
}

void Printer::Stop() {
    Impl& d = *m_impl;
    {
        std::lock_guard lock(d.mutex);
        if (!d.running) {
            return;
        }
    }
    // stopping stops WaitMs and SendAll, and the wake byte breaks the poll. After the join, only
    // this thread touches the client, the transports and the pipe.
    d.stopping = true;
    d.Wake();
    if (d.thread.joinable()) {
        d.thread.join();
    }
    if (d.client >= 0) {
        ::close(d.client);
        d.client = -1;
    }
    d.tcp.Close();
    d.pty.Close();
    ::close(d.wake[0]);
    ::close(d.wake[1]);
    d.wake[0] = d.wake[1] = -1;
    // The recorder is closed under the lock because the accessors read it.
    std::lock_guard lock(d.mutex);
    d.recorder.Close();
    d.connected = false;
    d.running = false;
    d.changed.notify_all();
}

bool Printer::Running() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->running;
}

int Printer::Port() const {
    // Read without the mutex.
    return m_impl->tcp.Port();
}

std::string Printer::Address() const {
    return m_impl->options.listenAddress;
}

std::string Printer::PtyPath() const {
    return m_impl->pty.Path();
}

std::string Printer::Where() const {
    if (m_impl->options.usePty) {
        return PtyPath();
    }
    return "listening on " + Address() + ":" + std::to_string(Port());
}

std::string Printer::Received() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->recorder.Received();
}

long long Printer::BytesWhileHeld() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->bytesWhileHeld;
}

std::vector<Command> Printer::Commands() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->recorder.Commands();
}

std::vector<LabelRecord> Printer::Labels() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->state.labels;
}

long long Printer::LabelCount() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->state.LabelCount();
}

std::size_t Printer::HeldLabelCount() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->state.heldLabels.size();
}

// Clears only the records and label counters; held labels and the rest of the state stay.
void Printer::ClearRecords() {
    std::lock_guard lock(m_impl->mutex);
    m_impl->recorder.Clear();
    m_impl->state.labels.clear();
    m_impl->state.labelMemory = 0;
    m_impl->state.labelsMade = 0;
    m_impl->state.copiesMade = 0;
    m_impl->labelsWritten = 0;
}

void Printer::SetFault(const FaultConfig& faults) {
    Impl& d = *m_impl;
    {
        std::lock_guard lock(d.mutex);
        d.faults = faults;
        // The fault counters restart for the new faults. An offline or close-on-accept setting
        // asks the loop to drop the current client, and Wake makes it act now.
        d.commandsSinceFault = 0;
        d.bytesSinceFault = 0;
        d.offline = faults.offlineAfter == 0;
        d.dropRequested = d.offline || faults.closeOnAccept;
    }
    d.Wake();
}

FaultConfig Printer::Fault() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->faults;
}

bool Printer::Offline() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->offline;
}

PrinterState Printer::State() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->state;
}

void Printer::UpdateState(const std::function<void(PrinterState&)>& change) {
    std::lock_guard lock(m_impl->mutex);
    change(m_impl->state);
    m_impl->StateChanged();
}

bool Printer::SetField(const std::string& key, const std::string& value, std::string* error) {
    std::lock_guard lock(m_impl->mutex);
    std::string message;
    const bool ok = sim::SetField(m_impl->state, key, value, message);
    // StateChanged runs even when SetField fails, so labels that became printable are still
    // released.
    m_impl->StateChanged();
    if (!ok && error != nullptr) {
        *error = message;
    }
    return ok;
}

int Printer::Connections() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->connections;
}

bool Printer::Connected() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->connected;
}

bool Printer::WaitForCommands(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_impl->mutex);
    // Woken by changed.notify_all. The condition copies the whole command list on each wakeup.
    return m_impl->changed.wait_for(lock, timeout,
                                    [&] { return m_impl->recorder.Commands().size() >= count; });
}

bool Printer::WaitForConnections(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_impl->mutex);
    return m_impl->changed.wait_for(lock, timeout, [&] { return m_impl->connections >= count; });
}

} // namespace sim
