/*
 * Exercises the Tago settings pages against a scripted fake port. It covers the print page reading
 * every value and writing one value at a time, the serial, hardware and power pages, and the
 * helpers that check typed lengths and decode fixed-form replies. Each read or write a page makes
 * must match the next scripted expectation, and ScriptDone proves none was left unused. Every Get
 * or Set starts a fresh message list, so a test sees only the messages of the last operation,
 * compared as strings through Texts.
 */
#include "SettingsFixture.h"
#include "app/TrafficWatch.h"
#include "settings/TagoHardwarePage.h"
#include "settings/TagoPowerPage.h"
#include "settings/TagoPrintPage.h"
#include "settings/TagoSerialPage.h"

namespace marlinq::test {
namespace {

class TagoPagesTest : public SettingsFixture {
protected:
    // A 203 dpi model with an 832-dot width limit, so ranges in inches and millimetres come from
    // 832/203. Ethernet makes switch reads end in ",2\r\n".
    TagoPagesTest() {
        PrinterModel& p = UsePrinter(1, u"KR-T420");
        p.dpi = 203;
        p.maxWidth = 832;
        p.maxLength = 2400;
        p.speedList = u"2,3,4,4,5";
        CCommonPort::Instance().interfaceKind = kInterfaceEthernet;
    }
    // Numbered messages appear as their number and the others as their text, so both kinds compare
    // as strings.
    std::vector<std::string> Texts(const std::vector<PageMessage>& messages) {
        std::vector<std::string> out;
        for (const PageMessage& m : messages)
            out.push_back(m.number ? std::to_string(m.number) : m.text);
        return out;
    }
};

TEST(TagoPageValues, LengthsAreCheckedBeforeTheyAreRounded) {
    struct Case {
        const char* typed;
        MeasureUnit unit;
        int maxDots;
        int dots; // -1: refused
        const char* range;
    };
    // 832 dots at 203 dpi is 4.098 inch, shown as 4.10, and 104.10 mm. 50.8 mm is 2 inch, so 406
    // dots. Empty, malformed or negative text gets the same range message as a value that is too
    // large.
    const Case cases[] = {
        {"4", MeasureUnit::Inch, 832, 812, ""},
        {"4.2", MeasureUnit::Inch, 832, -1, "Please enter a value between 0.00 and 4.10"},
        {"105", MeasureUnit::Mm, 832, -1, "Please enter a value between 0.00 and 104.10"},
        {"50.8", MeasureUnit::Mm, 832, 406, ""},
        {"832", MeasureUnit::Dots, 832, 832, ""},
        {"833", MeasureUnit::Dots, 832, -1, "Please enter a value between 0 and 832"},
        {"-1", MeasureUnit::Dots, 832, -1, "Please enter a value between 0 and 832"},
        {"", MeasureUnit::Dots, 100, -1, "Please enter a value between 0 and 100"},
        {"1.2.3", MeasureUnit::Dots, 100, -1, "Please enter a value between 0 and 100"},
        {"12a", MeasureUnit::Dots, 100, -1, "Please enter a value between 0 and 100"},
        {"-", MeasureUnit::Dots, 100, -1, "Please enter a value between 0 and 100"},
        {"99.5", MeasureUnit::Dots, 100, 100, ""}, // half up
    };
    for (const Case& c : cases) {
        // The range check uses the typed value, so 99.5 passes against 100 and only then rounds
        // half up to 100.
        const LengthCheck check = CheckTypedLength(c.typed, c.unit, 203, c.maxDots);
        EXPECT_EQ(check.dots.value_or(-1), c.dots) << c.typed;
        EXPECT_EQ(check.rangeMessage, c.range) << c.typed;
    }
}

TEST(TagoPageValues, RepliesOfFixedForm) {
    // Offset replies are a sign followed by three digits; two digits, hex or an inner space are
    // refused. The command form drops leading zeros and writes +0 for zero.
    const auto offset = ParseSignedThreeDigits("-012");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->magnitude, 12);
    EXPECT_TRUE(offset->negative);
    EXPECT_EQ(SignedSettingCommand("SA", *offset), "SA-12\r\n");
    EXPECT_EQ(SignedSettingCommand("TA", {0, false}), "TA+0\r\n");
    for (const char* bad : {"", "-01", "-0x2", "+1 2"})
        EXPECT_FALSE(ParseSignedThreeDigits(bad)) << bad;

