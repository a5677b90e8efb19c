/*
 * Tests LanguageSetting, which reads and writes a printer's code-page and ICS choices over the
 * fixture's scripted link. Its lists and command prefix follow the printer generation. QX printers
 * take the ICS byte whole and also report a lock that Set wraps around its writes. TAGO printers
 * share the ICS byte with other bits, so Get masks it and Set reads the byte first to keep the
 * rest.
 */
#include "SettingsFixture.h"
#include "settings/LanguageSetting.h"
#include "settings/SettingTexts.h"

namespace marlinq::test {
namespace {

class LanguageSettingTest : public SettingsFixture {};

TEST_F(LanguageSettingTest, ChoicesDependOnTheGeneration) {
    // Before UsePrinter the page behaves as QX and uses lists 306 and 307 unchanged. A TAGO
    // printer gets "Default" first in both lists, and its code-page list also drops the last two
    // entries, leaving one fewer.
    const auto pages = SettingChoices(306);
    const auto ics = SettingChoices(307);
    ASSERT_GT(pages.size(), 3u);
    ASSERT_GT(ics.size(), 3u);
    LanguageSetting qx;
    EXPECT_TRUE(qx.qx);
    EXPECT_EQ(qx.codePages, pages);
    EXPECT_EQ(qx.icsList, ics);

    UsePrinter(1, u"KR-T420");
    LanguageSetting tago;
    EXPECT_FALSE(tago.qx);
    EXPECT_EQ(tago.codePages.front(), "Default");
    EXPECT_EQ(tago.icsList.front(), "Default");
    EXPECT_EQ(tago.codePages.size(), pages.size() - 1); // "Default" in, the last two out
    EXPECT_EQ(tago.codePages.back(), pages[pages.size() - 3]);
    EXPECT_EQ(tago.icsList.size(), ics.size() + 1);
}

TEST_F(LanguageSettingTest, InterfaceDigitFollowsTheAttachment) {
    const std::pair<int, char> cases[] = {{kInterfaceSerial, '1'},
                                          {kInterfaceBluetooth, '1'},
                                          {kInterfaceParallel, '2'},
                                          {kInterfaceEthernet, '2'},
                                          {kInterfaceUsb, '3'}};
    // The digit ends each query, e.g. "^MBR1,3" on USB and "*MBR1,2" on Ethernet.
    for (const auto& [kind, digit] : cases) {
        CCommonPort::Instance().interfaceKind = kind;
        EXPECT_EQ(LanguageSetting::InterfaceDigit(), digit) << kind;
    }
}

TEST_F(LanguageSettingTest, TagoGetMasksTheIcsByte) {
    UsePrinter(1, u"KR-T420");
    CCommonPort::Instance().interfaceKind = kInterfaceUsb;
    LanguageSetting page;
    // The TAGO Get sends no lock query.
    fake.ExpectWrite("^MBR1,3").ReplyBytes({0x02});
    // 0x25 reads back as entry 5: bit 5 is dropped.
    fake.ExpectWrite("^MBR3,3").ReplyBytes({0x25});
    page.Get();
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(page.codePageIndex, 2);
    EXPECT_EQ(page.icsIndex, 5);
}

TEST_F(LanguageSettingTest, TheLastCharacterSetsUseBitFourBothWays) {
    UsePrinter(1, u"KR-T420");
    CCommonPort::Instance().interfaceKind = kInterfaceSerial;
    LanguageSetting page;
    const int last = static_cast<int>(page.icsList.size()) - 1;
    // The last index needs bit 4, and reading 0xE0 | last returns last, so the mask keeps exactly
    // the low five bits.
    ASSERT_GE(last, 16); // the last entries need bit 4
    // Reading: bit 4 belongs to the character set, the three bits above it do not.
    fake.ExpectWrite("^MBR1,1").ReplyBytes({0x01});
    fake.ExpectWrite("^MBR3,1").ReplyBytes({static_cast<std::uint8_t>(0xE0 | last)});
    EXPECT_TRUE(page.Get());
    EXPECT_EQ(page.icsIndex, last);
    // Writing: bit 4 goes out with the index, beside the printer's own upper bits.
    page.icsIndex = last;
    // Set reads the current ICS byte first. Its upper three bits (0xA0 of 0xA3) are kept and the
    // low five are replaced by the index.
    fake.ExpectWrite("^MBR3,1\r\n").ReplyBytes({0xA3});
    // Each value goes out with MBS, then MBA with the same setting number, code page (1) before
    // ICS (3).
    fake.ExpectWriteBytes(Cat(B("^MBS1,"), {1}));
    fake.ExpectWriteBytes(Cat(B("^MBA"), {0x01, '\r'}));
    fake.ExpectWriteBytes(Cat(B("^MBS3,"), {static_cast<std::uint8_t>(0xA0 | last)}));
    fake.ExpectWriteBytes(Cat(B("^MBA"), {0x03, '\r'}));
    ExpectConfirm();
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());

