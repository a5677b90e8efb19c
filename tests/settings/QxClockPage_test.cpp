/*
 * Checks the clock page: the command batch built from a picked time, the strict parser for its one
 * date-time form, and when Send writes that batch. A send goes out only with setClock ticked and a
 * valid picked time. In receipt emulation the batch is wrapped by the emulation switches, and the
 * switch back is still sent when the write fails.
 */
#include "SettingsFixture.h"
#include "settings/QxClockPage.h"

namespace marlinq::test {
namespace {

using QxClockPageTest = SettingsFixture;

TEST(QxClock, BatchCarriesMonthDayYearAndTime) {
    // Fields are sent as month, day, year, hour, minute, second, each padded to two digits, so
    // {2026, 3, 9, 7, 5, 3} gives 03,09,2026,07,05,03.
    EXPECT_EQ(ClockBatchText({2026, 3, 9, 7, 5, 3}),
              "^XA\r\n^ST03,09,2026,07,05,03,M\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    EXPECT_EQ(ClockBatchText({2099, 12, 31, 23, 59, 59}),
              "^XA\r\n^ST12,31,2099,23,59,59,M\r\n^XZ\r\n^XA^JUS^XZ\r\n");
}

TEST(QxClock, ParsesOnlyRealDatesOfTheOneForm) {
    ClockTime t;
    ASSERT_TRUE(ParseClockTime("2026-03-09T07:05:03", t));
    EXPECT_EQ(t, (ClockTime{2026, 3, 9, 7, 5, 3}));
    // 2028 is a leap year, so February 29 is accepted, while 2026 has no such day.
    EXPECT_TRUE(ParseClockTime("2028-02-29T00:00:00", t));
    // 2100-02-28 is a real day, so it is refused for its year, which lies above the 2099 accepted
    // in the batch test.
    for (const char* bad : {"2026-02-29T00:00:00", "2100-02-28T00:00:00", "2026-13-01T00:00:00",
                            "2026-04-31T00:00:00", "2026-03-09T24:00:00", "2026-03-09T07:05:60",
                            "2026-03-09 07:05:03", "2026-3-9T7:5:3", "2026-03-09T07:05:03Z", "", "now"}) {
        // A refused string must leave the output as it was, so each case starts from a known value
        // and checks it afterwards.
        ClockTime untouched{2001, 2, 3, 4, 5, 6};
        EXPECT_FALSE(ParseClockTime(bad, untouched)) << bad;
        EXPECT_EQ(untouched, (ClockTime{2001, 2, 3, 4, 5, 6})) << bad;
    }
}

TEST_F(QxClockPageTest, SendsThePickedTimeOnlyWhenTheBoxIsTicked) {
    QxClockPage page;
    EXPECT_FALSE(page.PickersEnabled());
    EXPECT_EQ(page.Send(), PageOutcome::Done);
    EXPECT_TRUE(fake.Writes().empty());

    page.setClock = true;
    page.useComputerClock = false;
    EXPECT_TRUE(page.PickersEnabled());
    page.chosen = {2026, 3, 9, 7, 5, 3};
    fake.ExpectWrite("^XA\r\n^ST03,09,2026,07,05,03,M\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    EXPECT_EQ(page.Send(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());

    // Day 32 is refused before anything is written, so the one earlier write stays the only one.
    page.chosen.day = 32;
    EXPECT_EQ(page.Send(), PageOutcome::Refused);
    EXPECT_EQ(fake.Writes().size(), 1u);
}

TEST_F(QxClockPageTest, ReceiptEmulationFramesTheBatch) {
    UsePrinter(201, u"KR-P200").posEmulation = 1;
    QxClockPage page;
    page.setClock = true;
    page.useComputerClock = false;
    page.chosen = {2030, 1, 2, 3, 4, 5};
    ExpectSwitch(0);
    fake.ExpectWrite("^XA\r\n^ST01,02,2030,03,04,05,M\r\n^XZ\r\n^XA^JUS^XZ\r\n").FailWrite();
    // The switch back to receipt emulation is expected even after the failed write.
    ExpectSwitch(1);
    EXPECT_EQ(page.Send(), PageOutcome::LinkFailed);
    EXPECT_TRUE(fake.ScriptDone());
}

} // namespace
} // namespace marlinq::test
