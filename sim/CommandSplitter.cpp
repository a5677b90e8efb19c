/*
 * The bytes given to Feed are appended to m_buffer, and Run parses from m_pos, the first byte not
 * yet consumed. Each parser either emits a command through Emit, opens a block through StartBlock
 * (after which FeedBlock takes the payload), or returns false to wait for more bytes. Flush runs
 * the same loop with idle set, so parsers may close commands whose end is only shown by silence.
 * FindAny remembers how far a failed search for the current head got. Compact drops the consumed
 * prefix once per run.
 */
#include "sim/CommandSplitter.h"

#include "sim/SplitterBytes.h"

#include <algorithm>
#include <cctype>

namespace sim {

using namespace splitter;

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
    // npos can never equal m_pos, so this alone invalidates the FindAny cache without clearing its
    // other fields.
    m_searchHead = std::string::npos;
    m_inBlock = false;
    m_block = Block{};
    m_blockCommand = Command{};
    m_graphic.reset();
}

void CommandSplitter::Run(std::vector<Command>& out, bool idle) {
    for (;;) {
        // While a block is open, every byte belongs to its payload; FeedBlock returns false when
        // it needs more bytes.
        if (m_inBlock) {
            if (!FeedBlock(out)) {
                break;
            }
            continue;
        }
        // Boundary bytes between commands are consumed without producing a command.
        while (m_pos < m_buffer.size() && IsBoundary(static_cast<unsigned char>(m_buffer[m_pos]))) {
            ++m_pos;
        }
        if (m_pos >= m_buffer.size()) {
            break;
        }
        if (ParseHead(idle, out)) {
            continue;
        }
        // With m_maxLine 64 and 100 bytes of an unfinished head, the first 64 bytes are emitted as
        // a malformed "?" and the other 36 are parsed again.
        if (Available().size() > m_maxLine) {
            // A head that never completes: give up on it so memory stays bounded.
            Command junk;
            junk.kind = CommandKind::Unknown;
            junk.name = "?";
            junk.malformed = true;
            Emit(out, std::move(junk), m_maxLine);
            continue;
        }
        // The head is incomplete but still within the limit, so parsing waits for more bytes.
        break;
    }
    Compact();
}

void CommandSplitter::Compact() {
    if (m_pos == 0) {
        return;
    }
    // Everything was consumed: the buffer is emptied cheaply and the search cache dropped.
    if (m_pos >= m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
        m_searchHead = std::string::npos;
    } else if (m_pos > 65536) {
        m_buffer.erase(0, m_pos);
        // The cache is kept when it belongs to the current head and shifted to the new indexes;
        // for example, m_pos 70000 and m_searchDone 70500 become 0 and 500.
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
    // raw holds exactly the consumed bytes, line end included, so a command's raw bytes and the
    // bytes consumed always match.
    command.raw.assign(m_buffer, m_pos, length);
    m_pos += length;
    out.push_back(std::move(command));
}

void CommandSplitter::StartBlock(Command command, std::size_t headLength, const Block& block) {
    // Only the head is consumed here; the command waits in m_blockCommand until its payload is
    // finished.
    command.raw.assign(m_buffer, m_pos, headLength);
    m_pos += headLength;
    m_blockCommand = std::move(command);
    m_block = block;
    m_inBlock = true;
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
        return ParseCaret(idle, out);
    }
    if (c == '>') {
        std::string_view a = Available();
        std::size_t n = 1;
        // For a ">RF" line, the name also takes the letters that follow; if those letters reach
        // the end of the buffer, the name may still grow, so parsing waits.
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
        // Fewer than three bytes with no line end could still become ">RF", so parsing waits;
        // other '>' lines become Unknown lines named ">".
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
    // Resumes a search only for the same head, the same set pointer and a start no later than the
    // point already searched.
    if (m_searchHead == m_pos && m_searchSet == set && from <= m_searchDone) {
        start = m_searchDone;
    }
    const std::size_t at = m_buffer.find_first_of(set, start);
    // Only a miss is remembered; a hit is followed by consuming the command, which moves m_pos
    // anyway.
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
    // A CR directly followed by an LF counts as one two-byte terminator; any other line end counts
    // as one byte.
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
    // Keeps the name inside the line when the line is shorter than the requested name length.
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
    // The run stops at a head start, a boundary byte, the end of the data or 4096 bytes, whichever
    // comes first.
    while (n < a.size() && n < 4096 && !IsHeadStart(At(a, n)) && !IsBoundary(At(a, n))) {
        ++n;
    }
    Command cmd;
    cmd.kind = CommandKind::Unknown;
    cmd.name = "?";
    Emit(out, std::move(cmd), n);
    return true;
}

} // namespace sim
