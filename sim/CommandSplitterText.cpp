/*
 * Splits text-shaped commands out of m_buffer from m_pos. ParseTago reads native label-language
 * commands, ParseCaret reads those that start with a prefix byte, and ParseDownload reads the
 * comma-separated heads of download commands. Each of them does one of four things: emits a
 * Command through Emit, hands a line to ParseTextLine, starts a data block through StartBlock for
 * FeedBlock to fill later, or returns false to wait for more bytes. The idle flag in ParseCaret
 * says no more input is coming for now, so a command cut short is emitted as it stands. Download
 * sizes go through ParseSize, which refuses more than ten digits or a value over m_maxBlock.
 */
#include "sim/CommandSplitter.h"
#include "sim/SplitterBytes.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace sim {

using namespace splitter;

namespace {

// Native label-language codes, longest first so that "CPS" wins over "CS" and "TA" over "T".
constexpr std::array<std::string_view, 29> kTagoCodes = {
    "PRINT", "!",  "CPS", "XN", "XP", "XD", "XQ", "XE", "ZB", "ID", "II", "IR", "DD", "DI", "SA",
    "TA",    "SW", "SL",  "SM", "SS", "SD", "SO", "CS", "BD", "B1", "B2", "P",  "T",  "V"};

// Caret codes that ParseCaret reports as extensions instead of label-language commands, passed to
// ParseTextLine with a three-byte name.
constexpr std::array<std::string_view, 6> kCaretExtensions = {"cp", "cu", "ee", "PI", "SA", "MA"};

// Commands that never take parameters: they run as soon as they are here, without waiting for a line
// end or the next command, as host software often sends a lone query and waits for its answer.
constexpr std::array<std::string_view, 17> kBareCommands = {"~HS", "~HI", "~HM", "~HB", "~HD", "~HU",
                                                            "~JA", "~PS", "~PP", "~JR", "~JC", "~JL",
                                                            "~WC", "~JD", "~JE", "~JB", "^HH"};

} // namespace

