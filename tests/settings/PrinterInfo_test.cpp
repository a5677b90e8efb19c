/*
 * Checks the printer information pages and the firmware helpers. CPrinterInfoLogic::Get queries
 * the model, the firmware and six counters, and labels each counter with its unit. On a mobile
 * printer in receipt emulation these queries, like the counter resets, run between switch writes.
 * SetUsbSerial checks a serial against the length that ExpectedUsbSerialLength derives from
 * product id, firmware text and model before sending it. The firmware checks query the firmware
 * anew on each call, and CTagoPrinterInfoLogic reads four values.
 */
#include "SettingsFixture.h"
#include "platform/CodePage.h"
#include "settings/PrinterInfo.h"

namespace marlinq::test {
namespace {

class PrinterInfoTest : public SettingsFixture {
protected:
    // An empty reply text leaves that query unanswered, which lets a test model a counter the
    // printer never reports.
    void ScriptCounters(const std::array<const char*, 6>& replies) {
        const char* queries[] = {"^PI3,0,0\r\n", "^PI3,0,1\r\n", "^PI3,1,0\r\n",
                                 "^PI3,1,1\r\n", "^PI3,2,0\r\n", "^PI3,2,1\r\n"};
        for (int i = 0; i < 6; ++i) {
            auto& step = fake.ExpectWrite(queries[i]);
            if (*replies[static_cast<std::size_t>(i)])
                step.Reply(replies[static_cast<std::size_t>(i)]);
        }
    }
};

TEST_F(PrinterInfoTest, ShowsCountersWithTheirUnits) {
    CPrinterInfoLogic page;
    fake.ExpectWrite("^PI0\r\n").Reply("KR-Q410\r\n");
    fake.ExpectWrite("^PI2\r\n").Reply("V1.40 103019\r\n");
    // Counters 0 to 3 get "meter" and counters 4 and 5 get "times", with the reply's line ending
    // dropped. Model and firmware keep their line endings.
    ScriptCounters({"123\r\n", "4567\r\n", "8\r\n", "9\r\n", "10\r\n", "11\r\n"});
    EXPECT_TRUE(page.Get());
    EXPECT_EQ(page.modelName, "KR-Q410\r\n");
    EXPECT_EQ(page.firmware, "V1.40 103019\r\n");
    EXPECT_EQ(page.counters[0], "123 meter");
    EXPECT_EQ(page.counters[3], "9 meter");
    EXPECT_EQ(page.counters[5], "11 times");
    EXPECT_EQ(page.emulation, "");
    // A complete read leaves progress at 100 and shows only message 151, with the information
    // icon.
    EXPECT_EQ(page.progress, 100);
    EXPECT_EQ(prompts.Messages(), (std::vector<PromptRecorder::Message>{{151, Icon::Information}}));
}

TEST_F(PrinterInfoTest, MissingLastCounterFailsAndShowsZeroTimes) {
    CPrinterInfoLogic page;
    fake.ExpectWrite("^PI0\r\n").Reply("KR-Q410\r\n");
    fake.ExpectWrite("^PI2\r\n");
    // Here the firmware and counters 0, 4 and 5 go unanswered. Get fails and shows 152 instead of
    // 151.
    ScriptCounters({"", "1\r\n", "2\r\n", "3\r\n", "", ""});
    EXPECT_FALSE(page.Get());
    // An unanswered meter counter shows an empty number before its unit, while an unanswered times
    // counter shows 0.
    EXPECT_EQ(page.counters[0], " meter");
    EXPECT_EQ(page.counters[4], "0 times");
    EXPECT_EQ(page.counters[5], "0 times");
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{152});
}

TEST_F(PrinterInfoTest, MobilePrinterInReceiptEmulationIsFramedAndRenamed) {
    UsePrinter(201, u"KR-M310");
    CPrinterInfoLogic page;
    // On family 201 the captions name labels rather than the cutter; the family-101 page below
    // keeps the cutter wording.
    EXPECT_EQ(page.CounterCaption(CPrinterInfoLogic::Cutter), "Label Print History :");
    EXPECT_EQ(page.CounterCaption(CPrinterInfoLogic::PermanentCutter), "Permanent Label History :");
    EXPECT_EQ(page.CutterResetCaption(), "Init Label Stat");
    // With byte query 0x50 answered 0x01, the model, firmware and counter queries run between
    // switch 0 and switch 1, and emulation is filled in.
    ExpectByteQuery(0x50, {0x01});
    ExpectSwitch(0);
    fake.ExpectWrite("^PI0\r\n").Reply("KR-M310\r\n");
    fake.ExpectWrite("^PI2\r\n").Reply("V2.00 010120\r\n");
    ScriptCounters({"1\r\n", "2\r\n", "3\r\n", "4\r\n", "5\r\n", "6\r\n"});
    ExpectSwitch(1);
    EXPECT_TRUE(page.Get());
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(page.emulation, "KVX/POS");

    UsePrinter(101, u"KR-Q410");
    CPrinterInfoLogic label;
    EXPECT_EQ(label.CounterCaption(CPrinterInfoLogic::Cutter), "Auto-Cutter History :");
    EXPECT_EQ(label.CutterResetCaption(), "Init Cutter Stat");
}

TEST_F(PrinterInfoTest, CounterResetsAreSixBytes) {
    UsePrinter(201, u"KR-M310").posEmulation = 1;
    CPrinterInfoLogic page;
    const std::pair<CPrinterInfoLogic::ResetKind, std::uint8_t> cases[] = {
        {CPrinterInfoLogic::ResetMotor, 0x0C},
        {CPrinterInfoLogic::ResetTph, 0x0D},
        {CPrinterInfoLogic::ResetCutter, 0x0E}};
    for (const auto& [kind, last] : cases) {
        ExpectSwitch(0);
        // Each reset is the four bytes "*MBY", then 0x0F, then one byte per kind from 0x0C to
        // 0x0E.
        fake.ExpectWriteBytes(Cat(B("*MBY"), {0x0F, last}));
        ExpectConfirm(); // inside the wrap: a printer in receipt emulation answers it there
        ExpectSwitch(1);
        EXPECT_TRUE(page.Reset(kind));
    }
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST(UsbSerialLength, ProductIdFirmwareDateAndModel) {
    struct Case {
        int productId;
        const char* firmware;
        const char* model;
        int expected;
    };
    // Product 0x8E always gives 16. For 0x8D the length becomes 16 only from a firmware date
    // onward. Year is weighed before month, since the row with month 12 of an earlier year gives
    // 13. Empty or short firmware text gives 13.
    const Case cases[] = {
        {0x8D, "V1.00 052919\r\n", "KR-Q410", 13},
        {0x8D, "V1.00 053019\r\n", "KR-Q410", 16},
        {0x8E, "V1.00 052919\r\n", "KR-Q410", 16},
        {0x8E, "V1.00 053019\r\n", "KR-Q410", 16},
        {0x8D, "V1.00 123118\r\n", "KR-Q410", 13},
        {0x8D, "V1.00 010120\r\n", "KR-Q410", 16},
        {0x8D, "V1.00 060119\r\n", "KR-Q410", 16},
        {0x90, "V1.00 010120\r\n", "kr-e773", 13},
        {0x90, "V1.00 010120\r\n", "KR-R773", 13},
        {0x8D, "", "KR-Q410", 13},
        {0x8D, "short", "KR-Q410", 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpectedUsbSerialLength(c.productId, c.firmware, c.model), c.expected)
            << std::hex << c.productId << " " << c.firmware << " " << c.model;
}

TEST_F(PrinterInfoTest, UsbSerialIsCheckedBeforeItIsSent) {
    currentPrinter->productId = u"8D";
    CPrinterInfoLogic page;
    page.firmware = "V1.00 052919\r\n";
    // Product 0x8D with this firmware needs 13 digits. Each rejected serial shows 270, and nothing
    // reaches the port.
    EXPECT_FALSE(page.SetUsbSerial("1234567890123456"));
    EXPECT_FALSE(page.SetUsbSerial("12345678901x3"));    // right length, not a number
    EXPECT_FALSE(page.SetUsbSerial("123456789012\r\n")); // would end the command early
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{270, 270, 270}));
    EXPECT_TRUE(fake.Writes().empty());

    // An accepted serial goes out after bytes 1B 1C 1D, ends with CR LF, and is followed by
    // message 276.
    fake.ExpectWriteBytes(Cat(H("1B 1C 1D"), B("1234567890123\r\n")));
    EXPECT_TRUE(page.SetUsbSerial("1234567890123"));
    EXPECT_EQ(prompts.MessageNumbers().back(), 276);
}

TEST_F(PrinterInfoTest, UsbSerialAsksTheFirmwareWhenThePageHasNone) {
    currentPrinter->productId = u"8D";
    CPrinterInfoLogic page;
    // With no firmware on the page, SetUsbSerial asks ^PI2 first. For 0x8D this reply means 16
    // digits are needed, so 13 digits are refused with 277, and the last pause is 500 ms.
    fake.ExpectWrite("^PI2\r\n").Reply("V1.00 053019\r\n");
    EXPECT_FALSE(page.SetUsbSerial("1234567890123"));
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{277});
    EXPECT_EQ(clock.Pauses().back(), 500);
}

