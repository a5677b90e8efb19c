/*
 * Drives CalibrationPage against the fixture's scripted link, clock and prompt recorder. Scan
 * sends the scan command, waits the scan time in short slices, then reads and decodes the 64-byte
 * reply. It analyses the counts and fills the marks, the proposed level and the enabled range.
 * Save sends the chosen level and clears the page, while Cancel clears the page before sending.
 * Each failure path is checked for its outcome, its prompt and a cleared page, and a
 * CalibrationDetail built from a close-hump scan supplies the finer levels.
 */
#include "SettingsFixture.h"
#include "settings/CalibrationPage.h"

#include <map>

namespace marlinq::test {
namespace {

// The 64-byte scan reply of these counts.
std::string ScanReply(const std::map<int, int>& bins) {
    // Writes two bytes per bin, low byte first at 2 × bin, the layout DecodeSensingReply reads.
    // Bins not listed stay zero.
    std::string reply(64, '\0');
    for (const auto& [bin, count] : bins) {
        reply[static_cast<std::size_t>(2 * bin)] = static_cast<char>(count & 0xFF);
        reply[static_cast<std::size_t>(2 * bin + 1)] = static_cast<char>(count >> 8);
    }
    return reply;
}

const std::map<int, int> kTwoHumps = {{3, 500}, {4, 900}, {5, 200}, {20, 150}, {21, 400}, {22, 50}};
// Peaks at 5 and 7, two bins apart, which Scan reports as CloseHumps.
const std::map<int, int> kCloseHumps = {{4, 200}, {5, 500}, {6, 300}, {7, 400}};

class CalibrationPageTest : public SettingsFixture {
protected:
    // Lists the enabled levels in ascending order, so the result compares directly with Range.
    std::vector<int> EnabledLevels(const CalibrationPage& page) const {
        std::vector<int> bins;
        for (int i = 0; i < kSensingBins; ++i)
            if (page.LevelEnabled(i))
                bins.push_back(i);
        return bins;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> bins;
        for (int i = first; i <= last; ++i)
            bins.push_back(i);
        return bins;
    }
    // The state that failures, saves and cancels are expected to leave: no counts, no marks, no
    // selection (-1), save off and no level enabled.
    void ExpectCleared(const CalibrationPage& page) const {
        EXPECT_EQ(page.counts, SensingHistogram{});
        EXPECT_EQ(page.marks, (std::array<bool, kSensingBins>{}));
        EXPECT_EQ(page.selectedLevel, -1);
        EXPECT_FALSE(page.saveEnabled);
        EXPECT_TRUE(EnabledLevels(page).empty());
    }
};

// A KR-T420 over USB at 100 mm sends 800 and waits 100 × 48 = 4800 ms. It proposes level 16, shown
// as (16 + 1) × 8 = 136. The black-mark row over serial waits 150 × 32 = 4800 and proposes 8,
// shown as 72. The KR-D420 and KR-T520 rows use the 32 scale, so level 16 shows 544. The KR-T520
// still keeps the '^' prefix.
TEST_F(CalibrationPageTest, ScanWaitsForTheMediaAndProposesALevel) {
    struct Case {
        int family;
        const char16_t* model;
        int interface;
        int lengthMm;
        SensingType type;
        const char* command;
        int waitMs;
        int selected;
        int middle;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {1, u"KR-T420", kInterfaceUsb, 100, SensingType::Gap, "^MXd,800,G\r", 4800, 16, 136, Range(12, 20)},
        {1, u"KR-T420", kInterfaceSerial, 150, SensingType::BlackMark, "^MXd,1200,B\r", 4800, 8, 72,
         Range(5, 12)},
        {101, u"KR-D420", kInterfaceEthernet, 150, SensingType::Gap, "*MXd,1200,G\r", 7200, 16, 544,
         Range(12, 20)},
        {1, u"KR-T520", kInterfaceBluetooth, 150, SensingType::Gap, "^MXd,1200,G\r", 7200, 16, 544,
         Range(12, 20)},
    };
    for (const Case& c : cases) {
        UsePrinter(c.family, c.model);
        CCommonPort::Instance().interfaceKind = c.interface;
        CalibrationPage page;
        page.labelLengthMm = c.lengthMm;
        page.type = c.type;
        // The counts come in two pieces, the second only after the scan time.
        const std::string reply = ScanReply(kTwoHumps);
        // The last 24 bytes arrive 300 ms after the scan time. Scan must keep reading past its
        // wait rather than treat the first 40 bytes as the whole reply.
        fake.ExpectWrite(c.command).Reply(reply.substr(0, 40)).ReplyAfter(c.waitMs + 300, reply.substr(40));
        clock.ClearPauses();
        EXPECT_EQ(page.Scan(), CalibrationPage::ScanOutcome::Done) << c.command;
        EXPECT_TRUE(fake.ScriptDone());
        ASSERT_FALSE(clock.Pauses().empty());
        // The wait goes in slices a window can show and stop; together they are the scan time.
        int waited = 0;
        // Pauses are summed only until the scan time is reached; later pauses belong to reading
        // the reply and are not counted.
        for (const int pause : clock.Pauses()) {
            if (waited >= c.waitMs)
                break;
            EXPECT_LE(pause, 100);
            waited += pause;
        }
        EXPECT_EQ(waited, c.waitMs) << c.command;
        EXPECT_EQ(page.counts[4], 900);
        EXPECT_EQ(page.counts[21], 400);
        EXPECT_EQ(page.selectedLevel, c.selected);
        EXPECT_EQ(page.middleGapValue, c.middle);
        EXPECT_EQ(EnabledLevels(page), c.enabled);
        // Marks fall on the two hump tops, 4 and 21, and nowhere else.
        EXPECT_TRUE(page.marks[4]);
        EXPECT_TRUE(page.marks[21]);
        EXPECT_EQ(std::count(page.marks.begin(), page.marks.end(), true), 2);
        EXPECT_TRUE(page.saveEnabled);
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

TEST_F(CalibrationPageTest, UnusableRepliesShowTheReadFailureAndClearThePage) {
    struct Case {
        const char* what;
        std::string reply;
        std::string late; // arrives after the reply time-out and is drained
        CalibrationPage::ScanOutcome outcome;
    };
    const Case cases[] = {
        {"63 bytes", ScanReply(kTwoHumps).substr(0, 63), "\x01\x02", CalibrationPage::ScanOutcome::BadReply},
        {"65 bytes", ScanReply(kTwoHumps) + "!", "", CalibrationPage::ScanOutcome::BadReply},
        {"nothing", "", "", CalibrationPage::ScanOutcome::NoReply},
        {"no humps", ScanReply({}), "", CalibrationPage::ScanOutcome::NoHumps},
    };
    UsePrinter(1, u"KR-T420");
    for (const Case& c : cases) {
        CalibrationPage page;
        page.labelLengthMm = 10;
        // Left over from an earlier scan: the next one starts without it.
        page.marks[3] = true;
        page.selectedLevel = 3;
        // 10 mm goes out as 80.
        auto& step = fake.ExpectWrite("^MXd,80,G\r");
        if (!c.reply.empty())
            step.Reply(c.reply);
        if (!c.late.empty())
            step.ReplyAfter(2000 + 480 + 100, c.late);
        PromptRecorder recorder;
        EXPECT_EQ(page.Scan(), c.outcome) << c.what;
        // Each unusable reply shows the same read-failure text once, including no reply at all and
        // an all-zero histogram.
        EXPECT_EQ(recorder.MessageNumbers(), std::vector<int>{kSensingReadFailText}) << c.what;
        // No scripted bytes are left unread, the late ones of the 63-byte row included.
        EXPECT_EQ(fake.Pending(), 0u) << c.what;
        ExpectCleared(page);
        // Nothing to store: "Save Calibration" asks for a level and sends nothing.
        const std::size_t writes = fake.Writes().size();
        // Save after a failed scan adds the select-level prompt to the read-failure one and writes
        // nothing.
        EXPECT_EQ(page.Save(), PageOutcome::Refused);
        EXPECT_EQ(fake.Writes().size(), writes);
        EXPECT_EQ(recorder.MessageNumbers(),
                  (std::vector<int>{kSensingReadFailText, kSelectSensingLevelText}));
    }
}

TEST_F(CalibrationPageTest, ChosenLevelIsSavedWithTheGapCountThenThePageClears) {
    UsePrinter(1, u"KR-T420");
    CCommonPort::Instance().interfaceKind = kInterfaceUsb;
    CalibrationPage page;
    page.labelLengthMm = 100;
    fake.ExpectWrite("^MXd,800,G\r").Reply(ScanReply(kTwoHumps));
    ASSERT_EQ(page.Scan(), CalibrationPage::ScanOutcome::Done);
    // After the kTwoHumps scan only 12..20 are enabled, so 21 and 11 are refused and the proposal
    // stays at 136.
    EXPECT_FALSE(page.ChooseLevel(21)); // above the enabled levels
    EXPECT_FALSE(page.ChooseLevel(11)); // below them
    EXPECT_EQ(page.middleGapValue, 136);
    // Level 13 gives (13 + 1) × 8 = 112.
    EXPECT_TRUE(page.ChooseLevel(13));
    EXPECT_EQ(page.middleGapValue, 112);
    // Index 0 goes out as gap count 4. Where the index is left as constructed, the other tests
    // save 7.
    page.gapCountIndex = 0;
    fake.ExpectWrite("^MXs,112,4\r");
    EXPECT_EQ(page.Save(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
    ExpectCleared(page);
    EXPECT_TRUE(prompts.Messages().empty());
}

// Scan, Save and Cancel are each bracketed by a switch to 0 before the command and a switch to 1
// after it.
TEST_F(CalibrationPageTest, EveryCommandIsFramedByTheLabelModeWrap) {
    // A mobile printer in its receipt emulation is switched to labels around each command.
    UsePrinter(201, u"KR-M420").posEmulation = 1;
    CCommonPort::Instance().interfaceKind = kInterfaceEthernet;
    CalibrationPage page;
    page.labelLengthMm = 10;
    ExpectSwitch(0);
    fake.ExpectWrite("*MXd,80,G\r").Reply(ScanReply(kTwoHumps));
    ExpectSwitch(1);
    ASSERT_EQ(page.Scan(), CalibrationPage::ScanOutcome::Done);
    ExpectSwitch(0);
    // 544 is level 16 on the 32 scale, and 7 is the gap count when gapCountIndex is left as
    // constructed.
    fake.ExpectWrite("*MXs,544,7\r");
    ExpectSwitch(1);
    ASSERT_EQ(page.Save(), PageOutcome::Done);
    ExpectSwitch(0);
    fake.ExpectWrite("*MXc\r");
    ExpectSwitch(1);
    EXPECT_EQ(page.Cancel(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(CalibrationPageTest, CancelClearsThePageFirst) {
    UsePrinter(101, u"KR-D420");
    CalibrationPage page;
    page.labelLengthMm = 10;
    fake.ExpectWrite("*MXd,80,G\r").Reply(ScanReply(kTwoHumps));
    ASSERT_EQ(page.Scan(), CalibrationPage::ScanOutcome::Done);
    // The link drops as the cancel goes out: the page is clear all the same, and the failure is told.
    fake.ExpectWrite("*MXc\r").FailWrite();
    EXPECT_EQ(page.Cancel(), PageOutcome::LinkFailed);
    ExpectCleared(page);
}

TEST_F(CalibrationPageTest, ScanThatDoesNotLeaveIsALinkFailure) {
    UsePrinter(1, u"KR-T420");
    CalibrationPage page;
    // The default length is 150 mm, as the 1200 in the command shows.
    fake.ExpectWrite("^MXd,1200,G\r").FailWrite();
    clock.ClearPauses();
    // A failed write returns LinkFailed without the 4800 ms scan wait and without the read-failure
    // prompt.
    EXPECT_EQ(page.Scan(), CalibrationPage::ScanOutcome::LinkFailed);
    // No scanning time is waited for a command the printer never got, and no read failure is claimed.
    for (int pause : clock.Pauses())
        EXPECT_LT(pause, 4800);
    EXPECT_TRUE(prompts.Messages().empty());
    ExpectCleared(page);

    // A length the scan does not take sends nothing.
    for (int length : {0, 1000, -5}) {
        page.labelLengthMm = length;
        // 0, 1000 and -5 are refused before any write, so the write count stays at the one failed
        // scan.
        EXPECT_EQ(page.Scan(), CalibrationPage::ScanOutcome::Refused);
    }
    EXPECT_EQ(fake.Writes().size(), 1u);
}

// The wait is told in slices; a tick that says stop ends it, nothing is read and nothing is claimed.
TEST_F(CalibrationPageTest, StoppedScanReadsNothing) {
    UsePrinter(1, u"KR-T420");
    CalibrationPage page;
    page.labelLengthMm = 150;
    const std::string reply = ScanReply(kTwoHumps);
    fake.ExpectWrite("^MXd,1200,G\r").ReplyAfter(4000, reply);
    std::vector<int> told;
    // Each tick gets the time waited so far and the full 7200 ms (150 × 48). Returning false once
    // 1000 ms have passed stops the wait, so the last value told is 1000 and the reply due at 4000
    // ms is never read.
    const auto tick = [&](int waited, int total) {
        told.push_back(waited);
        EXPECT_EQ(total, 7200);
        return waited < 1000;
    };
    EXPECT_EQ(page.Scan(tick), CalibrationPage::ScanOutcome::Stopped);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 1000);
    EXPECT_TRUE(prompts.Messages().empty());
    ExpectCleared(page);
}

TEST_F(CalibrationPageTest, CloseHumpsOfferSevenDetailLevels) {
    struct Case {
        int family;
        const char16_t* model;
        const char* scan;
        int defaultValue;
        const char* save;
    };
    // The rows differ only in scale w. The default detail value is 5 × w + 4 × (w / 4) = 6 × w,
    // which gives 192 on the 32 scale and 48 on the 8 scale, and it is saved with gap count 7.
    const Case cases[] = {
        {101, u"KR-D420", "*MXd,80,G\r", 5 * 32 + 32, "*MXs,192,7\r"},
        {1, u"KR-T420", "^MXd,80,G\r", 5 * 8 + 8, "^MXs,48,7\r"},
    };
    for (const Case& c : cases) {
        UsePrinter(c.family, c.model);
        CalibrationPage page;
        page.labelLengthMm = 10;
        fake.ExpectWrite(c.scan).Reply(ScanReply(kCloseHumps));
        ASSERT_EQ(page.Scan(), CalibrationPage::ScanOutcome::CloseHumps);
        ASSERT_TRUE(page.Analysis());
        // The detail takes the analysis, counts, gap count, bin width and prefix from the page, so
        // its Save builds the command without the page.
        CalibrationDetail detail(*page.Analysis(), page.counts, page.GapCount(), page.binWidth, page.prefix);
        EXPECT_EQ(detail.L(), 5);
        EXPECT_EQ(detail.H(), 7);
        EXPECT_EQ(detail.CountL(), 500);
        EXPECT_EQ(detail.CountH(), 400);
        EXPECT_EQ(detail.Step(), page.binWidth / 4);
        EXPECT_EQ(detail.selected, 4);
        EXPECT_EQ(detail.MiddleValue(), c.defaultValue);
        fake.ExpectWrite(c.save);
        EXPECT_EQ(detail.Save(), PageOutcome::Done);
        // With level 0 selected Save is refused. That refusal gives the one select-level prompt
        // per row that is checked at the end.
        detail.selected = 0;
        EXPECT_EQ(detail.Save(), PageOutcome::Refused);
        EXPECT_TRUE(fake.ScriptDone());
        // Taking level 7 back sets the page's middle value to 5 × w + 7 × step, which is 216 on
        // the 32 scale.
        page.TakeDetailValue(detail.Level(7));
        EXPECT_EQ(page.middleGapValue, 5 * page.binWidth + 7 * detail.Step());
    }
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{kSelectSensingLevelText, kSelectSensingLevelText}));
}

// Counts are padded with zeros to four digits, and five-digit counts are shown whole.
TEST(CalibrationTexts, CountsShowFourDigits) {
    EXPECT_EQ(CountText(0), "0000");
    EXPECT_EQ(CountText(900), "0900");
    EXPECT_EQ(CountText(65535), "65535");
}

} // namespace
} // namespace marlinq::test
