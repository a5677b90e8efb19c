#pragma once

#include "sim/Command.h"
#include "sim/Faults.h"
#include "sim/PrinterState.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

struct PrinterOptions {
    PrinterState state = DefaultState(101);
    std::string listenAddress = "127.0.0.1";
    int port = 0;        // 0 picks a free port
    bool usePty = false; // a pseudo-terminal instead of TCP
    std::string ptyLink; // with usePty: also link the slave at this path
    FaultConfig faults;
    std::string recordPath;         // raw received bytes
    std::string recordCommandsPath; // one decoded command per line
    std::string recordLabelsPath;   // one printed label per line
    std::string renderLabelsDir;    // one PNG per printed label
    int idleFlushMs = 100;          // quiet time that ends a command known only by what follows it
};

// The emulated printer: serves one link on its own thread and answers what it receives.
// Every accessor may be called from any thread.
class Printer {
public:
    explicit Printer(PrinterOptions options = {});
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    bool Start(std::string* error = nullptr);
    void Stop();
    bool Running() const;

    int Port() const;
    std::string Address() const;
    std::string PtyPath() const; // the link when one was asked for, else the slave path
    // "listening on 127.0.0.1:PORT" or the pty path: what the program prints first.
    std::string Where() const;

    std::string Received() const;
    std::vector<Command> Commands() const;
    std::vector<LabelRecord> Labels() const;
    long long LabelCount() const;
    std::size_t HeldLabelCount() const; // made but waiting for paper, a closed head or the end of a pause
    void ClearRecords();

    void SetFault(const FaultConfig& faults);
    FaultConfig Fault() const;
    bool Offline() const;
    // Bytes that came in between the XOFF and the XON of the "xoff-after" fault.
    long long BytesWhileHeld() const;

    PrinterState State() const;
    void UpdateState(const std::function<void(PrinterState&)>& change);
    bool SetField(const std::string& key, const std::string& value, std::string* error = nullptr);

    int Connections() const; // links accepted so far
    bool Connected() const;

    // For tests: wait until at least count commands were recorded, or the time is up.
    bool WaitForCommands(std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForConnections(int count, std::chrono::milliseconds timeout) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace sim
