/*
 * Connects a device to its parser and serves reads and writes for every port kind. Bytes from
 * ReadPort reach the parser either through the reader thread, whose Run is one read step, or
 * through Read polling on the caller's thread. ReadQueue then moves parsed bytes from the parser's
 * queue for a device id into the caller's queue. Write cuts data into chunks for WritePort. The
 * parser is the state shared between threads: it is touched only under LockQueue, which waits up
 * to kQueueLockWaitMs, and bytes read while no parser exists are dropped.
 */
#include "ports/PortInterface.h"

#include "foundation/XTraceLog.h"
#include "platform/Clock.h"

#include <algorithm>
#include <array>

namespace kvx {
namespace {

// Pause after WritePort reports a full buffer (returns 0), before the next try and the next stall
// check.
constexpr int kWriteFullPauseMs = 50;
// One pause before the first queue poll when fewer bytes are queued than asked, giving the reader
// thread a turn first.
constexpr int kReadQueueFirstPauseMs = 30;
// Time-out of Read(queue), the read that takes no length.
constexpr int kReadAllTimeoutMs = 1000;

// Polling pause of a read: a tenth of its time-out, at most 100 ms, never a busy loop.
int PollPause(int timeoutMs) {
    // Examples: 300 ms gives 30 ms, 5 ms gives max(1, 0) = 1 ms, 1000 ms gives 100 ms, and 5000 ms
    // gives 100 ms. A negative time-out also gives 1 ms.
    if (timeoutMs > 1000)
        return 100;
    return std::max(1, timeoutMs / 10);
}

} // namespace

CPortInterface::CPortInterface() = default;

// Stops and joins a reader thread still Running, Suspended or Ended before the base members it
// uses go.
CPortInterface::~CPortInterface() {
    StopReadThread();
}

int CPortInterface::Run() {
    std::array<std::uint8_t, kReadBufferSize> buffer{};
    const std::uint64_t start = platform::TickMs();
    const int n = ReadPort(buffer.data(), kReadBufferSize);
    if (n > 0) {
        // The min keeps a kind that reports more bytes than asked from overrunning the buffer.
        InputToParser(buffer.data(), std::min(n, kReadBufferSize));
        return 0;
    }
    if (WaitsForData()) {
        // Nothing came: a step that returned early (a reconnect, a closed socket) still keeps the pace
        // of one read per interval rather than spinning.
        const std::uint64_t spent = platform::TickMs() - start;
        // Example: m_readInterval 100 and ReadPort returned empty after 30 ms, so the thread waits
        // 70 ms. A quit request cuts that wait short.
        if (spent < static_cast<std::uint64_t>(m_readInterval))
            WaitForQuit(m_readInterval - static_cast<int>(spent));
    }
    return 0;
}

void CPortInterface::SetUsePing(bool) {}
void CPortInterface::SetUseKeepAlive(bool) {}
void CPortInterface::SetAliveCheck(int, int, int) {}
void CPortInterface::SetWriteWait(int, int) {}
void CPortInterface::SetSelectTimeout(int) {}
void CPortInterface::SetUseDeviceToggle(bool) {}
void CPortInterface::SetFlowControl(int) {}
void CPortInterface::SetModemCheck(bool, bool) {}

// The parser is built outside the lock, so the lock is held only for the swap. If the lock is not
// taken, the open fails and any earlier parser stays. Detect mode gets the printer parser here,
// and CheckConnectionMode may replace it later.
bool CPortInterface::OpenPort() {
    std::unique_ptr<CKVXParser> parser;
    if (m_connectMode == kConnectGateway)
        parser = std::make_unique<CHubraParser>();
    else
        parser = std::make_unique<CPrinterParser>();
    parser->SetPortId(m_portId);
    auto lock = LockQueue();
    if (!lock.owns_lock())
        return false;
    m_parser = std::move(parser);
    return true;
}

// The reader thread stops before the parser goes. Power status returns to initial, so IsConnected
// is false until a kind sets it again.
void CPortInterface::ClosePort() {
    StopReadThread();
    DeleteParser();
    m_powerStatus.store(kPowerInitial);
}

bool CPortInterface::CreateDeviceOption(int, const XStringW&) {
    return true;
}

int CPortInterface::ReadPort(std::uint8_t*, int) {
    return 0;
}

int CPortInterface::ReadPortAvailable() {
    return 0;
}

// A WritePort returning 0 means a full buffer to Write, which pauses and retries until the stall
// limit passes.
int CPortInterface::WritePort(const std::uint8_t*, int, int) {
    return 0;
}

// Does nothing when reader threads are off for this port or one is already Running or Suspended.
void CPortInterface::StartReadThread() {
    if (!m_useReadThread)
        return;
    const State state = GetState();
    if (state == Running || state == Suspended)
        return;
    Join(); // a thread that ended must be joined before it can start again
    // Ports whose ReadPort waits for data get interval 0, and Run paces them itself. Other ports
    // are paced by the thread interval.
    SetInterval(WaitsForData() ? 0 : m_readInterval);
    if (!Start()) {
        // On failure the thread keeps no name, and reads still work through ReadQueue only if
        // something feeds the parser.
        XTraceLog::TraceError(m_portId, "CPortInterface::StartReadThread", __LINE__, u"fail to start thread");
        return;
    }
    XStringW name;
    name.Format(u"PortReadThread %d", m_portId);
    SetName(name);
}

void CPortInterface::StopReadThread() {
    const State state = GetState();
    if (state != Running && state != Suspended && state != Ended)
        return;
    XTraceLog::TraceInfo(m_portId, "CPortInterface::StopReadThread", __LINE__,
                         u"stopReadThread : set to m_bTerminateThread flag");
    // Waking the kind's blocking read first lets Join return without waiting out the read. An
    // Ended thread is still joined so StartReadThread can run it again.
    WakeReader();
    Quit();
    Join();
}

// Returns the bytes written. Example: 10000 bytes with a chunk size of 4096 go as 4096, 4096 and
// 1808. While the loop runs, m_writing is true, which is what IsWriting reports.
int CPortInterface::Write(const std::uint8_t* buffer, int length, int afterSleepMs) {
    static constexpr char kTag[] = "CPortInterface::Write";
    // Bad input returns 0, the same as a write that sent nothing.
    if (!m_bOpen.load() || buffer == nullptr || length <= 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-fail to invalid parameters");
        return 0;
    }
    m_writing.store(true);
    int written = 0;
    std::uint64_t lastProgress = platform::TickMs();
    while (written < length) {
        const int chunk = std::min(m_writeChunkSize, length - written);
        const int r = WritePort(buffer + written, chunk, afterSleepMs);
        if (r == chunk) {
            written += r;
            lastProgress = platform::TickMs();
        } else if (r == 0) {
            // The stall clock restarts at each full chunk, so a long job lasts as long as chunks
            // keep flowing. With the default 30000 ms and a WritePort that returns 0 at once, that
            // is about 600 pauses of 50 ms.
            if (platform::TickMs() - lastProgress >= static_cast<std::uint64_t>(m_stallLimitMs.load())) {
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"no progress for %d ms, Fail(%d/%d)",
                                      m_stallLimitMs.load(), written, length);
                break;
            }
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"Write buffer full continue (%d/%d)", written,
                                 length);
            platform::SleepMs(kWriteFullPauseMs);
        } else if (r == -1) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"Return -1, Fail(%d/%d)", written, length);
            break;
        } else {
            // A short write did put its bytes on the line; the total says so, and the rest is not
            // offered again because the device has already refused it once.
            if (r > 0 && r < chunk)
                written += r;
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"Fail(%d/%d)", written, length);
            break;
        }
    }
    m_writing.store(false);
    return written;
}

