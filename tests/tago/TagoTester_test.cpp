// The command tester's logic over the scripted printer and the fake clock: the send loop with its
// wrap, pause and counter, what a read collects and shows, the command files and the insertion loop.
#include "platform/CodePage.h"
#include "settings/SettingsFixture.h"
#include "tago/TagoTester.h"
#include "tago/TagoTesterLoop.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace marlinq::test {
namespace {

using tago::TagoTester;

class TagoTesterTest : public SettingsFixture {
protected:
    // Code page 1252 fixes how the UTF-16 texts become bytes, so é counts as one byte in the
    // 1500-byte cases.
    TagoTesterTest() { platform::SetSystemCodePage(1252); }

    // Runs a Multi Send and keeps every counter text shown.
    tago::MultiSendOutcome Send(std::u16string_view text, int repeat) {
        // Every counter text the send loop shows is pushed onto counter, an empty one included.
        return TagoTester::MultiSend(text, repeat, [this](const std::string& s) { counter.push_back(s); });
    }

    std::vector<std::string> counter;
};

TEST_F(TagoTesterTest, MultiSendRepeatsTheTextInsideTheWrapWithThePauseForLongTexts) {
    // The two five-byte sequences the wrap sends on entry and on leaving. The case loop scripts
    // them as controls, not data writes.
    const Bytes enter{0x1B, 0x19, 0x19, 'P', 0};
    const Bytes leave{0x1B, 0x19, 0x19, 'P', 1};
    // 1498 'A's plus CR LF make exactly 1500 bytes, the largest text that runs without a pause.
    const std::string atLimit = std::string(1498, 'A') + "\r\n"; // 1500 bytes: no pause
    // A leading é is one more byte in code page 1252, making 1501 bytes, so every pass waits 100
    // first.
    const std::string overLimit = "\xE9" + atLimit;              // one byte more in the code page
    struct Case {
        const char* what;
        int family;
        int posEmulation;
        std::u16string text;
        int repeat;
        std::vector<Bytes> writes;
        std::vector<int> pauses;
        std::vector<std::string> counter;
    };
    const std::u16string label = u"SS3\r\nT10,10,0,3,1,1,N,'A'\r\nP1\r\n";
    const Bytes labelBytes = B("SS3\r\nT10,10,0,3,1,1,N,'A'\r\nP1\r\n");
    const std::u16string over = u"\u00e9" + std::u16string(atLimit.begin(), atLimit.end());
    // A wrapped case always pauses 200 then 500 at each switch, even with repeat 0. Unwrapped
    // texts of 1500 bytes or less pause never.
    const Case cases[] = {
        {"count 0 sends only the wrap", 201, 1, label, 0, {enter, leave}, {200, 500, 200, 500}, {}},
        {"count 0 without a wrap sends nothing", 1, 0, label, 0, {}, {}, {}},
        {"the text goes out as it is, each pass counted",
         1,
         0,
         label,
         3,
         {labelBytes, labelBytes, labelBytes},
         {},
         {"1", "2", "3"}},
        {"the wrap stands around all passes",
         201,
         1,
         u"P1",
         2,
         {enter, B("P1"), B("P1"), leave},
         {200, 500, 200, 500},
         {"1", "2"}},
        {"1500 bytes need no pause",
         1,
         0,
         std::u16string(atLimit.begin(), atLimit.end()),
         1,
         {B(atLimit)},
         {},
         {"1"}},
        {"more than 1500 bytes wait before every pass",
         1,
         0,
         over,
         2,
         {B(overLimit), B(overLimit)},
         {100, 100},
         {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsePrinter(c.family, u"KR-T520").posEmulation = c.posEmulation;
        ScriptedConnection script;
        ScopedConnection use(script);
        // A five-byte write that starts with 0x1B is scripted as a wrap control; anything else is
        // a data write.
        for (const Bytes& w : c.writes) {
            if (w.size() == 5 && w[0] == 0x1B)
                script.ExpectControl(w);
            else
                script.ExpectWriteBytes(w);
        }
        // The fixture's clock and counter outlive each case, so both are cleared before every run.
        clock.ClearPauses();
        counter.clear();
        const tago::MultiSendOutcome outcome = Send(c.text, c.repeat);
        EXPECT_TRUE(outcome.ok);
        // In every successful case sent equals repeat, 0 included.
        EXPECT_EQ(outcome.sent, c.repeat);
        EXPECT_EQ(clock.Pauses(), c.pauses);
        EXPECT_EQ(counter, c.counter);
        EXPECT_TRUE(script.ScriptDone());
    }
    // None of the successful runs may show a prompt.
    EXPECT_TRUE(prompts.MessageNumbers().empty());
}

TEST_F(TagoTesterTest, MultiSendStopsAtTheFirstFailedPassAndEmptiesTheCounter) {
    // An empty text has nothing to write: the counter empties at the first pass.
    UsePrinter(1, u"KR-T520");
    // The run fails with nothing written, and the counter gets one empty text.
    EXPECT_FALSE(Send(u"", 2).ok);
    EXPECT_EQ(counter, (std::vector<std::string>{""}));
    EXPECT_TRUE(fake.Writes().empty());

    // A write that does not reach the port: the run stops, the wrap is still left.
    counter.clear();
    UsePrinter(201, u"KR-M420").posEmulation = 1;
    ExpectSwitch(0);
    fake.ExpectWrite("P1\r\n");
    // The second pass fails. The switch back is still scripted after it, so the wrap is left even
    // on failure.
    fake.ExpectWrite("P1\r\n").FailWrite();
    ExpectSwitch(1);
    // Only the first pass counts as sent. The counter shows "1" and is then emptied.
    tago::MultiSendOutcome outcome = Send(u"P1\r\n", 5);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.sent, 1);
    EXPECT_EQ(counter, (std::vector<std::string>{"1", ""}));
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoTesterTest, ALostLinkIsReportedOnceAndEndsTheRun) {
    UsePrinter(1, u"KR-T520");
    // The first write succeeds and the link then drops. Even with 10000 passes asked, the run ends
    // after one, with a reason, one prompt 111 and one closed window.
    fake.ExpectWrite("P1\r\n").ThenDisconnect();
    const tago::MultiSendOutcome outcome = Send(u"P1\r\n", 10000);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.sent, 1);
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_EQ(counter, (std::vector<std::string>{"1", ""}));
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{111}));
    EXPECT_EQ(windowsClosed, 1);
}

