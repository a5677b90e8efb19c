#pragma once

#include <string>

namespace sim {

// How a command was framed on the wire.
enum class CommandKind {
    Binary,    // ESC / US groups with fixed or self-described lengths
    Extension, // maker queries and switches: "^PI0", "*MXd,...", "^MBR1,1"
    Zpl,       // "^XX" / "~XX" commands of the ZPL-style family
    Tago,      // native label-language lines and their data blocks
    Unknown,   // recorded, never answered
};

// One command cut out of the byte stream.
struct Command {
    CommandKind kind = CommandKind::Unknown;
    std::string name;         // "ByteQuery", "^PI", "~DG", "*MBR", "T", "XS" ...
    std::string params;       // text after the name, without its line end
    std::string data;         // decoded payload of downloads (hex and Base64 already decoded)
    std::string raw;          // the exact bytes, line end included
    bool malformed = false;   // the declared size or framing did not match what arrived
    bool receiptMode = false; // the printer ran its receipt emulation when this arrived
};

const char* KindName(CommandKind kind);

// One line for a command log: kind, name and the raw bytes with control bytes escaped; "unanswered"
// marks a command the printer does not know (it neither acts on it nor answers it).
std::string DescribeCommand(const Command& command, bool unanswered = false);

// Printable form of bytes: control and high bytes as \xNN, CR and LF as \r and \n.
std::string EscapeBytes(const std::string& bytes, std::size_t limit = 256);

} // namespace sim