    // A QX printer takes the whole byte.
    UsePrinter(101, u"KR-Q410");
    LanguageSetting qx;
    const int qxLast = static_cast<int>(qx.icsList.size()) - 1;
    fake.ExpectWrite("*MBR1,1").ReplyBytes({0x01});
    // On a QX printer the byte is the index unmasked, and Get adds the lock query.
    fake.ExpectWrite("*MBR3,1").ReplyBytes({static_cast<std::uint8_t>(qxLast)});
    fake.ExpectWriteBytes(H("1B 1C 2F 00")).Reply("xx\x00");
    EXPECT_TRUE(qx.Get());
    EXPECT_EQ(qx.icsIndex, qxLast);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(LanguageSettingTest, TagoSetKeepsThePrintersUpperIcsBits) {
    UsePrinter(1, u"KR-T420");
    CCommonPort::Instance().interfaceKind = kInterfaceSerial;
    LanguageSetting page;
    page.codePageIndex = 7;
    page.icsIndex = 4;
    fake.ExpectWrite("^MBR3,1\r\n").ReplyBytes({0xA3});
    fake.ExpectWriteBytes(Cat(B("^MBS1,"), {7}));
    fake.ExpectWriteBytes(Cat(B("^MBA"), {0x01, '\r'}));
    fake.ExpectWriteBytes(Cat(B("^MBS3,"), {0xA4}));
    fake.ExpectWriteBytes(Cat(B("^MBA"), {0x03, '\r'}));
    ExpectConfirm();
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(LanguageSettingTest, QxGetReadsTheLockAndSetGuardsWithItEight) {
    CCommonPort::Instance().interfaceKind = kInterfaceEthernet;
    LanguageSetting page;
    fake.ExpectWrite("*MBR1,2").ReplyBytes({0x06});
    // The third reply byte '8' has bit 3 set, so lock reads as set.
    fake.ExpectWrite("*MBR3,2").ReplyBytes({0x25}); // no mask on QX printers: 37 is past the list
    fake.ExpectWriteBytes(H("1B 1C 2F 00")).Reply("xx8\x30");
    page.Get();
    EXPECT_EQ(page.codePageIndex, 6);
    EXPECT_EQ(page.icsIndex, -1);
    EXPECT_TRUE(page.lock);
    EXPECT_EQ(page.Set(), PageOutcome::Refused); // nothing chosen for the ICS: nothing sent
    EXPECT_EQ(fake.Writes().size(), 3u);

    page.icsIndex = 13;
    // With the lock set, both writes sit between two sequences that differ only in their fourth
    // byte: 00 before, 01 after.
    fake.ExpectWriteBytes(H("1B 1C 1F 00 08"));
    fake.ExpectWriteBytes(Cat(B("*MBS1,"), {6}));
    fake.ExpectWriteBytes(Cat(B("*MBA"), {0x01, '\r'}));
    fake.ExpectWriteBytes(Cat(B("*MBS3,"), {13}));
    fake.ExpectWriteBytes(Cat(B("*MBA"), {0x03, '\r'}));
    fake.ExpectWriteBytes(H("1B 1C 1F 01 08"));
    ExpectConfirm();
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(LanguageSettingTest, QxLockBitAndShortReplies) {
    // Lock follows bit 3 of the third reply byte: 0x07 leaves it clear and 0x08 sets it. A
    // two-byte reply counts as clear while Get still succeeds.
    const std::pair<Bytes, bool> cases[] = {{B("xx\x07\x30"), false}, {B("xx\x08"), true}, {B("xx"), false}};
    for (const auto& [reply, locked] : cases) {
        LanguageSetting page;
        // Starting from the opposite value shows that Get wrote the lock rather than kept it.
        page.lock = !locked;
        fake.ExpectWrite("*MBR1,2").ReplyBytes({0x00});
        fake.ExpectWrite("*MBR3,2").ReplyBytes({0x01});
        fake.ExpectWriteBytes(H("1B 1C 2F 00")).ReplyBytes(reply);
        EXPECT_TRUE(page.Get());
        EXPECT_EQ(page.lock, locked) << HexDump(reply);
        EXPECT_EQ(page.codePageIndex, 0);
    }
}

TEST_F(LanguageSettingTest, AnUnansweredQueryClearsThePageInsteadOfReadingEntryZero) {
    // The page stops at the first query that goes unanswered: later ones would only wait too.
    for (int silent = 0; silent < 3; ++silent) {
        LanguageSetting page;
        auto& cp = fake.ExpectWrite("*MBR1,2");
        if (silent == 0) {
            EXPECT_FALSE(page.Get());
        } else {
            cp.ReplyBytes({0x02});
            auto& ics = fake.ExpectWrite("*MBR3,2");
            if (silent == 2) {
                ics.ReplyBytes({0x03});
                fake.ExpectWriteBytes(H("1B 1C 2F 00"));
            }
            EXPECT_FALSE(page.Get()) << silent;
        }
        EXPECT_EQ(page.codePageIndex, -1);
        EXPECT_EQ(page.icsIndex, -1);
        EXPECT_FALSE(page.lock);
        EXPECT_TRUE(fake.ScriptDone());
    }
}

TEST_F(LanguageSettingTest, MobilePrinterInReceiptEmulationIsWrapped) {
    UsePrinter(201, u"KR-M310").posEmulation = 1;
    LanguageSetting page;
    // Get's three queries sit between a switch to 0 and a switch back to 1.
    ExpectSwitch(0);
    fake.ExpectWrite("*MBR1,2").ReplyBytes({0x01});
    fake.ExpectWrite("*MBR3,2").ReplyBytes({0x02});
    fake.ExpectWriteBytes(H("1B 1C 2F 00")).Reply("xx00");
    ExpectSwitch(1);
    page.Get();
    EXPECT_TRUE(fake.ScriptDone());
    // The last pause recorded is 500 ms.
    EXPECT_EQ(clock.Pauses().back(), 500);
}

} // namespace
} // namespace marlinq::test
