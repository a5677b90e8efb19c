#include "sim/Recorder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // The records hold every byte received, PINs and passwords included: only the owner reads them,
        // also when an older, more open file of that name is overwritten.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd >= 0 && ::fchmod(fd, 0600) == 0) {
            file = ::fdopen(fd, "wb");
        }
        if (file == nullptr) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            if (fd >= 0) {
                ::close(fd);
            }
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

void Recorder::CommandSeen(const Command& command, bool unanswered) {
    if (m_commandsFile != nullptr) {
        const std::string line = DescribeCommand(command, unanswered) + "\n";
        std::fwrite(line.data(), 1, line.size(), m_commandsFile);
        std::fflush(m_commandsFile);
    }
    // Counted with what each kept command costs beyond its bytes, so a flood of tiny commands is
    // bounded as well as a few large ones. Past the limit commands are counted, no longer kept.
    const std::size_t size = sizeof(Command) + command.name.size() + command.params.size() +
                             command.raw.size() + command.data.size();
    if (m_kept + size > m_limit) {
        m_truncated = true;
        ++m_commandsDropped;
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
    for (const std::string& graphic : label.graphics) {
        line += (graphic.rfind("font ", 0) == 0 ? " | " : " | graphic ") + EscapeBytes(graphic, 200);
    }
    for (const std::string& warning : label.warnings) {
        line += " | warning " + EscapeBytes(warning, 200);
    }
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), m_labelsFile);
    std::fflush(m_labelsFile);
}

void Recorder::Clear() {
    m_received.clear();
    m_commands.clear();
    m_kept = 0;
    m_commandsDropped = 0;
    m_truncated = false;
}

} // namespace sim
