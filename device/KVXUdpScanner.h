#pragma once

#include "device/DiscoveryReply.h"
#include "foundation/XStringList.h"
#include "platform/NetHelper.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kvx {

class XUdpSocket;

// Finds printers on the local IPv4 networks: broadcasts the probes of the wired and/or wireless
// protocol on every usable interface, collects the answers for at most 1.5 s and keeps one record
// per MAC and address. One scanner serves one port-list request.
class CKVXUdpScanner {
public:
    using InterfaceSource = std::function<std::vector<platform::NetInterfaceRecord>()>;

    static constexpr int kRounds = 3;
    static constexpr int kPollMs = 10;
    static constexpr int kMaxWaitMs = 1500;
    static constexpr int kAfterFirstAnswerMs = 500;
    static constexpr int kLockLimitMs = 10000;

    // The machine's interfaces (read once, here) and the protocols' own ports.
    CKVXUdpScanner();
    // Interfaces and ports from the caller: tests scan loopback responders this way.
    explicit CKVXUdpScanner(const InterfaceSource& interfaces, DiscoveryPorts ports = {});
    ~CKVXUdpScanner();
    CKVXUdpScanner(const CKVXUdpScanner&) = delete;
    CKVXUdpScanner& operator=(const CKVXUdpScanner&) = delete;

    // flags: kDiscoveryWired, kDiscoveryWireless or both. Number of records found; 0 at once when a
    // scan is already running.
    int Scan(int flags);
    // Dotted addresses of the records whose protocol is in flags, in key order.
    XStringWList GetFoundAddresses(int flags);
    // Copies of the records, in key order.
    std::vector<FoundDevice> FoundDevices();
    // One line per socket of the last scan that could not be bound: "ADDRESS:PORT: reason". A printer
    // answering there could not be heard.
    std::vector<std::string> BindFailures();

    int InterfaceCount() const { return static_cast<int>(m_interfaces.size()); }
    // Reply handling: one datagram received on the interface with this index.
    void HandleReply(const std::uint8_t* data, int length, int interfaceIndex);

    // The usable interfaces of this machine (failures traced).
    static std::vector<platform::NetInterfaceRecord> MachineInterfaces();

private:
    struct Sockets {
        std::unique_ptr<XUdpSocket> wired;
        std::unique_ptr<XUdpSocket> wireless;
    };
    std::unique_ptr<XUdpSocket> OpenSocket(int index, int localPort, int remotePort);
    void SendProbes(int flags);
    void WaitForAnswers();
    void CloseSockets();
    int FoundCount();

    std::vector<platform::NetInterfaceRecord> m_interfaces;
    DiscoveryPorts m_ports;
    std::vector<Sockets> m_sockets; // one slot pair per interface
    // Per local port, a socket on the wildcard address: printers that answer by broadcast reach no
    // socket bound to an interface's own address.
    std::map<int, std::unique_ptr<XUdpSocket>> m_listeners;
    std::vector<std::string> m_bindFailures;
    std::map<std::string, FoundDevice> m_foundDevices;
    std::timed_mutex m_results; // guards m_foundDevices and m_sockets
    std::atomic<bool> m_scanning{false};
};

} // namespace kvx
