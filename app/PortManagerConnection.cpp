/*
 * Forwards every Connection operation, unchanged, to the process-wide port manager and returns its
 * results. Only the timed Read, ReadAvailable and Clear add an argument: the queue index kDevice,
 * so they always address the printer's own queue. Instance hands out one shared object, so every
 * caller shares the manager's port state, with ports told apart only by portId.
 */
#include "app/PortManagerConnection.h"

#include "ports/PortListMng.h"

namespace marlinq {

namespace {
kvx::CPortListMng& Manager() {
    // Looked up on each call rather than stored, so the wrapper keeps no state of its own.
    return kvx::CPortListMng::Instance();
}
constexpr int kDevice = 0; // the printer's own queue
} // namespace

PortManagerConnection& PortManagerConnection::Instance() {
    // One object for the whole process, created on first use.
    static PortManagerConnection connection;
    return connection;
}

int PortManagerConnection::Create(int kind, const kvx::XStringW& portName) {
    return Manager().Create(kind, portName);
}
int PortManagerConnection::Remove(int portId) {
    return Manager().Remove(portId);
}
void PortManagerConnection::SetConnectMode(int portId) {
    Manager().SetConnectMode(portId);
}
void PortManagerConnection::SetUseReadThread(int portId, bool on) {
    Manager().SetUseReadThread(portId, on);
}
bool PortManagerConnection::GetUseReadThread(int portId) {
    return Manager().GetUseReadThread(portId);
}
void PortManagerConnection::SetUseOverlappedIO(int portId, bool on) {
    Manager().SetUseOverlappedIO(portId, on);
}
void PortManagerConnection::SetUseWriteNullByte(int portId, bool on) {
    Manager().SetUseWriteNullByte(portId, on);
}
void PortManagerConnection::SetUsePing(int portId) {
    Manager().SetUsePing(portId);
}
int PortManagerConnection::OpenPort(int portId) {
    return Manager().OpenPort(portId);
}
int PortManagerConnection::ClosePort(int portId) {
    return Manager().ClosePort(portId);
}
bool PortManagerConnection::Delivered(int portId) {
    return Manager().Delivered(portId);
}

bool PortManagerConnection::IsConnected(int portId) {
    return Manager().IsConnected(portId);
}

int PortManagerConnection::Write(const std::uint8_t* data, int length, int portId) {
    return Manager().Write(data, length, portId);
}

int PortManagerConnection::WriteControl(const std::uint8_t* fiveBytes, int portId) {
    return Manager().WriteControl(fiveBytes, portId);
}

int PortManagerConnection::Read(kvx::CKVXQueue& queue, int portId) {
    // Unlike the timed overload, this passes no queue index; the manager's own choice applies.
    return Manager().Read(queue, portId);
}

int PortManagerConnection::Read(kvx::CKVXQueue& queue, int length, int timeoutMs, int portId) {
    // Length and timeout pass through unchanged; only the queue index is fixed here.
    return Manager().Read(queue, length, timeoutMs, portId, kDevice);
}

int PortManagerConnection::ReadAvailable(int portId) {
    // Counts only the printer's own queue.
    return Manager().ReadAvailable(portId, kDevice);
}
void PortManagerConnection::Clear(int portId) {
    // Empties only the printer's own queue.
    Manager().Clear(portId, kDevice);
}

} // namespace marlinq
