/*
 * Separates a printer's byte stream into data and four-byte status messages per logical device,
 * and hands each to a registered callback or to a bounded per-device queue. CPrinterParser feeds
 * every read to each device marked with SetUseDevice. CHubraParser first cuts the stream into
 * "KVX" framed packets and routes each by its type byte to a device, the plug-and-play receiver or
 * the gateway receiver. Statuses are separated only where SetStatusRecognition is on. Device state
 * is made lazily by GetDevice and persists between reads, because a status or a protected block
 * may be split across two reads.
 */
#include "device/KVXParser.h"

#include "foundation/XString.h"
#include "foundation/XTraceLog.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kvx {

namespace {

// Accepted byte values per position of the two 4-byte status forms a printer mixes into its data.
struct StatusForm {
    // One row per byte position, each a 256-entry lookup, so Fits is a single index with no
    // search.
    std::array<std::array<bool, 256>, 4> accepted{};

    constexpr bool Fits(int position, std::uint8_t b) const {
        return accepted[static_cast<std::size_t>(position)][b];
    }
};

constexpr StatusForm MakeForm(std::initializer_list<std::uint8_t> p1, std::initializer_list<std::uint8_t> p2,
                              std::initializer_list<std::uint8_t> p3,
                              std::initializer_list<std::uint8_t> p4) {
    StatusForm form;
    std::size_t position = 0;
    for (const auto& set : {p1, p2, p3, p4}) {
        for (const std::uint8_t b : set)
            form.accepted[position][b] = true;
        ++position;
    }
    return form;
}

constexpr StatusForm kForms[2] = {
    MakeForm({0x10, 0x14, 0x18, 0x1C, 0x30, 0x34, 0x38, 0x3C, 0x54, 0x58, 0x5C},
             {0x00, 0x01, 0x02, 0x04, 0x08, 0x20, 0x40, 0x60}, {0x00, 0x03, 0x0C, 0x0F, 0x80},
             {0x00, 0x0F, 0x4F}),
    MakeForm({0x35}, {0x40, 0x41, 0x42, 0x44, 0x48, 0x4C, 0x60}, {0x40, 0x41, 0x42}, {0x00}),
};

// Bytes that may begin a status or a protected block; any other byte with nothing pending is
// plain data, so runs of them are copied in one piece.
constexpr std::array<bool, 256> MakeStarts() {
    std::array<bool, 256> starts{};
    for (int b = 0; b < 256; ++b)
        starts[static_cast<std::size_t>(b)] = kForms[0].Fits(0, static_cast<std::uint8_t>(b)) ||
                                              kForms[1].Fits(0, static_cast<std::uint8_t>(b));
    // kBlockFirst must also stop the fast copy of plain data, so that ParseStatus gets to test for
    // a protected block.
    starts[0x37] = true;
    return starts;
}

constexpr std::array<bool, 256> kStarts = MakeStarts();

// A block of this shape is printer data that may look like a status; it is never searched.
constexpr std::uint8_t kBlockFirst = 0x37;
constexpr std::uint8_t kBlockSecond = 0x21;
constexpr std::size_t kBlockLength = 11; // 0x37 0x21 ... 0x00, the 0x00 ten bytes after the 0x37

} // namespace

// Everything kept per logical device: receivers, the in-use and recognition switches, the overflow
// trace flags, both queues and the recognition state carried between reads.
struct CKVXParser::Device {
    DataReceiver data = nullptr;
    DataReceiverCtx dataCtx = nullptr;
    void* dataContext = nullptr;
    StatusReceiver status = nullptr;
    StatusReceiverCtx statusCtx = nullptr;
    void* statusContext = nullptr;
    PowerReceiver power = nullptr;
    PowerReceiverCtx powerCtx = nullptr;
    void* powerContext = nullptr;

    bool recognition = false;
    bool inUse = false;
    bool droppingData = false; // an overflow has been traced; cleared once bytes fit again
    bool droppingStatus = false;
    CKVXQueue dataQueue{8};
    CKVXQueue statusQueue{4};

