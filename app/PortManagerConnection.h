/*
 * Declares the Connection that carries every port operation over the program's port manager.
 */
#pragma once

#include "app/Connection.h"

namespace marlinq {

// The connection over the program's port manager.
class PortManagerConnection final : public Connection {
public:
    // The single object the program uses; it is final, so all port calls resolve to the forwarding
    // methods in its source.
    static PortManagerConnection& Instance();

    int Create(int kind, const kvx::XStringW& portName) override;
    int Remove(int portId) override;
    void SetConnectMode(int portId) override;
    void SetUseReadThread(int portId, bool on) override;
    bool GetUseReadThread(int portId) override;
    void SetUseOverlappedIO(int portId, bool on) override;
    void SetUseWriteNullByte(int portId, bool on) override;
    void SetUsePing(int portId) override;
    int OpenPort(int portId) override;
    int ClosePort(int portId) override;
    bool IsConnected(int portId) override;
    bool Delivered(int portId) override;
    int Write(const std::uint8_t* data, int length, int portId) override;
    int WriteControl(const std::uint8_t* fiveBytes, int portId) override;
    // Reads without a length or timeout; the overload below sets both and always targets the
    // printer's queue.
    int Read(kvx::CKVXQueue& queue, int portId) override;
    int Read(kvx::CKVXQueue& queue, int length, int timeoutMs, int portId) override;
    int ReadAvailable(int portId) override;
    void Clear(int portId) override;
};

} // namespace marlinq
