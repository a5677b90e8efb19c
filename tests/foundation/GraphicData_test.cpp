// The text forms of a graphic, against rows written out by hand.

#include "foundation/GraphicData.h"

#include <gtest/gtest.h>

namespace {

// "A5 C3" -> the bytes; spaces only for reading.
std::string Hex(std::string_view text) {
    // Hex result for "A5 C3": the digit pair A,5 gives 10*16+5 = 165 (0xA5), then C,3 gives 0xC3.
    std::string out;
    // -1 means no high nibble is pending; an odd final digit is left pending and dropped.
    int high = -1;
    for (const char c : text) {
        if (c == ' ') {
            continue;
        }
        // Handles only 0-9 and upper-case A-F, which is all the expected rows use.
        const int v = c <= '9' ? c - '0' : c - 'A' + 10;
        if (high < 0) {
            high = v;
        } else {
            out += static_cast<char>(high * 16 + v);
            high = -1;
        }
    }
    return out;
}

// Builds long expected rows, such as 40 repeats of "F0", without writing them out.
std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

struct Case {
    const char* what;
    std::string text;
    // Declared byte count of the whole graphic.
    std::size_t total;
    // Bytes per row; the comma and colon cases depend on it.
    std::size_t row;
    std::string rows;     // the expected bytes, one group per row
    std::size_t used;     // bytes of the text the graphic takes
    bool complete = true; // reached its declared size, sound
};

// In "comma ends a row early", F fills the high nibble of the first byte and the comma zeros the
// rest of that two-byte row, giving F000 before A5C3. In "stops at the declared size", used is 4,
// so the text after the fourth digit is left for the caller.
TEST(GraphicDataTest, DecodesEachTextForm) {
    const Case cases[] = {
        {"plain digits", "FF00A5C3", 4, 2, "FF00 A5C3", 8},
        {"lower-case digits", "a5c3", 2, 2, "A5C3", 4},
        {"upper-case repeat letters", "IF0H5", 3, 3, "FFF055", 5},
        {"lower-case letters count in twenties", "hA", 20, 20, std::string(40, 'A'), 2},
        {"letters add up", "gIF0", 12, 12, Repeat("F", 23) + "0", 4},
        {"comma is a row of zeros", "FFFF,AAAA", 6, 2, "FFFF 0000 AAAA", 9},
        {"comma ends a row early", "F,A5C3", 4, 2, "F000 A5C3", 6},
        {"comma after an odd digit", "ABC,", 4, 4, "ABC00000", 4},
        {"exclamation fills ones", "0!,", 4, 2, "0FFF 0000", 3},
        {"colon repeats the row before", "A5C3::", 6, 2, "A5C3 A5C3 A5C3", 6},
        {"colon finishes a begun row from the row before", "A5C3F:", 4, 2, "A5C3 F5C3", 6},
        {"colon with no row before is zeros", ":FFFF", 4, 2, "0000 FFFF", 5},
        {"rows of a real download", "\n,:H0IF0,:", 16, 4, "00000000 00000000 00FFF000 00FFF000", 10},
        {"line ends and spaces between digits", "FF\r\n 00", 2, 2, "FF00", 7},
        {"stops at the declared size", "FFFF^XA", 2, 2, "FFFF", 4},
        {"a last row shorter than the others", "FFFFFF", 3, 2, "FFFF FF", 6},
        {"a repeat past the end is cut", "zzzzzzzzzzF", 2, 2, "FFFF", 11},
        {"a row longer than the graphic costs only the graphic", "F,", 4, std::size_t{1} << 40, "F0000000",
         2},
        {"Base64 with its check value", ":B64:pcMA/w==:6EF1", 4, 2, "A5C3 00FF", 18},
        {"compressed Base64", ":Z64:eJz78IE4AAABFSWB:8588^FS", 40, 10, Repeat("F0", 40), 26},
    };
    // Every case passes with an empty error, complete set, the expected number of characters taken
    // and the expected bytes.
    for (const Case& c : cases) {
        const auto result = kvx::DecodeGraphicText(c.text, c.total, c.row);
        EXPECT_EQ(result.error, "") << c.what;
        EXPECT_TRUE(result.complete) << c.what;
        EXPECT_EQ(result.used, c.used) << c.what;
        EXPECT_EQ(result.bytes, Hex(c.rows)) << c.what;
    }
}

// On failure the result still reports how far the text was read and the bytes decoded so far.
TEST(GraphicDataTest, ReportsWhatIsWrongAndKeepsWhatArrived) {
    const struct {
        const char* what;
        std::string text;
        std::size_t total;
        std::string bytes;
        std::size_t used;
        std::string error;
    } cases[] = {
        {"the next command begins early", "FFA^XA", 4, Hex("FFA0"), 3,
         "the graphic ended after 2 of 4 bytes"},
        {"the text stops", "FF,", 8, Hex("FF00"), 3, "the graphic ended after 2 of 8 bytes"},
        {"a wrong check value", ":B64:pcMA/w==:6EF2", 4, Hex("A5C300FF"), 18,
         "the check value does not match"},
        {"a cut check value", ":B64:pcMA/w==:6E^XZ", 4, "", 16, "the check value is cut short"},
        {"Base64 of another size", ":B64:pcMA/w==:6EF1", 6, Hex("A5C300FF"), 18,
         "4 bytes where 6 were declared"},
        {"compressed data that is not", ":Z64:pcMA/w==:6EF1", 4, "", 18, "the compressed data is not valid"},
    };
    for (const auto& c : cases) {
        const auto result = kvx::DecodeGraphicText(c.text, c.total, 2);
        EXPECT_FALSE(result.complete) << c.what;
        EXPECT_EQ(result.error, c.error) << c.what;
        EXPECT_EQ(result.used, c.used) << c.what;
        // Byte comparison is skipped for these two cases, keyed by their names; their expected
        // bytes are empty and not checked.
        if (c.what != std::string("a cut check value") &&
            c.what != std::string("compressed data that is not")) {
            EXPECT_EQ(result.bytes, c.bytes) << c.what;
        }
    }
}

TEST(GraphicDataTest, FedInAnyPiecesItEndsWhereTheGraphicEnds) {
    // The decoder is what tells a stream reader where a download without a line end stops.
    const std::string text = "\n,::jS0" + std::string(10, 'F') + ",:" + std::string(5, ':') + "^XA";
    // Ten rows of 102 bytes, 1020 in all.
    kvx::GraphicDecoder decoder(102 * 10, 102);
    std::size_t taken = 0;
    // Feeds one character at a time; taken stops at the character that produced Done, so the rest
    // of the text starts one past it.
    while (taken < text.size() && decoder.Feed(text[taken]) != kvx::GraphicDecoder::Step::Done) {
        ++taken;
    }
    // The decoder must stop inside the text, leaving the following command unread.
    EXPECT_EQ(text.substr(taken + 1), "^XA");
    EXPECT_TRUE(decoder.Ok()) << decoder.Error();
    // 93 zero digits, ten F digits, the rest of the row zeros.
    const std::string row4 =
        std::string(46, '\0') + "\x0F" + std::string(4, '\xFF') + "\xF0" + std::string(50, '\0');
    // Rows 1 to 3 come from ",::" as zeros, row 4 from the digits up to its comma, and the six
    // colons that follow repeat row 4 as rows 5 to 10, filling all 1020 bytes.
    ASSERT_EQ(decoder.Bytes().size(), 1020u);
    EXPECT_EQ(decoder.Bytes().substr(0, 306), std::string(306, '\0'));
    EXPECT_EQ(decoder.Bytes().substr(306, 102), row4);
    // The last row repeats row 4 through the run of colons.
    EXPECT_EQ(decoder.Bytes().substr(1020 - 102), row4);
}

TEST(GraphicDataTest, NoRowLengthIsReportedButTheTextIsStillTaken) {
    // With a row length of 0 the comma cannot close a row, yet all five characters are still taken
    // and the total is zero-filled.
    const auto result = kvx::DecodeGraphicText("FF00,", 4, 0);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.error, "the row length is 0");
    EXPECT_EQ(result.used, 5u);
    EXPECT_EQ(result.bytes, Hex("FF000000"));
}

} // namespace
