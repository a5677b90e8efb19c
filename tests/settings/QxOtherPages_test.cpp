/*
 * Checks the advanced, power and emulation pages. The advanced page maps the printer's handling
 * and feed letters to its choices and builds a batch of only the applied items. The power page
 * reads and writes four byte settings with range checks. The emulation page reads one byte and
 * switches modes, asking first only before a switch to receipt. In receipt emulation, writes are
 * wrapped in the emulation switches with the confirmation inside the wrap.
 */
#include "SettingsFixture.h"
#include "settings/QxAdvancedPage.h"
#include "settings/QxEmulationPage.h"
#include "settings/QxPowerPage.h"

namespace marlinq::test {
namespace {

using QxAdvancedPageTest = SettingsFixture;
using QxPowerPageTest = SettingsFixture;
using QxEmulationPageTest = SettingsFixture;

TEST_F(QxAdvancedPageTest, ReadsHandlingAndFeedThenPauses) {
    struct Case {
        const char* handling;
        const char* feed;
        bool peelOff;
        int expectedHandling;
        int expectedFeed;
    };
    // An unknown handling letter falls back to tear-off, and P does too without a peel-off entry,
    // while an unknown feed letter keeps the value set before the read.
    const Case cases[] = {
        {"C", "F", false, QxAdvancedPage::kCutter, QxAdvancedPage::kFeedNext},
        {"P", "C", true, QxAdvancedPage::kPeelOff, QxAdvancedPage::kCalibrate},
        {"P", "L", false, QxAdvancedPage::kTearOff, QxAdvancedPage::kSetLength}, // no peel-off entry
        {"Z", "N", false, QxAdvancedPage::kTearOff, QxAdvancedPage::kNoFeed},
        {"\0", "?", false, QxAdvancedPage::kTearOff, QxAdvancedPage::kCalibrate}, // feed left as it was
    };
    for (const Case& c : cases) {
        currentPrinter->hasPeelOff = c.peelOff ? 1 : 0;
        QxAdvancedPage page;
        page.mediaHandling = QxAdvancedPage::kCutter;
        page.mediaFeed = QxAdvancedPage::kCalibrate;
        // A lone NUL reply needs an explicit length, since the empty string literal would give no
        // bytes.
        ExpectText(12, c.handling[0] ? std::string_view(c.handling) : std::string_view("\0", 1));
        ExpectText(14, c.feed);
        clock.ClearPauses();
        EXPECT_TRUE(page.Read());
        EXPECT_TRUE(fake.ScriptDone());
        EXPECT_EQ(page.mediaHandling, c.expectedHandling) << c.handling;
        EXPECT_EQ(page.mediaFeed, c.expectedFeed) << c.feed;
        // A read ticks both items so they are written back.
        EXPECT_TRUE(page.apply[QxAdvancedPage::MediaHandling]);
        EXPECT_TRUE(page.apply[QxAdvancedPage::MediaFeed]);
        // The read ends with a 50 ms pause.
        EXPECT_EQ(clock.Pauses().back(), 50);
    }
}

TEST_F(QxAdvancedPageTest, AlwaysSendsItsBatch) {
    QxAdvancedPage page;
    // With nothing applied the batch is only the empty frame and the save command, and it is still
    // written and confirmed.
    page.apply.fill(false);
    fake.ExpectWrite("^XA\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    ExpectConfirm();
    EXPECT_TRUE(page.Write());

    struct Case {
        int handling, feed;
        bool mirror;
        const char* expected;
    };
    // Handling -1 writes A, the feed letter appears twice in ^MF, and the mirror writes Y or N.
    const Case cases[] = {
        {QxAdvancedPage::kTearOff, QxAdvancedPage::kFeedNext, true, "^MMT,N\r\n^MFF,F\r\n^PMY\r\n"},
        {QxAdvancedPage::kCutter, QxAdvancedPage::kCalibrate, false, "^MMC,N\r\n^MFC,C\r\n^PMN\r\n"},
        {QxAdvancedPage::kPeelOff, QxAdvancedPage::kSetLength, false, "^MMP,N\r\n^MFL,L\r\n^PMN\r\n"},
        {-1, QxAdvancedPage::kNoFeed, false, "^MMA,N\r\n^MFN,N\r\n^PMN\r\n"},
    };
    for (const Case& c : cases) {
        page.apply = {true, true, true, true};
        page.mediaHandling = c.handling;
        page.mediaFeed = c.feed;
        page.mirror = c.mirror;
        // Backfeed has no command; only its box is kept.
        EXPECT_EQ(page.BatchText(), std::string("^XA\r\n") + c.expected + "^XZ\r\n^XA^JUS^XZ\r\n");
    }
}

TEST_F(QxAdvancedPageTest, StartsWithTheDocumentedDefaults) {
    QxAdvancedPage page;
    EXPECT_EQ(page.mediaHandling, QxAdvancedPage::kTearOff);
    EXPECT_EQ(page.mediaFeed, QxAdvancedPage::kNoFeed);
    EXPECT_EQ(page.backfeed, QxAdvancedPage::kDefaultBackfeed);
    EXPECT_TRUE(page.apply[QxAdvancedPage::Backfeed]);
    EXPECT_FALSE(page.apply[QxAdvancedPage::MediaHandling]);
}

TEST_F(QxPowerPageTest, ReadsTimersAndRoundsMinutesDown) {
    QxPowerPage page;
    ExpectByteQuery(0x13, {0x01});
    // The bytes 0E 10, read low first, give 0x100E = 4110 s, which is 68.5 minutes and is shown as
    // 68.
    ExpectByteQuery(0x14, {0x0E, 0x10});
    ExpectByteQuery(0x15, {0x02});
    ExpectByteQuery(0x16, {0x3C});
    page.Read();
    EXPECT_EQ(page.powerOff, QxPowerPage::kEnable);
    EXPECT_EQ(page.powerOffMinutes, 68); // 4110 s
    EXPECT_EQ(page.powerSave, QxPowerPage::kDisable);
    EXPECT_EQ(page.powerSaveSeconds, 60);

    // An unanswered query fails the read: nothing the printer did not say is shown.
    ExpectByteQuery(0x13, {0x01});
    // An empty reply to the second query ends the read, so the last two queries are never asked,
    // and every field is reset, including those not reached.
    ExpectByteQuery(0x14, {});
    EXPECT_FALSE(page.Read());
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(page.powerOff, QxPowerPage::kDisable);
    EXPECT_EQ(page.powerOffMinutes, 0);
    EXPECT_EQ(page.powerSave, QxPowerPage::kDisable);
    EXPECT_EQ(page.powerSaveSeconds, 0);
}

TEST_F(QxPowerPageTest, WritesTheFourBytesInsideTheWrap) {
    UsePrinter(201, u"KR-M310").posEmulation = 1;
    QxPowerPage page;
    page.powerOff = QxPowerPage::kEnable;
    page.powerOffMinutes = 68;
    page.powerSave = QxPowerPage::kDisable;
    page.powerSaveSeconds = 255;
    ExpectSwitch(0);
    fake.ExpectWriteBytes(H("1B 19 19 13 01"));
    // 68 minutes is sent as 4080 s, low byte first: F0 0F.
    fake.ExpectWriteBytes(H("1B 19 19 14 F0 0F"));
    fake.ExpectWriteBytes(H("1B 19 19 15 00"));
    fake.ExpectWriteBytes(H("1B 19 19 16 FF"));
    ExpectConfirm(); // inside the wrap: a printer in receipt emulation answers it there
    ExpectSwitch(1);
    EXPECT_EQ(page.Write(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(QxPowerPageTest, TimesOutOfRangeSendNothing) {
    struct Case {
        int minutes, seconds;
        bool sent;
    };
    // Minutes must be 1 to 90 and seconds 10 to 255; only the last two cases pass.
    const Case cases[] = {{0, 60, false},  {91, 60, false}, {30, 9, false}, {30, 256, false},
                          {-5, 60, false}, {1, 10, true},   {90, 255, true}};
    for (const Case& c : cases) {
        QxPowerPage page;
        page.powerOffMinutes = c.minutes;
        page.powerSaveSeconds = c.seconds;
        if (c.sent)
            for (std::uint8_t code : {0x13, 0x14, 0x15, 0x16}) {
                // A fresh page's two switches are sent as 0; only the seconds go as given.
                const auto v = static_cast<std::uint8_t>(code == 0x16 ? c.seconds : 0);
                if (code == 0x14)
                    fake.ExpectWriteBytes({0x1B, 0x19, 0x19, code,
                                           static_cast<std::uint8_t>((c.minutes * 60) & 0xFF),
                                           static_cast<std::uint8_t>((c.minutes * 60) >> 8)});
                else
                    fake.ExpectWriteBytes({0x1B, 0x19, 0x19, code, v});
            }
        if (c.sent)
            ExpectConfirm();
        EXPECT_EQ(page.Write(), c.sent ? PageOutcome::Done : PageOutcome::Refused)
            << c.minutes << " min, " << c.seconds << " s";
        EXPECT_TRUE(fake.ScriptDone());
    }
    // The two sent cases, each with four writes plus one confirmation, make ten writes.
    EXPECT_EQ(fake.Writes().size(), 10u);
}

TEST_F(QxEmulationPageTest, ReadsTheEmulationByte) {
    UsePrinter(201, u"KR-M710_LABEL");
    QxEmulationPage page;
    ExpectByteQuery(0x50, {0x01});
    page.Read();
    EXPECT_EQ(page.emulation, QxEmulationPage::kReceipt);
    // Reading also updates the printer's stored emulation, which decides whether later pages wrap
    // their writes.
    EXPECT_EQ(currentPrinter->posEmulation, 1);
    ExpectByteQuery(0x50, {0x00});
    page.Read();
    EXPECT_EQ(page.emulation, QxEmulationPage::kLabel);
}

TEST_F(QxEmulationPageTest, LabelSwitchIsSentWithoutAQuestion) {
    UsePrinter(201, u"KR-M710_LABEL").posEmulation = 1;
    QxEmulationPage page;
    page.emulation = QxEmulationPage::kLabel;
    fake.ExpectWriteBytes(H("1B 19 19 50 00"));
    ExpectConfirm();
    int asked = 0;
    // The question callback counts its calls; switching to label must not call it.
    EXPECT_EQ(page.Write([&] { return ++asked > 0; }), QxEmulationPage::Outcome::SwitchedToLabel);
    EXPECT_EQ(asked, 0);
    // Later pages must not switch the printer back when they end their wrap.
    EXPECT_EQ(currentPrinter->posEmulation, 0);
}

TEST_F(QxEmulationPageTest, ReceiptSwitchNeedsAYes) {
    UsePrinter(201, u"KR-M710_LABEL");
    QxEmulationPage page;
    page.emulation = QxEmulationPage::kReceipt;
    // A no leaves the printer untouched; a yes sends the switch, with no confirming probe
    // scripted.
    EXPECT_EQ(page.Write([] { return false; }), QxEmulationPage::Outcome::Declined);
    EXPECT_TRUE(fake.Writes().empty());
    fake.ExpectWriteBytes(H("1B 19 19 50 01"));
    EXPECT_EQ(page.Write([] { return true; }), QxEmulationPage::Outcome::SwitchedToReceipt);
    EXPECT_TRUE(fake.ScriptDone());
}

} // namespace
} // namespace marlinq::test
