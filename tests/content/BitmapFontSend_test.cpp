/*
 * Tests sending bitmap font data and the related commands over the fixture connection. It covers
 * how the stream's pieces are paced per printer family on virtual time, stopping on a lost link,
 * the test print's trailing label length, the list and remove commands around the receipt-mode
 * switch, and saving the stream to a file.
 */
#include "ContentFixture.h"
#include "content/BitmapFontSend.h"

namespace marlinq::test {
namespace {

class BitmapFontSendTest : public ContentFixture {};

TEST_F(BitmapFontSendTest, DownloadPacesPiecesPerFamilyAndReportsProgress) {
    std::vector<std::uint8_t> stream(10000);
    for (std::size_t i = 0; i < stream.size(); ++i)
        stream[i] = static_cast<std::uint8_t>(i * 7);
    const std::string body(stream.begin(), stream.end());
    const struct {
        int family;
        std::vector<std::uint64_t> times;
    } cases[] = {
        {101, {50, 100, 150}},
        {1, {300, 600, 900}},
    };
    // 10000 bytes go out as 4096, 4096 and 1808. Family 101 spaces the writes 50 ms apart and
    // family 1 300 ms apart, counted from the tick read before the send. Two full pieces give the
    // progress (0,2) to (2,2), with the last pair repeated.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        ScriptedConnection local;
        ScopedConnection scope(local);
        const std::uint64_t start = platform::TickMs();
        local.ExpectWrite(body.substr(0, 4096));
        local.ExpectWrite(body.substr(4096, 4096));
        local.ExpectWrite(body.substr(8192));
        std::vector<std::pair<int, int>> progress;
        EXPECT_EQ(SendBitmapFontStream(stream, c.family, [&](int p, int s) { progress.emplace_back(p, s); }),
                  SendResult::Done);
        std::vector<std::uint64_t> times;
        for (const auto& w : local.Writes())
            times.push_back(w.atMs - start);
        EXPECT_EQ(times, c.times);
        EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {2, 2}}));
    }
}

TEST_F(BitmapFontSendTest, LinkLostDuringDownloadSkipsTheRestAndSaysSo) {
    const std::vector<std::uint8_t> stream(9000, 0x41);
    fake.ExpectWrite(std::string(4096, 'A')).ThenDisconnect();
    // 9000 bytes would need three pieces. The drop after the first leaves one write and prompt
    // 111.
    EXPECT_EQ(SendBitmapFontStream(stream, 101, {}), SendResult::LinkFailed);
    EXPECT_EQ(fake.Writes().size(), 1u);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{111}));
}

TEST_F(BitmapFontSendTest, TestPrintResetsTheLabelLengthExceptOnFamilyOne) {
    // On family 101 the test text is followed by "SL600,20,C"; after UsePrinter switches to family
    // 1, only the text goes out.
    fake.ExpectWrite("T");
    fake.ExpectWrite("SL600,20,C\r\n");
    EXPECT_TRUE(SendBitmapFontTestPrint({101, false}, "T"));
    UsePrinter(1, u"KR-T300");
    fake.ExpectWrite("C");
    EXPECT_TRUE(SendBitmapFontTestPrint({1, false}, "C"));
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(BitmapFontSendTest, ListInsideTheReceiptWrapAndRemove) {
    UsePrinter(201, u"KR-M410").posEmulation = true;
    ExpectSwitch(0);
    fake.ExpectWrite("DI\r\n");
    ExpectSwitch(1);
    // The list command is scripted between the two switch writes. The remove that follows is
    // scripted with its own command alone.
    EXPECT_TRUE(PrintBitmapFontList());
    fake.ExpectWrite("\r\nDD'F1'\r\n");
    EXPECT_TRUE(RemoveBitmapFont("F1"));
    UsePrinter(201, u"KR-M710_LABEL");
    // The KR-M710_LABEL model sets kr710, and Sot is then false even on family 201.
    EXPECT_TRUE(CurrentBitmapFontPrinter().kr710);
    EXPECT_FALSE(CurrentBitmapFontPrinter().Sot());
}

TEST_F(BitmapFontSendTest, SaveWritesTheStreamAndRefusesAFolder) {
    const std::vector<std::uint8_t> stream = {'D', 'T', 0, 1};
    ASSERT_TRUE(WriteBitmapFontFile(folder.Path("f.prn"), stream));
    // The file holds the stream byte for byte, embedded zero included; a folder as the target
    // fails.
    EXPECT_EQ(TempFolder::Read(folder.Path("f.prn")), std::string("DT\0\1", 4));
    EXPECT_FALSE(WriteBitmapFontFile(folder.Root(), stream));
}

} // namespace
} // namespace marlinq::test
