// The serial port's line watch, reads and writes.
#include "foundation/XTraceLog.h"
#include "platform/Clock.h"
#include "platform/SerialLine.h"
#include "ports/PortCom.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace kvx {
namespace {

constexpr std::uint8_t kXon = 0x11;
constexpr std::uint8_t kXoff = 0x13;
constexpr int kReopenPauseMs = 1000;
constexpr int kBluetoothRetryMs = 2000;
// How often a held or full line is looked at again.
constexpr int kHoldPollMs = 5;
constexpr int kPieceMs = 20;
constexpr int kSmallestPiece = 16;
// How long a write lets the reader catch up with what came in before it sends the next piece.
constexpr int kReaderCatchUpMs = 500;

} // namespace

bool CPortCom::CheckModemStatus() {
    static constexpr char kTag[] = "CPortCom::CheckModemStatus";
    if (m_options.flow == kFlowSoftware) {
        // The reader sees the printer's XOFF and XON. A hold is the printer pacing us, not a lost
        // link: only one that outlasts the stall limit takes the printer off-line.
        return !m_xoffHeld.load() ||
               platform::TickMs() - m_xoffSince.load() < static_cast<std::uint64_t>(m_stallLimitMs.load());
    }
    if (m_options.flow != kFlowHardware)
        return true;
    const int fd = m_fd.load();
    int mask = 0;
    int error = 0;
    if (fd < 0 || !m_modemReader || !m_modemReader(fd, mask, error)) {
        if (fd >= 0 && platform::NoModemLines(error)) {
            // A device without modem lines (a pseudo-terminal, some adapters) cannot say the printer is
            // away; taking it as off-line would make it unusable, so its lines count as on.
            if (!m_noModemLinesTraced)
                XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"no modem lines, taken as on");
            m_noModemLinesTraced = true;
            return true;
        }
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"fail GetCommModemStatus");
        return false;
    }
    if (mask != m_lastModemStatus) {
        XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"change GetCommModemStatus : dwMask=%d", mask);
        m_lastModemStatus = mask;
    }
    if (m_checkCts && (mask & platform::ModemCts()) == 0)
        return false;
    if (m_checkDsr && (mask & platform::ModemDsr()) == 0)
        return false;
    return true;
}

void CPortCom::ReportPower(bool on) {
    const int status = on ? kPowerOnline : kPowerOffline;
    SetPowerStatus(status);
    if (m_previousPower != status) {
        XTraceLog::TraceInfo(m_portId, "CPortCom::ReadPort", __LINE__,
                             on ? u"Serial On-line signal" : u"Serial Off-line signal");
        NotifyPower(on);
    }
    m_previousPower = status;
}

void CPortCom::LostDevice(int error) {
    // The device went away under us (unplugged, link dropped, the other end closed): off-line, and
    // every later read tries to open it again.
    XTraceLog::TraceError(m_portId, "CPortCom::ReadPort", __LINE__, u"-(%@) : device lost (%d)",
                          m_physicalPortName, error);
    // Bytes of this session may still have been on their way: nobody can tell the printer got them.
    if (m_wroteSinceOpen.load())
        m_lostWithData.store(true);
    m_bOpen.store(false);
    CloseDevice();
    m_reopen.store(true);
    ReportPower(false);
}

bool CPortCom::WaitReadable(int timeoutMs, bool& hangUp) {
    hangUp = false;
    pollfd fds[2] = {{m_fd.load(), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    const int n = ::poll(fds, m_wakeFd >= 0 ? 2 : 1, std::max(timeoutMs, 0));
    if (n <= 0)
        return false;
    if ((fds[1].revents & POLLIN) != 0) {
        std::uint64_t drained = 0;
        (void)::read(m_wakeFd, &drained, sizeof drained);
    }
    if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 && (fds[0].revents & POLLIN) == 0) {
        hangUp = true;
        return false;
    }
    return (fds[0].revents & POLLIN) != 0;
}

int CPortCom::StripFlowBytes(std::uint8_t* buffer, int count) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (buffer[i] == kXoff) {
            // Under the write lock: once the hold is set, no piece is on its way into the driver.
            std::lock_guard<std::mutex> lock(m_fdLock);
            if (!m_xoffHeld.exchange(true))
                m_xoffSince.store(platform::TickMs());
        } else if (buffer[i] == kXon) {
            m_xoffHeld.store(false);
        } else {
            buffer[kept++] = buffer[i];
        }
    }
    return kept;
}

