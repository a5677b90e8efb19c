// Scalable fonts on the emulated printer: each download form keeps the font's bytes, the listing shows
// them, and a test print records which stored font it wrote with.

#include "sim/CommandSplitter.h"
#include "sim/Respond.h"

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;

// Feeds streams through a CommandSplitter into Respond on one PrinterState, then inspects the
// drives and the recorded labels. Each scalable-font download form stores the font's bytes under a
// drive and extension of its own. A test print records which stored font it used or marks it
// missing, and a binary delete and ^ID each remove single files. A second test checks that setting
// the model by name adds the D: drive on a family 101 state but adds no drives on a family 1
// state.
void Feed(sim::PrinterState& state, const std::string& stream) {
    sim::CommandSplitter splitter;
    auto commands = splitter.Feed(stream);
    const auto rest = splitter.Flush();
    commands.insert(commands.end(), rest.begin(), rest.end());
    for (const auto& command : commands)
        sim::Respond(state, command, Clock::now());
}

// Returns "(none)" when the file is absent; at() throws when the drive itself is missing.
std::string Stored(const sim::PrinterState& state, const std::string& drive, const std::string& file) {
    const auto& files = state.drives.at(drive).files;
    const auto it = files.find(file);
    return it == files.end() ? "(none)" : it->second.bytes;
}

// Bytes a font file could hold: every value, including the line ends and "^" and "~".
std::string FontFile(std::size_t n) {
    std::string bytes;
    // 37 shares no factor with 256, so any 256 consecutive indices produce every byte value. For
    // example i = 0 gives 11, and i = 7 gives 270, stored as 14.
    for (std::size_t i = 0; i < n; ++i)
        bytes += static_cast<char>(i * 37 + 11);
    return bytes;
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A CR LF goes after every 32 bytes, which is 64 hex digits. 1000 bytes give 31 full lines
        // and one line of 8 bytes.
        if (i > 0 && i % 32 == 0)
            out += "\r\n";
        out += digits[static_cast<unsigned char>(bytes[i]) >> 4];
        out += digits[static_cast<unsigned char>(bytes[i]) & 15];
    }
    return out;
}

TEST(RespondFontsTest, EveryDownloadFormKeepsTheFontAndTheFormatAfterItRuns) {
    sim::PrinterState state = sim::DefaultState(201);
    const std::string font = FontFile(1000);
    // Each download is followed by an empty format, which must print nothing.
    const std::string end = "^XA\r\n^XZ\r\n";
    Feed(state, "~DUR:AB,1000,\r\n" + Hex(font) + end);
    Feed(state, "~DYE:AB,b,T,1000,," + font + end);
    Feed(state, "~DYR:AB,b,E,1000,," + font + end);
    // The length 16 keeps the embedded NULs, at which a plain literal would end.
    Feed(state, std::string("\x1B\x1F\xAA\x55"
                            "AB\0\0\0\0\0\0"
                            "\xE8\x03\0\0",
                            16) +
                    font + end);
    // Each form lands under its own drive and extension, all holding the same bytes.
    EXPECT_EQ(Stored(state, "R:", "AB.FNT"), font);
    EXPECT_EQ(Stored(state, "E:", "AB.TTF"), font);
    EXPECT_EQ(Stored(state, "R:", "AB.TTE"), font);
    EXPECT_EQ(Stored(state, "D:", "AB.CSF"), font);
    EXPECT_TRUE(state.labels.empty()) << "the empty format after each download prints nothing";

    // The two test print forms record the font they used, and a font that is not there.
    Feed(state, "^XA\r\n^A@N,20,20,E:AB.TTF\r\n^FO10,100\r\n^FDThe quick^FS\r\n^XZ\r\n"
                "! 0 200 200 300 1\r\nSCALE-TEXT AB.CSF 8 8 0 10 The quick\r\nFORM\r\nPRINT\r\n"
                "^XA\r\n^A@N,20,20,R:GONE.TTF\r\n^FO10,100\r\n^FDx^FS\r\n^XZ\r\n");
    // Three formats give three labels; the second one is the line-print form.
    ASSERT_EQ(state.labels.size(), 3u);
    EXPECT_EQ(state.labels[0].graphics, std::vector<std::string>{"font E:AB.TTF 1000"});
    EXPECT_EQ(state.labels[1].language, "lineprint");
    EXPECT_EQ(state.labels[1].graphics, std::vector<std::string>{"font D:AB.CSF 1000"});
    EXPECT_EQ(state.labels[2].graphics, std::vector<std::string>{"font R:GONE.TTF missing"});

    // Length 12 covers the four-byte head and the eight-byte padded name, with no size after them.
    Feed(state, std::string("\x1B\x1F\xAA\x57"
                            "AB\0\0\0\0\0\0",
                            12) +
                    "^XA\r\n^IDR:AB.FNT\r\n^XZ\r\n");
    EXPECT_EQ(Stored(state, "D:", "AB.CSF"), "(none)");
    EXPECT_EQ(Stored(state, "R:", "AB.FNT"), "(none)");
    // Only the files named by the two deletes are removed; the other font stays.
    EXPECT_EQ(Stored(state, "R:", "AB.TTE"), font);
}

TEST(RespondFontsTest, TheCsfLabelModelHasADDrive) {
    sim::PrinterState state = sim::DefaultState(101);
    EXPECT_EQ(state.drives.count("D:"), 0u);
    std::string error;
    ASSERT_TRUE(sim::SetField(state, "model", "KR-M710_LABEL", error)) << error;
    EXPECT_EQ(state.drives.count("D:"), 1u);
    sim::PrinterState tago = sim::DefaultState(1);
    ASSERT_TRUE(sim::SetField(tago, "model", "KR-M710_LABEL", error)) << error;
    EXPECT_TRUE(tago.drives.empty()) << "a TAGO printer has no drives to list";
}

} // namespace
