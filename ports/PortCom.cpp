#include "ports/PortCom.h"

#include "foundation/XTraceLog.h"
#include "ports/PortNames.h"

#include <cerrno>

namespace kvx {

CPortCom::CPortCom() {
    m_readInterval = 100;
}

CPortCom::~CPortCom() {
    StopReadThread();
    XTraceLog::TraceInfo(m_portId, "CPortCom::~CPortCom", __LINE__, u"CPortCom::~CPortCom");
}

XStringW CPortCom::TraceLabel() const {
    if (m_portKind == kPortBluetooth)
        return XStringW(u"Bluetooth");
    if (m_portKind == kPortBle)
        return XStringW(u"BLE");
    return XStringW(u"Serial");
}

void CPortCom::SetFlowControl(int type) {
    m_handshakeType = type;
    if (type == 1) {
        m_checkCts = false;
        m_checkDsr = true;
    } else if (type == 2) {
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
    m_timeouts = CommTimeouts{2, 0, 50, 10, 5000};
    if (kind == kPortBluetooth) {
        // The virtual port of a Bluetooth link always runs 8N1 with the hardware lines.
        parsed.flow = kFlowHardware;
        parsed.dataBits = 8;
        parsed.parity = kParityNone;
        parsed.stopBits = kStopOne;
        m_bluetoothStack = 0;
    }
    m_options = parsed;
    m_physicalPortName = parsed.device;
    return true;
}

bool CPortCom::OpenPort() {
    static constexpr char kTag[] = "CPortCom::OpenPort";
    if (!CPortInterface::OpenPort())
        return false;
    // Line I/O is not part of this build yet: the open fails the way a missing device does.
    XTraceLog::TraceError(m_portId, kTag, __LINE__, u"-(%@) : port is INVALID_HANDLE_VALUE, GetLastError(%d)",
                          m_physicalPortName, m_physicalPortName.IsEmpty() ? ENOENT : ENOSYS);
    return false;
}

void CPortCom::ClosePort() {
    m_bOpen.store(false);
    XTraceLog::TraceInfo(m_portId, "CPortCom::ClosePort", __LINE__, u"-Success");
    CPortInterface::ClosePort();
}

int CPortCom::ReadPort(std::uint8_t*, int) {
    return 0;
}

int CPortCom::WritePort(const std::uint8_t* buffer, int length, int afterSleepMs) {
    XTraceLog::TraceDetail(m_portId, "CPortCom::WritePort", __LINE__, u"+(dwWritten : %d, afterSleep : %d)",
                           length, afterSleepMs);
    if (!m_bOpen.load() || buffer == nullptr || length <= 0)
        XTraceLog::TraceError(m_portId, "CPortCom::WritePort", __LINE__, u"-fail to invalid parameters");
    return -1;
}

} // namespace kvx
