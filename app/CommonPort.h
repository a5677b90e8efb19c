#pragma once

#include "app/Connection.h"
#include "foundation/KVXQueue.h"
#include "foundation/XString.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

namespace marlinq {

// The attachment the main window connected through.
enum InterfaceKind : int {
    kInterfaceSerial = 0,
    kInterfaceParallel = 1,
    kInterfaceUsb = 2,
    kInterfaceEthernet = 3,
    kInterfaceBluetooth = 4,
};

// The program's one printer connection, shared by every window. Windows never open ports themselves;
// they use the operations below (free functions over this object).
class CCommonPort {
public:
    static CCommonPort& Instance();

    int portId = 0;
    bool isOpen = false;
    int interfaceKind = kInterfaceEthernet;
    std::atomic<bool> lostReported{false};

    // Runs when the connection is found lost (the main window disconnects).
    std::function<void()> onConnectionLost;
    // Closes the window in front of the thread that found the loss, if it has one.
    std::function<void()> closeActiveWindow;

    // Back to the state of a program that never connected (tests).
    void Reset();
};

// Process-wide reply time-out in milliseconds (2000, 200 on USB), set at every Connect.
extern std::atomic<int> replyTimeout;
// Guards the BASIC-support result and the BASIC upload; made on first use and never destroyed.
std::mutex& connectionLock();

bool OpenPrinterPort(const kvx::XStringW& portName, int portType, bool useReadThread, bool useOverlappedIO,
                     bool useWriteNullByte);
bool ClosePrinterPort();
// Whether every byte written to the open printer port reached the printer (true when none is open).
bool PrinterPortDelivered();
bool CheckConnection();
// A lost connection, however it was found (the port check, or a printer that no longer answers):
// string 111 once, the main window disconnects and the window in front closes.
void ReportConnectionLost();
int SendBytes(const std::uint8_t* data, int length);
int SendCommandBuffer();
int SendSwitchSequence(const std::uint8_t* sequence);
int ReadReply(kvx::CKVXQueue& queue);
int ExchangeReply(const std::uint8_t* request, int requestLength, int timeout, int minCount,
                  const std::uint8_t* header, int headerLength, const std::uint8_t* terminator,
                  int terminatorLength, std::uint8_t* reply, int replyCapacity);
int QueryPrinter(const std::uint8_t* request, int requestLength, int minCount, std::uint8_t* reply,
                 int replyCapacity);
kvx::XStringW QueryCommandBufferText(int timeout, const std::uint8_t* header, int headerLength,
                                     const std::uint8_t* terminator, int terminatorLength);
void LabelModeWrap(bool entering);

// The pause before every write on a parallel connection.
void ParallelPause();

} // namespace marlinq
