#include "ports/PortCom.h"

#include "foundation/XTraceLog.h"
#include "platform/Clock.h"
#include "platform/SerialLine.h"
#include "ports/DevManHelper.h"
#include "ports/PortNames.h"

#include <cerrno>
#include <sys/eventfd.h>
#include <unistd.h>

namespace kvx {
namespace {

constexpr CommTimeouts kDefaultTimeouts{2, 0, 50, 10, 5000};
// The handshake of one line pair answers more slowly; these give it room.
constexpr CommTimeouts kHandshakeTimeouts{10, 10, 100, 10, 20000};
constexpr int kOpenSettleMs = 50;
constexpr int kModemWaitMs = 5000;
constexpr int kModemPollMs = 100;

bool DefaultModemWriter(int fd, int line, bool on) {
    return platform::SetModemLine(fd, line, on);
}

bool DefaultModemReader(int fd, int& mask, int& error) {
    if (platform::ReadModemLines(fd, mask))
        return true;
    error = errno;
    return false;
}

} // namespace

CPortCom::CPortCom()
    : m_names(CDeviceNameMap::Default()), m_modemReader(DefaultModemReader),
      m_modemWriter(DefaultModemWriter) {
    m_readInterval = 100;
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_deviceToggle = [](const XStringW& name, bool enable) { return SetUsage(name, enable); };
}

CPortCom::~CPortCom() {
    StopReadThread();
    CloseDevice();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    XTraceLog::TraceInfo(m_portId, "CPortCom::~CPortCom", __LINE__, u"CPortCom::~CPortCom");
}

XStringW CPortCom::TraceLabel() const {
    if (m_portKind == kPortBluetooth)
        return XStringW(u"Bluetooth");
    if (m_portKind == kPortBle)
        return XStringW(u"BLE");
    return XStringW(u"Serial");
}

void CPortCom::SetDeviceNameMap(std::shared_ptr<const CDeviceNameMap> map) {
    if (map)
        m_names = std::move(map);
}

void CPortCom::SetFlowControl(int type) {
    m_handshakeType = type;
    if (type == kHandshakeDtrDsr) {
        m_checkCts = false;
        m_checkDsr = true;
    } else if (type == kHandshakeRtsCts) {
        m_checkCts = true;
        m_checkDsr = false;
    }
}

void CPortCom::SetModemCheck(bool checkCts, bool checkDsr) {
    m_checkCts = checkCts;
    m_checkDsr = checkDsr;
}

bool CPortCom::CreateDeviceOption(int kind, const XStringW& portName) {
    SerialOptions parsed;
    if (!ParseSerialPortName(portName, parsed)) {
        XTraceLog::TraceError(m_portId, "CPortCom::CreateDeviceOption", __LINE__, u"Invalid port name : %@",
                              portName);
        // A name that does not parse opens nothing, rather than a line with settings nobody asked for.
        m_physicalPortName.Clear();
        return false;
    }
    m_timeouts = kDefaultTimeouts;
    if (kind == kPortBluetooth) {
        // The serial device of a Bluetooth link always runs 8N1 with the hardware lines.
        parsed.flow = kFlowHardware;
        parsed.dataBits = 8;
        parsed.parity = kParityNone;
        parsed.stopBits = kStopOne;
        parsed.handshake = -1;
        m_bluetoothStack = kvx::GetBluetoothStack(parsed.device);
    }
    if (parsed.handshake >= 0)
        SetFlowControl(parsed.handshake);
    m_options = parsed;
    m_physicalPortName = parsed.device;
    return true;
}

std::string CPortCom::ResolveDevice() const {
    return m_names->Resolve(m_physicalPortName);
}

bool CPortCom::OpenPort() {
    if (!CPortInterface::OpenPort())
        return false;
    m_openError = 0;
    m_undelivered.store(0);
    m_wroteSinceOpen.store(false);
    m_lostWithData.store(false);
    const bool ok = OpenPortSerial();
    if (ok) {
        StartReadThread();
        CheckConnectionMode();
    }
    return ok;
}

bool CPortCom::OpenPortSerial() {
    static constexpr char kTag[] = "CPortCom::OpenPortSerial";
    const XStringW label = TraceLabel();
    if (m_fd.load() >= 0)
        return m_bOpen.load();
    m_devicePath = ResolveDevice();
    const int fd = platform::OpenSerialDevice(m_devicePath);
    if (fd < 0) {
        const int error = m_devicePath.empty() ? ENOENT : errno;
        m_openError = error;
        XTraceLog::TraceError(m_portId, kTag, __LINE__,
                              u"-(%@) : port is INVALID_HANDLE_VALUE, GetLastError(%d)", m_physicalPortName,
                              error);
        if (IsBluetooth() && error == ENOENT && !m_toggling) {
            XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"Call OpenPortBluetooth in OpenPort");
            return OpenPortBluetooth();
        }
        return false;
    }
    platform::SleepMs(kOpenSettleMs);

