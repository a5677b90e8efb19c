// Graphics in the label language's text forms, taken until their declared size is decoded: the
// compressed rows carry no line end, so nothing else tells where the next command begins.
#include "sim/CommandSplitter.h"

#include <algorithm>
#include <cctype>

namespace sim {

bool CommandSplitter::ParseSize(const std::string& text, std::size_t& value) const {
    if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char ch) {
            return std::isdigit(static_cast<unsigned char>(ch));
        })) {
        return false;
    }
    value = std::stoull(text);
    return value <= m_maxBlock;
}

bool CommandSplitter::StartGraphic(std::vector<Command>& out, Command cmd,
                                   const std::vector<std::string>& fields, std::size_t headLength) {
    // "~DG" name, total bytes, bytes per row; "^GF" format, bytes sent, total bytes, bytes per row.
    const bool field = cmd.name == "^GF";
    std::string format = field ? fields[0] : "A";
    std::transform(format.begin(), format.end(), format.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::size_t total = 0;
    std::size_t row = 0;
    if (format == "B" || format == "C") {
        // Binary bytes (plain or in the older compressed binary form) are taken by their count.
        std::size_t sent = 0;
        if (!ParseSize(fields[1], sent)) {
            cmd.malformed = true;
            Emit(out, std::move(cmd), headLength);
            return true;
        }
        Block block;
        block.type = BlockType::Raw;
        block.remaining = sent;
        StartBlock(std::move(cmd), headLength, block);
        return true;
    }
    if (format != "A" || !ParseSize(fields[field ? 2 : 1], total) || !ParseSize(fields[field ? 3 : 2], row)) {
        cmd.malformed = true;
        Emit(out, std::move(cmd), headLength);
        return true;
    }
    m_graphic.emplace(total, row);
    Block block;
    block.type = BlockType::Graphic;
    StartBlock(std::move(cmd), headLength, block);
    return true;
}

bool CommandSplitter::FeedGraphic(std::vector<Command>& out) {
    kvx::GraphicDecoder& decoder = *m_graphic;
    const std::size_t from = m_pos;
    bool ended = false;
    while (m_pos < m_buffer.size()) {
        const auto step = decoder.Feed(m_buffer[m_pos]);
        if (step == kvx::GraphicDecoder::Step::NotData) {
            ended = true; // the next command has begun; it stays in the stream
            break;
        }
        ++m_pos;
        if (step == kvx::GraphicDecoder::Step::Done) {
            ended = true;
            break;
        }
    }
    m_blockCommand.raw.append(m_buffer, from, m_pos - from);
    if (!ended && m_blockCommand.raw.size() > m_maxBlock * 2 + m_maxLine) {
        // Line ends without end between the digits: stop holding them.
        decoder.Finish();
        ended = true;
    }
    if (!ended) {
        return false;
    }
    const bool sound = decoder.Ok();
    m_blockCommand.data = decoder.TakeBytes();
    m_graphic.reset();
    FinishBlock(out, !sound);
    return true;
}

} // namespace sim
