/*
 * Keeps the process-wide list of open ports and routes every call by port id. Create finds or
 * makes a port for a name and counts its users, and Remove deletes the port when the last user
 * goes. OpenPort and ClosePort count openers on top of that, so only the first open and the last
 * close reach the port itself. Calls then go in the order Create, OpenPort, Read or Write,
 * ClosePort, Remove. For COM and LPT names, opening may park a driver queue through
 * m_driverSwitch, and that queue is restored on the last close or a failed open.
 */
#include "ports/PortListMng.h"

#include "foundation/XTraceLog.h"
#include "ports/PortCom.h"
#include "ports/PortLpt.h"
#include "ports/PortNet.h"
#include "ports/PortUsb.h"

#include <algorithm>
#include <climits>
#include <filesystem>

namespace kvx {
namespace {

// Id of a log that is opened and closed at once to record a name no port kind can use.
constexpr int kOneOffLogId = 1;

// Compares on an upper-cased copy, so part must be upper case: "com3" becomes "COM3", which
// contains "COM".
bool ContainsNoCase(const XStringW& text, const char16_t* part) {
    XStringW upper(text);
    upper.MakeUpper();
    return upper.Find(part) >= 0;
}

bool StartsNoCase(const XStringW& text, const char16_t* prefix) {
    XStringW upper(text);
    upper.MakeUpper();
    return upper.StartsWith(prefix);
}

bool MarkerFilePresent(const char* name) {
    std::error_code ec;
    // The error_code form makes a file-system failure count as an absent marker instead of
    // throwing.
    return std::filesystem::exists(std::filesystem::path(XTraceLog::HomeFolder()) / name, ec);
}

// A device node named directly ("/dev/ttyUSB0") in place of "COMn" or "LPTn".
bool IsDevicePath(const XStringW& name) {
    return !name.IsEmpty() && name.GetAt(0) == u'/';
}

int ClampCount(std::size_t count) {
    // Queue sizes past INT_MAX become INT_MAX, so a write is cut short rather than given a
    // negative length.
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

// Made on first use; the holder deletes it at exit only when no port is left, so no reader thread is
// torn down while the process unwinds.
struct InstanceHolder {
    CPortListMng* manager = nullptr;
    ~InstanceHolder() {
        // With ports left, the manager is not deleted and its destructor does not run.
        if (manager != nullptr && manager->GetPortCount() == 0)
            delete manager;
    }
};

InstanceHolder& Holder() {
    // A function-local static, so the holder is built on the first Instance call and destroyed at
    // process exit.
    static InstanceHolder holder;
    return holder;
}

} // namespace

CPortListMng::CPortListMng() = default;

// Ports are inserted at the front, so popping from the back closes the oldest first. Open ports
// are closed and their driver queue restored, and every port's log is closed.
CPortListMng::~CPortListMng() {
    while (!m_ports.empty()) {
        const int id = m_ports.back()->GetPortId();
        if (m_ports.back()->GetOpenCount() > 0) {
            m_ports.back()->ClosePort();
            RestoreDriverPort(*m_ports.back());
            XTraceLog::CloseByteLog(id);
        }
        m_ports.pop_back();
        XTraceLog::CloseLog(id);
    }
}

CPortListMng& CPortListMng::Instance() {
    InstanceHolder& holder = Holder();
    // The first call creates the manager, and later calls return the same one.
    if (holder.manager == nullptr)
        holder.manager = new CPortListMng();
    return *holder.manager;
}

// Linear search by id; an unknown id returns nullptr.
CPortInterface* CPortListMng::Find(int portId) const {
    for (const auto& port : m_ports) {
        if (port->GetPortId() == portId)
            return port.get();
    }
    return nullptr;
}

CPortInterface* CPortListMng::FindOrTrace(int portId, const char* tag, const char16_t* operation) const {
    CPortInterface* port = Find(portId);
    if (port == nullptr) {
        const XStringW name(operation);
        // The error is logged under the unknown id itself.
        XTraceLog::TraceError(portId, tag, __LINE__, u"%@ : pPortInterface is NULL", name);
    }
    return port;
}

// "Port" marks a name that Create rejects. For a serial port, "com3" gives "Com", "/dev/ttyS0"
// gives "Com", and "ttyS0" gives "Port". BLE and combined kinds always give "Port".
XStringW CPortListMng::LogName(int kind, const XStringW& portName) {
    switch (kind) {
    case kPortWifi:
    case kPortNetwork:
        return XStringW(u"Net");
    case kPortBluetooth:
    case kPortSerial:
        return ContainsNoCase(portName, u"COM") || IsDevicePath(portName) ? XStringW(u"Com")
                                                                          : XStringW(u"Port");
    case kPortUsb:
        return XStringW(u"Usb");
    case kPortParallel:
        return ContainsNoCase(portName, u"LPT") || IsDevicePath(portName) ? XStringW(u"Lpt")
                                                                          : XStringW(u"Port");
    default:
        return XStringW(u"Port");
    }
}

XStringW CPortListMng::ByteLogName(int kind) {
    switch (kind) {
    case kPortWifi:
        return XStringW(u"WiPRN");
    case kPortNetwork:
        return XStringW(u"NetPRN");
    case kPortBluetooth:
        return XStringW(u"BtPRN");
    case kPortBle:
        return XStringW(u"BlePRN");
    case kPortUsb:
        return XStringW(u"UsbPRN");
    case kPortSerial:
        return XStringW(u"ComPRN");
    case kPortParallel:
        return XStringW(u"LptPRN");
    default:
        return XStringW(u"PRN");
    }
}

// Bluetooth shares the serial class, and both network kinds share one class. Any other value gives
// nullptr.
std::unique_ptr<CPortInterface> CPortListMng::MakePort(int kind) {
    switch (kind) {
    case kPortWifi:
    case kPortNetwork:
        return std::make_unique<CPortNet>();
    case kPortBluetooth:
    case kPortSerial:
        return std::make_unique<CPortCom>();
    case kPortUsb:
        return std::make_unique<CPortUsb>();
    case kPortParallel:
        return std::make_unique<CPortLpt>();
    default:
        return nullptr;
    }
}

// Returns the port id, or 0 on failure. A name already listed only gains a user and keeps its
// first kind, because kind is not compared.
int CPortListMng::Create(int kind, const XStringW& portName) {
    static constexpr char kTag[] = "CPortListMng::Create";
    m_lastOpenError = 0;
    m_lastOpenDevice.clear();
    if (portName.IsEmpty())
        return 0;
    // The marker only switches raw byte logging on; it is not turned off here when the file goes.
    if (MarkerFilePresent("trace.bin"))
        m_rawByteLogging = true;

    for (const auto& port : m_ports) {
        if (port->GetPortName() == portName) {
            port->SetUserCount(port->GetUserCount() + 1);
            // An empty physical name means the device option has not been set up yet, so it is
            // tried again for the new user.
            if (port->GetPhysicalPortName().IsEmpty())
                port->CreateDeviceOption(kind, portName);
            const int id = port->GetPortId();
            XTraceLog::TraceInfo(id, kTag, __LINE__, u"+<portType : %d, portName : %@, deviceType : %d>",
                                 kind, portName, 0);
            XTraceLog::TraceInfo(id, kTag, __LINE__, u"-existing id used <%d>", id);
            return id;
        }
    }

    const XStringW logName = LogName(kind, portName);
    if (logName == u"Port") {
        XTraceLog::OpenLog(1, kOneOffLogId, logName, m_logFolder);
        XTraceLog::TraceError(kOneOffLogId, kTag, __LINE__, u"strPort is empty or invalid string.");
        XTraceLog::CloseLog(kOneOffLogId);
        return 0;
    }

    // The id is taken only after the name passes, and m_nextId advances only once MakePort
    // succeeds, so a failed create uses up no id.
    const int id = m_nextId;
    XTraceLog::OpenLog(m_logLevel, id, logName, m_logFolder);
    XTraceLog::TraceInfo(id, kTag, __LINE__, u"+<portType : %d, portName : %@, deviceType : %d>", kind,
                         portName, 0);
    std::unique_ptr<CPortInterface> port = MakePort(kind);
    if (!port) {
        XTraceLog::TraceError(id, kTag, __LINE__, u"pPortInterface is NULL");
        XTraceLog::CloseLog(id);
        return 0;
    }
    port->SetUserCount(1);
    port->SetPortName(portName);
    port->SetPortId(id);
    ++m_nextId;
    port->SetPortKind(kind);
    // Only serial and parallel ports take the device-name map; other kinds ignore it.
    if (m_deviceNames) {
        if (auto* com = dynamic_cast<CPortCom*>(port.get()))
            com->SetDeviceNameMap(m_deviceNames);
        else if (auto* lpt = dynamic_cast<CPortLpt*>(port.get()))
            lpt->SetDeviceNameMap(m_deviceNames);
    }
    port->CreateDeviceOption(kind, portName); // a bad name is traced there and fails the open later
    port->SetOpenCount(0);
    // The newest port goes to the front, which the destructor relies on to close ports oldest
    // first.
    m_ports.insert(m_ports.begin(), std::move(port));
    XTraceLog::TraceInfo(id, kTag, __LINE__, u"- new created id : %d", id);
    return id;
}

// Returns the users left. On the last user the port is closed if open, its driver queue restored,
// and it is erased along with its log. The pointer port is dangling after the erase, so nothing
// after it may use it.
int CPortListMng::Remove(int portId) {
    static constexpr char kTag[] = "CPortListMng::Remove";
    CPortInterface* port = FindOrTrace(portId, kTag, u"Remove");
    if (port == nullptr)
        return 0;
    const int users = port->GetUserCount() - 1;
    port->SetUserCount(users);
    if (users > 0) {
        XTraceLog::TraceInfo(portId, kTag, __LINE__, u"-<deviceId=%d> : partial remove. remain port count:%d",
                             0, users);
        return users;
    }
    XTraceLog::TraceInfo(portId, kTag, __LINE__, u"All Remove. delete port.");
    if (port->GetOpenCount() > 0) {
        port->ClosePort();
        RestoreDriverPort(*port);
        XTraceLog::CloseByteLog(portId);
    }
    m_ports.erase(
        std::find_if(m_ports.begin(), m_ports.end(), [&](const auto& p) { return p.get() == port; }));
    XTraceLog::CloseLog(portId);
    return 0;
}

void CPortListMng::SetConnectMode(int portId) {
    CPortInterface* port = FindOrTrace(portId, "CPortListMng::SetConnectMode", u"SetConnectMode");
    if (port == nullptr)
        return;
    // Always sets printer mode, whatever mode the port had.
    port->SetConnectMode(kConnectPrinter);
    XTraceLog::TraceInfo(portId, "CPortListMng::SetConnectMode", __LINE__,
                         u"-<portId : %d, connectMode : %d>", portId, kConnectPrinter);
}

void CPortListMng::SetUseReadThread(int portId, bool on) {
    CPortInterface* port = FindOrTrace(portId, "CPortListMng::SetUseReadThread", u"SetUseReadThread");
    if (port == nullptr)
        return;
    port->SetUseReadThread(on);
    XTraceLog::TraceInfo(portId, "CPortListMng::SetUseReadThread", __LINE__,
                         u"-<portId : %d, useThread : %d>", portId, on);
}

bool CPortListMng::GetUseReadThread(int portId) {
    CPortInterface* port = FindOrTrace(portId, "CPortListMng::GetUseReadThread", u"GetUseReadThread");
    return port != nullptr && port->GetUseReadThread();
}

void CPortListMng::SetUseOverlappedIO(int portId, bool on) {
    CPortInterface* port = FindOrTrace(portId, "CPortListMng::SetUseOverlappedIO", u"SetUseOverlappedIO");
    if (port == nullptr)
        return;
    port->SetUseOverlappedIO(on);
    XTraceLog::TraceInfo(portId, "CPortListMng::SetUseOverlappedIO", __LINE__,
                         u"-<portId : %d, useOverlapped : %d>", portId, on);
}

void CPortListMng::SetUseWriteNullByte(int portId, bool on) {
    CPortInterface* port = FindOrTrace(portId, "CPortListMng::SetUseWriteNullByte", u"SetUseWriteNullByte");
    if (port == nullptr)
        return;
    port->SetUseWriteNullByte(on);
    XTraceLog::TraceInfo(portId, "CPortListMng::SetUseWriteNullByte", __LINE__,
                         u"-<portId : %d, useWriteNullByte : %d>", portId, on);
}

void CPortListMng::SetUsePing(int portId) {
    CPortInterface* port = FindOrTrace(portId, "CPortListMng::SetUsePing", u"SetUsePing");
    if (port == nullptr)
        return;
    // Always turns ping off.
    port->SetUsePing(false);
    XTraceLog::TraceInfo(portId, "CPortListMng::SetUsePing", __LINE__, u"-<portId : %d, enable : %d>", portId,
                         0);
}

// Parks only when a switch exists, the port allows it, and the name starts with COM or LPT or is a
// device path of a serial, Bluetooth or parallel port. For example, "LPT1" is parked, but
// "/dev/usb/lp0" on a USB port is not. The id is recorded so that restoring happens only for
// parked ports.
void CPortListMng::ParkDriverPort(CPortInterface& port) {
    const XStringW& name = port.GetPortName();
    if (m_driverSwitch == nullptr || !port.GetFreeDriverPort() ||
        !(StartsNoCase(name, u"COM") || StartsNoCase(name, u"LPT") ||
          (IsDevicePath(name) && (port.GetPortKind() & (kPortSerial | kPortBluetooth | kPortParallel)) != 0)))
        return;
    m_driverSwitch->Park(port.GetPhysicalPortName());
    m_parked.insert(port.GetPortId());
}

void CPortListMng::RestoreDriverPort(CPortInterface& port) {
    // Erasing the id first means a port is restored at most once per park.
    if (m_parked.erase(port.GetPortId()) != 0 && m_driverSwitch != nullptr)
        m_driverSwitch->Restore(port.GetPhysicalPortName());
}

// A first open succeeds only when the kind opens and reports power on-line, and then returns 1.
// Later opens only raise the count and return it. Returns 0 for an unknown id or a failure.
int CPortListMng::OpenPort(int portId) {
    static constexpr char kTag[] = "CPortListMng::OpenPort";
    XTraceLog::TraceInfo(portId, kTag, __LINE__, u"+(portId : %d, deviceId : %d)", portId, 0);
    CPortInterface* port = FindOrTrace(portId, kTag, u"OpenPort");
    if (port == nullptr)
        return 0;
    if (port->GetOpenCount() >= 1) {
        port->SetOpenCount(port->GetOpenCount() + 1);
        // Gateway-mode ports are left as they are on a repeat open.
        if (port->GetConnectMode() == kConnectPrinter)
            port->SetParserDeviceUse(true);
        XTraceLog::TraceInfo(portId, kTag, __LINE__, u"- already opend port : %d", portId);
        return port->GetOpenCount();
    }
    ParkDriverPort(*port);
    m_lastOpenError = 0;
    m_lastOpenDevice.clear();
    if (port->OpenPort() && port->IsConnected()) {
        port->SetOpenCount(port->GetOpenCount() + 1);
        port->SetParserDeviceUse(true);
        if (m_rawByteLogging)
            XTraceLog::OpenLog(1, portId + kByteLogOffset, ByteLogName(port->GetPortKind()), m_logFolder);
        XTraceLog::TraceInfo(portId, kTag, __LINE__, u"-success portId : %d, deviceId : %d)", portId, 0);
        return 1;
    }
    // The error and device node are read before ClosePort runs the kind's close.
    m_lastOpenError = port->GetOpenError();
    m_lastOpenDevice = port->DeviceNode();
    port->ClosePort();
    // A queue parked for an open that failed goes back at once rather than waiting for a close.
    RestoreDriverPort(*port);
    XTraceLog::TraceError(portId, kTag, __LINE__, u"- fail portId : %d, deviceId : %d)", portId, 0);
    return 0;
}

// Returns -1 for an unknown id. A count below 2, including 0 for a port never opened, fully closes
// the port and returns 0. Otherwise the count drops, so 3 becomes 2, and the remaining count is
// returned.
int CPortListMng::ClosePort(int portId) {
    static constexpr char kTag[] = "CPortListMng::ClosePort";
    XTraceLog::TraceInfo(portId, kTag, __LINE__, u"+<portId : %d, deviceId : %d>", portId, 0);
    CPortInterface* port = FindOrTrace(portId, kTag, u"ClosePort");
    if (port == nullptr)
        return -1;
    if (port->GetConnectMode() == kConnectPrinter)
        port->SetParserDeviceUse(false);
    if (port->GetOpenCount() < 2) {
        port->ClosePort();
        port->SetOpenCount(0);
        RestoreDriverPort(*port);
        XTraceLog::TraceInfo(portId, kTag, __LINE__, u"- success <portId : %d, deviceId : %d>", portId, 0);
        XTraceLog::CloseByteLog(portId);
        return 0;
    }
    port->SetOpenCount(port->GetOpenCount() - 1);
    XTraceLog::TraceInfo(portId, kTag, __LINE__, u"-success, but use port another device : %d",
                         port->GetOpenCount());
    return port->GetOpenCount();
}

int CPortListMng::Read(CKVXQueue& queue, int portId) {
    static constexpr char kTag[] = "CPortListMng::Read";
    CPortInterface* port = FindOrTrace(portId, kTag, u"Read");
    if (port == nullptr)
        return 0;
    const int ret = port->Read(queue);
    XTraceLog::TraceInfo(portId, kTag, __LINE__, u"-<portId : %d, deviceId : %d, ret : %d>", portId, 0, ret);
    return ret;
}

int CPortListMng::Read(CKVXQueue& queue, int length, int timeoutMs, int portId, int deviceId) {
    static constexpr char kTag[] = "CPortListMng::Read";
    CPortInterface* port = FindOrTrace(portId, kTag, u"Read");
    if (port == nullptr)
        return 0;
    const int ret = port->Read(queue, length, timeoutMs, deviceId);
    XTraceLog::TraceInfo(portId, kTag, __LINE__, u"-<portId : %d, deviceId : %d, request : %d, ret : %d>",
                         portId, deviceId, length, ret);
    return ret;
}

int CPortListMng::Read(std::uint8_t* buffer, int portId) {
    CPortInterface* port = FindOrTrace(portId, "CPortListMng::Read", u"Read");
    if (port == nullptr || buffer == nullptr)
        return 0;
    // buffer must hold kReadBufferLength bytes, the fixed length this read asks for.
    return port->ReadBytes(buffer, kReadBufferLength, kReadBufferTimeoutMs);
}

int CPortListMng::ReadAvailable(int portId, int deviceId) {
    static constexpr char kTag[] = "CPortListMng::ReadAvailable";
    CPortInterface* port = FindOrTrace(portId, kTag, u"ReadAvailable");
    if (port == nullptr)
        return 0;
    // With a reader thread, this is what the parser has queued for the device; without one, it is
    // what the kind reports waiting at the device.
    const int available = port->GetUseReadThread() ? port->QueuedCount(deviceId) : port->ReadPortAvailable();
    XTraceLog::TraceDetail(portId, kTag, __LINE__, u"-<portId : %d, Available : %d>", portId, available);
    return available;
}

int CPortListMng::Write(const CKVXQueue& queue, int portId) {
    // Writes the queue's bytes without removing them from it.
    return Write(queue.Data(), ClampCount(queue.Count()), portId);
}

int CPortListMng::Write(const std::uint8_t* buffer, int length, int portId) {
    static constexpr char kTag[] = "CPortListMng::Write";
    CPortInterface* port = FindOrTrace(portId, kTag, u"Write");
    if (port == nullptr)
        return 0;
    // Passes no pause after each chunk, unlike WriteControl.
    const int written = port->Write(buffer, length, 0);
    if (written < length)
        XTraceLog::TraceError(portId, kTag, __LINE__, u"-<portId : %d, (%d/%d)>", portId, written, length);
    else
        XTraceLog::TraceInfo(portId, kTag, __LINE__, u"-<portId : %d, (%d/%d)>", portId, written, length);
    return written;
}

int CPortListMng::WriteControl(const std::uint8_t* buffer, int portId) {
    static constexpr char kTag[] = "CPortListMng::WriteControl";
    CPortInterface* port = FindOrTrace(portId, kTag, u"WriteControl");
    if (port == nullptr)
        return 0;
    // buffer must hold kControlLength bytes. Each chunk is followed by kControlPauseMs.
    const int written = port->Write(buffer, kControlLength, kControlPauseMs);
    if (written < kControlLength)
        XTraceLog::TraceError(portId, kTag, __LINE__, u"-<portId : %d, afterSleep : %d, (%d/%d)>", portId,
                              kControlPauseMs, written, kControlLength);
    return written;
}

void CPortListMng::Clear(int portId, int deviceId) {
    static constexpr char kTag[] = "CPortListMng::Clear";
    CPortInterface* port = FindOrTrace(portId, kTag, u"Clear");
    if (port == nullptr)
        return;
    port->ClearQueue(deviceId);
    XTraceLog::TraceDetail(portId, kTag, __LINE__, u"-<portId : %d, deviceId : %d>", portId, deviceId);
}

// Reports the last failed OpenPort; Create and every first open reset it to 0 and clear the device
// name.
int CPortListMng::LastOpenError(std::string& device) const {
    device = m_lastOpenDevice;
    return m_lastOpenError;
}

bool CPortListMng::Delivered(int portId) {
    CPortInterface* port = FindOrTrace(portId, "CPortListMng::Delivered", u"Delivered");
    // An unknown id counts as not delivered.
    return port != nullptr && port->Delivered();
}

bool CPortListMng::IsConnected(int portId) {
    static constexpr char kTag[] = "CPortListMng::IsConnected";
    CPortInterface* port = FindOrTrace(portId, kTag, u"IsConnected");
    if (port == nullptr)
        return false;
    const bool connected = port->IsConnected();
    XTraceLog::TraceDetail(portId, kTag, __LINE__, u"-<portId : %d, isConnected : %d>", portId, connected);
    return connected;
}

void CPortListMng::SetPortListProvider(int kind, PortListProvider provider) {
    switch (kind) {
    case kPortUsb:
        m_usbList = std::move(provider);
        break;
    case kPortSerial:
        m_serialList = std::move(provider);
        break;
    case kPortBluetooth:
        m_bluetoothList = std::move(provider);
        break;
    case kPortParallel:
        m_parallelList = std::move(provider);
        break;
    case kPortWifi:
    case kPortNetwork:
    // Either network kind, or both together, sets the one network provider. Other kinds are
    // ignored.
    case kPortWifi | kPortNetwork:
        m_networkList = std::move(provider);
        break;
    default:
        break;
    }
}

// Each provider chosen by a bit in kinds appends to the same list. The network provider sees only
// the network bits: with kPortUsb | kPortNetwork (18), the USB provider gets 18 and the network
// provider gets 2.
XStringWList CPortListMng::GetPortList(int kinds) {
    XStringWList names;
    // Order: USB printers, serial, Bluetooth, parallel, then printers found on the network.
    if ((kinds & kPortUsb) != 0 && m_usbList)
        m_usbList(kinds, names);
    if ((kinds & kPortSerial) != 0 && m_serialList)
        m_serialList(kinds, names);
    if ((kinds & kPortBluetooth) != 0 && m_bluetoothList)
        m_bluetoothList(kinds, names);
    if ((kinds & kPortParallel) != 0 && m_parallelList)
        m_parallelList(kinds, names);
    if ((kinds & (kPortWifi | kPortNetwork)) != 0 && m_networkList)
        m_networkList(kinds & (kPortWifi | kPortNetwork), names);
    return names;
}

} // namespace kvx