    // Recognition state, kept between calls because a status may be split across two reads:
    // which form the pending bytes are a prefix of (-1: none) and the bytes themselves.
    int form = -1;
    std::array<std::uint8_t, 4> pending{};
    int pendingCount = 0;
    std::unique_ptr<CKVXQueue> work; // one call's data bytes, made on first use
    // The start of a protected block cut off by the end of a read; it is judged with the next read.
    std::array<std::uint8_t, kBlockLength - 1> held{};
    std::size_t heldCount = 0;
};

CKVXParser::CKVXParser() : m_devices(std::make_unique<std::array<std::unique_ptr<Device>, kDeviceCount>>()) {}

CKVXParser::~CKVXParser() = default;

// Creates the device on first touch even through this const method, because the slots sit behind a
// pointer; setters, queue accessors and ParseStatus all go through here. Out-of-range numbers give
// null and callers return early.
CKVXParser::Device* CKVXParser::GetDevice(int device) const {
    if (device < 0 || device >= kDeviceCount)
        return nullptr;
    auto& slot = (*m_devices)[static_cast<std::size_t>(device)];
    if (!slot)
        slot = std::make_unique<Device>();
    return slot.get();
}

// Never creates a device, so queries on an untouched device report the defaults without
// allocating.
CKVXParser::Device* CKVXParser::PeekDevice(int device) const {
    if (device < 0 || device >= kDeviceCount)
        return nullptr;
    return (*m_devices)[static_cast<std::size_t>(device)].get();
}

void CKVXParser::EnqueueData(int device, const std::uint8_t* bytes, std::size_t count) {
    if (count == 0 || bytes == nullptr)
        return;
    Device* d = GetDevice(device);
    if (d == nullptr)
        return;
    // On a gateway parser the first and last devices are always queued, even with a receiver set;
    // elsewhere the queue is used only when neither data receiver is set.
    const bool alwaysQueued = m_gateway && (device == 0 || device == kDeviceCount - 1);
    if (alwaysQueued || (d->data == nullptr && d->dataCtx == nullptr)) {
        AppendBounded(device, d->dataQueue, d->droppingData, kMaxQueuedData, bytes, count);
        XTraceLog::TraceDetail(m_portId, "CKVXParser::EnqueueData", __LINE__,
                               u"input Queue Data : deviceId=%d, len=%d", device, static_cast<int>(count));
        return;
    }
    XTraceLog::TraceDetail(m_portId, "CKVXParser::EnqueueData", __LINE__,
                           u"Fire DataEvent(deviceId : %d, len : %d)", device, static_cast<int>(count));
    // The context receiver wins when both kinds are set; only one of them is called.
    if (d->dataCtx != nullptr)
        d->dataCtx(d->dataContext, bytes, count);
    else
        d->data(bytes, count);
}

// Appends as much as fits under the limit and drops the rest of this call. For example, with a
// limit of 100 and 90 bytes queued, a 25-byte call keeps 10 and drops 15. The overflow is traced
// once; dropping stays set until a later call fits entirely, which re-arms the trace.
void CKVXParser::AppendBounded(int device, CKVXQueue& queue, bool& dropping, std::size_t limit,
                               const std::uint8_t* bytes, std::size_t count) {
    const std::size_t room = queue.Count() < limit ? limit - queue.Count() : 0;
    const std::size_t kept = count < room ? count : room;
    queue.Append(bytes, kept);
    if (kept == count) {
        dropping = false;
        return;
    }
    if (!dropping)
        XTraceLog::TraceError(m_portId, "CKVXParser::EnqueueData", __LINE__,
                              u"Queue full : deviceId=%d, dropped from len=%d on", device,
                              static_cast<int>(count - kept));
    dropping = true;
}

void CKVXParser::EnqueueStatus(const std::uint8_t* status, int device, std::size_t count) {
    if (count == 0 || status == nullptr)
        return;
    Device* d = GetDevice(device);
    if (d == nullptr)
        return;
    // Copies up to four bytes for the trace only; a shorter status is traced with zeros in the
    // missing places.
    std::array<int, 4> shown{};
    for (std::size_t i = 0; i < shown.size() && i < count; ++i)
        shown[i] = status[i];
    if (d->status != nullptr || d->statusCtx != nullptr) {
        XTraceLog::TraceInfo(m_portId, "CKVXParser::EnqueueStatus", __LINE__,
                             u"Fire StatusEvent : deviceId=%d (%02x %02x %02x %02x)", device, shown[0],
                             shown[1], shown[2], shown[3]);
        if (d->statusCtx != nullptr)
            d->statusCtx(d->statusContext, status, count);
        else
            d->status(status, count);
        return;
    }
    // The status is queued, under its own limit, only when neither status receiver is set.
    AppendBounded(device, d->statusQueue, d->droppingStatus, kMaxQueuedStatus, status, count);
    XTraceLog::TraceInfo(m_portId, "CKVXParser::EnqueueStatus", __LINE__,
                         u"Enqueue Status : deviceId=%d (%02x %02x %02x %02x)", device, shown[0], shown[1],
                         shown[2], shown[3]);
}

