/*
 * Forwards every printer operation to the current Connection through one shared CCommonPort record
 * holding the open port id, the open flag and the interface kind. Each send or read first waits
 * out any traffic hold, checks the connection (reporting a loss once) and pauses on parallel ports
 * before touching the port. Queries go through ExchangeReply with the process-wide reply time-out.
 * OpenPrinterPort must succeed before anything reaches the port, and ClosePrinterPort clears the
 * open flag again.
 */
#include "app/CommonPort.h"

#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficHold.h"
#include "app/TrafficWatch.h"
#include "foundation/CommandBuffer.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace marlinq {

std::atomic<int> replyTimeout{2000};

// A function-local static, so it is built on first use and its construction is thread-safe.
CCommonPort& CCommonPort::Instance() {
    static CCommonPort port;
    return port;
}

void CCommonPort::Reset() {
    portId = 0;
    isOpen = false;
    interfaceKind = kInterfaceEthernet;
    lostReported = false;
    onConnectionLost = nullptr;
    closeActiveWindow = nullptr;
}

std::mutex& connectionLock() {
    static std::mutex* lock = new std::mutex; // outlives every thread that might still take it
    return *lock;
}

void ParallelPause() {
    if (CCommonPort::Instance().interfaceKind == kInterfaceParallel)
        platform::SleepMs(200);
}

// Port options are set between Create and OpenPort so they apply to the open; any failure leaves
// the port closed and removed, with isOpen false.
bool OpenPrinterPort(const kvx::XStringW& portName, int portType, bool useReadThread, bool useOverlappedIO,
                     bool useWriteNullByte) {
    CCommonPort& port = CCommonPort::Instance();
    Connection& c = CurrentConnection();
    const int id = c.Create(portType, portName);
    if (id == 0) {
        c.Remove(0);
        return false;
    }
    port.portId = id;
    c.SetConnectMode(id);
    c.SetUseReadThread(id, useReadThread);
    c.SetUseOverlappedIO(id, useOverlappedIO);
    c.SetUseWriteNullByte(id, useWriteNullByte);
    port.isOpen = c.OpenPort(id) > 0;
    if (!port.isOpen) {
        c.ClosePort(id);
        c.Remove(id);
    }
    return port.isOpen;
}

bool ClosePrinterPort() {
    CCommonPort& port = CCommonPort::Instance();
    if (port.isOpen) {
        Connection& c = CurrentConnection();
        c.ClosePort(port.portId);
        c.Remove(port.portId);
        port.isOpen = false;
    }
    return true;
}

bool PrinterPortDelivered() {
    const CCommonPort& port = CCommonPort::Instance();
    return !port.isOpen || CurrentConnection().Delivered(port.portId);
}

bool CheckConnection() {
    CCommonPort& port = CCommonPort::Instance();
    // A success clears lostReported, so a later loss is reported again.
    const bool ok = port.isOpen && CurrentConnection().IsConnected(port.portId);
    if (ok) {
        port.lostReported = false;
        return true;
    }
    TrafficWatch::NoteLost();
    ReportConnectionLost();
    return false;
}

void ReportConnectionLost() {
    CCommonPort& port = CCommonPort::Instance();
    // Report a loss once; later calls fail quietly until a check succeeds again.
    if (port.lostReported.exchange(true))
        return;
    // The exchange makes the test and the set one step, so when several threads find the loss
    // together only one of them shows the message and runs the callbacks.
    CurrentPrompts().ShowMessage(111, Icon::Warning);
    if (port.onConnectionLost)
        port.onConnectionLost();
    if (port.closeActiveWindow)
        port.closeActiveWindow();
}

// Returns 0 both when the connection check or traffic watch refuses and when the arguments are
// empty, so callers cannot tell these cases apart by the result.
int SendBytes(const std::uint8_t* data, int length) {
    WaitForTrafficHold();
    if (!CheckConnection() || TrafficWatch::Failing())
        return 0;
    ParallelPause();
    CCommonPort& port = CCommonPort::Instance();
    if (!port.isOpen || !data || length <= 0)
        return 0;
    const int written = CurrentConnection().Write(data, length, port.portId);
    TrafficWatch::NoteWrite(length, written);
    return written;
}

