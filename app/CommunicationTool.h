#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// The received view: every byte as two lower-case hex digits or as a character (33-126, else "."),
// each followed by "\r\n" after every 20th byte, a tab after every 4th, else a space.
std::string RenderReceived(std::span<const std::uint8_t> bytes, bool hex);

// A loaded file's text, its encoding decided by the first byte alone: EF UTF-8 (three bytes skipped,
// the text ends at the first zero byte), FF UTF-16 little-endian and FE UTF-16 big-endian (two
// skipped; an odd last byte is ignored), anything else the system code page, every byte kept (a byte
// the code page has no character for stands as a placeholder that converts back to that byte).
std::u16string DecodeLoadedText(std::span<const std::uint8_t> file);

// A loaded file as a send box holds it: the text it shows, and the bytes that sending the unchanged
// text puts on the wire. A file without a byte-order mark goes out exactly as it was read; graphics
// and font downloads kept in files must not pass through a character conversion.
struct LoadedText {
    std::u16string text;
    std::string bytes;
};
LoadedText LoadedFromFile(std::span<const std::uint8_t> file);
bool HasByteOrderMark(std::span<const std::uint8_t> file);

// True when the bytes carry an RFID password line (">RFZ" in any letter case): their send is kept out
// of the raw byte trace.
bool HoldsPasswordLine(std::string_view bytes);
// What "Save to File" writes: the UTF-16 little-endian mark, then the text's units.
std::vector<std::uint8_t> EncodeSavedText(std::u16string_view text);

// The communication window's state and operations: sends the send box as it is, collects what the
// printer sends on each read.
class CommunicationTool {
public:
    static constexpr const char* kOpenFilter =
        "All files(*.*)|*.*|Text files(*.txt)|*.txt|Binary files(*.bin)|*.bin||";
    static constexpr const char* kSaveFilter = "All files(*.*)|*.*|Text files(*.txt)|*.txt||";

    // The text converted to the system code page and written unchanged. False when the connection
    // check failed or not every byte was written.
    bool Send(std::u16string_view text);
    // Bytes sent as they are (the command line's file and standard input).
    bool SendRaw(std::span<const std::uint8_t> bytes);
    // One read of what the printer has sent; the count of new bytes (0 when none).
    int Read();
    void Clear() { m_received.clear(); }

    const std::vector<std::uint8_t>& Received() const { return m_received; }
    std::string Rendering(bool hex) const { return RenderReceived(m_received, hex); }

    // Asks for a file and gives its text; false (message 215 or 107) when nothing was loaded.
    static bool LoadFile(std::u16string& text);
    static bool LoadFile(const std::string& path, std::u16string& text);
    static bool LoadFile(LoadedText& loaded);
    static bool LoadFile(const std::string& path, LoadedText& loaded);
    // The file's bytes as they are; false (message 107) when it cannot be read.
    static bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);
    // Asks for a name and writes the text; false (message 214 or 107) when nothing was saved.
    static bool SaveFile(std::u16string_view text);
    static bool SaveFile(const std::string& path, std::u16string_view text);

private:
    std::vector<std::uint8_t> m_received;
};

} // namespace marlinq
