#pragma once

// The text forms a label-language graphic travels in ("~DG" downloads and "^GFA" fields): plain
// hexadecimal, the run-length compressed hexadecimal, and ":B64:" / ":Z64:" Base64 with a check
// value. Plain C++, shared by the emulator and the label preview.

#include <cstddef>
#include <string>
#include <string_view>

namespace kvx {

// Takes the text of one graphic a byte at a time, so a caller reading a stream knows where the
// graphic ends: at its declared size, without a line end or a terminator.
//
// The compressed form: "G".."Y" repeat the next hexadecimal digit 1..19 times, "g".."z" 20..400
// times (letters add up), "," fills the rest of the row with 0, "!" with F, ":" repeats the row
// before (the rest of it, when a row is already begun). Line ends and spaces are skipped.
class GraphicDecoder {
public:
    enum class Step {
        More,    // taken; more is due
        Done,    // taken; the graphic is complete (Ok() says whether it is sound)
        NotData, // not taken: this byte cannot belong to the graphic, which ended here (Ok() is false)
    };

    // totalBytes: the declared size; bytesPerRow: the row length the ',', '!' and ':' forms work on.
    GraphicDecoder(std::size_t totalBytes, std::size_t bytesPerRow);

    Step Feed(char c);
    // The text has ended (no more bytes come): a graphic not yet complete is short.
    void Finish();

    bool IsDone() const { return m_done; }
    bool Ok() const { return m_done && m_error.empty(); }
    const std::string& Error() const { return m_error; }
    const std::string& Bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

private:
    enum class Mode { Start, Prefix, Hex, Base64, Check };

    Step FeedHex(char c);
    Step FeedBase64(char c);
    Step FeedPrefix(char c);
    void PutNibbles(int nibble, std::size_t count);
    void FillRow(bool fromPrevious, int nibble);
    void EndRow();
    Step Fail(std::string error, Step step);
    Step Complete();
    void FinishBase64();

    std::size_t m_total;
    std::size_t m_rowBytes;
    Mode m_mode = Mode::Start;
    std::string m_prefix;
    bool m_zlib = false;
    std::string m_base64;
    std::string m_check;
    std::string m_row; // bytes of the row being built; the last one half-filled when m_highNibble
    bool m_highNibble = false;
    std::string m_previousRow;
    std::size_t m_repeat = 0;
    std::string m_bytes;
    bool m_done = false;
    std::string m_error;
};

struct GraphicResult {
    std::string bytes;
    std::size_t used = 0; // bytes of the text that belong to the graphic
    bool complete = false;
    std::string error; // empty when the graphic is complete and sound
};

// Decodes a whole graphic text; stops at the declared size or at the first byte that is no data.
GraphicResult DecodeGraphicText(std::string_view text, std::size_t totalBytes, std::size_t bytesPerRow);

} // namespace kvx