int SendCommandBuffer() {
    WaitForTrafficHold();
    // A refused connection gives -1, which keeps it apart from the 0 of an empty command buffer.
    if (!CheckConnection() || TrafficWatch::Failing())
        return -1;
    ParallelPause();
    CCommonPort& port = CCommonPort::Instance();
    if (!port.isOpen)
        return 0;
    const kvx::CKVXQueue& buffer = kvx::commandBuffer;
    if (buffer.Count() == 0)
        return 0;
    const int length = static_cast<int>(buffer.Count());
    const int written = CurrentConnection().Write(buffer.Data(), length, port.portId);
    TrafficWatch::NoteWrite(length, written);
    return written;
}

// Unlike the other sends, this one is not stopped by TrafficWatch::Failing. The write is counted
// as 5 bytes because WriteControl takes five.
int SendSwitchSequence(const std::uint8_t* sequence) {
    WaitForTrafficHold();
    if (!CheckConnection())
        return 0;
    ParallelPause();
    CCommonPort& port = CCommonPort::Instance();
    if (!port.isOpen || !sequence)
        return 0;
    const int written = CurrentConnection().WriteControl(sequence, port.portId);
    TrafficWatch::NoteWrite(5, written);
    return written;
}

int ReadReply(kvx::CKVXQueue& queue) {
    WaitForTrafficHold();
    if (!CheckConnection())
        return 0;
    ParallelPause();
    CCommonPort& port = CCommonPort::Instance();
    if (!port.isOpen)
        return 0;
    return CurrentConnection().Read(queue, port.portId);
}

// No header or terminator is passed, so the reply is complete once minCount bytes are stored or
// the replyTimeout runs out.
int QueryPrinter(const std::uint8_t* request, int requestLength, int minCount, std::uint8_t* reply,
                 int replyCapacity) {
    if (!CheckConnection() || TrafficWatch::Failing())
        return 0;
    ParallelPause();
    const int stored = ExchangeReply(request, requestLength, replyTimeout.load(), minCount, nullptr, 0,
                                     nullptr, 0, reply, replyCapacity);
    TrafficWatch::NoteReply(stored);
    return stored;
}

kvx::XStringW QueryCommandBufferText(int timeout, const std::uint8_t* header, int headerLength,
                                     const std::uint8_t* terminator, int terminatorLength) {
    if (!CheckConnection() || TrafficWatch::Failing())
        return {};
    ParallelPause();
    constexpr int kCapacity = 1024;
    std::vector<std::uint8_t> reply(kCapacity, 0);
    // The request is copied: the exchange must not read the shared buffer while a tool refills it.
    const std::vector<std::uint8_t> request(kvx::commandBuffer.Data(),
                                            kvx::commandBuffer.Data() + kvx::commandBuffer.Count());
    const int stored = ExchangeReply(request.data(), static_cast<int>(request.size()), timeout, 1, header,
                                     headerLength, terminator, terminatorLength, reply.data(), kCapacity);
    TrafficWatch::NoteReply(stored);
    // A refused connection, a write of zero bytes (-1) and an empty reply all give an empty
    // string.
    if (stored <= 0)
        return {};
    // The text ends at the first zero byte in the stored reply, or at the stored count when there
    // is none, and is then widened from the system code page.
    const auto end = std::find(reply.begin(), reply.begin() + stored, std::uint8_t{0});
    const std::string_view text(reinterpret_cast<const char*>(reply.data()),
                                static_cast<std::size_t>(end - reply.begin()));
    const std::u16string wide = platform::CodePageToWide(text, platform::SystemCodePage());
    return kvx::XStringW(std::u16string_view(wide));
}

void LabelModeWrap(bool entering) {
    const PrinterModel* printer = currentPrinter.get();
    // Only a printer of family 201 with POS emulation gets the switch; any other model, or no
    // printer, returns at once.
    if (!printer || printer->family != 201 || !printer->posEmulation)
        return;
    // The last byte is 0 when entering label mode and 1 when leaving it.
    const std::uint8_t sequence[5] = {0x1B, 0x19, 0x19, 'P', static_cast<std::uint8_t>(entering ? 0 : 1)};
    SendSwitchSequence(sequence);
    // The fixed 500 ms wait follows the send even when SendSwitchSequence wrote nothing.
    platform::SleepMs(500);
}

} // namespace marlinq