// Checks the three commands with binary tails first (IS, XS, DT). All other input is matched
// against kTagoCodes to find the name length.
bool CommandSplitter::ParseTago(std::vector<Command>& out) {
    std::string_view a = Available();
    if (a.size() < 2) {
        return false;
    }
    const std::string_view two = a.substr(0, 2);
    if (two == "IS") {
        // "IS" size ",'" name "'" and then exactly size bytes of picture data, no line end.
        std::size_t i = 2;
        // At most 22 digits are scanned. A count of more than ten digits is set above m_maxBlock
        // below instead of being parsed, which keeps std::stoull from throwing on overflow.
        while (i < a.size() && i < 24 && std::isdigit(At(a, i))) {
            ++i;
        }
        const std::size_t digitsEnd = i;
        // Wait while the head may still be a picture: the digits run to the end, or a comma is the
        // last byte.
        if (i == a.size() || (i + 1 == a.size() && a[i] == ',')) {
            return false;
        }
        // No digits, or no ",'" after them: read it as an ordinary "IS" text line.
        if (digitsEnd == 2 || a[i] != ',' || a[i + 1] != '\'') {
            return ParseTextLine(out, CommandKind::Tago, 2);
        }
        // The name ends at its quote; a line end first means this was no picture head.
        const std::size_t found = FindAny(m_pos + i + 2, kQuoteOrLineEnd);
        if (found == std::string::npos) {
            return false;
        }
        if (m_buffer[found] != '\'') {
            return ParseTextLine(out, CommandKind::Tago, 2);
        }
        const std::size_t close = found - m_pos;
        const std::string digits(a.substr(2, digitsEnd - 2));
        const std::size_t size = digits.size() > 10 ? m_maxBlock + 1 : std::stoull(digits);
        Command cmd;
        cmd.kind = CommandKind::Tago;
        cmd.name = "IS";
        // For "IS120,'logo'", params is "120,'logo'" and a raw block of 120 bytes follows the
        // closing quote.
        cmd.params.assign(a.substr(2, close + 1 - 2));
        // Too large a size emits only the head as malformed; the bytes after it are then parsed as
        // further input.
        if (size > m_maxBlock) {
            cmd.malformed = true;
            Emit(out, std::move(cmd), close + 1);
            return true;
        }
        Block block;
        block.type = BlockType::Raw;
        block.remaining = size;
        StartBlock(std::move(cmd), close + 1, block);
        return true;
    }
    if (two == "XS") {
        std::size_t termLength = 0;
        // The program head runs to the line end; the block begins after the terminator, whose
        // length LineEnd reports.
        const std::size_t end = LineEnd(m_pos, &termLength);
        if (end == std::string::npos) {
            return false;
        }
        Command cmd;
        cmd.kind = CommandKind::Tago;
        cmd.name = "XS";
        cmd.params.assign(m_buffer, m_pos + 2, end - m_pos - 2);
        Block block;
        block.type = BlockType::BasicProgram;
        // A lone CR at the very end of what arrived may still be followed by its LF.
        block.remaining = (termLength == 1 && m_buffer[end] == '\r' && end + 1 == m_buffer.size()) ? 1 : 0;
        StartBlock(std::move(cmd), end - m_pos + termLength, block);
        return true;
    }
    if (two == "DT") {
        // "DT", glyph count, height, "'" name "'", then one record per glyph.
        if (a.size() < 5) {
            // Needs "DT", the two count bytes and the opening quote before anything can be
            // decided.
            return false;
        }
        Command cmd;
        cmd.kind = CommandKind::Tago;
        cmd.name = "DT";
        // The two bytes after "DT" are values, not digits, so the quote must sit at index 4;
        // otherwise those four bytes are emitted as a malformed command.
        if (a[4] != '\'') {
            cmd.malformed = true;
            Emit(out, std::move(cmd), 4);
            return true;
        }
        // A line end before the closing quote: a broken head, which must not swallow what follows.
        const std::size_t found = FindAny(m_pos + 5, kQuoteOrLineEnd);
        if (found == std::string::npos) {
            return false;
        }
        if (m_buffer[found] != '\'') {
            cmd.malformed = true;
            Emit(out, std::move(cmd), found - m_pos);
            return true;
        }
        const std::size_t close = found - m_pos;
        cmd.params.assign(a.substr(5, close - 5));
        Block block;
        block.type = BlockType::BitmapFont;
        // Glyph count and height are the raw values of bytes 2 and 3.
        block.glyphsLeft = At(a, 2);
        block.height = At(a, 3);
        StartBlock(std::move(cmd), close + 1, block);
        return true;
    }
    std::size_t nameLength = 0;
    // The first match wins, so the list order decides between codes that share a start.
    for (std::string_view code : kTagoCodes) {
        if (a.substr(0, code.size()) == code) {
            nameLength = code.size();
            break;
        }
    }
    if (nameLength == 0) {
        std::size_t n = 0;
        while (n < a.size() && n < 2 && std::isalpha(At(a, n))) {
            ++n;
        }
        // Unknown code: up to two letters become its name, and a start that is not a letter still
        // takes one byte, so parsing always moves on.
        return ParseTextLine(out, CommandKind::Unknown, n == 0 ? 1 : n);
    }
    return ParseTextLine(out, CommandKind::Tago, nameLength);
}

