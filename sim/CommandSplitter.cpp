#include "sim/CommandSplitter.h"

#include "sim/Encoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace sim {

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr const char* kLineEnds = "\r\n";
constexpr const char* kZplEnds = "^~\r\n";
constexpr unsigned char kUs = 0x1F;

unsigned char At(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// Bytes a printer skips between commands.
bool IsBoundary(unsigned char c) {
    return c == '\r' || c == '\n' || c == 0 || c == ' ' || c == '\t';
}

bool IsPrintable(unsigned char c) {
    return c > 0x20 && c < 0x7F;
}

bool IsHeadStart(unsigned char c) {
    return c == kEsc || c == kUs || IsPrintable(c);
}

std::uint32_t Le32(std::string_view s, std::size_t at) {
    return static_cast<std::uint32_t>(At(s, at)) | (static_cast<std::uint32_t>(At(s, at + 1)) << 8) |
           (static_cast<std::uint32_t>(At(s, at + 2)) << 16) |
           (static_cast<std::uint32_t>(At(s, at + 3)) << 24);
}

std::string TrimZeros(std::string_view field) {
    const auto end = field.find('\0');
    return std::string(field.substr(0, end));
}

// Native label-language codes, longest first so that "CPS" wins over "CS" and "TA" over "T".
constexpr std::array<std::string_view, 29> kTagoCodes = {
    "PRINT", "!",  "CPS", "XN", "XP", "XD", "XQ", "XE", "ZB", "ID", "II", "IR", "DD", "DI", "SA",
    "TA",    "SW", "SL",  "SM", "SS", "SD", "SO", "CS", "BD", "B1", "B2", "P",  "T",  "V"};

constexpr std::array<std::string_view, 6> kCaretExtensions = {"cp", "cu", "ee", "PI", "SA", "MA"};

} // namespace

CommandSplitter::CommandSplitter(std::size_t maxLine, std::size_t maxBlock)
    : m_maxLine(maxLine < 64 ? 64 : maxLine), m_maxBlock(maxBlock) {}

std::vector<Command> CommandSplitter::Feed(std::string_view bytes) {
    m_buffer.append(bytes.data(), bytes.size());
    std::vector<Command> out;
    Run(out, false);
    return out;
}

std::vector<Command> CommandSplitter::Flush() {
    std::vector<Command> out;
    Run(out, true);
    return out;
}

void CommandSplitter::Reset() {
    m_buffer.clear();
    m_pos = 0;
    m_searchHead = std::string::npos;
    m_inBlock = false;
    m_block = Block{};
    m_blockCommand = Command{};
}

void CommandSplitter::Run(std::vector<Command>& out, bool idle) {
    for (;;) {
        if (m_inBlock) {
            if (!FeedBlock(out)) {
                break;
            }
            continue;
        }
        while (m_pos < m_buffer.size() && IsBoundary(static_cast<unsigned char>(m_buffer[m_pos]))) {
            ++m_pos;
        }
        if (m_pos >= m_buffer.size()) {
            break;
        }
        if (ParseHead(idle, out)) {
            continue;
        }
        if (Available().size() > m_maxLine) {
            // A head that never completes: give up on it so memory stays bounded.
            Command junk;
            junk.kind = CommandKind::Unknown;
            junk.name = "?";
            junk.malformed = true;
            Emit(out, std::move(junk), m_maxLine);
            continue;
        }
        break;
    }
    Compact();
}

void CommandSplitter::Compact() {
    if (m_pos == 0) {
        return;
    }
    if (m_pos >= m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
        m_searchHead = std::string::npos;
    } else if (m_pos > 65536) {
        m_buffer.erase(0, m_pos);
        if (m_searchHead == m_pos) {
            m_searchDone -= m_pos;
            m_searchHead = 0;
        } else {
            m_searchHead = std::string::npos;
        }
        m_pos = 0;
    }
}

void CommandSplitter::Emit(std::vector<Command>& out, Command command, std::size_t length) {
    command.raw.assign(m_buffer, m_pos, length);
    m_pos += length;
    out.push_back(std::move(command));
}

