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

} // namespace

bool CPortCom::CheckModemStatus() {
    static constexpr char kTag[] = "CPortCom::CheckModemStatus";
    if (m_options.flow == kFlowSoftware)
        return !m_xoffHeld.load(); // the reader sees the printer's XOFF and XON and keeps this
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
            m_xoffHeld.store(true);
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
        // XOFF holds our output, not the printer's: what the driver has received is still read.
        if (m_options.flow != kFlowSoftware)
            platform::DropOutput(m_fd.load());
        ReportPower(false);
        if (!m_bOpen.load())
            return 0;
        if (IsBluetooth()) {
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

bool CPortCom::WaitWritable(int timeoutMs) {
    pollfd p{m_fd.load(), POLLOUT, 0};
    return ::poll(&p, 1, std::max(timeoutMs, 0)) > 0 && (p.revents & POLLOUT) != 0;
}

int CPortCom::WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) {
    static constexpr char kTag[] = "CPortCom::WritePort";
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"+(dwWritten : %d, afterSleep : %d)", length,
                           afterSleepMs);
    if (!m_bOpen.load() || buffer == nullptr || length <= 0 || m_fd.load() < 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-fail to invalid parameters");
        return -1;
    }
    // The printer said XOFF: nothing goes out, and the write loop comes back after its pause.
    if (m_options.flow == kFlowSoftware && m_xoffHeld.load())
        return 0;
    // The time-outs the line was given: so much per byte plus a constant, as for any serial driver.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(m_timeouts.writeMultiplier) * static_cast<std::uint64_t>(length) +
        static_cast<std::uint64_t>(m_timeouts.writeConstant);
    const std::uint64_t start = platform::TickMs();
    int written = 0;
    while (written < length) {
        if (m_options.flow == kFlowSoftware && m_xoffHeld.load())
            break;
        const std::uint64_t elapsed = platform::TickMs() - start;
        if (elapsed >= limit)
            break;
        if (!WaitWritable(static_cast<int>(std::min<std::uint64_t>(limit - elapsed, 100))))
            continue;
        ssize_t n = -1;
        {
            std::lock_guard<std::mutex> lock(m_fdLock);
            const int fd = m_fd.load();
            if (fd < 0) {
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"GetLastError() : %d, dwWrittenResult : %d",
                                      EBADF, written);
                return -1;
            }
            n = ::write(fd, buffer + written, static_cast<std::size_t>(length - written));
        }
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"GetLastError() : %d, dwWrittenResult : %d",
                                  errno, written);
            if (written == 0)
                return -1;
            break;
        }
        written += static_cast<int>(n);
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

} // namespace kvx
