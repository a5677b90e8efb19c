/*
 * Decodes label-graphic text into raw bytes, one character at a time. Feed dispatches on m_mode:
 * leading spaces are skipped, and a ':' collects a prefix that becomes Base64 mode or is replayed
 * as compressed hex. Any other byte starts hex mode. Hex nibbles build m_row, which EndRow moves
 * into m_bytes, capped at m_total, keeping the row for ':' fills. Base64 text gathers until ':'
 * and four check digits, then FinishBase64 verifies, decodes and optionally inflates. m_done ends
 * all input, and Fail keeps the first error.
 */
#include "foundation/GraphicData.h"

#include "foundation/Base64Crc.h"

#include <algorithm>
#include <cstdint>
#include <zlib.h>

namespace kvx {

namespace {

constexpr std::string_view kBase64Prefix = ":B64:";
constexpr std::string_view kZlibPrefix = ":Z64:";

bool IsSpace(char c) {
    return c == '\r' || c == '\n' || c == ' ' || c == '\t';
}

// Returns -1 for a non-hex byte; also used to test the Base64 check digits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Inflates at most limit + 1 bytes, so a small text that expands without end costs nothing.
bool Inflate(const std::string& in, std::size_t limit, std::string& out) {
    // Zero-initialised, so zlib uses its default allocator.
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        return false;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    char chunk[16384];
    int rc = Z_OK;
    // Runs only while the output is still within limit, so an over-long stream stops one chunk
    // past it. rc is then still Z_OK, and the call reports failure.
    while (rc == Z_OK && out.size() <= limit) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
        // All input is used, yet the output buffer was not filled: the stream cannot progress, and
        // rc stays Z_OK, so the result is false.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            break; // the stream stops short of its end
        }
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}

} // namespace

// A row longer than the whole graphic can never end; holding it to the graphic's size keeps a made-up
// row length from costing memory.
GraphicDecoder::GraphicDecoder(std::size_t totalBytes, std::size_t bytesPerRow)
    : m_total(totalBytes), m_rowBytes(std::max<std::size_t>(
                               1, bytesPerRow == 0 ? totalBytes : std::min(bytesPerRow, totalBytes))) {
    // A zero row length is recorded as an error, but decoding goes on with rows as long as the
    // whole graphic: total 100 and row 0 give m_rowBytes 100, while row 300 is held to 100.
    if (bytesPerRow == 0) {
        m_error = "the row length is 0";
    }
    // A zero-size graphic is complete at once, and every later Feed returns NotData.
    if (m_total == 0) {
        m_done = true;
    }
}

// With Step::More the error is only noted and decoding continues; any other step ends the graphic.
GraphicDecoder::Step GraphicDecoder::Fail(std::string error, Step step) {
    if (m_error.empty()) {
        m_error = std::move(error);
    }
    if (step != Step::More) {
        // What arrived of a cut-short row still belongs to the graphic.
        m_bytes += m_row;
        m_row.clear();
        m_done = true;
    }
    return step;
}

GraphicDecoder::Step GraphicDecoder::Complete() {
    m_done = true;
    return Step::Done;
}

GraphicDecoder::Step GraphicDecoder::Feed(char c) {
    // Once complete, no byte is taken, which tells a stream reader where the graphic stopped.
    if (m_done) {
        return Step::NotData;
    }
    switch (m_mode) {
    case Mode::Start:
        if (IsSpace(c)) {
            return Step::More;
        }
        // A leading ':' may open ":B64:" or ":Z64:", or be the compressed form's
        // repeat-previous-row code.
        if (c == ':') {
            m_mode = Mode::Prefix;
            m_prefix = ":";
            return Step::More;
        }
        m_mode = Mode::Hex;
        return FeedHex(c);
    case Mode::Prefix:
        return FeedPrefix(c);
    case Mode::Hex:
        return FeedHex(c);
    case Mode::Base64:
    case Mode::Check:
        return FeedBase64(c);
    }
    return Step::NotData;
}

