#include "ports/PortUsb.h"

#include "foundation/XTraceLog.h"
#include "platform/Clock.h"
#include "platform/SysRoots.h"
#include "ports/UsbDevicePath.h"
#include "ports/UsbNameResolver.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kvx {
namespace {

// The kernel's usblp driver serves its printers under this character major.
constexpr unsigned kUsbPrinterMajor = 180;

// Printer data goes to a USB printer only: never into a file, a disk or /dev/null that happens to stand
// at the path. Under a device root of the tests' (never /dev) a pseudo-terminal stands in for one.
bool IsPrinterNode(int fd, const std::string& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode))
        return false;
    if (::major(info.st_rdev) == kUsbPrinterMajor)
        return true;
    const std::string root = platform::DevRoot();
    return root != "/dev" && path.rfind(root + "/", 0) == 0 && ::isatty(fd) == 1;
}

} // namespace

CPortUsb::CPortUsb(CUsbObserver::Enumerator enumerate) {
    m_readInterval = 100;
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    m_observer = std::make_unique<CUsbObserver>(std::move(enumerate));
}

CPortUsb::~CPortUsb() {
    m_observer.reset(); // no report may reach a port that is going
    StopReadThread();
    CloseDevice();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool CPortUsb::CreateDeviceOption(int, const XStringW& portName) {
    static constexpr char kTag[] = "CPortUsb::CreateDeviceOption";
    UsbPortName parsed;
    if (!ParseUsbPortName(portName, parsed)) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"Invalid port name : %@", portName);
        m_physicalPortName.Clear();
        return false;
    }
    m_physicalPortName = m_resolver ? m_resolver(parsed) : ResolveUsbPortName(parsed);
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"m_physicalPortName:%@", m_physicalPortName);
    return true;
}

bool CPortUsb::OpenPortUSB() {
    static constexpr char kTag[] = "CPortUsb::OpenPortUSB";
    std::lock_guard lock(m_fdMutex);
    if (m_fd >= 0) {
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"port handle is not NULL. close and reopen.");
        ::close(m_fd);
        m_fd = -1;
        m_deviceOpen.store(false);
    }
    const XStringW node = GetUsbNode(m_physicalPortName);
    int error = ENOENT;
    if (!node.IsEmpty()) {
        const std::string path = Narrow(node);
        const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        error = errno;
        if (fd >= 0 && !IsPrinterNode(fd, path)) {
            ::close(fd);
            error = ENODEV;
        } else if (fd >= 0) {
            m_fd = fd;
        }
    }
    if (m_fd < 0) {
        m_openError = error;
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-port is INVALID_HANDLE_VALUE, GetLastError(%d)",
                              error);
        return false;
    }
    XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"-success");
    return true;
}

bool CPortUsb::OpenPort() {
    if (!CPortInterface::OpenPort())
        return false;
    m_openError = 0;
    if (!OpenPortUSB())
        return false;
    m_deviceOpen.store(true);
    m_bOpen.store(true);
    SetPowerStatus(kPowerOnline);
    // Watched once the port counts as open, so that no report of the first step is lost; and as present,
    // since it was just opened, so that a printer pulled before the first step is reported gone. A bare
    // node that discovery did not list cannot be watched: it stays on-line until a write fails.
    if (!GetVid(m_physicalPortName).IsEmpty())
        m_observer->Watch(
            m_physicalPortName, [this](bool present) { ChangeConnectState(present); }, true);
    StartReadThread();
    CheckConnectionMode();
    XTraceLog::TraceInfo(m_portId, "CPortUsb::OpenPort", __LINE__, u"-Success");
    return true;
}

void CPortUsb::ClosePort() {
    m_bOpen.store(false);
    m_observer->Unwatch(m_physicalPortName);
    Wake();
    {
        std::lock_guard lock(m_fdMutex);
        if (m_fd >= 0) {
            XTraceLog::TraceInfo(m_portId, "CPortUsb::ClosePort", __LINE__, u"CancelIo");
            ::close(m_fd);
            m_fd = -1;
        }
        m_deviceOpen.store(false);
    }
    XTraceLog::TraceInfo(m_portId, "CPortUsb::ClosePort", __LINE__, u"-Success");
    CPortInterface::ClosePort();
}

std::string CPortUsb::DeviceNode() const {
    return Narrow(GetUsbNode(m_physicalPortName));
}

int CPortUsb::DupDevice() {
    std::lock_guard lock(m_fdMutex);
    return m_fd >= 0 ? ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0) : -1;
}

void CPortUsb::CloseDevice() {
    std::lock_guard lock(m_fdMutex);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_deviceOpen.store(false);
}

void CPortUsb::Wake() {
    if (m_wakeFd < 0)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
}

void CPortUsb::DrainWake() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t n = ::read(m_wakeFd, &count, sizeof count);
}

void CPortUsb::WakeReader() {
    Wake();
}

int CPortUsb::ReadPort(std::uint8_t* buffer, int length) {
    static constexpr char kTag[] = "CPortUsb::ReadPort";
    if (IsTerminating() && IsCurrentThread())
        return 0;
    if (buffer != nullptr && length > 0 && m_bOpen.load() && m_powerStatus.load() == kPowerOnline) {
        const int n =
            m_useOverlappedIO ? ReadPortOverlapped(buffer, length) : ReadPortNonOverlapped(buffer, length);
        if (n > 0) {
            XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"********** read bytes :%d", n);
            return n;
        }
    }
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"********** read bytes :0");
    return 0;
}

