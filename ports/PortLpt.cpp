#include "ports/PortLpt.h"

#include "foundation/XTraceLog.h"
#include "ports/PortNames.h"

#include <cerrno>

namespace kvx {

CPortLpt::CPortLpt() {
    m_readInterval = 300;
}

CPortLpt::~CPortLpt() {
    StopReadThread();
    XTraceLog::TraceInfo(m_portId, "CPortLpt::~CPortLpt", __LINE__, u"CPortLpt::~CPortLpt");
}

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
    m_writeChunkSize = kDefaultWriteChunk;
    return true;
}

bool CPortLpt::OpenPort() {
    if (!CPortInterface::OpenPort())
        return false;
    XTraceLog::TraceError(m_portId, "CPortLpt::OpenPort", __LINE__,
                          u"-port is INVALID_HANDLE_VALUE, GetLastError(%d)",
                          m_physicalPortName.IsEmpty() ? ENOENT : ENOSYS);
    return false;
}

void CPortLpt::ClosePort() {
    m_bOpen.store(false);
    XTraceLog::TraceInfo(m_portId, "CPortLpt::ClosePort", __LINE__, u"-Success");
    CPortInterface::ClosePort();
}

int CPortLpt::ReadPort(std::uint8_t*, int) {
    return 0;
}

int CPortLpt::WritePort(const std::uint8_t*, int, int) {
    return -1;
}

} // namespace kvx