    // A power reply is exactly four bytes: mode, seconds, then CR LF in that order, so 0x1E is 30
    // seconds. A reply that is too short or too long, a mode byte of 2, or a reversed line end are
    // each refused.
    const auto power = DecodeTagoPower(H("01 1E 0D 0A"));
    ASSERT_TRUE(power);
    EXPECT_EQ(power->mode, 1);
    EXPECT_EQ(power->seconds, 30);
    for (const Bytes& bad : {H("01 1E 0D"), H("01 1E 0D 0A 00"), H("02 1E 0D 0A"), H("01 1E 0A 0D")})
        EXPECT_FALSE(DecodeTagoPower(bad)) << HexDump(bad);
}

TEST(TagoPageValues, SerialSwitchBits) {
    // 0x7F sets all five one-bit fields and baud 2, and it encodes back to 0x7F. The pair 0x20
    // reads as baud 1, while 0x40 has no entry and reads -1.
    const TagoSerialValues all = DecodeSerialSwitch(0x7F);
    EXPECT_EQ(all.handshake + all.stopBits + all.dataBits + all.parity + all.parityKind, 5);
    EXPECT_EQ(all.baud, 2);
    EXPECT_EQ(EncodeSerialSwitch(all), 0x7F);
    EXPECT_EQ(DecodeSerialSwitch(0x20).baud, 1);
    EXPECT_EQ(DecodeSerialSwitch(0x40).baud, -1); // no entry for this pair
    EXPECT_EQ(EncodeSerialSwitch({}), 0x00);
    EXPECT_EQ(EncodeSerialSwitch({0, 1, 0, 1, 0, 1}), 0x2A);
}

TEST_F(TagoPagesTest, GetReadsEveryFieldAndShowsFailuresOnly) {
    // The exchanges follow Get's order: five ^PI5 lengths, density, switch 4, switch 3, the offset
    // (asked again after a silent first try), tear-off, then switch 4 once more.
    fake.ExpectWrite("^PI5,0\r\n").Reply("812\r\n");
    fake.ExpectWrite("^PI5,1\r\n").Reply("1218\r\n");
    fake.ExpectWrite("^PI5,2\r\n");               // no answer
    fake.ExpectWrite("^PI5,3\r\n").Reply("\r\n"); // empty reads as 0
    fake.ExpectWrite("^PI5,4\r\n").Reply("16\r\n");
    fake.ExpectWrite("^PI4,1\r\n").Reply("12\r\n");
    fake.ExpectWrite("^MBR4,2\r\n").ReplyBytes({0x60});
    fake.ExpectWrite("^MBR3,2\r\n").ReplyBytes({0x7B});
    fake.ExpectWrite("^SA\r\n");
    fake.ExpectWrite("^SA\r\n").Reply("-012\r\n"); // the second attempt is answered
    fake.ExpectWrite("^PI4,2\r\n").Reply("+003\r\n");
    fake.ExpectWrite("^MBR4,2\r\n").ReplyBytes({0x60});
    TagoPrintPage page;
    page.unit = MeasureUnit::Inch;
    // One unanswered read, the gap, makes Get fail, but the other values are still asked. Only
    // that failure is reported and only its field is disabled.
    EXPECT_FALSE(page.Get());
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(Texts(page.messages), std::vector<std::string>{"Getting gap length is failed"});
    EXPECT_EQ(page.text[TagoPrintPage::Width], "4.00");
    EXPECT_EQ(page.text[TagoPrintPage::HorizontalMargin], "0.00");
    // -012 dots is 12/203 = 0.059 inch, shown as 0.06, with the sign kept apart in offsetNegative.
    // The empty margin reply reads as 0.00.
    EXPECT_EQ(page.text[TagoPrintPage::Offset], "0.06");
    EXPECT_TRUE(page.offsetNegative);
    EXPECT_FALSE(page.tearOffNegative);
    EXPECT_FALSE(page.enabled[TagoPrintPage::Gap]);
    EXPECT_TRUE(page.enabled[TagoPrintPage::Length]);
    EXPECT_EQ(page.density, 12);
    // 0x60 decodes to strobe 1 and gap position 1, and 0x7B to speed index 3, as the memory switch
    // helpers do.
    EXPECT_EQ(page.strobe, 1);
    EXPECT_EQ(page.gapPosition, 1);
    EXPECT_EQ(page.speed, 3);
    // The model's list 2,3,4,4,5 appears after a leading Default entry and without its repeated 4.
    EXPECT_EQ(page.speeds, (std::vector<std::string>{"Default", "2", "3", "4", "5"}));
    EXPECT_EQ(page.Caption(TagoPrintPage::Offset), "Print Offset(inch):");
}

// Inside an operation that stops at its first failure (the command line), a memory switch that does
// not answer is reported as failed, and the values after it as never asked.
TEST_F(TagoPagesTest, ValuesNeverAskedAreNotReportedAsFailedReads) {
    fake.ExpectWrite("^PI5,0\r\n").Reply("812\r\n");
    fake.ExpectWrite("^PI5,1\r\n").Reply("1218\r\n");
    fake.ExpectWrite("^PI5,2\r\n").Reply("24\r\n");
    fake.ExpectWrite("^PI5,3\r\n").Reply("0\r\n");
    fake.ExpectWrite("^PI5,4\r\n").Reply("16\r\n");
    fake.ExpectWrite("^PI4,1\r\n").Reply("12\r\n");
    fake.ExpectWrite("^MBR4,2\r\n"); // no answer
    TrafficWatch watch;
    TagoPrintPage page;
    EXPECT_FALSE(page.Get());
    EXPECT_TRUE(fake.ScriptDone());
    // With a TrafficWatch alive, reading stops at switch 4: its failure is reported, then one note
    // for the values never asked, and no further write follows.
    EXPECT_EQ(Texts(page.messages),
              (std::vector<std::string>{"Getting strobe is failed", kTagoValuesNotAsked}));
    // Fields read before the stop stay enabled, while those never asked, such as speed, are
    // disabled.
    EXPECT_TRUE(page.enabled[TagoPrintPage::Density]);
    EXPECT_FALSE(page.enabled[TagoPrintPage::Speed]);
}

TEST_F(TagoPagesTest, LengthWritesInDotsOrNotAtAll) {
    TagoPrintPage page;
    page.unit = MeasureUnit::Inch;
    page.text[TagoPrintPage::Width] = "4";
    // Four inches is sent in dots, 4 × 203 = 812, with a lone CR.
    fake.ExpectWrite("^MBU0,812\r");
    EXPECT_EQ(page.Set(TagoPrintPage::Width), PageOutcome::Done);
    EXPECT_EQ(Texts(page.messages), std::vector<std::string>{"Setting paper width is successful"});

    page.text[TagoPrintPage::Width] = "4.2";
    // 4.2 inch is above 4.10, so the range message and the failure are both shown and nothing is
    // written.
    EXPECT_EQ(page.Set(TagoPrintPage::Width), PageOutcome::Refused);
    EXPECT_EQ(Texts(page.messages), (std::vector<std::string>{"Please enter a value between 0.00 and 4.10",
                                                              "Setting paper width is failed"}));

    page.unit = MeasureUnit::Dots;
    page.text[TagoPrintPage::Offset] = "12";
    page.offsetNegative = true;
    // The offset takes its sign from offsetNegative and goes out as SA with CR LF; a tear-off of
    // 101 is refused before any write.
    fake.ExpectWrite("SA-12\r\n");
    EXPECT_EQ(page.Set(TagoPrintPage::Offset), PageOutcome::Done);
    page.text[TagoPrintPage::TearOff] = "101";
    EXPECT_EQ(page.Set(TagoPrintPage::TearOff), PageOutcome::Refused);
    EXPECT_EQ(Texts(page.messages).back(), "Setting Tear-Off/Cutting position is failed");

    page.text[TagoPrintPage::VerticalMargin] = "16";
    // A write the link rejects returns LinkFailed with only the failure message.
    fake.ExpectWrite("^MBU4,16\r").FailWrite();
    EXPECT_EQ(page.Set(TagoPrintPage::VerticalMargin), PageOutcome::LinkFailed);
    EXPECT_EQ(Texts(page.messages), std::vector<std::string>{"Setting paper vertical margin is failed"});
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoPagesTest, SwitchSettingsKeepTheirNeighbours) {
    TagoPrintPage page;
    page.speed = 3;
    // Speed is read, changed and written back: 0x1B keeps its low five bits and gains index 3 to
    // make 0x7B, then switch 3 is applied.
    fake.ExpectWrite("^MBR3,2\r\n").ReplyBytes({0x1B});
    fake.ExpectWriteBytes({'^', 'M', 'B', 'S', '3', ',', 0x7B, '\r'});
    fake.ExpectWriteBytes({'^', 'M', 'B', 'A', 0x03, '\r'});
    EXPECT_EQ(page.Set(TagoPrintPage::Speed), PageOutcome::Done);

    page.strobe = 1;
    // Strobe replaces only its own bits of switch 4, so the 0x20 read becomes 0x60 with the other
    // bits left as read.
    fake.ExpectWrite("^MBR4,2\r\n").ReplyBytes({0x20});
    fake.ExpectWriteBytes({'^', 'M', 'B', 'S', '4', ',', 0x60, '\r'});
    fake.ExpectWriteBytes({'^', 'M', 'B', 'A', 0x04, '\r'});
    EXPECT_EQ(page.Set(TagoPrintPage::Strobe), PageOutcome::Done);
    EXPECT_EQ(Texts(page.messages), std::vector<std::string>{"Setting strobe is successful"});

    page.density = 7;
    // Density is not a switch setting and goes out directly as ^MBU1 with the value.
    fake.ExpectWrite("^MBU1,7\r");
    EXPECT_EQ(page.Set(TagoPrintPage::Density), PageOutcome::Done);

    fake.ExpectWrite("^MBL0\r");
    EXPECT_EQ(page.SetLabelLengthCheck(false), PageOutcome::Done);
    // Initialize sends ^MBU with the byte 0x0F in place of a digit, then 99 and CR.
    fake.ExpectWriteBytes(B("^MBU\x0F,99\r"));
    EXPECT_EQ(page.Initialize(), PageOutcome::Done);
    EXPECT_EQ(Texts(page.messages),
              std::vector<std::string>{"Initialize all user setting data is successful"});
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoPagesTest, SerialPageOnSwitchTwo) {
    // On a serial link the switch read and write carry no line end, while the apply command still
    // ends in CR.
    CCommonPort::Instance().interfaceKind = kInterfaceSerial;
    TagoSerialPage page;
    fake.ExpectWrite("^MBR2,1").ReplyBytes({0x6D});
    EXPECT_TRUE(page.Get());
    EXPECT_TRUE(page.enabled);
    EXPECT_EQ(page.values.baud, 2);
    EXPECT_EQ(page.values.parity, 1);
    // After Defaults with only baud set to 1, the switch written is 0x20. The page then reports
    // messages 222 and 223 and asks for a reconnect.
    page.Defaults();
    page.values.baud = 1;
    fake.ExpectWriteBytes({'^', 'M', 'B', 'S', '2', ',', 0x20});
    fake.ExpectWriteBytes({'^', 'M', 'B', 'A', 0x02, '\r'});
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_EQ(Texts(page.messages), (std::vector<std::string>{"222", "223",
                                                              "Please, close application and "
                                                              "re-connect printer"}));
    // When the read gets no reply, Get fails on a fresh page.
    fake.ExpectWrite("^MBR2,1");
    EXPECT_FALSE(TagoSerialPage().Get());
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoPagesTest, HardwareRowsWaitAndLimit) {
    TagoHardwarePage page;
    // The USB serial read ends with CR only and the hardware version read with CR LF; an empty
    // reply is reported as NULL.
    fake.ExpectWrite("^MBX1\r").Reply("1234567890123456\r\n");
    EXPECT_TRUE(page.Get(TagoHardwarePage::UsbSerial));
    EXPECT_EQ(Texts(page.messages), std::vector<std::string>{"Serial Number is 1234567890123456."});
    fake.ExpectWrite("^MBX0\r\n").Reply("\r\n");
    page.Get(TagoHardwarePage::HardwareVersion);
    EXPECT_EQ(Texts(page.messages), std::vector<std::string>{"H/W version is NULL"});

    page.messages.clear();
    // Seventeen characters are cut to sixteen, with a warning message.
    EXPECT_EQ(page.Limited(TagoHardwarePage::UsbSerial, "12345678901234567"), "1234567890123456");
    EXPECT_EQ(Texts(page.messages),
              std::vector<std::string>{"Serial number string can't be more than 16 characters."});

    page.text[TagoHardwarePage::HardwareVersion] = "A1\r\n";
    // The refused text is never written, as ScriptDone at the end confirms.
    EXPECT_EQ(page.Set(TagoHardwarePage::HardwareVersion), PageOutcome::Refused); // no line ends inside
    page.text[TagoHardwarePage::HardwareVersion] = "A1.2";
    fake.ExpectWrite("^MBY0,A1.2\r\n");
    // ClearPauses leaves only the wait that follows this write: 2500 ms for a version, then 5700
    // ms after initializing the USB serial.
    clock.ClearPauses();
    EXPECT_EQ(page.Set(TagoHardwarePage::HardwareVersion), PageOutcome::Done);
    EXPECT_EQ(clock.Pauses(), std::vector<int>{2500});
    fake.ExpectWriteBytes(B("^MBY\x0F,1\r\n"));
    clock.ClearPauses();
    EXPECT_EQ(page.Initialize(TagoHardwarePage::UsbSerial), PageOutcome::Done);
    EXPECT_EQ(clock.Pauses(), std::vector<int>{5700});
    EXPECT_EQ(Texts(page.messages), std::vector<std::string>{"Initialize USB serial number is successful"});
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TagoPagesTest, PowerReplyMustHaveFourBytes) {
    TagoPowerPage page;
    // The seconds byte 30 comes back as the text "30", and mode 1 enables both the time field and
    // Set.
    fake.ExpectWrite("^MBP\r\n").ReplyBytes(H("01 1E 0D 0A"));
    EXPECT_TRUE(page.Get());
    EXPECT_EQ(page.mode, 1);
    EXPECT_EQ(page.time, "30");
    EXPECT_TRUE(page.TimeEnabled());
    EXPECT_TRUE(page.setEnabled);
    // A three-byte reply fails Get, disables Set and reports message 152.
    fake.ExpectWrite("^MBP\r\n").ReplyBytes(H("01 0D 0A"));
    EXPECT_FALSE(page.Get());
    EXPECT_FALSE(page.setEnabled);
    EXPECT_EQ(Texts(page.messages), std::vector<std::string>{"152"});

    page.mode = 0;
    page.time = "20";
    // Mode and time go out in decimal as ^MBZ with CR LF.
    fake.ExpectWrite("^MBZ0,20\r\n");
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    // A refused time says why and sends nothing.
    for (const char* bad : {"20\r\n^MBU", "256", "", "-1"}) {
        // Each refused time gives only the range message and no write: text carrying a line end
        // and a command, 256, empty, or negative.
        page.time = bad;
        EXPECT_EQ(page.Set(), PageOutcome::Refused) << bad;
        EXPECT_EQ(Texts(page.messages), std::vector<std::string>{kTagoPowerTimeRange}) << bad;
    }
    EXPECT_TRUE(fake.ScriptDone());
}

} // namespace
} // namespace marlinq::test
