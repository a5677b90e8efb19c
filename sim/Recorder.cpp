#include "sim/Recorder.h"

#include <cerrno>
#include <cstring>

namespace sim {

Recorder::~Recorder() {
    Close();
}

bool Recorder::Open(const std::string& rawPath, const std::string& commandsPath,
                    const std::string& labelsPath, std::string& error) {
    Close();
    const auto open = [&error](const std::string& path, std::FILE*& file) {
        if (path.empty()) {
            return true;
        }
        file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            return false;
        }
        return true;
    };
    if (!open(rawPath, m_raw) || !open(commandsPath, m_commandsFile) || !open(labelsPath, m_labelsFile)) {
        Close();
        return false;
    }
    return true;
}

void Recorder::Close() {
    for (std::FILE** file : {&m_raw, &m_commandsFile, &m_labelsFile}) {
        if (*file != nullptr) {
            std::fclose(*file);
            *file = nullptr;
        }
    }
}

void Recorder::Bytes(std::string_view bytes) {
    if (m_raw != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), m_raw);
        std::fflush(m_raw);
    }
    if (m_kept + bytes.size() > m_limit) {
        m_truncated = true;
        return;
    }
    m_received.append(bytes.data(), bytes.size());
    m_kept += bytes.size();
}

void Recorder::CommandSeen(const Command& command) {
    if (m_commandsFile != nullptr) {
        const std::string line = DescribeCommand(command) + "\n";
        std::fwrite(line.data(), 1, line.size(), m_commandsFile);
        std::fflush(m_commandsFile);
    }
    const std::size_t size = command.raw.size() + command.data.size();
    if (m_kept + size > m_limit) {
        // Past the limit the list still grows, but without the payloads.
        Command light = command;
        light.raw = light.raw.substr(0, 64);
        light.data.clear();
        m_truncated = true;
        m_commands.push_back(std::move(light));
        return;
    }
    m_kept += size;
    m_commands.push_back(command);
}

void Recorder::Label(const LabelRecord& label) {
    if (m_labelsFile == nullptr) {
        return;
    }
    std::string line = label.language + " x" + std::to_string(label.copies);
    for (const std::string& text : label.lines) {
        line += " | " + EscapeBytes(text, 200);
    }
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), m_labelsFile);
    std::fflush(m_labelsFile);
}

void Recorder::Clear() {
    m_received.clear();
    m_commands.clear();
    m_kept = 0;
    m_truncated = false;
}

} // namespace sim
