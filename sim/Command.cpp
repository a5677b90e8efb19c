/*
 * Turns split commands into one-line log text: a kind word, the escaped name, flag words and the
 * raw bytes, escaped and cut short.
 */
#include "sim/Command.h"

#include <cstdio>

namespace sim {

const char* KindName(CommandKind kind) {
    switch (kind) {
    case CommandKind::Binary:
        return "binary";
    case CommandKind::Extension:
        return "extension";
    case CommandKind::Zpl:
        return "zpl";
    case CommandKind::Tago:
        return "tago";
    case CommandKind::Unknown:
        break;
    }
    // Both Unknown and any value outside the enum fall through to "unknown".
    return "unknown";
}

std::string EscapeBytes(const std::string& bytes, std::size_t limit) {
    std::string out;
    const std::size_t n = bytes.size() < limit ? bytes.size() : limit;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    // With 300 bytes and the default limit of 256, the first 256 bytes are shown, then "...(300
    // bytes)".
    if (n < bytes.size()) {
        out += "...(" + std::to_string(bytes.size()) + " bytes)";
    }
    return out;
}

std::string DescribeCommand(const Command& command, bool unanswered) {
    std::string line = KindName(command.kind);
    line += ' ';
    line += command.name.empty() ? std::string("?") : EscapeBytes(command.name);
    if (command.malformed) {
        line += " malformed";
    }
    if (unanswered) {
        line += " unanswered";
    }
    if (command.receiptMode) {
        line += " receipt-mode";
    }
    line += ' ';
    // Raw bytes are cut at 120 here to keep log lines short.
    line += EscapeBytes(command.raw, 120);
    return line;
}

} // namespace sim