    platform::LineSettings line;
    line.baud = m_options.baud;
    line.dataBits = m_options.dataBits;
    line.parity = m_options.parity;
    line.stopBits = m_options.stopBits;
    if (m_options.flow == kFlowHardware) {
        // RTS/CTS is the driver's; DTR/DSR has no driver form here, so the port watches DSR itself.
        line.rtsCts = m_handshakeType != kHandshakeDtrDsr;
        if (m_handshakeType == kHandshakeDtrDsr || m_handshakeType == kHandshakeRtsCts)
            m_timeouts = kHandshakeTimeouts;
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"flowControl DTR/DSR");
    } else if (m_options.flow == kFlowSoftware) {
        line.xonXoff = true;
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"flowControl Xon/Xoff");
    } else {
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"flowControl is None");
    }
    if (m_options.stopBits == kStopOneAndHalf)
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"1.5 stop bits are sent as 2");
    if (!platform::ApplyLineSettings(fd, line)) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-(%@) : fail to SetCommState=%d",
                              m_physicalPortName, errno);
        m_openError = errno;
        platform::CloseSerialDevice(fd);
        return false;
    }
    SetOurLines(fd);
    m_inputBufferSize = 4096;
    // Only what came in before we were there is stale. Output is left alone: on a pseudo-terminal a
    // flush would also take what the far end has not read yet of an earlier session.
    platform::DropInput(fd);
    m_xoffHeld.store(false);
    {
        std::lock_guard<std::mutex> lock(m_fdLock);
        m_fd.store(fd);
    }

    const bool lines = IsBluetooth() ? WaitModemStatus() : CheckModemStatus();
    if (!lines) {
        m_openError = EHOSTDOWN;
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-(%@) : %@ line is off", m_physicalPortName, label);
        return false;
    }
    m_bOpen.store(true);
    if (m_previousPower == kPowerOffline) {
        ReportPower(true); // back after a loss: the parser hears of it
    } else {
        SetPowerStatus(kPowerOnline);
        m_previousPower = kPowerOnline;
    }
    XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"-(%@) success", m_physicalPortName);
    return true;
}

bool CPortCom::OpenPortBluetooth() {
    static constexpr char kTag[] = "CPortCom::OpenPortBluetooth";
    if (m_useDeviceToggle && m_deviceToggle) {
        XTraceLog::TraceInfo(m_portId, kTag, __LINE__, u"Switching Device State");
        const int state = IsPortEnabled(m_physicalPortName);
        m_deviceToggle(m_physicalPortName, state != 1);
        const int after = IsPortEnabled(m_physicalPortName);
        if (after != 1) {
            XTraceLog::TraceError(m_portId, kTag, __LINE__,
                                  u"-OpenPortBluetooth:Comport state is not enable(%d)", after);
            platform::SleepMs(500);
            return false;
        }
    }
    // Not when the open itself came here for the missing device: that would go round for ever.
    if (m_toggling)
        return false;
    m_toggling = true;
    const bool ok = OpenPortSerial();
    m_toggling = false;
    return ok;
}

bool CPortCom::WaitModemStatus() {
    for (int waited = 0; waited < kModemWaitMs; waited += kModemPollMs) {
        if (CheckModemStatus())
            return true;
        if (WaitForQuit(kModemPollMs))
            return false;
    }
    return CheckModemStatus();
}

// The lines we drive, as the flow control asks: DTR where DSR answers it (all lines, DTR/DSR), RTS
// where CTS answers it and the driver does not drive RTS itself; both off where nothing is watched.
void CPortCom::SetOurLines(int fd) {
    if (!m_modemWriter)
        return;
    const bool hardware = m_options.flow == kFlowHardware;
    const bool dtr = hardware && m_handshakeType != kHandshakeRtsCts;
    (void)m_modemWriter(fd, platform::ModemDtr(), dtr);
    if (!hardware || m_handshakeType == kHandshakeDtrDsr)
        (void)m_modemWriter(fd, platform::ModemRts(), false);
}

void CPortCom::CloseDevice() {
    std::lock_guard<std::mutex> lock(m_fdLock);
    const int fd = m_fd.exchange(-1);
    if (fd >= 0) {
        XTraceLog::TraceDetail(m_portId, "CPortCom::ClosePort", __LINE__, u"call PurgeComm and CancelIo");
        // What the driver still holds now never reaches the printer: counted, then dropped, so the
        // close does not wait the driver's own half minute for it.
        const int left = platform::OutputWaiting(fd);
        if (left > 0) {
            m_undelivered.fetch_add(left);
            XTraceLog::TraceError(m_portId, "CPortCom::ClosePort", __LINE__, u"%d bytes never sent", left);
            platform::DropOutput(fd);
        }
        platform::DropInput(fd);
        platform::CloseSerialDevice(fd);
    }
}

void CPortCom::ClosePort() {
    if (m_bOpen.load())
        (void)Drain();
    m_bOpen.store(false);
    m_reopen.store(false);
    WakeReader();
    // The reader goes first: it may be the one reopening the device.
    StopReadThread();
    CloseDevice();
    XTraceLog::TraceInfo(m_portId, "CPortCom::ClosePort", __LINE__, u"-Success");
    CPortInterface::ClosePort();
    m_previousPower = kPowerInitial;
    m_xoffHeld.store(false);
    if (m_wakeFd >= 0) {
        std::uint64_t drained = 0;
        (void)::read(m_wakeFd, &drained, sizeof drained);
    }
}

void CPortCom::WakeReader() {
    if (m_wakeFd >= 0) {
        const std::uint64_t one = 1;
        (void)::write(m_wakeFd, &one, sizeof one);
    }
}

} // namespace kvx
