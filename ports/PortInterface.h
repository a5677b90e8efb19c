#pragma once

#include "device/KVXParser.h"
#include "foundation/KVXQueue.h"
#include "foundation/XString.h"
#include "foundation/XThread.h"
#include "ports/PortKind.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace kvx {

// The base of every attachment kind. It owns the identity of a port, its open and power state, the
// reader thread that feeds the parser, the time-outs of reads from the parser's queues and the write
// loop that cuts data into chunks. Kinds override the device-level operations.
//
// The reader thread is this object's own XThread: Run() is one read step. A kind's destructor must stop
// the reader thread (StopReadThread) before its members go, because Run() calls the kind's ReadPort.
class CPortInterface : public XThread {
public:
    static constexpr int kQueueLockWaitMs = 10000;
    // A write that gets no byte onto the line for this long fails: a printer that stopped reading must
    // not hold the caller (and the socket lock) for ever.
    static constexpr int kDefaultStallLimitMs = 30000;

    CPortInterface();
    ~CPortInterface() override;

    // One step of the reader thread: read up to 4096 bytes and hand them to the parser.
    int Run() override;

    // Settings of single kinds; the base ignores them.
    virtual void SetUsePing(bool on);
    virtual void SetUseKeepAlive(bool on);
    virtual void SetAliveCheck(int connectTimeoutMs, int pingMaxRttMs, int pingMaxFail);
    virtual void SetWriteWait(int fdWriteWaitMs, int writeLimitMs);
    virtual void SetSelectTimeout(int ms);
    virtual void SetUseDeviceToggle(bool on);
    virtual void SetFlowControl(int type);
    virtual void SetModemCheck(bool checkCts, bool checkDsr);

    // Device level. The base OpenPort creates the parser for the connect mode; the base ClosePort stops
    // the reader thread and deletes the parser. Kinds call the base first (open) or last (close).
    virtual bool OpenPort();
    virtual void ClosePort();
    virtual bool CreateDeviceOption(int kind, const XStringW& portName);
    virtual int ReadPort(std::uint8_t* buffer, int length); // bytes read, 0 for none
    virtual int ReadPortAvailable();
    // Bytes written; 0: the device buffer is full, try again; -1: failure.
    virtual int WritePort(const std::uint8_t* buffer, int length, int afterSleepMs);
    // Whether every byte written so far reached the device. A write that returned can still sit in
    // a socket's send queue; kinds whose writes return only once the device took them need nothing.
    virtual bool Delivered() { return true; }

    void StartReadThread();
    void StopReadThread();

    int Write(const std::uint8_t* buffer, int length, int afterSleepMs);
    int Read(CKVXQueue& queue);
    int Read(CKVXQueue& queue, int length, int timeoutMs, int deviceId);
    int ReadQueue(CKVXQueue& queue, int length, int timeoutMs, int deviceId);
    int ReadBytes(std::uint8_t* buffer, int length, int timeoutMs);
    bool IsConnected() const;
    void CheckConnectionMode();
    bool WaitForQuit(int ms);

    // Parser queues, each access under the queue lock.
    int QueuedCount(int deviceId);
    void ClearQueue(int deviceId);
    void SetParserDeviceUse(bool on);
    bool HasParser();
    // Feeds bytes to the parser as if they had been read (ports without a reader thread, tests).
    void InputToParser(const std::uint8_t* bytes, int count);

    // Identity and settings.
    int GetPortKind() const { return m_portKind; }
    void SetPortKind(int kind) { m_portKind = kind; }
    int GetPortId() const { return m_portId; }
    void SetPortId(int id) { m_portId = id; }
    int GetUserCount() const { return m_userCount; }
    void SetUserCount(int count) { m_userCount = count; }
    int GetOpenCount() const { return m_openCount; }
    void SetOpenCount(int count) { m_openCount = count; }
    const XStringW& GetPhysicalPortName() const { return m_physicalPortName; }
    const XStringW& GetPortName() const { return m_portName; }
    void SetPortName(const XStringW& name) { m_portName = name; }
    bool GetFreeDriverPort() const { return m_freeDriverPort; }
    void SetFreeDriverPort(bool on) { m_freeDriverPort = on; }
    int GetWriteChunkSize() const { return m_writeChunkSize; }
    void SetWriteChunkSize(int size) { m_writeChunkSize = size > 0 ? size : kDefaultWriteChunk; }
    bool IsOpen() const { return m_bOpen.load(); }
    int GetPowerStatus() const { return m_powerStatus.load(); }
    int GetReadInterval() const { return m_readInterval; }
    void SetReadInterval(int ms) { m_readInterval = ms; }
    bool GetUseReadThread() const { return m_useReadThread; }
    void SetUseReadThread(bool on) { m_useReadThread = on; }
    bool GetUseOverlappedIO() const { return m_useOverlappedIO; }
    void SetUseOverlappedIO(bool on) { m_useOverlappedIO = on; }
    bool GetUseWriteNullByte() const { return m_useWriteNullByte.load(); }
    void SetUseWriteNullByte(bool on) { m_useWriteNullByte.store(on); }
    int GetDefaultWritePause() const { return m_defaultWritePause; }
    void SetDefaultWritePause(int ms) { m_defaultWritePause = ms; }
    bool IsWriting() const { return m_writing.load(); }
    int GetStallLimit() const { return m_stallLimitMs.load(); }
    void SetStallLimit(int ms) { m_stallLimitMs.store(ms > 0 ? ms : kDefaultStallLimitMs); }
    int GetConnectMode() const { return m_connectMode; }
    void SetConnectMode(int mode) { m_connectMode = mode; }
    // Why the last open failed, as an errno value (EACCES, EBUSY, ENOENT, ...); 0 when it did not
    // fail or the kind cannot tell.
    int GetOpenError() const { return m_openError; }
    // The device node the kind opens (or tried to open); empty where there is none.
    virtual std::string DeviceNode() const { return {}; }

protected:
    void SetPowerStatus(int status) { m_powerStatus.store(status); }
    // Announces on-line/off-line to the parser (under the queue lock).
    void NotifyPower(bool on);
    // Lets a kind cut a blocking wait of its reader short when the thread is asked to quit.
    virtual void WakeReader() {}
    // True for a port whose ReadPort waits on its descriptor (at most the read interval) and returns
    // as soon as bytes arrive: its reader thread then needs no pause of its own between reads, so a
    // reply is handed over when it comes instead of at the reader's next turn.
    virtual bool WaitsForData() const { return false; }
    void DeleteParser();

    int m_portKind = 0;
    int m_portId = 0;
    int m_userCount = 0;
    int m_openCount = 0;
    XStringW m_physicalPortName;
    XStringW m_portName;
    bool m_freeDriverPort = true;
    int m_writeChunkSize = kDefaultWriteChunk;
    std::atomic<bool> m_bOpen{false};
    std::atomic<int> m_powerStatus{kPowerInitial};
    int m_readInterval = 100;
    bool m_useReadThread = true;
    bool m_useOverlappedIO = true;
    std::atomic<bool> m_useWriteNullByte{true};
    int m_defaultWritePause = 0;
    std::atomic<bool> m_writing{false};
    std::atomic<int> m_stallLimitMs{kDefaultStallLimitMs};
    int m_connectMode = kConnectPrinter;
    int m_openError = 0;

private:
    std::unique_lock<std::timed_mutex> LockQueue();

    std::timed_mutex m_queueLock;
    std::unique_ptr<CKVXParser> m_parser; // guarded by m_queueLock
};

} // namespace kvx