int CPortCom::ReadPort(std::uint8_t* buffer, int length) {
    static constexpr char kTag[] = "CPortCom::ReadPort";
    if (IsTerminating() || buffer == nullptr || length <= 0)
        return 0;
    if (!m_bOpen.load() && m_reopen.load()) {
        if (IsBluetooth() ? OpenPortBluetooth() : OpenPortSerial()) {
            m_reopen.store(false);
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"retry :Success");
            WaitForQuit(kReopenPauseMs);
        } else {
            CloseDevice();
        }
    }
    if (IsTerminating())
        return 0;
    if (m_fd.load() < 0) {
        if (IsBluetooth())
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"failed. sleep time");
        WaitForQuit(IsBluetooth() ? kBluetoothRetryMs : m_readInterval);
        return 0;
    }
    if (!CheckModemStatus()) {
        // Output waiting in the driver is kept: the printer may take it once it is back, and what it
        // never takes is counted when the port closes.
        ReportPower(false);
        if (!m_bOpen.load())
            return 0;
        if (IsBluetooth()) {
            if (m_wroteSinceOpen.load())
                m_lostWithData.store(true);
            m_bOpen.store(false);
            CloseDevice();
            m_reopen.store(true);
            return 0;
        }
    } else {
        ReportPower(true);
    }

    bool hangUp = false;
    if (platform::InputWaiting(m_fd.load()) == 0 && !WaitReadable(m_readInterval, hangUp)) {
        if (hangUp)
            LostDevice(EIO);
        return 0;
    }
    const int want = std::min(length, kReadBufferSize);
    const ssize_t n = ::read(m_fd.load(), buffer, static_cast<std::size_t>(want));
    if (n < 0) {
        if (errno != EAGAIN && errno != EINTR)
            LostDevice(errno);
        return 0;
    }
    if (n == 0) {
        // Readable but empty on a non-blocking terminal: the other end hung up.
        LostDevice(EIO);
        return 0;
    }
    int count = static_cast<int>(n);
    if (m_options.flow == kFlowSoftware) {
        count = StripFlowBytes(buffer, count);
        if (!CheckModemStatus())
            ReportPower(false);
    }
    return count;
}

bool CPortCom::WaitWritable(int timeoutMs, bool& hangUp) {
    hangUp = false;
    pollfd p{m_fd.load(), POLLOUT, 0};
    if (p.fd < 0)
        return false;
    if (::poll(&p, 1, std::max(timeoutMs, 0)) <= 0)
        return false;
    if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        hangUp = true;
        return false;
    }
    return (p.revents & POLLOUT) != 0;
}

bool CPortCom::DsrOff() {
    if (m_options.flow != kFlowHardware || !m_checkDsr || !m_modemReader)
        return false;
    const int fd = m_fd.load();
    int mask = 0;
    int error = 0;
    // A device without modem lines cannot pace us; a failed read is the reader's to report.
    if (fd < 0 || !m_modemReader(fd, mask, error))
        return false;
    return (mask & platform::ModemDsr()) == 0;
}

bool CPortCom::OutputHeld() {
    if (m_options.flow == kFlowSoftware)
        return m_xoffHeld.load();
    return DsrOff();
}

int CPortCom::PieceSize() const {
    const bool holdable = m_options.flow == kFlowSoftware || (m_options.flow == kFlowHardware && m_checkDsr);
    if (!holdable)
        return kReadBufferSize;
    const int perPiece = m_options.baud / 10 * kPieceMs / 1000;
    return std::clamp(perPiece, kSmallestPiece, kReadBufferSize);
}