void CommandSplitter::StartBlock(Command command, std::size_t headLength, const Block& block) {
    command.raw.assign(m_buffer, m_pos, headLength);
    m_pos += headLength;
    m_blockCommand = std::move(command);
    m_block = block;
    m_inBlock = true;
}

void CommandSplitter::FinishBlock(std::vector<Command>& out, bool malformed) {
    if (m_block.type == BlockType::Base64) {
        std::string decoded;
        if (!Base64Decode(m_blockCommand.data, decoded)) {
            malformed = true;
        }
        m_blockCommand.data = std::move(decoded);
    }
    m_blockCommand.malformed = m_blockCommand.malformed || malformed;
    out.push_back(std::move(m_blockCommand));
    m_blockCommand = Command{};
    m_block = Block{};
    m_inBlock = false;
}

bool CommandSplitter::FeedBlock(std::vector<Command>& out) {
    Command& cmd = m_blockCommand;
    Block& b = m_block;
    const std::size_t size = m_buffer.size();
    switch (b.type) {
    case BlockType::Raw: {
        const std::size_t take = std::min(size - m_pos, b.remaining);
        cmd.data.append(m_buffer, m_pos, take);
        cmd.raw.append(m_buffer, m_pos, take);
        m_pos += take;
        b.remaining -= take;
        if (b.remaining == 0) {
            FinishBlock(out, false);
            return true;
        }
        return false;
    }
    case BlockType::Hex:
        while (b.remaining > 0 && m_pos < size) {
            const auto c = static_cast<unsigned char>(m_buffer[m_pos]);
            if (IsBoundary(c)) {
                cmd.raw += static_cast<char>(c);
                ++m_pos;
                continue;
            }
            const int v = HexDigitValue(c);
            if (v < 0) {
                // Fewer digits than declared: the next command has begun.
                FinishBlock(out, true);
                return true;
            }
            cmd.raw += static_cast<char>(c);
            ++m_pos;
            if (b.pendingNibble < 0) {
                b.pendingNibble = v;
            } else {
                cmd.data += static_cast<char>(b.pendingNibble * 16 + v);
                b.pendingNibble = -1;
                --b.remaining;
            }
        }
        if (b.remaining == 0) {
            FinishBlock(out, false);
            return true;
        }
        return false;
    case BlockType::Base64:
        while (m_pos < size) {
            const auto c = static_cast<unsigned char>(m_buffer[m_pos]);
            if (!b.inCrc) {
                if (c == ':') {
                    b.inCrc = true;
                } else if (IsBase64Char(c)) {
                    cmd.data += static_cast<char>(c);
                } else {
                    FinishBlock(out, true);
                    return true;
                }
            } else {
                if (HexDigitValue(c) < 0) {
                    FinishBlock(out, true);
                    return true;
                }
                ++b.crcDigits;
            }
            cmd.raw += static_cast<char>(c);
            ++m_pos;
            if (b.inCrc && b.crcDigits == 4) {
                FinishBlock(out, false);
                return true;
            }
            if (cmd.data.size() > m_maxBlock / 3 * 4 + 4) {
                FinishBlock(out, true);
                return true;
            }
        }
        return false;
    case BlockType::BasicProgram:
        while (m_pos < size) {
            const char c = m_buffer[m_pos++];
            cmd.raw += c;
            if (b.remaining == 1) {
                // The store-begin line ended with CR just at the end of a read: its LF follows.
                b.remaining = 0;
                if (c == '\n') {
                    continue;
                }
            }
            cmd.data += c;
            const std::string& d = cmd.data;
            if ((c == '\r' || c == '\n') && d.size() >= 5 && d.compare(d.size() - 5, 4, "\r\nXE") == 0) {
                cmd.data.resize(d.size() - 5);
                FinishBlock(out, false);
                return true;
            }
            if (cmd.data.size() > m_maxBlock) {
                FinishBlock(out, true);
                return true;
            }
        }
        return false;
    case BlockType::BitmapFont:
        while (b.glyphsLeft > 0 && m_pos < size) {
            if (b.recordStage == 2) {
                const std::size_t take = std::min(size - m_pos, b.bitmapLeft);
                cmd.data.append(m_buffer, m_pos, take);
                cmd.raw.append(m_buffer, m_pos, take);
                m_pos += take;
                b.bitmapLeft -= take;
                if (b.bitmapLeft == 0) {
                    b.recordStage = 0;
                    --b.glyphsLeft;
                }
                continue;
            }
            const auto c = static_cast<unsigned char>(m_buffer[m_pos++]);
            cmd.data += static_cast<char>(c);
            cmd.raw += static_cast<char>(c);
            if (b.recordStage == 0) {
                b.recordStage = 1;
            } else {
                b.bitmapLeft = static_cast<std::size_t>((c + 7) / 8) * static_cast<std::size_t>(b.height);
                b.recordStage = b.bitmapLeft > 0 ? 2 : 0;
                if (b.bitmapLeft == 0) {
                    --b.glyphsLeft;
                }
            }
        }
        if (b.glyphsLeft == 0) {
            FinishBlock(out, false);
            return true;
        }
        return false;
    }
    return false;
}

