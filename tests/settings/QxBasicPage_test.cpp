/*
 * Checks QxBasicPage, which reads and writes a printer's basic label settings. Read sends text
 * queries for items 1 to 10 except 4, or a byte query for orientation on some printers, then a
 * lock query; it fills the fields and ticks every apply box. Write sends six unlocks and, when
 * anything is ticked, one batch from BatchText followed by six locks, then a status probe; a
 * failed batch write stops it. SetUnit converts the lengths already held. On a family-201 printer
 * in receipt emulation, both run between switch writes.
 */
#include "SettingsFixture.h"
#include "settings/QxBasicPage.h"

namespace marlinq::test {
namespace {

// Every write starts by unlocking items 3, 1, 2, 7, 6 and 5 in this order, each with flag byte 0.
void ExpectUnlocks(ScriptedConnection& fake) {
    for (std::uint8_t item : {3, 1, 2, 7, 6, 5})
        fake.ExpectWriteBytes({0x1B, 0x1C, 0x1F, 0, item});
}

// The locks repeat that order, with flag 1 for each ticked lock. lock is indexed by item number,
// so index 0 and some others are never sent.
void ExpectLocks(ScriptedConnection& fake, const std::array<bool, 9>& lock) {
    for (std::uint8_t item : {3, 1, 2, 7, 6, 5})
        fake.ExpectWriteBytes({0x1B, 0x1C, 0x1F, static_cast<std::uint8_t>(lock[item] ? 1 : 0), item});
}

class QxBasicPageTest : public SettingsFixture {
protected:
    // A whole read on a family-101 printer, orientation by TextQuery 3.
    void ScriptRead(std::string_view speed, std::string_view darkness, std::string_view lockReply = "xx00") {
        ExpectText(1, "812");
        ExpectText(2, "1218");
        ExpectText(3, "B");
        ExpectText(5, speed);
        ExpectText(6, darkness);
        ExpectText(7, "D");
        ExpectText(8, "M");
        ExpectText(9, "-24");
        ExpectText(10, "+10");
        fake.ExpectWriteBytes({0x1B, 0x1C, 0x2F}).Reply(lockReply);
    }
};

TEST_F(QxBasicPageTest, WritesOnlyTheTickedValuesBetweenUnlocksAndLocks) {
    QxBasicPage page;
    page.SetUnit(1); // inch
    page.apply[QxBasicPage::Darkness] = true;
    page.apply[QxBasicPage::Width] = true;
    page.darkness = 8;
    // In inch, width 4 becomes 4 × 203 = 812 dots in ^PW. Darkness 8 goes out as ~SD08 and also
    // adds ^MD0 to the batch.
    page.width = 4;
    ExpectUnlocks(fake);
    fake.ExpectWrite("~SD08\r\n^XA\r\n^MD0\r\n^PW812\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    ExpectLocks(fake, page.lock);
    ExpectConfirm();
    EXPECT_TRUE(page.Write());
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(QxBasicPageTest, NothingTickedSendsOnlyTheUnlocks) {
    QxBasicPage page;
    ExpectUnlocks(fake);
    ExpectConfirm();
    EXPECT_TRUE(page.Write());
    EXPECT_TRUE(fake.ScriptDone());
    // With nothing ticked, neither the batch nor the locks are sent.
    EXPECT_EQ(fake.Writes().size(), 7u); // the unlocks, then the status probe
}

TEST_F(QxBasicPageTest, EveryTickedValueEntersTheBatchInItsOrder) {
    QxBasicPage page;
    page.apply.fill(true);
    page.width = 2;
    page.height = 3;
    page.tearOff = -1;
    page.printOffset = 0.5f;
    // The lengths are set again after SetUnit(1) because SetUnit converts the values it already
    // holds.
    page.SetUnit(1);
    page.width = 2;
    page.height = 3;
    // Rounding half up at 203 dpi gives these values: -0.1 inch is -20.3, so ~TA-20; 0.05 inch is
    // 10.15, so ^LT10; 3 inch is 609, so ^LL609.
    page.tearOff = -0.1f;
    page.printOffset = 0.05f;
    page.orientation = QxBasicPage::kTopToBottom;
    page.speed = 3; // "4.0"
    page.darkness = 30;
    page.printMode = QxBasicPage::kTransfer;
    page.mediaType = QxBasicPage::kContinuous;
    page.lock[1] = page.lock[5] = true;
    // ~SD and ~TA come before ^XA. Inside, the order is ^MD, ^PW, ^LL, ^PO, ^PR, ^MT, ^MN, ^LT.
    EXPECT_EQ(page.BatchText(),
              "~SD30\r\n~TA-20\r\n^XA\r\n^MD0\r\n^PW406\r\n^LL609\r\n^POI\r\n^PR4,4\r\n^MTT\r\n"
              "^MNN\r\n^LT10\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    ExpectUnlocks(fake);
    fake.ExpectWrite(page.BatchText());
    ExpectLocks(fake, page.lock);
    ExpectConfirm();
    EXPECT_TRUE(page.Write());
    // Writes 0 to 5 are the unlocks, 6 is the batch and 7 is the lock of item 3, so write 8 is
    // item 1 with flag 1.
    EXPECT_EQ(fake.Writes()[8].bytes, H("1B1C1F0101")); // speed locked, after label parameters
}

TEST_F(QxBasicPageTest, ChoicesMapToTheirCommands) {
    struct Case {
        int orientation, printMode, mediaType;
        const char* expected;
    };
    const Case cases[] = {
        {QxBasicPage::kBottomToTop, QxBasicPage::kDirect, QxBasicPage::kWebSensing,
         "^PON\r\n^MTD\r\n^MNY\r\n"},
        {QxBasicPage::kTopToBottom, QxBasicPage::kTransfer, QxBasicPage::kMarkSensing,
         "^POI\r\n^MTT\r\n^MNM\r\n"},
        {-1, -1, -1, ""}, // nothing chosen: nothing to send for them
    };
    for (const Case& c : cases) {
        QxBasicPage page;
        page.apply[QxBasicPage::Orientation] = page.apply[QxBasicPage::PrintMode] =
            page.apply[QxBasicPage::MediaType] = true;
        page.orientation = c.orientation;
        page.printMode = c.printMode;
        page.mediaType = c.mediaType;
        // ^XA, ^XZ and the ^JUS block are sent even when no choice adds a command.
        EXPECT_EQ(page.BatchText(), std::string("^XA\r\n") + c.expected + "^XZ\r\n^XA^JUS^XZ\r\n");
    }
}

TEST_F(QxBasicPageTest, ReadsEveryValueAndTheLocks) {
    QxBasicPage page;
    ScriptRead("4", "15", "xx35");
    page.Read();
    EXPECT_TRUE(fake.ScriptDone());
    for (bool a : page.apply)
        EXPECT_TRUE(a);
    EXPECT_FLOAT_EQ(page.width, 812);
    EXPECT_FLOAT_EQ(page.height, 1218);
    // "B" reads as top-to-bottom, "D" as direct and "M" as mark sensing. Speed "4" sits at index 3
    // of the speed list.
    EXPECT_EQ(page.orientation, QxBasicPage::kTopToBottom);
    EXPECT_EQ(page.speed, 3);
    EXPECT_EQ(page.darkness, 15);
    EXPECT_EQ(page.printMode, QxBasicPage::kDirect);
    EXPECT_EQ(page.mediaType, QxBasicPage::kMarkSensing);
    EXPECT_FLOAT_EQ(page.tearOff, -24);
    EXPECT_FLOAT_EQ(page.printOffset, 10);
    // Mask 0x35: speed, label parameters, print offset and tear-off.
    const std::array<bool, 9> expected{false, true, false, true, false, true, true, false, false};
    // Bit b of the mask ticks lock[b+1]. Mask 0x35 sets bits 0, 2, 4 and 5, which tick items 1, 3,
    // 5 and 6.
    EXPECT_EQ(page.lock, expected);
    EXPECT_EQ(prompts.WaitCursorDepth(), 0);
}

TEST_F(QxBasicPageTest, ReadShowsLengthsInTheChosenUnit) {
    QxBasicPage page;
    page.SetUnit(2);
    ScriptRead("4", "15");
    page.Read();
    EXPECT_FLOAT_EQ(page.width, 101.6f);  // 812 dots at 203 dpi
    EXPECT_FLOAT_EQ(page.height, 152.4f); // 1218 dots
}

TEST_F(QxBasicPageTest, UnknownSpeedClearsTheChoiceAndThenSendsZero) {
    QxBasicPage page;
    ScriptRead("4", "15");
    page.Read();
    ASSERT_EQ(page.speed, 3);
    ScriptRead("9", "15");
    page.Read();
    // A speed reply not in the list sets the index to -1, and a speed of -1 is sent as ^PR0,0.
    EXPECT_EQ(page.speed, -1);
    page.apply.fill(false);
    page.apply[QxBasicPage::Speed] = true;
    EXPECT_EQ(page.BatchText(), "^XA\r\n^PR0,0\r\n^XZ\r\n^XA^JUS^XZ\r\n");
}

TEST_F(QxBasicPageTest, BadRepliesLeaveChoicesAndReadNumbersAsZero) {
    QxBasicPage page;
    ScriptRead("4", "12");
    page.Read();
    // The second Read starts from the first Read's values, so any unchanged field shows a rejected
    // reply.
    ExpectText(1, std::string_view("\0", 1)); // an empty text
    ExpectText(2, "abc");
    ExpectText(3, "X");
    ExpectText(5, "4");
    ExpectText(6, "31");
    ExpectText(7, "TT");
    ExpectText(8, std::string_view("\0", 1));
    ExpectText(9, std::string(300, '7')); // longer than any reply buffer
    ExpectText(10, "-");
    fake.ExpectWriteBytes({0x1B, 0x1C, 0x2F}).Reply("x");
    page.lock[2] = true;
    page.Read();
    // Unparseable numbers and a lone sign read as 0. Unknown letters, an empty choice reply or a
    // darkness above 30 leave the earlier value in place.
    EXPECT_FLOAT_EQ(page.width, 0);
    EXPECT_FLOAT_EQ(page.height, 0);
    EXPECT_EQ(page.orientation, QxBasicPage::kTopToBottom);
    EXPECT_EQ(page.darkness, 12); // 31 is no darkness
    EXPECT_EQ(page.printMode, QxBasicPage::kDirect);
    EXPECT_EQ(page.mediaType, QxBasicPage::kMarkSensing);
    // The 300-digit tear-off saturates at the largest int rather than wrapping.
    EXPECT_FLOAT_EQ(page.tearOff, 2147483647.0f);
    EXPECT_FLOAT_EQ(page.printOffset, 0);
    EXPECT_TRUE(page.lock[2]); // a short lock reply changes no box
}

TEST_F(QxBasicPageTest, MobilePrinterInReceiptEmulationIsWrappedAndUsesTheOrientationByte) {
    UsePrinter(201, u"KR-M310").posEmulation = 1;
    QxBasicPage page;
    // With posEmulation 1 on family 201, the read runs between switch 0 and switch 1, and
    // orientation comes from byte query 0x23 rather than text item 3.
    ExpectSwitch(0);
    ExpectText(1, "576");
    ExpectText(2, "400");
    ExpectByteQuery(0x23, {0x01});
    ExpectText(5, "3");
    ExpectText(6, "10");
    ExpectText(7, "D");
    ExpectText(8, "G");
    ExpectText(9, "0");
    ExpectText(10, "0");
    fake.ExpectWriteBytes({0x1B, 0x1C, 0x2F}).Reply("xx00");
    ExpectSwitch(1);
    page.Read();
    EXPECT_TRUE(fake.ScriptDone());
    // Byte 0x01 reads as bottom-to-top, and "G" reads as web sensing.
    EXPECT_EQ(page.orientation, QxBasicPage::kBottomToTop);
    EXPECT_EQ(page.mediaType, QxBasicPage::kWebSensing);
    const auto times = WriteTimes();
    // Twelve writes: the switch, nine value queries, the lock query and the switch back.
    ASSERT_EQ(times.size(), 12u);
    EXPECT_EQ(times[1] - times[0], 700u); // the switch's own 200 ms, then 500 ms
    EXPECT_GE(clock.Pauses().size(), 2u);
    EXPECT_EQ(clock.Pauses().back(), 500);

    // Writing: orientation never enters the batch, it follows the locks as ByteSet '#'.
    page.apply.fill(false);
    page.apply[QxBasicPage::Orientation] = true;
    page.orientation = QxBasicPage::kBottomToTop;
    clock.ClearPauses();
    ExpectSwitch(0);
    ExpectUnlocks(fake);
    fake.ExpectWrite("^XA\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    ExpectLocks(fake, page.lock);
    // Bottom-to-top goes out as byte 0x01 after the locks, still inside the wrap.
    fake.ExpectWriteBytes(H("1B 19 19 23 01"));
    ExpectConfirm(); // inside the wrap: a printer in receipt emulation answers it there
    ExpectSwitch(1);
    EXPECT_TRUE(page.Write());
    EXPECT_TRUE(fake.ScriptDone());
    // The pauses begin with the switch's 200 ms and then 500 ms, and the last pause is 500 ms.
    EXPECT_EQ(clock.Pauses().front(), 200);
    EXPECT_EQ(clock.Pauses()[1], 500);
    EXPECT_EQ(clock.Pauses().back(), 500);
}

TEST_F(QxBasicPageTest, OrientationByPrinterKind) {
    struct Case {
        int family;
        const char16_t* model;
        bool byteQuery;
    };
    // The second row is a family-101 model that still takes the byte path. Its batch lacks ^POI,
    // and byte 0x00 follows the locks for top-to-bottom.
    const Case cases[] = {{101, u"KR-Q410", false}, {101, u"KR-M710_LABEL", true}, {201, u"KR-M310", true}};
    for (const Case& c : cases) {
        UsePrinter(c.family, c.model);
        QxBasicPage page;
        page.apply.fill(false);
        page.apply[QxBasicPage::Orientation] = true;
        page.orientation = QxBasicPage::kTopToBottom;
        EXPECT_EQ(page.BatchText().find("^POI") != std::string::npos, !c.byteQuery);
        ExpectUnlocks(fake);
        fake.ExpectWrite(page.BatchText());
        ExpectLocks(fake, page.lock);
        if (c.byteQuery)
            fake.ExpectWriteBytes(H("1B 19 19 23 00"));
        ExpectConfirm();
        EXPECT_TRUE(page.Write());
        EXPECT_TRUE(fake.ScriptDone());
    }
}

TEST_F(QxBasicPageTest, LostConnectionMidReadReportsOnceAndClearsThePage) {
    QxBasicPage page;
    page.width = 55;
    page.darkness = 4;
    ExpectText(1, "812");
    // This is the raw form of text query 2; the link drops right after it.
    fake.ExpectWriteBytes({0x1B, 0x1C, 0x3F, 2}).ThenDisconnect();
    // Read stops at the loss. It reports message 111 once, closes the window and disconnects once.
    EXPECT_FALSE(page.Read());
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{111});
    EXPECT_EQ(windowsClosed, 1);
    EXPECT_EQ(disconnects, 1);
    EXPECT_FLOAT_EQ(page.width, 0); // what was read before the loss is not shown either
    // Darkness returns to -1, and height and tear-off return to 0.
    EXPECT_EQ(page.darkness, -1);
    EXPECT_FLOAT_EQ(page.height, 0);
    EXPECT_FLOAT_EQ(page.tearOff, 0);
    EXPECT_EQ(fake.Writes().size(), 2u); // nothing more was even tried
}

TEST_F(QxBasicPageTest, ASilentPrinterFailsTheReadAndTheWrite) {
    QxBasicPage page;
    // Each query in turn goes unanswered while the link stays up: no made-up zeros, and nothing
    // more is asked once one query went unanswered.
    for (int silent = 0; silent < 10; ++silent) {
        page.width = 55;
        page.darkness = 4;
        const std::uint8_t items[] = {1, 2, 3, 5, 6, 7, 8, 9, 10};
        const char* replies[] = {"812", "1218", "B", "4", "12", "D", "M", "-24", "+10"};
        // Queries before silent answer, and query silent gets an empty reply. With silent 9, all
        // nine answer and only the lock query stays unanswered.
        for (int i = 0; i < 9 && i <= silent; ++i)
            ExpectText(items[i], i == silent ? "" : replies[i]);
        if (silent == 9)
            fake.ExpectWriteBytes({0x1B, 0x1C, 0x2F});
        EXPECT_FALSE(page.Read()) << silent;
        EXPECT_FLOAT_EQ(page.width, 0);
        EXPECT_EQ(page.darkness, -1);
        EXPECT_TRUE(fake.ScriptDone());
    }
    EXPECT_TRUE(prompts.Messages().empty()); // the window reports it, not the page

    // A write the port did not take whole, and a write after which the printer stays silent.
    page.apply.fill(false);
    page.apply[QxBasicPage::Darkness] = true;
    page.darkness = 9;
    ExpectUnlocks(fake);
    fake.ExpectWrite("~SD09\r\n^XA\r\n^MD0\r\n^XZ\r\n^XA^JUS^XZ\r\n").FailWrite();
    EXPECT_FALSE(page.Write()); // neither locks nor probe follow a write that failed
    ExpectUnlocks(fake);
    fake.ExpectWrite("~SD09\r\n^XA\r\n^MD0\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    ExpectLocks(fake, page.lock);
    // The status probe gets no reply, so Write fails even though every command was sent.
    fake.ExpectWrite("^cp\r\n");
    EXPECT_FALSE(page.Write());
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(QxBasicPageTest, UnitChangesConvertTheShownLengths) {
    currentPrinter->dpi = 203;
    QxBasicPage page;
    page.width = 406;
    page.printOffset = -24;
    // At 203 dpi, 406 dots are 50.8 mm, and -24 dots are -3.0029 mm, shown as -3.0.
    page.SetUnit(2);
    EXPECT_FLOAT_EQ(page.width, 50.8f);
    EXPECT_FLOAT_EQ(page.printOffset, -3.0f);
    // Converting from mm, 50.8 mm is exactly 2 inches, and previousUnit records mm.
    page.SetUnit(1);
    EXPECT_FLOAT_EQ(page.width, 2.0f);
    EXPECT_EQ(page.previousUnit, MeasureUnit::Mm);
    // An index outside 0 to 2 selects dots, and 2.0 inches convert back to 406.
    page.SetUnit(7);
    EXPECT_EQ(page.unit, MeasureUnit::Dots);
    EXPECT_FLOAT_EQ(page.width, 406);
}

TEST(SplitList, KeepsInnerEmptyPartsOnly) {
    EXPECT_EQ(SplitList("1.0,2.0,3.0", ','), (std::vector<std::string>{"1.0", "2.0", "3.0"}));
    // Only a trailing empty part is dropped, and an empty input gives no parts.
    EXPECT_EQ(SplitList("a;;b;", ';'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(SplitList("", ',').empty());
}

} // namespace
} // namespace marlinq::test