int CPortCom::WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) {
    static constexpr char kTag[] = "CPortCom::WritePort";
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"+(dwWritten : %d, afterSleep : %d)", length,
                           afterSleepMs);
    if (!m_bOpen.load() || buffer == nullptr || length <= 0 || m_fd.load() < 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-fail to invalid parameters");
        return -1;
    }
    // A printer that holds us (XOFF, DSR off) or takes nothing is waited for until it has taken no
    // byte for the stall limit; a hold is no failure. A device that went away ends the write at once.
    const std::uint64_t stall = static_cast<std::uint64_t>(m_stallLimitMs.load());
    const int piece = PieceSize();
    const bool holdable = piece < kReadBufferSize;
    std::uint64_t lastProgress = platform::TickMs();
    bool held = false;
    int written = 0;
    bool lost = false;
    std::uint64_t catchUpSince = platform::TickMs();
    while (written < length) {
        if (!m_bOpen.load() || m_fd.load() < 0) {
            lost = true;
            break;
        }
        if (platform::TickMs() - lastProgress >= stall) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"no progress for %d ms (%d/%d)",
                                  static_cast<int>(stall), written, length);
            break;
        }
        if (OutputHeld()) {
            if (!held)
                XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"output held by the printer (%d/%d)", written,
                                     length);
            held = true;
            platform::SleepMs(kHoldPollMs);
            continue;
        }
        if (held) {
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"output resumed");
            held = false;
            lastProgress = platform::TickMs(); // the hold was the printer's wish, not a stall
        }
        // Where the printer can hold us, the driver keeps little in hand, so a hold stops the line soon.
        if (holdable && platform::OutputWaiting(m_fd.load()) > piece) {
            platform::SleepMs(kHoldPollMs);
            continue;
        }
        // What came in may hold an XOFF the reader has not seen yet: it gets the first go (briefly), so
        // a busy machine that is slow to run the reader does not let the rest of a job out meanwhile.
        if (m_options.flow == kFlowSoftware && m_useReadThread && platform::InputWaiting(m_fd.load()) > 0 &&
            platform::TickMs() - catchUpSince < static_cast<std::uint64_t>(kReaderCatchUpMs)) {
            platform::SleepMs(1);
            continue;
        }
        catchUpSince = platform::TickMs();
        bool hangUp = false;
        if (!WaitWritable(20, hangUp)) {
            if (hangUp) {
                lost = true;
                break;
            }
            continue;
        }
        ssize_t n = -1;
        {
            std::lock_guard<std::mutex> lock(m_fdLock);
            const int fd = m_fd.load();
            if (fd < 0) {
                lost = true;
                break;
            }
            if (m_options.flow == kFlowSoftware && m_xoffHeld.load())
                continue;
            n = ::write(fd, buffer + written, static_cast<std::size_t>(std::min(piece, length - written)));
        }
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"GetLastError() : %d, dwWrittenResult : %d",
                                  errno, written);
            lost = true;
            break;
        }
        if (n > 0) {
            written += static_cast<int>(n);
            lastProgress = platform::TickMs();
            m_wroteSinceOpen.store(true);
        }
    }
    if (lost) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"the device went away (%d/%d)", written, length);
        if (m_wroteSinceOpen.load())
            m_lostWithData.store(true);
        if (written == 0)
            return -1;
    }
    if (written > 0) {
        XTraceLog::TraceBytes(m_portId, buffer, static_cast<std::size_t>(written));
        if (afterSleepMs > 0)
            platform::SleepMs(afterSleepMs);
        else if (afterSleepMs == 0 && m_defaultWritePause > 0)
            platform::SleepMs(m_defaultWritePause);
    }
    return written;
}

bool CPortCom::Drain() {
    static constexpr char kTag[] = "CPortCom::Drain";
    const int fd = m_fd.load();
    if (fd < 0)
        return true;
    const std::uint64_t stall = static_cast<std::uint64_t>(m_stallLimitMs.load());
    std::uint64_t lastProgress = platform::TickMs();
    int before = -1;
    for (;;) {
        const int left = platform::OutputWaiting(fd);
        if (left == 0)
            return true;
        if (before < 0 || left < before)
            lastProgress = platform::TickMs();
        before = left;
        bool hangUp = false;
        (void)WaitWritable(0, hangUp);
        if (hangUp || platform::TickMs() - lastProgress >= stall) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"%d bytes never taken", left);
            // Dropped, so the close does not wait the driver's own half minute for them.
            m_undelivered.fetch_add(left);
            platform::DropOutput(fd);
            return false;
        }
        platform::SleepMs(10);
    }
}

bool CPortCom::Delivered() {
    if (m_bOpen.load())
        (void)Drain();
    return m_undelivered.load() == 0 && !m_lostWithData.load();
}

} // namespace kvx