bool CommandSplitter::ParseHead(bool idle, std::vector<Command>& out) {
    const auto c = static_cast<unsigned char>(m_buffer[m_pos]);
    if (c == kEsc) {
        return ParseEsc(idle, out);
    }
    if (c == kUs) {
        return ParseUs(idle, out);
    }
    if (c == '^' || c == '*' || c == '~') {
        return ParseCaret(out);
    }
    if (c == '>') {
        std::string_view a = Available();
        std::size_t n = 1;
        if (a.substr(0, 3) == ">RF") {
            n = 3;
            while (n < a.size() && std::isalpha(At(a, n))) {
                ++n;
            }
            if (n == a.size()) {
                return false;
            }
            return ParseTextLine(out, CommandKind::Tago, n);
        }
        if (a.size() < 3 && a.find_first_of("\r\n") == std::string_view::npos) {
            return false;
        }
        return ParseTextLine(out, CommandKind::Unknown, n);
    }
    if (IsPrintable(c)) {
        return ParseTago(out);
    }
    return ParseUnknownRun(out);
}

std::size_t CommandSplitter::FindAny(std::size_t from, const char* set) {
    std::size_t start = from;
    if (m_searchHead == m_pos && m_searchSet == set && from <= m_searchDone) {
        start = m_searchDone;
    }
    const std::size_t at = m_buffer.find_first_of(set, start);
    if (at == std::string::npos) {
        m_searchHead = m_pos;
        m_searchSet = set;
        m_searchDone = m_buffer.size();
    }
    return at;
}

std::size_t CommandSplitter::LineEnd(std::size_t from, std::size_t* terminatorLength) {
    const std::size_t at = FindAny(from, kLineEnds);
    if (at == std::string::npos) {
        return std::string::npos;
    }
    *terminatorLength = 1;
    if (m_buffer[at] == '\r' && at + 1 < m_buffer.size() && m_buffer[at + 1] == '\n') {
        *terminatorLength = 2;
    }
    return at;
}

bool CommandSplitter::ParseTextLine(std::vector<Command>& out, CommandKind kind, std::size_t nameLength) {
    std::size_t termLength = 0;
    const std::size_t end = LineEnd(m_pos, &termLength);
    if (end == std::string::npos) {
        return false;
    }
    const std::size_t lineLength = end - m_pos;
    nameLength = std::min(nameLength, lineLength);
    Command cmd;
    cmd.kind = kind;
    cmd.name.assign(m_buffer, m_pos, nameLength);
    cmd.params.assign(m_buffer, m_pos + nameLength, lineLength - nameLength);
    Emit(out, std::move(cmd), lineLength + termLength);
    return true;
}

bool CommandSplitter::ParseUnknownRun(std::vector<Command>& out) {
    std::string_view a = Available();
    std::size_t n = 0;
    while (n < a.size() && n < 4096 && !IsHeadStart(At(a, n)) && !IsBoundary(At(a, n))) {
        ++n;
    }
    Command cmd;
    cmd.kind = CommandKind::Unknown;
    cmd.name = "?";
    Emit(out, std::move(cmd), n);
    return true;
}