TEST_F(TagoTesterTest, ReadCollectsAcrossReadsAndRendersFortyFiveBytesInRowsOfTwenty) {
    std::string bytes;
    // 44 bytes counting up from '0' (0x30), then a space as the 45th.
    for (int i = 0; i < 45; ++i)
        bytes += static_cast<char>(i == 44 ? ' ' : 0x30 + i);
    // Only 30 bytes are pending at first. Each Read returns how many bytes it added, and 0 when
    // nothing is waiting.
    fake.Unsolicited(bytes.substr(0, 30));
    TagoTester tester;
    EXPECT_EQ(tester.Read(), 30);
    EXPECT_EQ(tester.Read(), 0);
    fake.Unsolicited(bytes.substr(30));
    EXPECT_EQ(tester.Read(), 15);
    EXPECT_TRUE(fake.Writes().empty()) << "a read sends nothing";
    // Hex rendering: each byte is followed by a space, groups of four are split by tabs, and five
    // groups (20 bytes) end with CR LF. 45 bytes give rows of 20, 20 and 5.
    EXPECT_EQ(tester.Rendering(true), "30 31 32 33\t34 35 36 37\t38 39 3a 3b\t3c 3d 3e 3f\t40 41 42 43\r\n"
                                      "44 45 46 47\t48 49 4a 4b\t4c 4d 4e 4f\t50 51 52 53\t54 55 56 57\r\n"
                                      "58 59 5a 5b\t20 ");
    // A space shows as "." among the characters.
    EXPECT_EQ(tester.Rendering(false), "0 1 2 3\t4 5 6 7\t8 9 : ;\t< = > ?\t@ A B C\r\n"
                                       "D E F G\tH I J K\tL M N O\tP Q R S\tT U V W\r\n"
                                       "X Y Z [\t. ");
    // Clear drops everything collected, so the next rendering is empty.
    tester.Clear();
    EXPECT_EQ(tester.Rendering(true), "");
}