// a[0] is the prefix and a[1..2] the code. The checks run from the fixed-length extensions,
// through downloads and bare commands, to the general case, whose parameters run to the next byte
// in kZplEnds.
bool CommandSplitter::ParseCaret(bool idle, std::vector<Command>& out) {
    std::string_view a = Available();
    // Under three bytes there is no full code yet. A line end makes it an unknown line, and with
    // idle the stray bytes are emitted as an unknown command instead of waiting.
    if (a.size() < 3) {
        const std::size_t end = a.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            if (idle) {
                Command cmd;
                cmd.kind = CommandKind::Unknown;
                cmd.name.assign(a);
                Emit(out, std::move(cmd), a.size());
                return true;
            }
            return false;
        }
        return ParseTextLine(out, CommandKind::Unknown, end);
    }
    const char prefix = a[0];
    const std::string_view code = a.substr(1, 2);
    // Emits exactly length bytes. params are the bytes from index 4 on, which may be binary and
    // may contain line ends.
    const auto emitFixed = [&](const std::string& name, std::size_t length) {
        Command cmd;
        cmd.kind = CommandKind::Extension;
        cmd.name = name;
        cmd.params.assign(a.substr(4, length - 4));
        Emit(out, std::move(cmd), length);
        return true;
    };
    if (prefix != '~' && code == "MB") {
        if (a.size() < 4) {
            return false;
        }
        const char x = a[3];
        const std::string name = std::string(a.substr(0, 4));
        // MBR and MBS are 7 bytes long, MBA is 6.
        if (x == 'R' || x == 'S') {
            // Switch number, ",", then the interface digit or the raw value byte.
            return a.size() < 7 ? false : emitFixed(name, 7);
        }
        if (x == 'A') {
            return a.size() < 6 ? false : emitFixed(name, 6);
        }
        if (x == 'Y') {
            if (a.size() < 6) {
                return false;
            }
            // MBY takes the fixed six-byte form only when its two value bytes match these values;
            // any other MBY is read as a text line.
            if (At(a, 4) == 0x0F && At(a, 5) >= 0x0C && At(a, 5) <= 0x0E) {
                return emitFixed(name, 6);
            }
        }
        return ParseTextLine(out, CommandKind::Extension, 4);
    }
    if (prefix != '~' && code == "MX") {
        if (a.size() < 4) {
            return false;
        }
        return ParseTextLine(out, CommandKind::Extension, 4);
    }
    // Every '*' command is an extension read as a text line with a three-byte name.
    if (prefix == '*') {
        return ParseTextLine(out, CommandKind::Extension, 3);
    }
    if (prefix == '^' &&
        std::find(kCaretExtensions.begin(), kCaretExtensions.end(), code) != kCaretExtensions.end()) {
        return ParseTextLine(out, CommandKind::Extension, 3);
    }
    // Download heads have data after them and go to ParseDownload, which decides how much follows.
    if ((prefix == '~' && (code == "DG" || code == "DU" || code == "DY")) ||
        (prefix == '^' && code == "GF")) {
        return ParseDownload(out);
    }
    Command cmd;
    cmd.kind = CommandKind::Zpl;
    cmd.name.assign(a.substr(0, 3));
    // Label start, label end and the listed bare commands are exactly three bytes with no
    // parameters, emitted at once.
    if ((prefix == '^' && (code == "XA" || code == "XZ")) ||
        std::find(kBareCommands.begin(), kBareCommands.end(), a.substr(0, 3)) != kBareCommands.end()) {
        Emit(out, std::move(cmd), 3);
        return true;
    }
    if (prefix == '~' && code == "HQ") {
        // The host query names what it asks for in two letters.
        std::size_t letters = 0;
        while (letters < 2 && 3 + letters < a.size() && std::isalpha(At(a, 3 + letters))) {
            ++letters;
        }
        // "~HQE" at the end of the buffer waits for a second letter unless idle; "~HQES" is
        // emitted with params "ES".
        if (letters < 2 && 3 + letters == a.size() && !idle) {
            return false; // its letters may still come
        }
        cmd.params.assign(a.substr(3, letters));
        Emit(out, std::move(cmd), 3 + letters);
        return true;
    }
    // Parameters run up to the first kZplEnds byte, which is left for the next command.
    const std::size_t found = FindAny(m_pos + 3, kZplEnds);
    if (found == std::string::npos) {
        if (!idle) {
            return false;
        }
        // Nothing more came: the command is complete as it stands, as a printer runs it too.
        cmd.params.assign(a.substr(3));
        Emit(out, std::move(cmd), a.size());
        return true;
    }
    const std::size_t end = found - m_pos;
    cmd.params.assign(a.substr(3, end - 3));
    Emit(out, std::move(cmd), end);
    return true;
}