bool CommandSplitter::ParseTago(std::vector<Command>& out) {
    std::string_view a = Available();
    if (a.size() < 2) {
        return false;
    }
    const std::string_view two = a.substr(0, 2);
    if (two == "IS") {
        // "IS" size ",'" name "'" and then exactly size bytes of picture data, no line end.
        std::size_t i = 2;
        while (i < a.size() && std::isdigit(At(a, i))) {
            ++i;
        }
        const std::size_t digitsEnd = i;
        if (i == a.size() || (i + 1 == a.size() && a[i] == ',')) {
            return false;
        }
        if (digitsEnd == 2 || a[i] != ',' || a[i + 1] != '\'') {
            return ParseTextLine(out, CommandKind::Tago, 2);
        }
        const std::size_t close = a.find('\'', i + 2);
        if (close == std::string_view::npos) {
            if (a.find_first_of("\r\n", i + 2) != std::string_view::npos) {
                return ParseTextLine(out, CommandKind::Tago, 2);
            }
            return false;
        }
        const std::string digits(a.substr(2, digitsEnd - 2));
        const std::size_t size = digits.size() > 10 ? m_maxBlock + 1 : std::stoull(digits);
        Command cmd;
        cmd.kind = CommandKind::Tago;
        cmd.name = "IS";
        cmd.params.assign(a.substr(2, close + 1 - 2));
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
            return false;
        }
        Command cmd;
        cmd.kind = CommandKind::Tago;
        cmd.name = "DT";
        if (a[4] != '\'') {
            cmd.malformed = true;
            Emit(out, std::move(cmd), 4);
            return true;
        }
        const std::size_t close = a.find('\'', 5);
        if (close == std::string_view::npos) {
            return false;
        }
        cmd.params.assign(a.substr(5, close - 5));
        Block block;
        block.type = BlockType::BitmapFont;
        block.glyphsLeft = At(a, 2);
        block.height = At(a, 3);
        StartBlock(std::move(cmd), close + 1, block);
        return true;
    }
    std::size_t nameLength = 0;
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
        return ParseTextLine(out, CommandKind::Unknown, n == 0 ? 1 : n);
    }
    return ParseTextLine(out, CommandKind::Tago, nameLength);
}

bool CommandSplitter::ParseCaret(std::vector<Command>& out) {
    std::string_view a = Available();
    if (a.size() < 3) {
        const std::size_t end = a.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            return false;
        }
        return ParseTextLine(out, CommandKind::Unknown, end);
    }
    const char prefix = a[0];
    const std::string_view code = a.substr(1, 2);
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
    if (prefix == '*') {
        return ParseTextLine(out, CommandKind::Extension, 3);
    }
    if (prefix == '^' &&
        std::find(kCaretExtensions.begin(), kCaretExtensions.end(), code) != kCaretExtensions.end()) {
        return ParseTextLine(out, CommandKind::Extension, 3);
    }
    if (prefix == '~' && (code == "DG" || code == "DU" || code == "DY")) {
        return ParseDownload(out);
    }
    Command cmd;
    cmd.kind = CommandKind::Zpl;
    cmd.name.assign(a.substr(0, 3));
    if (prefix == '^' && (code == "XA" || code == "XZ")) {
        Emit(out, std::move(cmd), 3);
        return true;
    }
    const std::size_t found = FindAny(m_pos + 3, kZplEnds);
    if (found == std::string::npos) {
        return false;
    }
    const std::size_t end = found - m_pos;
    cmd.params.assign(a.substr(3, end - 3));
    Emit(out, std::move(cmd), end);
    return true;
}