GraphicDecoder::Step GraphicDecoder::FeedPrefix(char c) {
    m_prefix += c;
    // While the collected text is still a head of either form, wait for more. For example, ":Z"
    // waits, and ":Z64:" selects inflate.
    for (const std::string_view form : {kBase64Prefix, kZlibPrefix}) {
        if (form.substr(0, m_prefix.size()) == m_prefix) {
            if (m_prefix.size() == form.size()) {
                m_mode = Mode::Base64;
                m_zlib = form == kZlibPrefix;
            }
            return Step::More;
        }
    }
    // Not a Base64 head after all: a compressed text that starts with ':' (a row of zeros, as
    // there is no row before it). Everything but the last byte was taken already.
    m_mode = Mode::Hex;
    // For example, ":0" fails to match. ':' fills a row from the empty previous row, giving zeros,
    // and then '0' is fed as a nibble.
    const std::string replay = std::move(m_prefix);
    for (std::size_t i = 0; i < replay.size(); ++i) {
        const Step step = FeedHex(replay[i]);
        const bool last = i + 1 == replay.size();
        // Only the current, last byte may legitimately be NotData. An earlier replayed byte that
        // ends or refuses the graphic leaves stray text, so it fails.
        if (step == Step::Done || (step == Step::NotData && !last)) {
            return last ? step : Fail("unexpected text in the graphic", Step::Done);
        }
        if (last) {
            return step;
        }
    }
    return Step::More;
}

void GraphicDecoder::PutNibbles(int nibble, std::size_t count) {
    // Each nibble fills the high half of a new byte, then the low half. The m_done test stops a
    // repeat from writing past the graphic.
    for (; count > 0 && !m_done; --count) {
        if (!m_highNibble) {
            m_row += static_cast<char>(nibble << 4);
            m_highNibble = true;
            continue;
        }
        m_row.back() = static_cast<char>(static_cast<unsigned char>(m_row.back()) | nibble);
        m_highNibble = false;
        // The row also closes when it would complete the graphic: with total 5 and rows of 4, the
        // first byte of the second row ends it.
        if (m_row.size() == m_rowBytes || m_bytes.size() + m_row.size() >= m_total) {
            EndRow();
        }
    }
}

void GraphicDecoder::FillRow(bool fromPrevious, int nibble) {
    // From the previous row, bytes beyond its length read as 0, as for the first row. Otherwise
    // nibble * 0x11 gives 0x00 or 0xFF.
    const auto from = [&](std::size_t i) -> unsigned {
        if (fromPrevious) {
            return i < m_previousRow.size() ? static_cast<unsigned char>(m_previousRow[i]) : 0u;
        }
        return static_cast<unsigned>(nibble * 0x11);
    };
    // A half-built byte takes the low half of the source: 0xA0 followed by '!' becomes 0xAF.
    if (m_highNibble) {
        const std::size_t i = m_row.size() - 1;
        m_row.back() = static_cast<char>(static_cast<unsigned char>(m_row.back()) | (from(i) & 0x0F));
        m_highNibble = false;
    }
    for (std::size_t i = m_row.size(); i < m_rowBytes; ++i) {
        m_row += static_cast<char>(from(i));
    }
    EndRow();
}

// Only the room left is kept, so the last row is cut to the declared size; the previous row stays
// whole for ':'.
void GraphicDecoder::EndRow() {
    const std::size_t room = m_total - m_bytes.size();
    m_bytes.append(m_row, 0, std::min(room, m_row.size()));
    m_previousRow = std::move(m_row);
    m_row.clear();
    m_highNibble = false;
    if (m_bytes.size() >= m_total) {
        m_done = true;
    }
}

GraphicDecoder::Step GraphicDecoder::FeedHex(char c) {
    if (IsSpace(c)) {
        return Step::More;
    }
    const int digit = HexValue(c);
    // Nibbles still due: a repeat count beyond them is cut, so no count can make work or memory grow.
    const std::size_t due = (m_total - m_bytes.size()) * 2 + 1;
    if (digit >= 0) {
        PutNibbles(digit, m_repeat == 0 ? 1 : m_repeat);
        m_repeat = 0;
    } else if (c >= 'G' && c <= 'Y') {
        // 'G' counts 1 and 'Y' counts 19; 'g' counts 20 and 'z' 400. Letters add, so "gH" means
        // 22.
        m_repeat = std::min(due, m_repeat + static_cast<std::size_t>(c - 'G' + 1));
    } else if (c >= 'g' && c <= 'z') {
        m_repeat = std::min(due, m_repeat + static_cast<std::size_t>(c - 'g' + 1) * 20);
    } else if (c == ',' || c == '!' || c == ':') {
        // A pending repeat count does not carry over a row fill.
        m_repeat = 0;
        FillRow(c == ':', c == '!' ? 0xF : 0);
    } else {
        // Any other byte ends the graphic here, short of its size.
        return Fail("the graphic ended after " + std::to_string(m_bytes.size() + m_row.size()) + " of " +
                        std::to_string(m_total) + " bytes",
                    Step::NotData);
    }
    return m_done ? Step::Done : Step::More;
}

