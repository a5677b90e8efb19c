/*
 * Drives a parallel printer through a file descriptor, with the open, status query and write
 * reachable through replaceable functions. CreateDeviceOption parses the port name first. OpenPort
 * resolves it through the device name map, opens the device, requires an on-line status byte and
 * then starts the read thread. Each ReadPort call asks for the status again to track power
 * changes, reads any reply bytes and may send a keep-alive null byte. WritePort retries within a
 * time limit. m_fdLock serialises descriptor changes and writes between callers and the read
 * thread.
 */
#include "ports/PortLpt.h"

#include "foundation/XTraceLog.h"
#include "platform/Clock.h"
#include "platform/ParallelDevice.h"
#include "ports/PortNames.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace kvx {
namespace {

// A busy printer is retried after 2 ms, then 4, 8, 16 and 32 ms, then every 50 ms until a write
// goes through.
constexpr int kBusyFirstPauseMs = 2;
constexpr int kBusyLastPauseMs = 50;

// Returns false when the driver gives no status lines, leaving status unchanged; otherwise it
// folds the lines into one status byte.
bool DriverStatus(int fd, std::uint8_t& status) {
    int lines = 0;
    if (!platform::ReadParallelStatus(fd, lines))
        return false;
    status = platform::ParallelStatusByte(lines);
    return true;
}

} // namespace

// By default it uses the real device functions and the default name map; m_readInterval is how
// long ReadPort's poll waits for a first byte.
CPortLpt::CPortLpt()
    : m_names(CDeviceNameMap::Default()), m_opener(platform::OpenParallelDevice),
      m_statusReader(DriverStatus), m_writer([](int fd, const std::uint8_t* bytes, std::size_t length) {
          return static_cast<long>(::write(fd, bytes, length));
      }) {
    m_readInterval = 300;
}

// The read thread is stopped before the descriptor closes, so no read is left using a closed
// descriptor.
CPortLpt::~CPortLpt() {
    StopReadThread();
    CloseDevice();
    XTraceLog::TraceInfo(m_portId, "CPortLpt::~CPortLpt", __LINE__, u"CPortLpt::~CPortLpt");
}

// A null map is ignored and the current map stays in use.
void CPortLpt::SetDeviceNameMap(std::shared_ptr<const CDeviceNameMap> map) {
    if (map)
        m_names = std::move(map);
}

// The kind is not used. A name that is neither "LPTn" nor an absolute path is refused and the
// stored physical name is cleared.
bool CPortLpt::CreateDeviceOption(int, const XStringW& portName) {
    XStringW device;
    if (!ParseLptPortName(portName, device)) {
        XTraceLog::TraceError(m_portId, "CPortLpt::CreateDeviceOption", __LINE__, u"Invalid port name : %@",
                              portName);
        m_physicalPortName.Clear();
        return false;
    }
    m_physicalPortName = device;
    m_timeouts = CommTimeouts{1, 0, 0, 1, 3000};
    XTraceLog::TraceInfo(m_portId, "CPortLpt::CreateDeviceOption", __LINE__, u"");
    m_writeChunkSize = kDefaultWriteChunk;
    return true;
}

// For example, with a per-byte multiplier of 1 and a constant of 3000, a 500-byte write may take
// 3500 ms. A negative length counts as zero.
int CPortLpt::WriteLimitMs(int length) const {
    return m_timeouts.writeMultiplier * std::max(length, 0) + m_timeouts.writeConstant;
}

