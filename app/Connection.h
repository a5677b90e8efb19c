#pragma once

#include "foundation/KVXQueue.h"
#include "foundation/XString.h"

#include <cstdint>

namespace marlinq {

// Port kinds as the port manager numbers them.
enum PortKind : int {
    kPortWifi = 1,
    kPortNetwork = 2,
    kPortBluetooth = 4,
    kPortBle = 8,
    kPortUsb = 16,
    kPortSerial = 32,
    kPortParallel = 64,
};

// What the printer connection needs from the ports: the port manager's operations by port id.
// The program uses the one over the real port manager; logic tests install a scripted fake.
class Connection {
public:
    virtual ~Connection() = default;

    virtual int Create(int kind, const kvx::XStringW& portName) = 0; // port id, 0 on failure
    virtual int Remove(int portId) = 0;
    virtual void SetConnectMode(int portId) = 0;
    virtual void SetUseReadThread(int portId, bool on) = 0;
    virtual bool GetUseReadThread(int portId) = 0;
    virtual void SetUseOverlappedIO(int portId, bool on) = 0;
    virtual void SetUseWriteNullByte(int portId, bool on) = 0;
    virtual void SetUsePing(int portId) = 0; // switches the network port's ping check off
    virtual int OpenPort(int portId) = 0;    // > 0 when open and connected
    virtual int ClosePort(int portId) = 0;
    virtual bool IsConnected(int portId) = 0;
    // Whether every byte written so far reached the printer; waits while it is still taking them.
    virtual bool Delivered(int /*portId*/) { return true; }
    virtual int Write(const std::uint8_t* data, int length, int portId) = 0; // bytes written
    virtual int WriteControl(const std::uint8_t* fiveBytes, int portId) = 0; // 5 bytes, then 200 ms
    virtual int Read(kvx::CKVXQueue& queue, int portId) = 0;                 // everything queued
    virtual int Read(kvx::CKVXQueue& queue, int length, int timeoutMs, int portId) = 0;
    virtual int ReadAvailable(int portId) = 0;
    virtual void Clear(int portId) = 0;
};

// The connection object the operations forward to. The real one over the port manager unless a
// test installed another.
Connection& CurrentConnection();

// Installs a connection for the lifetime of this object (tests, tools that bring their own).
class ScopedConnection {
public:
    explicit ScopedConnection(Connection& connection);
    ~ScopedConnection();
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

private:
    Connection* m_previous;
};

} // namespace marlinq