GraphicDecoder::Step GraphicDecoder::FeedBase64(char c) {
    if (m_mode == Mode::Check) {
        // Exactly four hex digits must follow the ':'.
        if (HexValue(c) < 0) {
            return Fail("the check value is cut short", Step::NotData);
        }
        m_check += c;
        if (m_check.size() == 4) {
            FinishBase64();
            return Step::Done;
        }
        return Step::More;
    }
    if (IsSpace(c)) {
        return Step::More;
    }
    if (c == ':') {
        m_mode = Mode::Check;
        return Step::More;
    }
    // '=' is kept as padding. Any other non-Base64 byte means the text ended before its ':' and
    // check value.
    if (Base64Value(c) < 0 && c != '=') {
        return Fail("the Base64 text has no check value", Step::NotData);
    }
    m_base64 += c;
    // Deflate never grows data by more than a few bytes per block: a longer text cannot be this graphic.
    const std::size_t limit =
        (compressBound(static_cast<uLong>(std::min<std::size_t>(m_total, 1u << 30))) / 3 + 1) * 4 + 8;
    if (m_base64.size() > limit) {
        return Fail("the Base64 text is longer than the graphic", Step::Done);
    }
    return Step::More;
}

void GraphicDecoder::FinishBase64() {
    m_done = true;
    // m_check holds exactly four hex digits, so this conversion cannot fail.
    const unsigned check = static_cast<unsigned>(std::stoul(m_check, nullptr, 16));
    // The check covers the Base64 text itself. A mismatch is only recorded, and the bytes are
    // still decoded.
    if (check != Crc16Xmodem(m_base64)) {
        m_error = "the check value does not match";
    }
    std::string decoded;
    if (!Base64Decode(m_base64, decoded)) {
        m_error = "the Base64 text is not valid";
        return;
    }
    if (m_zlib) {
        std::string inflated;
        // Inflate stops once past m_total. Whatever it produced is kept even on failure.
        if (!Inflate(decoded, m_total, inflated)) {
            if (m_error.empty()) {
                m_error = "the compressed data is not valid";
            }
        }
        decoded = std::move(inflated);
    }
    // A shorter result is kept as it is; a longer one is cut to the declared size.
    if (decoded.size() != m_total && m_error.empty()) {
        m_error =
            std::to_string(decoded.size()) + " bytes where " + std::to_string(m_total) + " were declared";
    }
    if (decoded.size() > m_total) {
        decoded.resize(m_total);
    }
    m_bytes = std::move(decoded);
}

void GraphicDecoder::Finish() {
    if (!m_done) {
        // Fail with NotData marks the decoder done, so after Finish IsDone is always true.
        Fail("the graphic ended after " + std::to_string(m_bytes.size() + m_row.size()) + " of " +
                 std::to_string(m_total) + " bytes",
             Step::NotData);
    }
}

GraphicResult DecodeGraphicText(std::string_view text, std::size_t totalBytes, std::size_t bytesPerRow) {
    GraphicDecoder decoder(totalBytes, bytesPerRow);
    GraphicResult result;
    // A NotData byte breaks before used is advanced, so it is not counted. Fed "FF,x" with total
    // 1, used ends at 2.
    for (; result.used < text.size() && !decoder.IsDone(); ++result.used) {
        if (decoder.Feed(text[result.used]) == GraphicDecoder::Step::NotData) {
            break;
        }
    }
    decoder.Finish();
    // Finish has set done, so complete rests on the error being empty.
    result.complete = decoder.IsDone() && decoder.Error().empty();
    result.error = decoder.Error();
    result.bytes = decoder.TakeBytes();
    return result;
}

} // namespace kvx