// When a descriptor is already held, nothing is reopened and the current open flag is returned. A
// failed open records ENOENT for an empty resolved path, otherwise the opener's errno.
bool CPortLpt::OpenPort() {
    static constexpr char kTag[] = "CPortLpt::OpenPort";
    if (!CPortInterface::OpenPort())
        return false;
    if (m_fd.load() >= 0)
        return m_bOpen.load();
    // Descriptors are never overlapped here; poll does what the overlapped form did.
    m_useOverlappedIO = false;
    m_devicePath = m_names->Resolve(m_physicalPortName);
    const int fd = m_devicePath.empty() || !m_opener ? -1 : m_opener(m_devicePath);
    if (fd < 0) {
        m_openError = m_devicePath.empty() ? ENOENT : errno;
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-port is INVALID_HANDLE_VALUE, GetLastError(%d)",
                              m_openError);
        return false;
    }
    m_openError = 0;
    {
        // The descriptor is stored under the lock so that a concurrent write or close sees either
        // the old value or the new one, never a half-done change.
        std::lock_guard<std::mutex> lock(m_fdLock);
        m_fd.store(fd);
    }
    if (!CheckDeviceIoControl()) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"CheckDeviceIoControl result OFFLINE");
        // The descriptor stays stored but the port is not marked open, and the off-line status is
        // reported as EHOSTDOWN.
        m_openError = EHOSTDOWN;
        return false;
    }
    m_bOpen.store(true);
    SetPowerStatus(kPowerOnline);
    m_previousPower = kPowerOnline;
    // Starting the clock here makes the first null byte wait a full interval after opening.
    m_lastNullByte = platform::TickMs();
    StartReadThread();
    CheckConnectionMode();
    XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"-Success");
    return true;
}

// Only the exact off-line byte counts as off-line; any other status byte reads as on-line. A
// change of byte is traced once.
bool CPortLpt::CheckDeviceIoControl() {
    static constexpr char kTag[] = "CPortLpt::CheckDeviceIoControl";
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__,
                           u"************ DeviceIoControl start non-overlapped *********************");
    std::uint8_t status = 0;
    const int fd = m_fd.load();
    if (fd < 0 || !m_statusReader || !m_statusReader(fd, status)) {
        // No answer from the driver: the printer cannot be judged on-line.
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"GetLastError() : %d", errno);
        return false;
    }
    if (status != m_lastStatus) {
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"LPT Status : %02x \n", static_cast<int>(status));
        m_lastStatus = status;
    }
    return status != kOfflineStatus;
}

void CPortLpt::WriteNullByte() {
    if (!m_useWriteNullByte.load())
        return;
    static constexpr std::uint8_t kNull = 0;
    std::lock_guard<std::mutex> lock(m_fdLock);
    if (m_fd.load() >= 0 && ::write(m_fd.load(), &kNull, 1) == 1)
        XTraceLog::TraceInfo(m_portId, "CPortLpt::WriteNullByte", __LINE__, u"NULL byte write");
}

int CPortLpt::ReadPort(std::uint8_t* buffer, int length) {
    static constexpr char kTag[] = "CPortLpt::ReadPort";
    if (IsTerminating()) {
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"1st flag.");
        return 0;
    }
    if (m_fd.load() < 0 || buffer == nullptr) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"m_hPort is NULL");
        return 0;
    }
    // Since OpenPort sets the previous power to on-line, the first read after opening notifies
    // only if the printer has gone off-line.
    const int status = CheckDeviceIoControl() ? kPowerOnline : kPowerOffline;
    SetPowerStatus(status);
    if (status != m_previousPower) {
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"LPT Power Status Changed : %d", status);
        NotifyPower(status == kPowerOnline);
    }
    m_previousPower = status;

    if (!m_bOpen.load()) {
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"m_bOpen is FALSE");
    } else {
        XTraceLog::TraceDetail(m_portId, kTag, __LINE__,
                               u"************ ReadFile start Non-Overlapped *********************");
        // Bytes are taken one read at a time, at most 20, and the loop stops at the first read
        // that does not return exactly one byte.
        const int want = std::min({length, kMaxReadBytes, kReadBufferSize});
        pollfd p{m_fd.load(), POLLIN, 0};
        int got = 0;
        // Wait for the first byte no longer than the read interval; then take what follows at once.
        if (::poll(&p, 1, m_readInterval) > 0 && (p.revents & POLLIN) != 0) {
            while (got < want) {
                const ssize_t n = ::read(m_fd.load(), buffer + got, 1);
                if (n != 1)
                    break;
                ++got;
            }
        }
        if (got > 0)
            return got;
        XTraceLog::TraceDetail(m_portId, kTag, __LINE__,
                               u"************ ReadFile data length zero. *********************");
        if (IsTerminating()) {
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"2nd flag.");
            return 0;
        }
        const std::uint64_t now = platform::TickMs();
        // Null bytes go out only while no write is running, at most once per interval (1000 ms by
        // default).
        if (!IsWriting() && now - m_lastNullByte >= static_cast<std::uint64_t>(m_nullByteInterval)) {
            m_lastNullByte = now;
            WriteNullByte();
        }
    }
    if (IsTerminating())
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"last flag.");
    return 0;
}