// Both read forms wait through poll with the same bound: a read never holds its thread longer than
// kReadWaitMs, and closing or unplugging wakes it at once.
int CPortUsb::ReadWithPoll(std::uint8_t* buffer, int length) {
    const int fd = DupDevice();
    if (fd < 0)
        return 0;
    // Every buffer of the system is kReadBufferSize bytes, but a caller may pass a smaller one.
    const std::size_t want = static_cast<std::size_t>(std::min(length, kReadBufferSize));
    int result = 0;
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    int ready = 0;
    do {
        ready = ::poll(fds, m_wakeFd >= 0 ? 2 : 1, kReadWaitMs);
    } while (ready < 0 && errno == EINTR);
    if (ready > 0 && (fds[1].revents & POLLIN) != 0)
        DrainWake();
    if (ready > 0 && (fds[0].revents & POLLIN) != 0) {
        const ssize_t n = ::read(fd, buffer, want);
        result = n > 0 ? static_cast<int>(n) : 0;
    } else if (ready == 0) {
        XTraceLog::TraceDetail(m_portId, "CPortUsb::ReadPortOverlapped", __LINE__, u"Read wait cancelled");
    }
    ::close(fd);
    if (IsTerminating() && IsCurrentThread()) {
        XTraceLog::TraceInfo(m_portId, "CPortUsb::ReadPortOverlapped", __LINE__,
                             u"wait complete, but m_bTerminateThread is true");
        return 0;
    }
    return result;
}

int CPortUsb::ReadPortOverlapped(std::uint8_t* buffer, int length) {
    XTraceLog::TraceDetail(m_portId, "CPortUsb::ReadPortOverlapped", __LINE__,
                           u"****************ReadFile************************");
    return ReadWithPoll(buffer, length);
}

int CPortUsb::ReadPortNonOverlapped(std::uint8_t* buffer, int length) {
    XTraceLog::TraceDetail(m_portId, "CPortUsb::ReadPortNonOverlapped", __LINE__, u"********** start");
    const int n = ReadWithPoll(buffer, length);
    XTraceLog::TraceDetail(m_portId, "CPortUsb::ReadPortNonOverlapped", __LINE__,
                           u"********** read bytes :%d", n);
    return n;
}

bool CPortUsb::DeviceVanished(int error) const {
    return error == ENODEV || error == EIO || error == EBADF || error == ENXIO || error == EPIPE;
}

int CPortUsb::WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) {
    static constexpr char kTag[] = "CPortUsb::WritePort";
    if (!m_bOpen.load() || buffer == nullptr || length <= 0) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-fail to invalid parameters");
        return -1;
    }
    const int fd = DupDevice();
    int error = fd < 0 ? EBADF : 0;
    int written = 0;
    bool timedOut = false;
    if (fd >= 0) {
        XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"call WriteFile");
        // A printer that takes nothing for the stall limit is given up on, however long the block.
        const std::uint64_t limit = static_cast<std::uint64_t>(m_stallLimitMs.load());
        std::uint64_t lastProgress = platform::TickMs();
        while (written < length) {
            const ssize_t n = ::write(fd, buffer + written, static_cast<std::size_t>(length - written));
            if (n > 0) {
                written += static_cast<int>(n);
                lastProgress = platform::TickMs();
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno != EAGAIN) {
                error = errno;
                break;
            }
            const std::uint64_t elapsed = platform::TickMs() - lastProgress;
            if (elapsed > limit) {
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"timeout error");
                timedOut = true;
                break;
            }
            // The device is not taking bytes now: wait for room, for the limit or for a wake.
            pollfd fds[2] = {{fd, POLLOUT, 0}, {m_wakeFd, POLLIN, 0}};
            const int wait = static_cast<int>(std::min<std::uint64_t>(100, limit - elapsed + 1));
            const int ready = ::poll(fds, m_wakeFd >= 0 ? 2 : 1, wait);
            if (ready > 0 && (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
                error = ENODEV; // gone: no wait for the limit
                break;
            }
            if (!m_bOpen.load() || !m_deviceOpen.load()) {
                error = ENODEV; // closed or unplugged while waiting
                break;
            }
            if (ready > 0 && (fds[1].revents & POLLIN) != 0)
                DrainWake();
        }
        ::close(fd);
        XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"GetLastError() : %d", error);
    }
    if (error != 0) {
        if (DeviceVanished(error)) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"Failed GetLastError %d trying close/open",
                                  error);
            if (OpenPortUSB()) {
                m_deviceOpen.store(true);
                SetPowerStatus(kPowerOnline);
            } else {
                SetPowerStatus(kPowerOffline);
                XTraceLog::TraceError(m_portId, kTag, __LINE__, u"disconnect in write");
            }
        } else {
            XTraceLog::TraceError(m_portId, kTag, __LINE__, u"GetLastError() : %d", error);
        }
        // What the device took before it failed did reach it: the count says so.
        return written > 0 ? written : -1;
    }
    if (written > 0)
        XTraceLog::TraceBytes(m_portId, buffer, static_cast<std::size_t>(written));
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"-USB Write(dwWrittenResult : %d)", written);
    if (written > 0) {
        if (afterSleepMs > 0)
            platform::SleepMs(afterSleepMs);
        else if (afterSleepMs == 0 && m_defaultWritePause > 0)
            platform::SleepMs(m_defaultWritePause);
    }
    return timedOut && written == 0 ? -1 : written;
}

void CPortUsb::ChangeConnectState(bool present) {
    static constexpr char kTag[] = "CPortUsb::ChangeConnectState";
    const int status = present ? kPowerOnline : kPowerOffline;
    // A report racing ClosePort finds the port closed and changes nothing.
    if (!m_bOpen.load() || status == m_powerStatus.load())
        return;
    if (!present) {
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"********************************** usb disconnect");
        CloseDevice();
        Wake();
    } else {
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"**********************************  usb connect");
        m_deviceOpen.store(true);
        OpenPortUSB();
    }
    SetPowerStatus(status);
    NotifyPower(present);
}

} // namespace kvx
