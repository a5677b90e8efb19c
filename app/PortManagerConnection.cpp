#include "app/PortManagerConnection.h"

namespace marlinq {

// The port manager is not part of the build yet: every port fails to be created.
PortManagerConnection& PortManagerConnection::Instance() {
    static PortManagerConnection connection;
    return connection;
}

int PortManagerConnection::Create(int, const kvx::XStringW&) {
    return 0;
}
int PortManagerConnection::Remove(int) {
    return 0;
}
void PortManagerConnection::SetConnectMode(int) {}
void PortManagerConnection::SetUseReadThread(int, bool) {}
bool PortManagerConnection::GetUseReadThread(int) {
    return false;
}
void PortManagerConnection::SetUseOverlappedIO(int, bool) {}
void PortManagerConnection::SetUseWriteNullByte(int, bool) {}
void PortManagerConnection::SetUsePing(int) {}
int PortManagerConnection::OpenPort(int) {
    return 0;
}
int PortManagerConnection::ClosePort(int) {
    return -1;
}
bool PortManagerConnection::IsConnected(int) {
    return false;
}
int PortManagerConnection::Write(const std::uint8_t*, int, int) {
    return 0;
}
int PortManagerConnection::WriteControl(const std::uint8_t*, int) {
    return 0;
}
int PortManagerConnection::Read(kvx::CKVXQueue&, int) {
    return 0;
}
int PortManagerConnection::Read(kvx::CKVXQueue&, int, int, int) {
    return 0;
}
int PortManagerConnection::ReadAvailable(int) {
    return 0;
}
void PortManagerConnection::Clear(int) {}

} // namespace marlinq
