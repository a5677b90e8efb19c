#pragma once

#include "sim/Command.h"
#include "sim/PrinterState.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Keeps what the printer received and printed, in memory and optionally in files.
// Not thread-safe on its own; the printer calls it under its lock.
class Recorder {
public:
    // What the in-memory records keep at most, in bytes (commands counted with their overhead); the
    // files, when asked for, still get everything.
    static constexpr std::size_t kDefaultMemoryLimit = 32u << 20;

    Recorder() = default;
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Empty paths keep that record in memory only.
    bool Open(const std::string& rawPath, const std::string& commandsPath, const std::string& labelsPath,
              std::string& error);
    void Close();

    void Bytes(std::string_view bytes);
    void CommandSeen(const Command& command, bool unanswered = false);
    void Label(const LabelRecord& label);
    void Clear();

    const std::string& Received() const { return m_received; }
    const std::vector<Command>& Commands() const { return m_commands; }
    bool Truncated() const { return m_truncated; }
    std::size_t CommandsDropped() const { return m_commandsDropped; }
    void SetMemoryLimit(std::size_t bytes) { m_limit = bytes; }

private:
    std::string m_received;
    std::vector<Command> m_commands;
    std::size_t m_kept = 0;
    std::size_t m_commandsDropped = 0;
    std::size_t m_limit = kDefaultMemoryLimit;
    bool m_truncated = false;
    std::FILE* m_raw = nullptr;
    std::FILE* m_commandsFile = nullptr;
    std::FILE* m_labelsFile = nullptr;
};

} // namespace sim
