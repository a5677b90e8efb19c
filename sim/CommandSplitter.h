#pragma once

#include "foundation/GraphicData.h"
#include "sim/Command.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Finds command boundaries in the byte stream a printer receives. Bytes may arrive in any
// pieces; a command is returned once all of its bytes are there. Every parse is bounded by
// the bytes received and by the two limits, so no byte sequence can make it grow without end.
class CommandSplitter {
public:
    static constexpr std::size_t kDefaultMaxLine = 1u << 20;
    static constexpr std::size_t kDefaultMaxBlock = 64u << 20;

    explicit CommandSplitter(std::size_t maxLine = kDefaultMaxLine, std::size_t maxBlock = kDefaultMaxBlock);

    std::vector<Command> Feed(std::string_view bytes);

    // The line was quiet for a while: finish commands whose end is only known by what follows
    // them (the dongle value writes and the optional last byte of the Bluetooth link write).
    std::vector<Command> Flush();

    bool HasPending() const { return m_pos < m_buffer.size() || m_inBlock; }

    // Drops everything half-received (a new client starts from a clean state).
    void Reset();

private:
    enum class BlockType { Raw, Hex, Base64, BasicProgram, BitmapFont, Graphic };

    struct Block {
        BlockType type = BlockType::Raw;
        std::size_t remaining = 0; // bytes (Raw), decoded bytes (Hex)
        int pendingNibble = -1;    // Hex: high nibble waiting for its partner
        bool inCrc = false;        // Base64: after the ':' that starts the check digits
        std::size_t crcDigits = 0;
        int glyphsLeft = 0; // BitmapFont
        int height = 0;
        int recordStage = 0; // BitmapFont: 0 code, 1 width, 2 bitmap
        std::size_t bitmapLeft = 0;
    };

    void Run(std::vector<Command>& out, bool idle);
    bool ParseHead(bool idle, std::vector<Command>& out);
    bool FeedBlock(std::vector<Command>& out);
    void FinishBlock(std::vector<Command>& out, bool malformed);
    void Emit(std::vector<Command>& out, Command command, std::size_t length);
    void StartBlock(Command command, std::size_t headLength, const Block& block);

    bool ParseEsc(bool idle, std::vector<Command>& out);
    bool ParseUs(bool idle, std::vector<Command>& out);
    bool ParseCaret(bool idle, std::vector<Command>& out);
    bool ParseDownload(std::vector<Command>& out);
    bool FeedGraphic(std::vector<Command>& out);
    bool StartGraphic(std::vector<Command>& out, Command cmd, const std::vector<std::string>& fields,
                      std::size_t headLength);
    // A declared size: digits only, within the block limit.
    bool ParseSize(const std::string& text, std::size_t& value) const;
    bool ParseTextLine(std::vector<Command>& out, CommandKind kind, std::size_t nameLength);
    bool ParseTago(std::vector<Command>& out);
    bool ParseUnknownRun(std::vector<Command>& out);

    // Finds the end of a CR/LF-terminated line from m_pos; npos when not complete.
    std::size_t LineEnd(std::size_t from, std::size_t* terminatorLength);
    // find_first_of from an absolute index that remembers how far a head was already searched,
    // so a long head arriving in small pieces is not searched again from its start each time.
    std::size_t FindAny(std::size_t from, const char* set);
    std::string_view Available() const { return std::string_view(m_buffer).substr(m_pos); }
    void Compact();

    std::size_t m_maxLine;
    std::size_t m_maxBlock;
    std::string m_buffer;
    std::size_t m_pos = 0;

    std::size_t m_searchHead = std::string::npos; // m_pos the search below belongs to
    const char* m_searchSet = nullptr;
    std::size_t m_searchDone = 0; // absolute index up to which no byte of the set occurs

    bool m_inBlock = false;
    Block m_block;
    Command m_blockCommand;
    std::optional<kvx::GraphicDecoder> m_graphic; // BlockType::Graphic: the text form being decoded
};

} // namespace sim