// Polls the parser's queue for deviceId until length bytes have moved or timeoutMs has passed
// since entry, counting the first pause. The lock is released between polls so the reader thread
// can feed the parser. Returns the bytes moved, which may be fewer than asked. Example: timeoutMs
// 300 polls every 30 ms.
int CPortInterface::ReadQueue(CKVXQueue& queue, int length, int timeoutMs, int deviceId) {
    static constexpr char kTag[] = "CPortInterface::ReadQueue";
    if (length <= 0)
        return 0;
    const std::uint64_t start = platform::TickMs();
    // QueuedCount takes the queue lock itself, so it must not be called while this function holds
    // it.
    if (QueuedCount(deviceId) < length)
        platform::SleepMs(kReadQueueFirstPauseMs);
    int moved = 0;
    const int pause = PollPause(timeoutMs);
    while (true) {
        {
            auto lock = LockQueue();
            if (!lock.owns_lock()) {
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"queue lock time-out");
                break;
            }
            CKVXQueue* source = m_parser ? m_parser->DataQueue(deviceId) : nullptr;
            if (source != nullptr && !source->IsEmpty())
                moved += static_cast<int>(source->MoveTo(queue, static_cast<std::size_t>(length - moved)));
        }
        if (moved >= length)
            break;
        // A negative time-out counts as 0, leaving a single poll.
        if (platform::TickMs() - start >= static_cast<std::uint64_t>(std::max(timeoutMs, 0)))
            break;
        platform::SleepMs(pause);
    }
    if (moved < length)
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-fail (%d/%d)", moved, length);
    return moved;
}