TEST_F(PrinterInfoTest, UsbSerialOnALostConnectionIsNoSuccess) {
    currentPrinter->productId = u"8D";
    CPrinterInfoLogic page;
    page.firmware = "V1.00 052919\r\n";
    fake.connected = false;
    EXPECT_FALSE(page.SetUsbSerial("1234567890123"));
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{111});
}

TEST(FirmwareReplies, VersionAndDateParsing) {
    EXPECT_DOUBLE_EQ(FirmwareVersionOf("V1.40 103019\r\n"), 1.40);
    EXPECT_DOUBLE_EQ(FirmwareVersionOf("1.38\r\n"), 1.38);
    // The V characters before and inside the number are not read as part of it, so "VV2.1V0" gives
    // 2.10. Leading spaces are skipped, and text without a number gives 0.
    EXPECT_DOUBLE_EQ(FirmwareVersionOf("VV2.1V0 x"), 2.10);
    EXPECT_DOUBLE_EQ(FirmwareVersionOf(""), 0);
    EXPECT_DOUBLE_EQ(FirmwareVersionOf("  V1.5 010120"), 1.5);
    EXPECT_DOUBLE_EQ(FirmwareVersionOf("   "), 0);
    EXPECT_DOUBLE_EQ(FirmwareVersionOf("abc"), 0);
    // The six digits after the space are read as month, day and two-digit year. A reply without
    // that group gives year 0.
    const FirmwareDate d = FirmwareDateOf("V1.40 103019\r\n");
    EXPECT_EQ(d.month, 10);
    EXPECT_EQ(d.day, 30);
    EXPECT_EQ(d.year, 19);
    EXPECT_EQ(FirmwareDateOf("1019\r\n").year, 0);
}

