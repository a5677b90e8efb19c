/*
 * Scan runs one discovery at a time. Under the results lock it clears the last results and opens,
 * per interface, a wired and/or wireless UDP socket bound to that interface's address and aimed at
 * the protocol's remote port on its broadcast address. It also opens one wildcard listener per
 * bound local port. It then sends the probes, polls until the answers settle or time runs out, and
 * closes every socket. Receive threads call HandleReply, which decodes each datagram and stores it
 * by key. The timed results lock guards records, bind failures, sockets and listeners, and every
 * step that cannot get it within kLockLimitMs skips its work.
 */
#include "device/KVXUdpScanner.h"

#include "foundation/XTraceLog.h"
#include "foundation/XUdpSocket.h"
#include "platform/Clock.h"

#include <chrono>
#include <cstring>
#include <optional>

namespace kvx {

namespace {

// The results lock, bounded: the lock is only held for short steps, so a wait that runs out means
// something is badly stuck; the step is then skipped rather than the caller hung.
class ResultsLock {
public:
    // try_lock_for leaves the lock unowned on timeout, so the destructor releases nothing and
    // callers must check Held before touching guarded state.
    ResultsLock(std::timed_mutex& mutex, const char* tag, int line) : m_lock(mutex, std::defer_lock) {
        if (!m_lock.try_lock_for(std::chrono::milliseconds(CKVXUdpScanner::kLockLimitMs)))
            XTraceLog::TraceError(kGeneralLogId, tag, line, u"results lock not free after %d ms",
                                  CKVXUdpScanner::kLockLimitMs);
    }
    bool Held() const { return m_lock.owns_lock(); }

private:
    std::unique_lock<std::timed_mutex> m_lock;
};

// Octets are taken in record order, byte 0 first.
XUdpSocket::Address ToAddress(const std::array<std::uint8_t, 4>& bytes) {
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

} // namespace

// The first call, with a null buffer and size 0, only counts the interfaces; the vector is sized
// to that count for the second call.
std::vector<platform::NetInterfaceRecord> CKVXUdpScanner::MachineInterfaces() {
    static constexpr const char* kTag = "CNetHelper::GetNetworkInterfaceList";
    int error = 0;
    const int count = platform::CNetHelper::GetNetworkInterfaceList(nullptr, 0, &error);
    if (error != 0) {
        XTraceLog::TraceError(kGeneralLogId, kTag, __LINE__, u"%s, (%d)", "getifaddrs failed with", error);
        return {};
    }
    std::vector<platform::NetInterfaceRecord> records(static_cast<std::size_t>(count));
    // The list may have changed in between: the second call stores no more than the first counted.
    const int stored = platform::CNetHelper::GetNetworkInterfaceList(records.data(), count, &error);
    // If fewer records were stored than counted, the vector shrinks to them; an error on the
    // second call yields no interfaces.
    records.resize(static_cast<std::size_t>(error != 0 ? 0 : stored));
    return records;
}

CKVXUdpScanner::CKVXUdpScanner() : CKVXUdpScanner(&CKVXUdpScanner::MachineInterfaces) {}

// m_sockets is sized from m_interfaces, which works because m_interfaces is declared first. A null
// source gives no interfaces, so Scan opens nothing and only waits.
CKVXUdpScanner::CKVXUdpScanner(const InterfaceSource& interfaces, DiscoveryPorts ports)
    : m_interfaces(interfaces ? interfaces() : std::vector<platform::NetInterfaceRecord>{}), m_ports(ports),
      m_sockets(m_interfaces.size()) {}

CKVXUdpScanner::~CKVXUdpScanner() {
    CloseSockets();
}

// The tag is the interface index; receive callbacks pass it back so HandleReply can stamp each
// record with its interface.
std::unique_ptr<XUdpSocket> CKVXUdpScanner::OpenSocket(int index, int localPort, int remotePort) {
    const platform::NetInterfaceRecord& record = m_interfaces[static_cast<std::size_t>(index)];
    auto socket = std::make_unique<XUdpSocket>();
    socket->SetTag(index);
    // A socket that cannot be bound stays closed: its sends give 0 and it hears nothing. The scan
    // goes on over the other interfaces, and the failure is kept to be told.
    if (!socket->Create(ToAddress(record.address), localPort, ToAddress(record.broadcast), remotePort)) {
        const auto& a = record.address;
        m_bindFailures.push_back(std::to_string(a[0]) + "." + std::to_string(a[1]) + "." +
                                 std::to_string(a[2]) + "." + std::to_string(a[3]) + ":" +
                                 std::to_string(localPort) + ": " + std::strerror(socket->LastError()));
        // The unbound socket is still returned, so the slot is non-null and Scan does not retry it
        // during this scan.
        return socket;
    }
    socket->SetReceiveCallback(
        [this](const std::uint8_t* data, int length, int tag) { HandleReply(data, length, tag); });
    socket->StartReceiveThread();
    // Listeners are keyed by the port actually bound, so sockets sharing a local port share one
    // listener. A listener that fails to bind is still stored, so it is not retried and is closed
    // with the rest.
    const int port = socket->LocalPort();
    if (m_listeners.count(port) == 0) {
        auto listener = std::make_unique<XUdpSocket>();
        listener->SetTag(index);
        if (listener->Create({0, 0, 0, 0}, port, ToAddress(record.broadcast), remotePort)) {
            listener->SetReceiveCallback(
                [this](const std::uint8_t* data, int length, int tag) { HandleReply(data, length, tag); });
            listener->StartReceiveThread();
        }
        m_listeners[port] = std::move(listener);
    }
    return socket;
}

// The compare-exchange lets exactly one caller in; a concurrent caller gets 0 rather than a count,
// and m_scanning is reset only after the sockets are closed.
int CKVXUdpScanner::Scan(int flags) {
    static constexpr const char* kTag = "CKVXUdpScanner::Scan";
    bool idle = false;
    if (!m_scanning.compare_exchange_strong(idle, true))
        return 0;
    XTraceLog::TraceInfo(kGeneralLogId, kTag, __LINE__, u"+<flags : %d, interfaces : %d>", flags,
                         InterfaceCount());
    {
        ResultsLock lock(m_results, kTag, __LINE__);
        if (lock.Held()) {
            m_foundDevices.clear();
            m_bindFailures.clear();
        }
    }
    // The lock is taken per interface, so receive threads of sockets already opened can store
    // replies between iterations.
    for (int i = 0; i < InterfaceCount(); ++i) {
        ResultsLock lock(m_results, kTag, __LINE__);
        if (!lock.Held())
            continue;
        Sockets& slot = m_sockets[static_cast<std::size_t>(i)];
        if ((flags & kDiscoveryWired) != 0 && !slot.wired)
            slot.wired = OpenSocket(i, m_ports.wiredLocal, m_ports.wiredRemote);
        if ((flags & kDiscoveryWireless) != 0 && !slot.wireless)
            slot.wireless = OpenSocket(i, m_ports.wirelessLocal, m_ports.wirelessRemote);
    }
    SendProbes(flags);
    WaitForAnswers();
    CloseSockets();
    const int found = FoundCount();
    XTraceLog::TraceInfo(kGeneralLogId, kTag, __LINE__, u"-<found : %d>", found);
    m_scanning.store(false);
    return found;
}

// Each open socket sends its protocol's probe kRounds (3) times; sockets that failed to bind send
// nothing useful.
void CKVXUdpScanner::SendProbes(int flags) {
    const std::span<const std::uint8_t> wired = DiscoveryProbe(kDiscoveryWired);
    const std::span<const std::uint8_t> wireless = DiscoveryProbe(kDiscoveryWireless);
    for (int round = 0; round < kRounds; ++round) {
        for (Sockets& slot : m_sockets) {
            if ((flags & kDiscoveryWired) != 0 && slot.wired)
                slot.wired->Send(static_cast<int>(wired.size()), wired.data());
            if ((flags & kDiscoveryWireless) != 0 && slot.wireless)
                slot.wireless->Send(static_cast<int>(wireless.size()), wireless.data());
        }
    }
}

// Polls every kPollMs. Example: if the first record appears at about 120 ms, the wait ends near
// 620 ms; if none appears, it ends at 1500 ms.
void CKVXUdpScanner::WaitForAnswers() {
    const std::uint64_t start = platform::TickMs();
    std::optional<std::uint64_t> firstAnswer;
    for (;;) {
        platform::SleepMs(kPollMs);
        const std::uint64_t now = platform::TickMs();
        if (!firstAnswer && FoundCount() > 0)
            firstAnswer = now;
        if (firstAnswer && now - *firstAnswer >= static_cast<std::uint64_t>(kAfterFirstAnswerMs))
            return;
        if (now - start >= static_cast<std::uint64_t>(kMaxWaitMs))
            return;
    }
}

std::vector<std::string> CKVXUdpScanner::BindFailures() {
    ResultsLock lock(m_results, "CKVXUdpScanner::BindFailures", __LINE__);
    return lock.Held() ? m_bindFailures : std::vector<std::string>{};
}

// Sockets are moved out under the lock and closed after it is released. If the lock cannot be had,
// nothing is closed. This also runs from the destructor.
void CKVXUdpScanner::CloseSockets() {
    std::vector<std::unique_ptr<XUdpSocket>> closing;
    {
        ResultsLock lock(m_results, "CKVXUdpScanner::CloseSockets", __LINE__);
        if (!lock.Held())
            return;
        for (Sockets& slot : m_sockets) {
            if (slot.wired)
                closing.push_back(std::move(slot.wired));
            if (slot.wireless)
                closing.push_back(std::move(slot.wireless));
        }
        for (auto& [port, listener] : m_listeners)
            closing.push_back(std::move(listener));
        m_listeners.clear();
    }
    // Outside the lock: a receive thread may be waiting for it inside reply handling, and closing
    // waits for that thread.
    for (std::unique_ptr<XUdpSocket>& socket : closing) {
        // Clearing the callback before Close keeps a late datagram from reaching HandleReply
        // during shutdown.
        socket->SetReceiveCallback({});
        socket->Close();
    }
}

int CKVXUdpScanner::FoundCount() {
    ResultsLock lock(m_results, "CKVXUdpScanner::FoundCount", __LINE__);
    return lock.Held() ? static_cast<int>(m_foundDevices.size()) : 0;
}

// Decoding happens before locking, so only the map store waits on the lock. A reply with an
// existing key replaces the earlier record.
void CKVXUdpScanner::HandleReply(const std::uint8_t* data, int length, int interfaceIndex) {
    if (data == nullptr || length <= 0)
        return;
    std::optional<FoundDevice> device =
        DecodeDiscoveryReply(std::span<const std::uint8_t>(data, static_cast<std::size_t>(length)));
    if (!device)
        return;
    device->interfaceIndex = interfaceIndex;
    const std::string key = device->Key();
    ResultsLock lock(m_results, "CKVXUdpScanner::HandleReply", __LINE__);
    if (lock.Held())
        m_foundDevices[key] = std::move(*device);
}

XStringWList CKVXUdpScanner::GetFoundAddresses(int flags) {
    XStringWList addresses;
    ResultsLock lock(m_results, "CKVXUdpScanner::GetFoundAddresses", __LINE__);
    if (!lock.Held())
        return addresses;
    // A record is listed when its kind shares any bit with flags; the map yields key order.
    for (const auto& [key, device] : m_foundDevices)
        if ((flags & device.kind) != 0)
            addresses.Add(Widen(device.Address()));
    return addresses;
}

std::vector<FoundDevice> CKVXUdpScanner::FoundDevices() {
    std::vector<FoundDevice> devices;
    ResultsLock lock(m_results, "CKVXUdpScanner::FoundDevices", __LINE__);
    if (!lock.Held())
        return devices;
    for (const auto& [key, device] : m_foundDevices)
        devices.push_back(device);
    return devices;
}

} // namespace kvx
