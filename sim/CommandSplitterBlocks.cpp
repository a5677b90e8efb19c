/*
 * Carries a command's data block across reads. FeedBlock takes bytes from m_buffer at m_pos into
 * m_blockCommand, following the rule of m_block.type. It returns true once the block is complete
 * and FinishBlock has pushed the command to out, or false when the bytes that arrived are used up
 * and more must come. FinishBlock decodes Base64 text, sets the malformed flag and resets
 * m_blockCommand, m_block and m_inBlock, so the next block starts clean. raw keeps the bytes as
 * received and data the payload as decoded.
 */
#include "sim/CommandSplitter.h"
#include "sim/Encoding.h"
#include "sim/SplitterBytes.h"

#include <algorithm>

namespace sim {

using namespace splitter;

void CommandSplitter::FinishBlock(std::vector<Command>& out, bool malformed) {
    if (m_block.type == BlockType::Base64) {
        std::string decoded;
        // A failed decode marks the command malformed, and data is still replaced by decoded.
        if (!Base64Decode(m_blockCommand.data, decoded)) {
            malformed = true;
        }
        m_blockCommand.data = std::move(decoded);
    }
    // ORed, so a malformed mark already on the command is never cleared here.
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
        // Takes at most what the block still wants: with 10 bytes left and 25 arrived, 10 are
        // taken and the other 15 stay for the next command.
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
    case BlockType::Hex: {
        // Decode a whole piece at a time; the raw bytes are copied once at the end of it.
        const std::size_t from = m_pos;
        bool shortOfDigits = false;
        while (b.remaining > 0 && m_pos < size) {
            const auto c = static_cast<unsigned char>(m_buffer[m_pos]);
            if (IsBoundary(c)) {
                ++m_pos;
                continue;
            }
            const int v = HexDigitValue(c);
            if (v < 0) {
                // Fewer digits than declared: the next command has begun.
                shortOfDigits = true;
                break;
            }
            ++m_pos;
            // Two digits make one byte, the first as the high nibble: "4A" gives 4 * 16 + 10 = 74.
            // pendingNibble lives in m_block, so a pair split across reads still joins.
            if (b.pendingNibble < 0) {
                b.pendingNibble = v;
            } else {
                cmd.data += static_cast<char>(b.pendingNibble * 16 + v);
                b.pendingNibble = -1;
                --b.remaining;
            }
        }
        // raw also holds the skipped boundary bytes, so it matches the input exactly.
        cmd.raw.append(m_buffer, from, m_pos - from);
        // An early stop finishes the block as malformed with what was decoded so far; a half pair
        // left in pendingNibble is dropped.
        if (shortOfDigits || b.remaining == 0) {
            FinishBlock(out, shortOfDigits);
            return true;
        }
        return false;
    }
    case BlockType::Base64:
        while (m_pos < size) {
            const auto c = static_cast<unsigned char>(m_buffer[m_pos]);
            // Text up to ':' is the Base64 payload. After it come four hex digits, which are
            // counted but not checked against the data. Any other byte ends the block as malformed
            // and stays in the stream.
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
            // Caps the text at the encoded size of m_maxBlock bytes plus one group: with
            // m_maxBlock 300 that is 300 / 3 * 4 + 4 = 404 characters.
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
            // The program ends at a line "XE", ended by CR or LF: the first line (an empty program)
            // or one after CR LF, LF or CR. The line end before it belongs to the ending, not the program.
            if ((c == '\r' || c == '\n') && d.size() >= 3 && d.compare(d.size() - 3, 2, "XE") == 0) {
                const std::size_t xe = d.size() - 3;
                std::size_t end = xe;
                if (xe >= 2 && d.compare(xe - 2, 2, "\r\n") == 0) {
                    end = xe - 2;
                } else if (xe >= 1 && (d[xe - 1] == '\n' || d[xe - 1] == '\r')) {
                    end = xe - 1;
                }
                // xe == 0 is a program that is only "XE". Otherwise "XE" must start its own line,
                // so "ABXE\r" (end == xe) stays program text. For "10 END\r\nXE\r", data is cut to
                // "10 END".
                if (xe == 0 || end < xe) {
                    cmd.data.resize(end);
                    FinishBlock(out, false);
                    return true;
                }
            }
            // Without an ending, the program may not grow past m_maxBlock; it is then closed as
            // malformed.
            if (cmd.data.size() > m_maxBlock) {
                FinishBlock(out, true);
                return true;
            }
        }
        return false;
    case BlockType::Graphic:
        return FeedGraphic(out);
    case BlockType::BitmapFont:
        // Each glyph record is a two-byte head followed by its bitmap. recordStage marks the place
        // (0 before the first head byte, 1 before the second, 2 inside the bitmap), so a record
        // may span reads.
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
                // The second head byte is rounded up to whole bytes and multiplied by the height:
                // 10 gives (10 + 7) / 8 = 2, so a height of 16 needs 32 bytes. A size of zero ends
                // the glyph at once.
                b.bitmapLeft = static_cast<std::size_t>((c + 7) / 8) * static_cast<std::size_t>(b.height);
                b.recordStage = b.bitmapLeft > 0 ? 2 : 0;
                if (b.bitmapLeft == 0) {
                    --b.glyphsLeft;
                }
            }
        }
        // A glyph count of zero finishes the block on the first call without taking any byte.
        if (b.glyphsLeft == 0) {
            FinishBlock(out, false);
            return true;
        }
        return false;
    }
    return false;
}

} // namespace sim
