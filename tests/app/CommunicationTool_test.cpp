#include "app/CommunicationTool.h"
#include "app/FindReplace.h"
#include "foundation/CommandBuffer.h"
#include "platform/CodePage.h"
#include "settings/SettingsFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace marlinq::test {
namespace {

std::vector<std::uint8_t> Range(int count) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(0x41 + i % 26));
    return bytes;
}

TEST(CommunicationRendering, SeparatesBytesInGroupsOfFourAndLinesOfTwenty) {
    const std::vector<std::uint8_t> abc{0x41, 0x42, 0x20, 0x0D};
    EXPECT_EQ(RenderReceived(abc, false), "A B . .\t");
    EXPECT_EQ(RenderReceived(abc, true), "41 42 20 0d\t");
    EXPECT_EQ(RenderReceived({}, true), "");
    const std::vector<std::uint8_t> edges{0x00, 0x1F, 0x21, 0x7E, 0x7F, 0xFF};
    EXPECT_EQ(RenderReceived(edges, false), ". . ! ~\t. . ");
    EXPECT_EQ(RenderReceived(edges, true), "00 1f 21 7e\t7f ff ");

    // 45 bytes: two full lines, then five; tabs after the 4th, 8th, 12th and 16th of each line.
    const std::string line1 = "A B C D\tE F G H\tI J K L\tM N O P\tQ R S T\r\n";
    const std::string line2 = "U V W X\tY Z A B\tC D E F\tG H I J\tK L M N\r\n";
    EXPECT_EQ(RenderReceived(Range(45), false), line1 + line2 + "O P Q R\tS ");
    const std::string hex = RenderReceived(Range(45), true);
    EXPECT_EQ(hex.substr(0, 61), "41 42 43 44\t45 46 47 48\t49 4a 4b 4c\t4d 4e 4f 50\t51 52 53 54\r\n");
    EXPECT_EQ(hex.size(), 45u * 3 + 2 * 1); // two "\r\n" take one place more than a space
}

TEST(CommunicationFiles, TheFirstByteDecidesTheEncoding) {
    platform::SetSystemCodePage(1252);
    struct Case {
        std::vector<std::uint8_t> file;
        std::u16string text;
    };
    const Case cases[] = {
        {{}, u""},
        {{0xEF, 0xBB, 0xBF, 'h', 0xC3, 0xA9}, u"h\u00e9"},
        {{0xEF, 'a', 'b', 'c', 'd'}, u"cd"}, // no mark, three bytes go all the same
        {{0xEF, 0xBB}, u""},
        {{0xEF, 0xBB, 0xBF, 'a', 0, 'b'}, u"a"},
        {{0xFF, 0xFE, 'h', 0, 'i', 0}, u"hi"},
        {{0xFE, 0xFF, 0, 'h', 0, 'i'}, u"hi"},
        {{0xFF, 0xFE, 'h', 0, 'i'}, u"h"}, // an odd last byte is dropped
        {{0xFF}, u""},
        {{0xFE, 0xFF, 0xAC, 0x00}, u"\uac00"},
        {{'a', 0xE9, 0, 'z'}, std::u16string(u"a\u00e9\0z", 4)}, // a zero byte is data, not an end
        {{'a', 0x81, 'z'}, u"a\xDC81z"},                         // no character: a stand-in for the byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeLoadedText(c.file), c.text) << c.file.size();
}

// What a send of the unchanged box puts on the wire: a file without a mark as it was read, a file
// with one in the system code page.
TEST(CommunicationFiles, AFileWithoutAMarkKeepsEveryByte) {
    std::vector<std::uint8_t> all;
    for (int b = 0; b < 256; ++b)
        if (b != 0xEF && b != 0xFE && b != 0xFF)
            all.push_back(static_cast<std::uint8_t>(b));
    all.insert(all.end(), {0xEF, 0xFE, 0xFF, 0x0A, 0x0D});
    for (const int codePage : {1252, 949, 932, 1251}) {
        SCOPED_TRACE(codePage);
        platform::SetSystemCodePage(codePage);
        const LoadedText loaded = LoadedFromFile(all);
        EXPECT_EQ(loaded.bytes, std::string(all.begin(), all.end()));
        // The text itself converts back to the same bytes, so an edit elsewhere loses none of them.
        EXPECT_EQ(platform::WideToCodePage(loaded.text, codePage), loaded.bytes);
    }
    platform::SetSystemCodePage(1252);
    const std::vector<std::uint8_t> marked{0xFF, 0xFE, 'P', 0, '1', 0, 0xAC, 0x20};
    EXPECT_EQ(LoadedFromFile(marked).bytes, "P1\x80");
}

class CommunicationToolTest : public SettingsFixture {
protected:
    CommunicationToolTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "marlinq-comm-XXXXXX").string();
        m_dir = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~CommunicationToolTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::string Path(const char* name) { return m_dir + "/" + name; }

private:
    std::string m_dir;
};

TEST_F(CommunicationToolTest, SavedTextLoadsBackTheSame) {
    const std::u16string text = u"^XA\r\n^FO10,10^FD\uac00\u00e9\U0001F600^FS\r\n^XZ";
    const std::vector<std::uint8_t> bytes = EncodeSavedText(text);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_EQ(bytes[2], '^');
    EXPECT_EQ(bytes[3], 0);

    prompts.fileAnswers = {Path("send.txt"), Path("send.txt")};
    ASSERT_TRUE(CommunicationTool::SaveFile(text));
    std::u16string loaded = u"left over";
    ASSERT_TRUE(CommunicationTool::LoadFile(loaded));
    EXPECT_EQ(loaded, text);
    EXPECT_TRUE(prompts.MessageNumbers().empty());
}