// Reads the head fields up to the last comma the command needs (3 for ~DG, 2 for ~DU, 4 for ^GF, 5
// for ~DY) and chooses the block that carries its data.
bool CommandSplitter::ParseDownload(std::vector<Command>& out) {
    std::string_view a = Available();
    const std::string_view code = a.substr(1, 2);
    const int commasNeeded = code == "DG" ? 3 : code == "DU" ? 2 : code == "GF" ? 4 : 5;
    // fields starts with one empty field and gains one per comma, so fields[k] is the text after
    // the k-th comma.
    std::vector<std::string> fields(1);
    std::size_t i = 3;
    int commas = 0;
    for (; i < a.size() && i < kMaxFieldHead && commas < commasNeeded; ++i) {
        const char c = a[i];
        // A line end or a new prefix inside the head means the data never came. The head so far is
        // emitted as malformed, and the byte that stopped it stays for the next command.
        if (c == '\r' || c == '\n' || c == '^' || c == '~') {
            Command bad;
            bad.kind = CommandKind::Zpl;
            bad.name.assign(a.substr(0, 3));
            bad.params.assign(a.substr(3, i - 3));
            bad.malformed = true;
            Emit(out, std::move(bad), i);
            return true;
        }
        if (c == ',') {
            ++commas;
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // A head shorter than kMaxFieldHead may still be arriving; a longer one without enough commas
    // is given up as malformed.
    if (commas < commasNeeded) {
        if (i < kMaxFieldHead) {
            return false;
        }
        Command bad;
        bad.kind = CommandKind::Zpl;
        bad.name.assign(a.substr(0, 3));
        bad.params.assign(a.substr(3, i - 3));
        bad.malformed = true;
        Emit(out, std::move(bad), i);
        return true;
    }
    const std::size_t headLength = i;
    Command cmd;
    cmd.kind = CommandKind::Zpl;
    cmd.name.assign(a.substr(0, 3));
    // params leaves out the final comma: for "~DUR:F.TTF,1200," it is "R:F.TTF,1200", and
    // fields[1] is the size "1200".
    cmd.params.assign(a.substr(3, headLength - 4));
    if (code == "DG" || code == "GF") {
        return StartGraphic(out, std::move(cmd), fields, headLength);
    }
    std::size_t size = 0;
    // ~DY keeps its size in the fourth field, ~DU in the second.
    const std::string& sizeField = code == "DY" ? fields[3] : fields[1];
    if (!ParseSize(sizeField, size)) {
        cmd.malformed = true;
        Emit(out, std::move(cmd), headLength);
        return true;
    }
    Block block;
    block.remaining = size;
    if (code == "DY") {
        const std::string& format = fields[1];
        // Format b or B is binary, taken by count.
        if (format == "b" || format == "B") {
            block.type = BlockType::Raw;
            StartBlock(std::move(cmd), headLength, block);
            return true;
        }
        const std::string_view rest = a.substr(headLength);
        constexpr std::string_view kB64 = ":B64:";
        // rest is a partial ":B64:" (such as ":B6") at the end of what arrived: wait, since the
        // next bytes decide between Base64 and hex.
        if (rest.size() < kB64.size() && kB64.substr(0, rest.size()) == rest) {
            return false;
        }
        // Base64 text begins after the marker and ends at its checksum, not at a byte count.
        if (rest.substr(0, kB64.size()) == kB64) {
            block.type = BlockType::Base64;
            StartBlock(std::move(cmd), headLength + kB64.size(), block);
            return true;
        }
    }
    // Anything else is hex, with remaining counting decoded bytes of two digits each.
    block.type = BlockType::Hex;
    StartBlock(std::move(cmd), headLength, block);
    return true;
}

} // namespace sim