TEST(TagoTesterFiles, TheFirstByteDecidesTheEncodingAndLineBreaksBecomeCrLf) {
    platform::SetSystemCodePage(1252);
    struct Case {
        std::vector<std::uint8_t> file;
        std::u16string text;
    };
    // Cases: FF FE reads as UTF-16 little-endian, FE FF as big-endian, EF as UTF-8 after its mark,
    // and any other first byte as the code page. A lone 0xFF gives nothing, and CR, LF and CR LF
    // all become CR LF.
    const Case cases[] = {
        {{}, u""},
        {{0xFF}, u""},
        {{'S', 'S', '3', '\n', 'P', '1', '\r', 'Q', '\r', '\n'}, u"SS3\r\nP1\r\nQ\r\n"},
        {{0xE9, '\n', '\n'}, u"\u00e9\r\n\r\n"},                     // code page
        {{0xEF, 0xBB, 0xBF, 0xC3, 0xA9, '\n'}, u"\u00e9\r\n"},       // UTF-8 after EF
        {{0xFF, 0xFE, 'P', 0, '1', 0, '\n', 0, 'X'}, u"P1\r\n"},     // odd length: the last byte goes
        {{0xFE, 0xFF, 0, 'P', 0, '1', 0, '\r', 0, '\n'}, u"P1\r\n"}, // big-endian
        {{0xFE, 0xFF, 0xAC, 0x00, 0x00}, u"\uac00"},                 // big-endian, odd length
    };
    for (const Case& c : cases)
        EXPECT_EQ(tago::CommandTextFromFile(c.file), c.text) << ::testing::PrintToString(c.file);
}

// Keeps what the window asked for when it chose a file.
class FileChoices final : public Prompts {
public:
    // Message numbers are recorded in order, and every yes/no question is answered no.
    void ShowMessage(int number, Icon) override { messages.push_back(number); }
    bool AskYesNo(int) override { return false; }
    std::string ChooseOpenFile(const std::string& filter) override {
        filters.push_back(filter);
        return Next();
    }
    std::string ChooseSaveFile(const std::string& filter, const std::string& suggested) override {
        filters.push_back(filter);
        suggestedName = suggested;
        return Next();
    }
    void WaitCursor(bool) override {}