// With a reader thread this only drains the queue. Without one, the caller's thread reads the
// device, feeds the parser, and then drains.
int CPortInterface::Read(CKVXQueue& queue, int length, int timeoutMs, int deviceId) {
    static constexpr char kTag[] = "CPortInterface::Read";
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"+(reqReadLen : %d, timeout: %d)", length, timeoutMs);
    if (!m_bOpen.load() || length <= 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-fail to invalid parameters");
        return 0;
    }
    if (m_useReadThread)
        return ReadQueue(queue, length, timeoutMs, deviceId);

    // No reader thread: the caller's thread reads the device itself.
    const std::uint64_t start = platform::TickMs();
    const int pause = PollPause(timeoutMs);
    int total = 0;
    std::array<std::uint8_t, kReadBufferSize> buffer{};
    while (true) {
        buffer.fill(0);
        // Each pass asks only for the bytes still missing, and never more than one 4096-byte
        // buffer.
        const int want = std::min(length - total, kReadBufferSize);
        const int n = std::min(ReadPort(buffer.data(), want), want);
        if (n > 0) {
            InputToParser(buffer.data(), n);
            total += n;
        }
        if (total >= length ||
            platform::TickMs() - start >= static_cast<std::uint64_t>(std::max(timeoutMs, 0)))
            break;
        platform::SleepMs(pause);
    }
    // The loop and ReadQueue each wait up to timeoutMs, so the call can last about twice
    // timeoutMs. The result is what the parser placed in deviceId's queue, not the raw count read.
    return total > 0 ? ReadQueue(queue, total, timeoutMs, deviceId) : 0;
}

int CPortInterface::Read(CKVXQueue& queue) {
    static constexpr char kTag[] = "CPortInterface::Read";
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"+(timeout: %d)", kReadAllTimeoutMs);
    if (!m_bOpen.load())
        return 0;
    if (m_useReadThread)
        return ReadQueue(queue, QueuedCount(0), kReadAllTimeoutMs, 0);

    const std::uint64_t start = platform::TickMs();
    std::uint8_t byte = 0;
    while (true) {
        // Without a reader thread it tries one byte every 100 ms for up to 1000 ms. The first byte
        // to arrive is passed through the parser and then read back from queue 0.
        const int n = ReadPort(&byte, 1);
        if (n > 0) {
            InputToParser(&byte, 1);
            return ReadQueue(queue, 1, kReadAllTimeoutMs, 0);
        }
        if (platform::TickMs() - start >= kReadAllTimeoutMs)
            return 0;
        platform::SleepMs(100);
    }
}

// Reads into a temporary queue, then copies at most length bytes into buffer. The result is what
// Take copied.
int CPortInterface::ReadBytes(std::uint8_t* buffer, int length, int timeoutMs) {
    if (buffer == nullptr || length <= 0)
        return 0;
    CKVXQueue temp;
    Read(temp, length, timeoutMs, 0);
    return static_cast<int>(temp.Take(buffer, static_cast<std::size_t>(length)));
}