// Unlike data and status, both power receivers are called when both are set, the plain one first.
void CKVXParser::FirePowerStatusReceiver(bool on) {
    for (int device = 0; device < kDeviceCount; ++device) {
        const Device* d = PeekDevice(device); // a device never touched has no receiver
        if (d == nullptr)
            continue;
        if (d->power != nullptr) {
            XTraceLog::TraceInfo(m_portId, "CKVXParser::FirePowerStatusReceiver", __LINE__,
                                 u"Fire PowerStatusEvent=%d", on ? 1 : 0);
            d->power(on);
        }
        if (d->powerCtx != nullptr) {
            XTraceLog::TraceInfo(m_portId, "CKVXParser::FirePowerStatusReceiver", __LINE__,
                                 u"Fire PowerStatusEvent=%d with Ctx", on ? 1 : 0);
            d->powerCtx(d->powerContext, on);
        }
    }
}

void CKVXParser::SetUseDevice(int device, bool inUse) {
    Device* d = GetDevice(device);
    if (d == nullptr) {
        XTraceLog::TraceError(m_portId, "CKVXParser::SetUseDevice", __LINE__, u"over deviceId");
        return;
    }
    d->inUse = inUse;
}

bool CKVXParser::IsDeviceInUse(int device) const {
    const Device* d = PeekDevice(device);
    return d != nullptr && d->inUse;
}

CKVXQueue* CKVXParser::DataQueue(int device) {
    Device* d = GetDevice(device);
    return d != nullptr ? &d->dataQueue : nullptr;
}

CKVXQueue* CKVXParser::StatusQueue(int device) {
    Device* d = GetDevice(device);
    return d != nullptr ? &d->statusQueue : nullptr;
}

void CKVXParser::SetDataReceiver(int device, DataReceiver fn) {
    if (Device* d = GetDevice(device))
        d->data = fn;
}

void CKVXParser::SetDataReceiver(int device, DataReceiverCtx fn, void* context) {
    if (Device* d = GetDevice(device)) {
        d->dataCtx = fn;
        d->dataContext = context;
    }
}

void CKVXParser::SetStatusReceiver(int device, StatusReceiver fn) {
    if (Device* d = GetDevice(device))
        d->status = fn;
}

void CKVXParser::SetStatusReceiver(int device, StatusReceiverCtx fn, void* context) {
    if (Device* d = GetDevice(device)) {
        d->statusCtx = fn;
        d->statusContext = context;
    }
}

void CKVXParser::SetPowerReceiver(int device, PowerReceiver fn) {
    if (Device* d = GetDevice(device))
        d->power = fn;
}

void CKVXParser::SetPowerReceiver(int device, PowerReceiverCtx fn, void* context) {
    if (Device* d = GetDevice(device)) {
        d->powerCtx = fn;
        d->powerContext = context;
    }
}

void CKVXParser::SetStatusRecognition(int device, bool on) {
    if (Device* d = GetDevice(device))
        d->recognition = on;
}

bool CKVXParser::StatusRecognition(int device) const {
    const Device* d = PeekDevice(device);
    return d != nullptr && d->recognition;
}

