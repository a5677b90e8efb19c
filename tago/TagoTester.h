#pragma once

#include "app/CommunicationTool.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq::tago {

// A loaded file as the command box holds it: the encoding decided by the first byte (EF: a three-byte
// mark, then UTF-8; FF / FE: a two-byte mark, then UTF-16 little / big endian, an odd last byte
// dropped; else the system code page), and every line break (CR LF, a lone CR, a lone LF) as CR LF,
// which is how the box gives its lines back. The window and the command line send the same bytes.
std::u16string CommandTextFromFile(std::span<const std::uint8_t> file);
// The same file with the bytes a send of the unchanged box puts on the wire: a file without a
// byte-order mark goes out as it was read, line breaks and all.
LoadedText CommandFileFromBytes(std::span<const std::uint8_t> file);

// Each line followed by CR LF, in order, as the setting dialogs' lines are appended.
std::string JoinLines(const std::vector<std::string>& lines);

// True when the text carries an RFID password line: its send is kept out of the byte trace.
bool HoldsPasswordLine(std::u16string_view text);
bool HoldsPasswordLine(std::string_view bytes);

// What one "Multi Send" did.
struct MultiSendOutcome {
    int sent = 0;       // passes whose text reached the port
    bool ok = true;     // false: a pass failed and the run stopped there
    std::string reason; // what went wrong, in plain words (for the command line)
};

// The command tester's state and operations, without a window: the send loop, the received bytes and
// their rendering, the command files.
class TagoTester {
public:
    static constexpr const char* kOpenFilter =
        "All files(*.*)|*.*|Text files(*.txt)|*.txt|Binary files(*.bin)|*.bin||";
    static constexpr const char* kSaveFilter = "All files(*.*)|*.*|Text files(*.txt)|*.txt||";
    static constexpr const char* kDefaultFileName = "TAGO.txt";
    // A text longer than this (in the code page) gets a pause before every pass, so a slow printer
    // has emptied its buffer from the pass before.
    static constexpr std::size_t kLongText = 1500;
    static constexpr int kLongTextPauseMs = 100;
    static constexpr int kMaxRepeat = 10000;

    // Shows the send counter: the number of passes done, or an empty text when a run stopped.
    using CounterShow = std::function<void(const std::string&)>;

    // Sends the text `repeat` times inside the label-mode wrap, unchanged; `show` after each pass.
    // Stops at the first pass that did not reach the printer (the counter then shows nothing).
    static MultiSendOutcome MultiSend(std::u16string_view text, int repeat, const CounterShow& show);
    // The same with the bytes of each pass given as they are (a loaded file).
    static MultiSendOutcome MultiSendBytes(std::string_view bytes, int repeat, const CounterShow& show);

    // One read of what the printer has sent; the count of new bytes. Nothing is sent.
    int Read();
    void Clear() { m_received.clear(); }
    const std::vector<std::uint8_t>& Received() const { return m_received; }
    // The received bytes in groups of four, twenty to a line, as hexadecimal or characters.
    std::string Rendering(bool hex) const;

    // Asks for a file and gives its text; false (message 215, or 107 for a file that cannot be read)
    // when nothing was loaded. `text` is emptied first either way.
    static bool LoadFile(std::u16string& text);
    static bool LoadFile(const std::string& path, std::u16string& text);
    static bool LoadFile(LoadedText& loaded);
    static bool LoadFile(const std::string& path, LoadedText& loaded);
    // Asks for a name (suggesting "TAGO.txt") and writes the UTF-16 little-endian mark and the text;
    // false (message 214, or 107) when nothing was saved.
    static bool SaveFile(std::u16string_view text);
    static bool SaveFile(const std::string& path, std::u16string_view text);

private:
    std::vector<std::uint8_t> m_received;
};

} // namespace marlinq::tago