    // Hands out the queued paths in order, then an empty string, which the tester takes as a
    // cancelled dialog.
    std::string Next() {
        if (answers.empty())
            return {};
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::string> answers;
    std::vector<int> messages;
    std::vector<std::string> filters;
    std::string suggestedName;
};

TEST(TagoTesterFiles, ASavedTextLoadsBackTheSameAndCancelsAreReported) {
    // mkdtemp rewrites the X's in the string's own buffer, so pattern is the folder path
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "marlinq-tester-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string dir = pattern;
    FileChoices choices;
    ScopedPrompts use(choices);

    // é, a Hangul syllable and an emoji outside the basic plane check that the file round trip
    // keeps surrogate pairs.
    const std::u16string text =
        u"SS3\r\n>RFW,A,4,2,'\u00e9\uac00'\r\nT10,10,0,3,1,1,N,'\U0001F600'\r\nP1\r\n";
    // One answer for the save dialog and one for the open dialog that follows.
    choices.answers = {dir + "/TAGO.txt", dir + "/TAGO.txt"};
    ASSERT_TRUE(TagoTester::SaveFile(text));
    EXPECT_EQ(choices.suggestedName, "TAGO.txt");
    std::ifstream saved(dir + "/TAGO.txt", std::ios::binary);
    std::string first(4, '\0');
    saved.read(first.data(), 4);
    EXPECT_EQ(first, std::string("\xFF\xFES\0", 4)) << "mark, then UTF-16 little-endian";
    std::u16string loaded = u"before";
    ASSERT_TRUE(TagoTester::LoadFile(loaded));
    EXPECT_EQ(loaded, text);
    // Each dialog received its own filter: the save filter first, then the open filter.
    EXPECT_EQ(choices.filters, (std::vector<std::string>{TagoTester::kSaveFilter, TagoTester::kOpenFilter}));

    // Cancelled dialogs, a file that is not there, a folder that is not there.
    EXPECT_FALSE(TagoTester::LoadFile(loaded));
    // A cancelled load still leaves the text empty.
    EXPECT_TRUE(loaded.empty()) << "the box is emptied before the dialog";
    EXPECT_FALSE(TagoTester::SaveFile(text));
    // After the two cancels, one path names a missing file and one a missing folder.
    choices.answers = {dir + "/missing.txt", dir + "/no/such/TAGO.txt"};
    EXPECT_FALSE(TagoTester::LoadFile(loaded));
    EXPECT_FALSE(TagoTester::SaveFile(text));
    // In order: the cancelled load, the cancelled save, then one 107 for each failed path.
    EXPECT_EQ(choices.messages, (std::vector<int>{215, 214, 107, 107}));

    // A 0-byte file and an odd-length UTF-16 file load.
    std::ofstream(dir + "/empty.txt", std::ios::binary).flush();
    // Seven bytes: the mark, P 0, 1 0 and a lone LF. The odd last byte is dropped, so only "P1"
    // loads.
    std::ofstream(dir + "/odd.txt", std::ios::binary) << std::string("\xFF\xFEP\0001\0\n", 7);
    // This overload takes the path directly and opens no dialog.
    EXPECT_TRUE(TagoTester::LoadFile(dir + "/empty.txt", loaded));
    EXPECT_EQ(loaded, u"");
    EXPECT_TRUE(TagoTester::LoadFile(dir + "/odd.txt", loaded));
    EXPECT_EQ(loaded, u"P1");
    std::filesystem::remove_all(dir);
}

// Only a line starting with >RFZ, in either case, hides the text. RFZ elsewhere, a bare >RF, other
// RF lines and an empty text do not.
TEST(TagoTesterPasswords, OnlyTextsWithAPasswordLineAreHidden) {
    const struct {
        std::u16string text;
        bool hidden;
    } cases[] = {
        {u"SS3\r\n>RFZ,'00000000,00000000,11223344,55667788'\r\nP1\r\n", true},
        {u">rfz,'00000000,00000000,11223344,55667788'", true},
        {u">RFW,H,4,2,'A01F'\r\n>RFKL\r\n", false},
        {u"T10,10,0,3,1,1,N,'RFZ'", false},
        {u">RF", false},
        {u"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tago::HoldsPasswordLine(c.text), c.hidden) << ::testing::PrintToString(c.text.size());
}

TEST(TagoTesterInsertion, TheBuilderComesBackUntilItClosesOrInsertsNothing) {
    // One step: how the builder closed (true = OK) and what it had inserted.
    using Step = std::pair<bool, std::optional<std::string>>;
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::string appended;
        int insertions;
    } cases[] = {
        {"two insertions, then Close",
         {{false, "B1a\r\n"}, {false, "B1b\r\n"}, {true, std::nullopt}},
         "B1a\r\nB1b\r\n",
         2},
        {"Close at once", {{true, std::nullopt}}, "", 0},
        {"closed without inserting", {{false, std::nullopt}}, "", 0},
        {"inserted and closed with OK in one go", {{true, "SS3\r\nSD20\r\n"}}, "SS3\r\nSD20\r\n", 1},
    };
    for (const auto& c : cases) {
        // shown counts how often the builder is shown and taken how often its line is asked for.
        // at() throws if the loop goes past the scripted steps.
        std::size_t shown = 0;
        std::size_t taken = 0;
        std::string appended;
        // After each insertion the loop shows the builder again. It stops when the builder closes
        // with OK or inserts nothing, still counting an insertion made in the same step as the OK.
        const int n = tago::RunInsertionLoop(
            {[&] { return c.steps.at(shown++).first; }, [&] { return c.steps.at(taken++).second; }},
            [&](const std::string& lines) { appended += lines; });
        EXPECT_EQ(appended, c.appended) << c.what;
        // Every scripted step must be used, so the loop may not stop early either.
        EXPECT_EQ(shown, c.steps.size()) << c.what;
        EXPECT_EQ(n, c.insertions) << c.what;
    }
    // JoinLines ends each line with CR LF, unlike TestPrintText, which uses CR alone.
    EXPECT_EQ(tago::JoinLines({"SW832", "SL1218,24,G"}), "SW832\r\nSL1218,24,G\r\n");
}

} // namespace
} // namespace marlinq::test