bool CPortInterface::IsConnected() const {
    const int status = m_powerStatus.load();
    XTraceLog::TraceDetail(m_portId, "CPortInterface::IsConnected", __LINE__, u" %d", status);
    // Initial and off-line both count as not connected.
    return status == kPowerOnline;
}

// Acts only in detect mode. It sends a fixed probe and waits up to 300 ms for a 6-byte reply. On a
// matching reply the port switches to gateway mode and parser; otherwise mode and parser stay as
// they were.
void CPortInterface::CheckConnectionMode() {
    static constexpr char kTag[] = "CPortInterface::CheckConnectionMode";
    if (m_connectMode != kConnectDetect)
        return;
    XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"start");
    static constexpr std::uint8_t kProbe[] = {0x1D, 0x49, 0x04};
    Write(kProbe, static_cast<int>(sizeof(kProbe)), 0);
    // The zeroed buffer makes a missing or short reply fail the test, because reply[0] must equal
    // 0x5F.
    std::array<std::uint8_t, 6> reply{};
    ReadBytes(reply.data(), static_cast<int>(reply.size()), 300);
    if (reply[0] == 0x5F && (reply[4] & 0x10) != 0) {
        m_connectMode = kConnectGateway;
        auto parser = std::make_unique<CHubraParser>();
        parser->SetPortId(m_portId);
        auto lock = LockQueue();
        if (lock.owns_lock())
            m_parser = std::move(parser);
    }
}

bool CPortInterface::WaitForQuit(int ms) {
    return WaitForQuitSignal(ms);
}

int CPortInterface::QueuedCount(int deviceId) {
    auto lock = LockQueue();
    // A lock time-out, a missing parser and a missing queue all report 0, the same as an empty
    // queue.
    if (!lock.owns_lock() || !m_parser)
        return 0;
    const CKVXQueue* queue = m_parser->DataQueue(deviceId);
    return queue ? static_cast<int>(queue->Count()) : 0;
}

void CPortInterface::ClearQueue(int deviceId) {
    auto lock = LockQueue();
    if (!lock.owns_lock() || !m_parser)
        return;
    if (CKVXQueue* queue = m_parser->DataQueue(deviceId))
        queue->Wipe();
}

void CPortInterface::SetParserDeviceUse(bool on) {
    auto lock = LockQueue();
    if (lock.owns_lock() && m_parser)
        m_parser->SetUseDevice(0, on);
}

bool CPortInterface::HasParser() {
    auto lock = LockQueue();
    return lock.owns_lock() && m_parser != nullptr;
}

void CPortInterface::InputToParser(const std::uint8_t* bytes, int count) {
    if (bytes == nullptr || count <= 0)
        return;
    auto lock = LockQueue();
    if (!lock.owns_lock()) {
        // The bytes are dropped, and the trace carries Run's tag because the reader thread is the
        // usual caller.
        XTraceLog::TraceError(m_portId, "CPortInterface::Run", __LINE__,
                              u"queue lock time-out, %d bytes lost", count);
        return;
    }
    if (m_parser)
        m_parser->Input(bytes, static_cast<std::size_t>(count));
}

void CPortInterface::NotifyPower(bool on) {
    auto lock = LockQueue();
    if (lock.owns_lock() && m_parser)
        m_parser->FirePowerStatusReceiver(on);
}

void CPortInterface::DeleteParser() {
    auto lock = LockQueue();
    // On a lock time-out the parser is not deleted.
    if (lock.owns_lock())
        m_parser.reset();
}

// The lock may come back without ownership after kQueueLockWaitMs, so every caller checks
// owns_lock before touching m_parser.
std::unique_lock<std::timed_mutex> CPortInterface::LockQueue() {
    std::unique_lock<std::timed_mutex> lock(m_queueLock, std::defer_lock);
    // A wall-clock deadline goes through pthread_mutex_timedlock, which thread checkers understand; a
    // clock change only stretches or shortens a bound that is never reached in practice.
    (void)lock.try_lock_until(std::chrono::system_clock::now() + std::chrono::milliseconds(kQueueLockWaitMs));
    return lock;
}

} // namespace kvx