// Separates statuses from data for one read, carrying partial state from earlier reads; a held
// block start is joined in front first. Plain bytes are collected in the work queue and passed to
// EnqueueData once at the end of the call. Each status goes to EnqueueStatus as soon as its fourth
// byte arrives, so a status can reach its receiver before data that preceded it in the same read.
// Status bytes still pending at the end stay pending for the next read.
void CKVXParser::ParseStatus(int device, const std::uint8_t* bytes, std::size_t count) {
    Device* d = GetDevice(device);
    if (d == nullptr || bytes == nullptr || count == 0)
        return;
    // A held block start goes in front of this read's bytes, so a block split across reads is still
    // recognised; the held part is at most ten bytes, so this copy costs no more than the read itself.
    std::vector<std::uint8_t> joined;
    if (d->heldCount > 0) {
        joined.reserve(d->heldCount + count);
        joined.insert(joined.end(), d->held.begin(),
                      d->held.begin() + static_cast<std::ptrdiff_t>(d->heldCount));
        joined.insert(joined.end(), bytes, bytes + count);
        // The held copy is cleared once moved into joined, so it is never joined in front of a
        // read twice.
        SecureWipe(d->held.data(), d->held.size());
        d->heldCount = 0;
        bytes = joined.data();
        count = joined.size();
    }
    if (!d->work)
        d->work = std::make_unique<CKVXQueue>();
    CKVXQueue& work = *d->work;
    work.Wipe();
    if (work.Capacity() < count + d->pending.size())
        work.Reset(count + d->pending.size()); // room for the whole call at once: no growth per byte

    // Pending bytes that turn out not to form a status are emitted as data in their original
    // place, and the form is reset.
    const auto flushPending = [&] {
        work.Append(d->pending.data(), static_cast<std::size_t>(d->pendingCount));
        d->pendingCount = 0;
        d->form = -1;
    };

    std::size_t i = 0;
    while (i < count) {
        // With no status pending, a run of bytes that cannot start a status or a block is copied
        // in one append.
        if (d->pendingCount == 0 && !kStarts[bytes[i]]) {
            std::size_t end = i + 1;
            while (end < count && !kStarts[bytes[end]])
                ++end;
            work.Append(bytes + i, end - i);
            i = end;
            continue;
        }
        const std::uint8_t b = bytes[i];
        // A complete protected block is copied as data without being searched; any pending status
        // prefix before it is released as data first.
        if (b == kBlockFirst && i + kBlockLength <= count && bytes[i + 1] == kBlockSecond &&
            bytes[i + kBlockLength - 1] == 0x00) {
            flushPending();
            work.Append(bytes + i, kBlockLength);
            i += kBlockLength;
            continue;
        }
        // Example: a read ending in 0x37 0x21 0x05 holds those three bytes, and the next read is
        // joined behind them so the block is tested as a whole. A lone 0x37 as the last byte is
        // held too.
        if (b == kBlockFirst && i + kBlockLength > count &&
            (i + 1 == count || bytes[i + 1] == kBlockSecond)) {
            // The read ends inside what may be a block: wait for the rest before judging its bytes.
            flushPending();
            d->heldCount = count - i;
            std::memcpy(d->held.data(), bytes + i, d->heldCount);
            break;
        }
        // A new status may start with either form, form 0 tried first; once bytes are pending,
        // only their form is considered at the next position.
        int form = -1;
        if (d->form >= 0) {
            // Only the form the pending bytes already belong to can be continued.
            if (kForms[d->form].Fits(d->pendingCount, b))
                form = d->form;
        } else if (kForms[0].Fits(0, b)) {
            form = 0;
        } else if (kForms[1].Fits(0, b)) {
            form = 1;
        }
        if (form < 0) {
            if (d->pendingCount > 0) {
                // i is not advanced, so b is tested again as a possible status start with nothing
                // pending.
                flushPending(); // not a status after all: those bytes were data; look at b again
                continue;
            }
            work.Append(&b, 1);
            ++i;
            continue;
        }
        d->form = form;
        d->pending[static_cast<std::size_t>(d->pendingCount++)] = b;
        ++i;
        if (d->pendingCount == 4) {
            const std::array<std::uint8_t, 4> status = d->pending;
            d->pendingCount = 0;
            d->form = -1;
            EnqueueStatus(status.data(), device, status.size());
        }
    }
    if (!work.IsEmpty()) {
        EnqueueData(device, work.Data(), work.Count());
        work.Wipe();
    }
    if (!joined.empty())
        SecureWipe(joined.data(), joined.size());
}