// Returns -1 for bad arguments or when the first write fails; otherwise it returns the bytes
// written, which can be fewer than length once the time limit runs out.
int CPortLpt::WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) {
    static constexpr char kTag[] = "CPortLpt::WritePort";
    if (!m_bOpen.load() || buffer == nullptr || length <= 0 || m_fd.load() < 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-fail to invalid parameters");
        return -1;
    }
    const std::uint64_t limit = static_cast<std::uint64_t>(WriteLimitMs(length));
    const std::uint64_t start = platform::TickMs();
    int written = 0;
    // The lp driver has no wait for room: poll calls it writable while the printer is busy and the
    // write answers EAGAIN. The status is asked again after a pause, growing while the printer stays busy.
    int pause = kBusyFirstPauseMs;
    while (written < length) {
        const std::uint64_t elapsed = platform::TickMs() - start;
        if (elapsed >= limit)
            break;
        pollfd p{m_fd.load(), POLLOUT, 0};
        // The wait is capped at 100 ms so that the elapsed time is checked again regularly.
        if (::poll(&p, 1, static_cast<int>(std::min<std::uint64_t>(limit - elapsed, 100))) <= 0)
            continue;
        long n = -1;
        {
            std::lock_guard<std::mutex> lock(m_fdLock);
            n = m_writer(m_fd.load(), buffer + written, static_cast<std::size_t>(length - written));
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (n < 0 && errno == EAGAIN)) {
            platform::SleepMs(pause);
            pause = std::min(pause * 2, kBusyLastPauseMs);
            continue;
        }
        // A write that makes progress resets the backoff, so the next busy spell starts again at 2
        // ms.
        pause = kBusyFirstPauseMs;
        if (n < 0) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"GetLastError() : %d", errno);
            if (written == 0)
                return -1;
            break;
        }
        written += static_cast<int>(n);
    }
    if (written > 0)
        XTraceLog::TraceBytes(m_portId, buffer, static_cast<std::size_t>(written));
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"-(%d/%d)", written, length);
    // A positive afterSleepMs sleeps that long, zero falls back to the default pause, and a
    // negative value skips the pause.
    if (written > 0) {
        if (afterSleepMs > 0)
            platform::SleepMs(afterSleepMs);
        else if (afterSleepMs == 0 && m_defaultWritePause > 0)
            platform::SleepMs(m_defaultWritePause);
    }
    return written;
}

void CPortLpt::CloseDevice() {
    std::lock_guard<std::mutex> lock(m_fdLock);
    // The exchange means only one caller can get the descriptor, so it is closed once.
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void CPortLpt::ClosePort() {
    // Clearing the open flag first makes a read already in progress skip its read before the
    // thread is stopped and the descriptor closed.
    m_bOpen.store(false);
    StopReadThread();
    CloseDevice();
    XTraceLog::TraceInfo(m_portId, "CPortLpt::ClosePort", __LINE__, u"-Success");
    CPortInterface::ClosePort();
    m_previousPower = kPowerInitial;
}

} // namespace kvx