TEST_F(CommunicationToolTest, CancelledOrBrokenFilesAreReportedAndLeaveTheBoxEmpty) {
    std::u16string text = u"before";
    EXPECT_FALSE(CommunicationTool::LoadFile(text)); // no answer: cancelled
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(CommunicationTool::SaveFile(u"x"));
    prompts.fileAnswers = {Path("missing/none.txt"), Path("no/such/folder/out.txt")};
    EXPECT_FALSE(CommunicationTool::LoadFile(text));
    EXPECT_FALSE(CommunicationTool::SaveFile(u"x"));
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{215, 214, 107, 107}));

    // An empty file and a UTF-16 file of odd length load without harm.
    std::ofstream(Path("empty.bin"), std::ios::binary).flush();
    std::ofstream(Path("odd.bin"), std::ios::binary) << std::string("\xFF\xFEh\0i", 5);
    EXPECT_TRUE(CommunicationTool::LoadFile(Path("empty.bin"), text));
    EXPECT_EQ(text, u"");
    EXPECT_TRUE(CommunicationTool::LoadFile(Path("odd.bin"), text));
    EXPECT_EQ(text, u"h");
}

TEST_F(CommunicationToolTest, SendWritesTheBoxUnchangedAndReadCollects) {
    platform::SetSystemCodePage(1252);
    CommunicationTool tool;
    fake.ExpectWrite("~HS\r\n\\x41\t\xE9").Reply("AB ").Reply("\r\x01");
    EXPECT_TRUE(tool.Send(u"~HS\r\n\\x41\t\u00e9"));
    EXPECT_EQ(kvx::commandBuffer.Count(), 0u);
    EXPECT_EQ(tool.Read(), 3);
    EXPECT_EQ(tool.Read(), 2);
    EXPECT_EQ(tool.Read(), 0); // nothing more: the view stays as it was
    EXPECT_EQ(tool.Rendering(false), "A B . .\t. ");
    EXPECT_EQ(tool.Rendering(true), "41 42 20 0d\t01 ");
    tool.Clear();
    EXPECT_EQ(tool.Rendering(true), "");

    // An empty box goes out as an empty command buffer: nothing on the wire, and no failure.
    EXPECT_TRUE(tool.Send(u""));
    EXPECT_EQ(fake.Writes().size(), 1u);
}

// The raw byte trace keeps only stars for a text that carries an RFID password line.
TEST(CommunicationFiles, PasswordLinesAreFoundInAnyLetterCase) {
    EXPECT_TRUE(HoldsPasswordLine(std::string_view(">RFZ,'00000000,00000000,11223344,55667788'\r")));
    EXPECT_TRUE(HoldsPasswordLine(std::string_view("~HS\r\n>rfz,'1'")));
    EXPECT_FALSE(HoldsPasswordLine(std::string_view(">RFW,H,4,2,'A01F'\r>RF")));
}

TEST_F(CommunicationToolTest, ALostConnectionIsReportedOnceAndNothingIsSent) {
    CommunicationTool tool;
    fake.connected = false;
    EXPECT_FALSE(tool.Send(u"~HS"));
    EXPECT_EQ(tool.Read(), 0);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{111}));
    EXPECT_EQ(windowsClosed, 1);
    EXPECT_TRUE(fake.Writes().empty());
}

TEST(FindReplace, FindNextSearchesOnFromTheSelectionWithoutWrapping) {
    const std::u16string text = u"abcXabc";
    EXPECT_EQ(FindNextIn(text, {0, 0}, u"abc"), (TextSelection{0, 3}));
    EXPECT_EQ(FindNextIn(text, {0, 3}, u"abc"), (TextSelection{4, 7}));
    EXPECT_EQ(FindNextIn(text, {4, 7}, u"abc"), std::nullopt); // caret at the end of the last one
    EXPECT_EQ(FindNextIn(text, {0, 0}, u"ABC"), std::nullopt); // case counts
    EXPECT_EQ(FindNextIn(text, {0, 0}, u""), std::nullopt);
    EXPECT_EQ(FindNextIn(text, {0, 99}, u"abc"), std::nullopt);
}

TEST(FindReplace, ReplaceAllShiftsEachOccurrenceByTheChangesBeforeIt) {
    std::u16string text = u"aXa";
    std::vector<TextSelection> selected;
    EXPECT_EQ(ReplaceAllIn(text, u"a", u"bb", &selected), 2);
    EXPECT_EQ(text, u"bbXbb");
    EXPECT_EQ(selected, (std::vector<TextSelection>{{0, 1}, {3, 4}}));

    std::u16string overlapping = u"aaaa";
    EXPECT_EQ(ReplaceAllIn(overlapping, u"aa", u"a"), 2);
    EXPECT_EQ(overlapping, u"aa");
    std::u16string none = u"xyz";
    EXPECT_EQ(ReplaceAllIn(none, u"", u"q"), 0);
    EXPECT_EQ(none, u"xyz");
}

TEST(FindReplace, ReplaceChangesTheSelectionAndSelectsTheNextOne) {
    std::u16string text = u"aXa";
    auto next = ReplaceIn(text, {0, 1}, u"a", u"bb");
    EXPECT_EQ(text, u"bbXa");
    EXPECT_EQ(next, (TextSelection{3, 4}));
    next = ReplaceIn(text, *next, u"a", u"bb");
    EXPECT_EQ(text, u"bbXbb");
    EXPECT_EQ(next, std::nullopt);

    std::u16string unchanged = u"aXa";
    EXPECT_EQ(ReplaceIn(unchanged, {0, 0}, u"a", u"bb"), (TextSelection{0, 1})); // only selects
    EXPECT_EQ(unchanged, u"aXa");
}

} // namespace
} // namespace marlinq::test
