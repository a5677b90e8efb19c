#pragma once

#include "foundation/KVXQueue.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kvx {

// Sorts every byte a port reads per logical device into data and status, and either hands them
// to a registered receiver or keeps them in the device's queue. The port's queue lock guards
// the queues; the parser has no lock of its own.
class CKVXParser {
public:
    static constexpr int kDeviceCount = 256;
    // What a device's queues hold at most while nothing reads them; a printer that keeps sending
    // cannot make the program allocate without bound. Bytes beyond it are dropped, with one trace
    // line each time a queue overflows.
    static constexpr std::size_t kMaxQueuedData = std::size_t{16} << 20;
    static constexpr std::size_t kMaxQueuedStatus = std::size_t{64} << 10;

    using DataReceiver = void (*)(const std::uint8_t* bytes, std::size_t count);
    using DataReceiverCtx = void (*)(void* context, const std::uint8_t* bytes, std::size_t count);
    using StatusReceiver = void (*)(const std::uint8_t* status, std::size_t count);
    using StatusReceiverCtx = void (*)(void* context, const std::uint8_t* status, std::size_t count);
    using PowerReceiver = void (*)(bool on);
    using PowerReceiverCtx = void (*)(void* context, bool on);

    CKVXParser();
    virtual ~CKVXParser();
    CKVXParser(const CKVXParser&) = delete;
    CKVXParser& operator=(const CKVXParser&) = delete;

    virtual void Input(const std::uint8_t* bytes, std::size_t count) = 0;

    void EnqueueData(int device, const std::uint8_t* bytes, std::size_t count);
    void EnqueueStatus(const std::uint8_t* status, int device, std::size_t count);
    void FirePowerStatusReceiver(bool on);
    void SetUseDevice(int device, bool inUse);
    bool IsDeviceInUse(int device) const;

    void SetPortId(int portId) { m_portId = portId; }
    int PortId() const { return m_portId; }

    // Null for a device beyond the device count.
    CKVXQueue* DataQueue(int device);
    CKVXQueue* StatusQueue(int device);

    // Registration (the application registers none; the library and tests may).
    void SetDataReceiver(int device, DataReceiver fn);
    void SetDataReceiver(int device, DataReceiverCtx fn, void* context);
    void SetStatusReceiver(int device, StatusReceiver fn);
    void SetStatusReceiver(int device, StatusReceiverCtx fn, void* context);
    void SetPowerReceiver(int device, PowerReceiver fn);
    void SetPowerReceiver(int device, PowerReceiverCtx fn, void* context);
    void SetStatusRecognition(int device, bool on);
    bool StatusRecognition(int device) const;

protected:
    void ParseStatus(int device, const std::uint8_t* bytes, std::size_t count);
    bool m_gateway = false;

private:
    struct Device;
    Device* GetDevice(int device) const;  // null beyond the count; made on first use
    Device* PeekDevice(int device) const; // null beyond the count or when never made
    // Appends what fits under the limit; traces once per overflow.
    void AppendBounded(int device, CKVXQueue& queue, bool& dropping, std::size_t limit,
                       const std::uint8_t* bytes, std::size_t count);
    std::unique_ptr<std::array<std::unique_ptr<Device>, kDeviceCount>> m_devices;
    int m_portId = 0;
};

// Printers (connect mode 0).
class CPrinterParser : public CKVXParser {
public:
    void Input(const std::uint8_t* bytes, std::size_t count) override;
};

// The maker's gateway devices (connect mode 1): replies come wrapped in packets of "KVX", a type
// byte, a big-endian 16-bit payload length and the payload. Type 0xFF goes to the packet receiver,
// 1..254 name a device, type 0 carries a command byte first: 0x74 + state gives device 0's gateway
// receiver 1200..1204, 0x75 + two bytes gives it those bytes (value 0x75), 0x73 + device + data
// is that device's data, any other payload is data for device 0.
// Bytes that do not start a packet (a stream out of step) are dropped up to the next "KVX": they
// are the tail of a packet whose header was lost, and no device can be told its owner.
// Complete packets are delivered at once; only an incomplete last packet waits for the next call.
class CHubraParser : public CKVXParser {
public:
    // Bytes kept for an incomplete packet never exceed this; beyond it the oldest bytes are dropped.
    static constexpr std::size_t kMaxPending = 65536 + 6;

    using PacketReceiver = void (*)(const std::uint8_t* payload, std::size_t count);
    using PacketReceiverCtx = void (*)(void* context, const std::uint8_t* payload, std::size_t count);
    using GatewayReceiverCtx = void (*)(void* context, int value, const std::uint8_t* bytes,
                                        std::size_t count);

    CHubraParser();
    void Input(const std::uint8_t* bytes, std::size_t count) override;

    void SetPacketReceiver(PacketReceiver fn);
    void SetPacketReceiver(PacketReceiverCtx fn, void* context);
    void SetGatewayReceiver(int device, GatewayReceiverCtx fn, void* context);
    std::size_t PendingCount() const { return m_input.Count(); }

private:
    // Bytes of data taken as whole packets (the rest waits for more), garbage before a header dropped.
    std::size_t SplitPackets(const std::uint8_t* data, std::size_t size);
    // Length of the whole packet whose header starts data; 0 while it is incomplete.
    std::size_t IsValidPacket(const std::uint8_t* data, std::size_t size) const;
    void ParseHBRPacket(std::uint8_t type, const std::uint8_t* payload, std::size_t length);
    void DeliverToDevice(int device, const std::uint8_t* bytes, std::size_t count);
    void FireGateway(int value, const std::uint8_t* bytes, std::size_t count);

    CKVXQueue m_input;
    PacketReceiver m_packet = nullptr;
    PacketReceiverCtx m_packetCtx = nullptr;
    void* m_packetContext = nullptr;
    std::array<GatewayReceiverCtx, kDeviceCount> m_gatewayReceivers{};
    std::array<void*, kDeviceCount> m_gatewayContexts{};
};

} // namespace kvx
