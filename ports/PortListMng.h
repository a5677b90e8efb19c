#pragma once

#include "foundation/KVXQueue.h"
#include "foundation/XString.h"
#include "foundation/XStringList.h"
#include "ports/DeviceNameMap.h"
#include "ports/PortInterface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kvx {

// Moves spooler queues off a serial or parallel port while the port is open, and back afterwards.
class CDriverPortSwitch {
public:
    virtual ~CDriverPortSwitch() = default;
    virtual void Park(const XStringW& portName) = 0;
    virtual void Restore(const XStringW& portName) = 0;
};

// The only way into the ports: turns a kind and a port name into a port id (from 100 upward, never
// reused), shares one port among all users of the same name, and offers open, close, read, write, clear
// and state queries by id, tracing each call into the port's log.
//
// One instance serves the process (Instance()); tests make their own. Used from one thread.
class CPortListMng {
public:
    static constexpr int kFirstPortId = 100;
    static constexpr int kControlLength = 5;
    static constexpr int kControlPauseMs = 200;
    static constexpr int kReadBufferLength = 64; // Read(buffer, portId) fills at most this many bytes
    static constexpr int kReadBufferTimeoutMs = 100000;

    // Fills the names of one kind of port for GetPortList.
    using PortListProvider = std::function<void(int kinds, XStringWList& names)>;

    CPortListMng();
    ~CPortListMng(); // deletes the ports it still holds
    CPortListMng(const CPortListMng&) = delete;
    CPortListMng& operator=(const CPortListMng&) = delete;

    // The process-wide manager, made on first use; deleted at exit when it holds no port.
    static CPortListMng& Instance();

    int Create(int kind, const XStringW& portName);
    int Remove(int portId);
    void SetConnectMode(int portId);
    void SetUseReadThread(int portId, bool on);
    bool GetUseReadThread(int portId);
    void SetUseOverlappedIO(int portId, bool on);
    void SetUseWriteNullByte(int portId, bool on);
    void SetUsePing(int portId); // switches the alive check off
    int OpenPort(int portId);
    int ClosePort(int portId);
    int Read(CKVXQueue& queue, int portId);
    int Read(CKVXQueue& queue, int length, int timeoutMs, int portId, int deviceId);
    int Read(std::uint8_t* buffer, int portId); // buffer of at least kReadBufferLength bytes
    int ReadAvailable(int portId, int deviceId);
    int Write(const CKVXQueue& queue, int portId);
    int Write(const std::uint8_t* buffer, int length, int portId);
    int WriteControl(const std::uint8_t* buffer, int portId); // exactly kControlLength bytes
    void Clear(int portId, int deviceId);
    bool IsConnected(int portId);
    // Whether every byte written to the port reached the device (false for an unknown port).
    bool Delivered(int portId);
    // Why the last open through this manager failed (an errno value, 0 when it did not fail or the kind
    // could not tell) and the device node it tried; the port itself may be gone by the time it is asked.
    int LastOpenError(std::string& device) const;
    XStringWList GetPortList(int kinds);

    void SetLogLevel(int level) { m_logLevel = level; }
    int GetLogLevel() const { return m_logLevel; }
    void SetLogFolder(const XStringW& folder) { m_logFolder = folder; }
    bool GetRawByteLogging() const { return m_rawByteLogging; }
    void SetPortListProvider(int kind, PortListProvider provider);
    void SetDriverPortSwitch(CDriverPortSwitch* driverSwitch) { m_driverSwitch = driverSwitch; }
    // The COMn/LPTn map the serial and parallel ports made from now on use (the default one when
    // never set).
    void SetDeviceNameMap(std::shared_ptr<const CDeviceNameMap> map) { m_deviceNames = std::move(map); }
    std::shared_ptr<const CDeviceNameMap> GetDeviceNameMap() const {
        return m_deviceNames ? m_deviceNames : CDeviceNameMap::Default();
    }

    int GetPortCount() const { return static_cast<int>(m_ports.size()); }
    // The port object behind an id, null when there is none (for settings the manager does not wrap).
    CPortInterface* Find(int portId) const;

private:
    CPortInterface* FindOrTrace(int portId, const char* tag, const char16_t* operation) const;
    static XStringW LogName(int kind, const XStringW& portName);
    static std::unique_ptr<CPortInterface> MakePort(int kind);
    static XStringW ByteLogName(int kind);
    void ParkDriverPort(CPortInterface& port);
    void RestoreDriverPort(CPortInterface& port);

    int m_nextId = kFirstPortId;
    int m_logLevel = 0;
    bool m_rawByteLogging = false;
    XStringW m_logFolder;
    std::vector<std::unique_ptr<CPortInterface>> m_ports; // newest first
    std::set<int> m_parked;
    CDriverPortSwitch* m_driverSwitch = nullptr;
    std::shared_ptr<const CDeviceNameMap> m_deviceNames;
    int m_lastOpenError = 0;
    std::string m_lastOpenDevice;
    PortListProvider m_usbList, m_serialList, m_bluetoothList, m_parallelList, m_networkList;
};

} // namespace kvx