// Each in-use device gets the whole read and keeps its own recognition state, so the same bytes
// may reach several devices.
void CPrinterParser::Input(const std::uint8_t* bytes, std::size_t count) {
    if (bytes == nullptr || count == 0)
        return;
    for (int device = 0; device < kDeviceCount; ++device) {
        if (!IsDeviceInUse(device))
            continue;
        if (StatusRecognition(device))
            ParseStatus(device, bytes, count);
        else
            EnqueueData(device, bytes, count);
    }
}

} // namespace kvx

namespace kvx {

namespace {

constexpr std::uint8_t kMagic[3] = {'K', 'V', 'X'};
constexpr std::size_t kHeaderLength = 6;

constexpr std::uint8_t kTypeControl = 0x00;
constexpr std::uint8_t kTypePnp = 0xFF;
constexpr std::uint8_t kCommandState = 0x74;
constexpr std::uint8_t kCommandPair = 0x75;
constexpr std::uint8_t kCommandDevice = 0x73;

constexpr int kFirstStatusDevice = 10;
constexpr int kLastStatusDevice = 19;

// Maps the state byte of a state control packet to the value passed to the gateway receiver; 4 and
// 6 share one value and every unlisted state gets the last one.
int GatewayStateValue(std::uint8_t state) {
    switch (state) {
    case 0:
        return 1200;
    case 1:
        return 1201;
    case 2:
        return 1202;
    case 4:
    case 6:
        return 1203;
    default:
        return 1204;
    }
}

// Length of the longest prefix of "KVX" that data starts with (3 when a header starts here).
std::size_t MagicPrefix(const std::uint8_t* data, std::size_t size) {
    std::size_t n = 0;
    while (n < sizeof kMagic && n < size && data[n] == kMagic[n])
        ++n;
    return n;
}

} // namespace

// m_gateway makes EnqueueData queue device 0 and the last device even when they have receivers;
// m_input starts empty and holds the unconsumed tail between reads.
CHubraParser::CHubraParser() : m_input(0) {
    m_gateway = true;
}

void CHubraParser::SetPacketReceiver(PacketReceiver fn) {
    m_packet = fn;
}

void CHubraParser::SetPacketReceiver(PacketReceiverCtx fn, void* context) {
    m_packetCtx = fn;
    m_packetContext = context;
}

void CHubraParser::SetGatewayReceiver(int device, GatewayReceiverCtx fn, void* context) {
    if (device < 0 || device >= kDeviceCount)
        return;
    m_gatewayReceivers[static_cast<std::size_t>(device)] = fn;
    m_gatewayContexts[static_cast<std::size_t>(device)] = context;
}

// Whatever SplitPackets does not consume is a partial packet kept for the next read. Example: a
// read holding one complete 8-byte packet followed by "KV" consumes 8 and keeps those 2 bytes; the
// next read is appended behind them and split from the start of m_input.
void CHubraParser::Input(const std::uint8_t* bytes, std::size_t count) {
    if (bytes == nullptr || count == 0)
        return;
    if (m_input.IsEmpty()) {
        // The usual case: no packet waiting, so the new bytes are read where they are.
        const std::size_t used = SplitPackets(bytes, count);
        m_input.Append(bytes + used, count - used);
    } else {
        m_input.Append(bytes, count);
        const std::size_t used = SplitPackets(m_input.Data(), m_input.Count());
        m_input.Take(nullptr, used);
    }
    if (m_input.Count() > kMaxPending) // cannot happen with a 16-bit length; kept as a hard bound
        m_input.Take(nullptr, m_input.Count() - kMaxPending);
    // Replacing the queue with a fresh one sized to the waiting bytes gives back the memory an
    // oversized read left behind.
    if (m_input.Capacity() > 2 * kMaxPending) {
        // A large read went through here: keep only what waits, not the buffer it came in.
        CKVXQueue kept(m_input.Count());
        kept.Append(m_input.Data(), m_input.Count());
        m_input = std::move(kept);
    }
}

// Returns how many bytes were consumed: whole packets plus skipped bytes before a header. It stops
// at a packet not yet complete, including a trailing "K" or "KV" that may still become a header.
// Example: for "xxKV" the two x are dropped and 2 is returned, leaving "KV" to wait.
std::size_t CHubraParser::SplitPackets(const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 0;
    while (pos < size) {
        const std::size_t rest = size - pos;
        const std::size_t prefix = MagicPrefix(data + pos, rest);
        // A prefix as long as the rest means the data ends inside a possible header, so it is left
        // to IsValidPacket, which waits for more.
        if (prefix < sizeof kMagic && prefix < rest) {
            // Not a header: skip to the next 'K' that may start one.
            std::size_t next = pos + 1;
            while (next < size && data[next] != kMagic[0])
                ++next;
            XTraceLog::TraceError(PortId(), "CHubraParser::IsValidPacket", __LINE__,
                                  u"Invalid header, %d bytes dropped", static_cast<int>(next - pos));
            pos = next;
            continue;
        }
        const std::size_t length = IsValidPacket(data + pos, rest);
        if (length == 0)
            break; // wait for the rest
        ParseHBRPacket(data[pos + 3], data + pos + kHeaderLength, length - kHeaderLength);
        pos += length;
    }
    return pos;
}

// Returns the full packet length, header included, or 0 while the packet is incomplete. The
// payload length is big-endian in bytes 4 and 5: 0x01 0x02 gives 6 + 258 = 264 bytes.
std::size_t CHubraParser::IsValidPacket(const std::uint8_t* data, std::size_t size) const {
    if (size < kHeaderLength)
        return 0;
    const std::size_t length = kHeaderLength + ((static_cast<std::size_t>(data[4]) << 8) | data[5]);
    if (size < length) {
        XTraceLog::TraceDetail(PortId(), "CHubraParser::IsValidPacket", __LINE__,
                               u"Invalid length (%d of %d bytes)", static_cast<int>(size),
                               static_cast<int>(length));
        return 0;
    }
    return length;
}

// Routes by type: the plug-and-play type to the packet receiver (context receiver first), any
// other nonzero type to the device with that number, and type 0 by its first payload byte. Unknown
// control commands go to device 0 as data, command byte included; known ones that are too short
// are traced and dropped.
void CHubraParser::ParseHBRPacket(std::uint8_t type, const std::uint8_t* payload, std::size_t length) {
    if (type == kTypePnp) {
        if (m_packetCtx == nullptr && m_packet == nullptr)
            return;
        XTraceLog::TraceInfo(PortId(), "CHubraParser::ParseHBRPacket", __LINE__, u"Fire Pnp Event");
        if (m_packetCtx != nullptr)
            m_packetCtx(m_packetContext, payload, length);
        else
            m_packet(payload, length);
        return;
    }
    if (type != kTypeControl) {
        DeliverToDevice(type, payload, length);
        return;
    }
    if (length == 0)
        return;
    const std::uint8_t command = payload[0];
    if (command == kCommandState && length >= 2) {
        // The gateway value is derived from the state byte, and that byte itself is passed as the
        // one-byte payload.
        FireGateway(GatewayStateValue(payload[1]), payload + 1, 1);
    } else if (command == kCommandPair && length >= 3) {
        FireGateway(kCommandPair, payload + 1, 2);
    } else if (command == kCommandDevice && length >= 2) {
        DeliverToDevice(payload[1], payload + 2, length - 2);
    } else if (command == kCommandState || command == kCommandPair || command == kCommandDevice) {
        XTraceLog::TraceError(PortId(), "CHubraParser::ParseHBRPacket", __LINE__,
                              u"Short control packet %02x, len=%d", static_cast<int>(command),
                              static_cast<int>(length));
    } else {
        EnqueueData(0, payload, length);
    }
}

// Only devices 10 to 19 are searched for statuses, and only with recognition on; everything else
// is plain data. A device number outside the parser's range is ignored by GetDevice.
void CHubraParser::DeliverToDevice(int device, const std::uint8_t* bytes, std::size_t count) {
    if (device >= kFirstStatusDevice && device <= kLastStatusDevice && StatusRecognition(device))
        ParseStatus(device, bytes, count);
    else
        EnqueueData(device, bytes, count);
}

// Only the receiver registered for device 0 is called; receivers set for other devices are stored
// but not called here.
void CHubraParser::FireGateway(int value, const std::uint8_t* bytes, std::size_t count) {
    if (m_gatewayReceivers[0] != nullptr)
        m_gatewayReceivers[0](m_gatewayContexts[0], value, bytes, count);
}

} // namespace kvx