bool CommandSplitter::ParseDownload(std::vector<Command>& out) {
    std::string_view a = Available();
    const std::string_view code = a.substr(1, 2);
    const int commasNeeded = code == "DG" ? 3 : (code == "DU" ? 2 : 5);
    std::vector<std::string> fields(1);
    std::size_t i = 3;
    int commas = 0;
    for (; i < a.size() && commas < commasNeeded; ++i) {
        const char c = a[i];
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
    if (commas < commasNeeded) {
        return false;
    }
    const std::size_t headLength = i;
    Command cmd;
    cmd.kind = CommandKind::Zpl;
    cmd.name.assign(a.substr(0, 3));
    cmd.params.assign(a.substr(3, headLength - 4));
    const auto parseSize = [this](const std::string& text, std::size_t& value) {
        if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char ch) {
                return std::isdigit(static_cast<unsigned char>(ch));
            })) {
            return false;
        }
        value = std::stoull(text);
        return value <= m_maxBlock;
    };
    std::size_t size = 0;
    const std::string& sizeField = code == "DY" ? fields[3] : fields[1];
    if (!parseSize(sizeField, size)) {
        cmd.malformed = true;
        Emit(out, std::move(cmd), headLength);
        return true;
    }
    Block block;
    block.remaining = size;
    if (code == "DY") {
        const std::string& format = fields[1];
        if (format == "b" || format == "B") {
            block.type = BlockType::Raw;
            StartBlock(std::move(cmd), headLength, block);
            return true;
        }
        const std::string_view rest = a.substr(headLength);
        constexpr std::string_view kB64 = ":B64:";
        if (rest.size() < kB64.size() && kB64.substr(0, rest.size()) == rest) {
            return false;
        }
        if (rest.substr(0, kB64.size()) == kB64) {
            block.type = BlockType::Base64;
            StartBlock(std::move(cmd), headLength + kB64.size(), block);
            return true;
        }
    }
    block.type = BlockType::Hex;
    StartBlock(std::move(cmd), headLength, block);
    return true;
}

bool CommandSplitter::ParseEsc(bool idle, std::vector<Command>& out) {
    std::string_view a = Available();
    if (a.size() < 2) {
        return false;
    }
    const auto binary = [&](const char* name, std::size_t paramsFrom, std::size_t length) {
        Command cmd;
        cmd.kind = CommandKind::Binary;
        cmd.name = name;
        cmd.params.assign(a.substr(paramsFrom, length - paramsFrom));
        Emit(out, std::move(cmd), length);
        return true;
    };
    const auto unknown = [&](std::size_t length) {
        Command cmd;
        cmd.kind = CommandKind::Unknown;
        cmd.name = "ESC";
        Emit(out, std::move(cmd), length);
        return true;
    };
    const unsigned char b1 = At(a, 1);
    if (b1 == 0x19) {
        if (a.size() < 4) {
            return false;
        }
        if (At(a, 2) == 0x1A) {
            return binary("ByteQuery", 3, 4);
        }
        if (At(a, 2) == 0x19) {
            const std::size_t length = At(a, 3) == 0x14 ? 6 : 5;
            return a.size() < length ? false : binary("ByteSet", 3, length);
        }
        return unknown(2);
    }
    if (b1 == 0x1C) {
        if (a.size() < 3) {
            return false;
        }
        switch (At(a, 2)) {
        case 0x3F:
            return a.size() < 4 ? false : binary("TextQuery", 3, 4);
        case 0x1F:
            return a.size() < 5 ? false : binary("LockSet", 3, 5);
        case 0x2F:
            return binary("LockQuery", 3, 3);
        case 0x4F:
            return a.size() < 4 ? false : binary("DongleQuery", 3, 4);
        case 0x1D: {
            std::size_t termLength = 0;
            const std::size_t end = LineEnd(m_pos, &termLength);
            if (end == std::string::npos) {
                return false;
            }
            Command cmd;
            cmd.kind = CommandKind::Binary;
            cmd.name = "UsbSerial";
            cmd.params.assign(a.substr(3, end - m_pos - 3));
            Emit(out, std::move(cmd), end - m_pos + termLength);
            return true;
        }
        case 0x4A: {
            if (a.size() < 4) {
                return false;
            }
            Command cmd;
            cmd.kind = CommandKind::Binary;
            cmd.name = "DongleSet";
            if (At(a, 3) == 1) {
                // The name is preceded by one byte that holds its length.
                if (a.size() < 5 || a.size() < 5u + At(a, 4)) {
                    return false;
                }
                cmd.params = std::string(1, '\x01') + std::string(a.substr(5, At(a, 4)));
                Emit(out, std::move(cmd), 5u + At(a, 4));
                return true;
            }
            std::size_t n = 4;
            while (n < a.size() && At(a, n) >= 0x20 && At(a, n) != 0x7F) {
                ++n;
            }
            if (n == a.size() && !idle) {
                return false;
            }
            cmd.params.assign(a.substr(3, n - 3));
            Emit(out, std::move(cmd), n);
            return true;
        }
        default:
            return unknown(2);
        }
    }
    if (b1 == 0x5C) {
        return a.size() < 4 ? false : binary("BasicQuery", 2, 4);
    }
    if (b1 == 0x1B) {
        if (a.size() < 5) {
            return false;
        }
        if (a.substr(2, 3) != "\x1C\x53\x50") {
            return unknown(2);
        }
        if (a.size() < 10) {
            return false;
        }
        Command cmd;
        cmd.kind = CommandKind::Binary;
        cmd.name = "SoundClip";
        cmd.params = std::to_string(At(a, 5));
        const std::uint32_t length = Le32(a, 6);
        if (length > m_maxBlock) {
            cmd.malformed = true;
            Emit(out, std::move(cmd), 10);
            return true;
        }
        Block block;
        block.type = BlockType::Raw;
        block.remaining = length;
        StartBlock(std::move(cmd), 10, block);
        return true;
    }
    if (b1 == 0x1F) {
        if (a.size() < 4) {
            return false;
        }
        if (At(a, 2) != 0xAA || (At(a, 3) != 0x55 && At(a, 3) != 0x57)) {
            return unknown(2);
        }
        Command cmd;
        cmd.kind = CommandKind::Binary;
        if (At(a, 3) == 0x57) {
            if (a.size() < 12) {
                return false;
            }
            cmd.name = "CsfDelete";
            cmd.params = TrimZeros(a.substr(4, 8));
            Emit(out, std::move(cmd), 12);
            return true;
        }
        if (a.size() < 16) {
            return false;
        }
        cmd.name = "CsfStore";
        cmd.params = TrimZeros(a.substr(4, 8));
        const std::uint32_t length = Le32(a, 12);
        if (length > m_maxBlock) {
            cmd.malformed = true;
            Emit(out, std::move(cmd), 16);
            return true;
        }
        Block block;
        block.type = BlockType::Raw;
        block.remaining = length;
        StartBlock(std::move(cmd), 16, block);
        return true;
    }
    return unknown(2);
}

