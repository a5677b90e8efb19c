#include "ports/PortUsb.h"

#include "foundation/XTraceLog.h"

#include <cerrno>

namespace kvx {

CPortUsb::CPortUsb() {
    m_readInterval = 100;
}

CPortUsb::~CPortUsb() {
    StopReadThread();
}

bool CPortUsb::CreateDeviceOption(int, const XStringW& portName) {
    static constexpr char kTag[] = "CPortUsb::CreateDeviceOption";
    UsbPortName parsed;
    if (!ParseUsbPortName(portName, parsed)) {
        XTraceLog::TraceError(m_portId, kTag, __LINE__, u"Invalid port name : %@", portName);
        m_physicalPortName.Clear();
        return false;
    }
    if (m_resolver)
        m_physicalPortName = m_resolver(parsed);
    else if (parsed.form == UsbPortName::Form::DevicePath)
        m_physicalPortName = parsed.text;
    else
        m_physicalPortName.Clear(); // no printer list to pick from
    XTraceLog::TraceDetail(m_portId, kTag, __LINE__, u"m_physicalPortName:%@", m_physicalPortName);
    return true;
}

bool CPortUsb::OpenPort() {
    if (!CPortInterface::OpenPort())
        return false;
    XTraceLog::TraceError(m_portId, "CPortUsb::OpenPortUSB", __LINE__,
                          u"-port is INVALID_HANDLE_VALUE, GetLastError(%d)",
                          m_physicalPortName.IsEmpty() ? ENOENT : ENOSYS);
    return false;
}

void CPortUsb::ClosePort() {
    m_bOpen.store(false);
    XTraceLog::TraceInfo(m_portId, "CPortUsb::ClosePort", __LINE__, u"-Success");
    CPortInterface::ClosePort();
}

int CPortUsb::ReadPort(std::uint8_t*, int) {
    return 0;
}

int CPortUsb::WritePort(const std::uint8_t*, int, int) {
    return -1;
}

} // namespace kvx