class FirmwareCheckTest : public SettingsFixture {};

TEST_F(FirmwareCheckTest, AtLeastVersionAndDate) {
    struct Case {
        const char* reply;
        bool atLeast139;
        bool since20191001;
    };
    const Case cases[] = {
        {"V1.40 103019\r\n", true, true},
        {"V1.38 103019\r\n", false, true},
        {"V1.39 093019\r\n", true, false},
        {"V2.00 010120\r\n", true, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // Every call sends its own ^PI2, so each needs a scripted reply. An empty reply fails both
        // checks.
        fake.ExpectWrite("^PI2\r\n").Reply(c.reply);
        EXPECT_EQ(FirmwareAtLeast(1.39), c.atLeast139) << c.reply;
        fake.ExpectWrite("^PI2\r\n").Reply(c.reply);
        // The arguments are year, month and day. The rows show a later month of the same year
        // passing and an earlier one failing.
        EXPECT_EQ(FirmwareDateAtLeast(19, 10, 1), c.since20191001) << c.reply;
    }
}

TEST_F(SettingsFixture, TagoInfoPageReadsFourValues) {
    UsePrinter(1, u"KR-T420");
    CTagoPrinterInfoLogic page;
    // The fourth query is ^PI4,0. Its reply loses its line ending and gains " °C".
    fake.ExpectWrite("^PI0\r\n").Reply("KR-T420");
    fake.ExpectWrite("^PI1\r\n").Reply("TT");
    fake.ExpectWrite("^PI2\r\n").Reply("V3.1");
    fake.ExpectWrite("^PI4,0\r\n").Reply("38\r\n");
    EXPECT_TRUE(page.Get());
    EXPECT_EQ(page.modelName, "KR-T420");
    EXPECT_EQ(page.temperature, "38 \u00B0C");
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{151});

    // Printer texts arrive in the system code page and leave the page as UTF-8, once.
    const int codePage = platform::SystemCodePage();
    // Under code page 1252, reply byte 0xE9 becomes U+00E9 in UTF-8. The code page is put back
    // before the checks, so a failed check cannot leave it changed for later tests.
    platform::SetSystemCodePage(1252);
    fake.ExpectWrite("^PI0\r\n").Reply("KR-T420\xE9");
    fake.ExpectWrite("^PI1\r\n").Reply("TT");
    fake.ExpectWrite("^PI2\r\n").Reply("V3.1");
    fake.ExpectWrite("^PI4,0\r\n").Reply("25\r\n");
    EXPECT_TRUE(page.Get());
    platform::SetSystemCodePage(codePage);
    EXPECT_EQ(page.modelName, "KR-T420\u00E9");
    EXPECT_EQ(page.temperature, "25 \u00B0C");

    fake.ExpectWrite("^PI0\r\n");
    fake.ExpectWrite("^PI1\r\n");
    fake.ExpectWrite("^PI2\r\n");
    fake.ExpectWrite("^PI4,0\r\n");
    EXPECT_FALSE(page.Get());
    EXPECT_EQ(prompts.MessageNumbers().back(), 152);
}

} // namespace
} // namespace marlinq::test