bool CommandSplitter::ParseUs(bool idle, std::vector<Command>& out) {
    std::string_view a = Available();
    if (a.size() < 2) {
        return false;
    }
    Command cmd;
    cmd.kind = CommandKind::Binary;
    if (At(a, 1) != kUs) {
        cmd.kind = CommandKind::Unknown;
        cmd.name = "US";
        Emit(out, std::move(cmd), 1);
        return true;
    }
    if (a.size() < 4) {
        return false;
    }
    switch (At(a, 2)) {
    case 0x69:
        cmd.name = "BtQuery";
        cmd.params.assign(a.substr(3, 1));
        Emit(out, std::move(cmd), 4);
        return true;
    case 0x6C:
        cmd.name = "BtSetRole";
        cmd.params.assign(a.substr(3, 1));
        Emit(out, std::move(cmd), 4);
        return true;
    case 0x78:
        if (a.size() < 5) {
            return false;
        }
        cmd.name = "BtSetPairing";
        cmd.params.assign(a.substr(3, 1));
        Emit(out, std::move(cmd), 5);
        return true;
    case 0x70: {
        // e, m, PIN, CR, name, CR and an optional '0'.
        const std::size_t pinEnd = a.find('\r', 5);
        if (pinEnd == std::string_view::npos) {
            return false;
        }
        const std::size_t nameEnd = a.find('\r', pinEnd + 1);
        if (nameEnd == std::string_view::npos) {
            return false;
        }
        std::size_t length = nameEnd + 1;
        if (length < a.size()) {
            if (a[length] == '0') {
                ++length;
            }
        } else if (!idle) {
            return false;
        }
        cmd.name = "BtSetLink";
        cmd.params.assign(a.substr(3, length - 3));
        Emit(out, std::move(cmd), length);
        return true;
    }
    default:
        cmd.kind = CommandKind::Unknown;
        cmd.name = "US";
        Emit(out, std::move(cmd), 3);
        return true;
    }
}

} // namespace sim
