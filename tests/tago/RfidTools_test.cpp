/*
 * Drives the RFID setting, write/read and read tools against the fixture's scripted fake port and
 * checks what reaches the port, in what order, and the result each tool returns. Each
 * fake.ExpectWrite queues one expected line, optionally with a reply or a write failure.
 * ScriptDone confirms that every queued step was used, and Writes lists what was actually sent.
 * UsePrinter selects the model whose catalogue entry gives the position range and defaults that
 * Set and Default rely on. Refusals are checked to happen before any byte is written.
 */
#include "settings/SettingsFixture.h"
#include "tago/RfidRead.h"
#include "tago/RfidSetting.h"
#include "tago/RfidTexts.h"
#include "tago/RfidWriteRead.h"

namespace marlinq::test {
namespace {

using rfid::RfidResult;
namespace text = rfid::text;

class RfidToolsTest : public SettingsFixture {
protected:
    RfidToolsTest() { UsePrinter(1, u"KR-P420R"); } // catalogue: position -300 ~ 5200, power default 20
};

// The brace order is tag type, power, position, retries and label count, as the expected
// RFS,5,3,1,15 line shows.
TEST_F(RfidToolsTest, SetSendsConfigurationAndPositionInOneText) {
    rfid::RfidSetting setting;
    setting.config = {5, 15, "12", 3, 1};
    fake.ExpectWrite(">RFS,5,3,1,15\r\n>RFTP,12\r\n");
    const RfidResult r = setting.Set();
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.message, text::kSetDone);
    EXPECT_TRUE(fake.ScriptDone());
}

// A position outside the catalogue's -300 to 5200, an empty one, or one that is not a plain number
// is refused. That keeps text carrying a CR LF and a second command off the port. An uncatalogued
// model is refused with an empty detail.
TEST_F(RfidToolsTest, SetRefusesBeforeAnythingIsSent) {
    struct Case {
        const char16_t* model;
        const char* position;
        const char* message;
        const char* detail;
    };
    const Case cases[] = {
        {u"KR-P420R", "5201", text::kBadPosition, "-300 ~ 5200"},
        {u"KR-P420R", "-301", text::kBadPosition, "-300 ~ 5200"},
        {u"KR-P420R", "12\r\n>RFKL", text::kBadPosition,
         "-300 ~ 5200"}, // not a number: no command rides along
        {u"KR-P420R", "", text::kBadPosition, "-300 ~ 5200"},
        {u"KR-UNLISTED9R", "12", text::kNoSpecification, ""},
    };
    for (const Case& c : cases) {
        UsePrinter(1, c.model);
        rfid::RfidSetting setting;
        setting.config.position = c.position;
        const RfidResult r = setting.Set();
        EXPECT_EQ(r.status, RfidResult::Status::Refused) << c.position;
        EXPECT_EQ(r.message, c.message) << c.position;
        EXPECT_EQ(r.detail, c.detail) << c.position;
    }
    EXPECT_TRUE(fake.Writes().empty());
}

TEST_F(RfidToolsTest, DefaultSettingTakesTheCatalogueDefaultsAndSendsNothing) {
    rfid::RfidSetting setting;
    // Default replaces every field of this config. The result is tag type 5, retries 3, labels 2,
    // the catalogue's power 20 and position 0, with nothing kept from the values set here.
    setting.config = {2, 1, "77", 9, 4};
    EXPECT_TRUE(setting.Default().Ok());
    EXPECT_EQ(rfid::ConfigureText(setting.config), ">RFS,5,3,2,20\r\n>RFTP,0\r\n");
    UsePrinter(1, u"KR-UNLISTED9R");
    EXPECT_EQ(setting.Default().message, text::kNoSpecification);
    EXPECT_TRUE(fake.Writes().empty());
}

TEST_F(RfidToolsTest, GetShowsValuesOnlyWhenEveryQuestionWasAnswered) {
    rfid::RfidSetting setting;
    // The five items are asked one at a time, in order 1 to 5, and each reply is matched to its
    // question.
    fake.ExpectWrite(">RFI,1\r\n").Reply("ISO 18000-6C\r\n");
    fake.ExpectWrite(">RFI,2\r\n").Reply("27\r\n");
    fake.ExpectWrite(">RFI,3\r\n").Reply("150  \r\n");
    fake.ExpectWrite(">RFI,4\r\n").Reply("7\r\n");
    fake.ExpectWrite(">RFI,5\r\n").Reply("4\r\n");
    RfidResult r = setting.Get();
    EXPECT_EQ(r.message, text::kGetDone);
    EXPECT_TRUE(setting.setEnabled);
    EXPECT_EQ(rfid::ConfigureText(setting.config), ">RFS,2,7,4,27\r\n>RFTP,150\r\n");

    // The label count never comes: nothing changes, not even the values that did.
    rfid::RfidSetting other;
    const std::string before = rfid::ConfigureText(other.config);
    fake.ExpectWrite(">RFI,1\r\n").Reply("GEN2\r\n");
    fake.ExpectWrite(">RFI,2\r\n").Reply("3\r\n");
    fake.ExpectWrite(">RFI,3\r\n").Reply("1\r\n");
    fake.ExpectWrite(">RFI,4\r\n").Reply("1\r\n");
    // No reply is queued, so item 5's question is written but never answered.
    fake.ExpectWrite(">RFI,5\r\n");
    r = other.Get();
    EXPECT_EQ(r.message, text::kGetFailed);
    EXPECT_TRUE(r.linkFailed);
    EXPECT_FALSE(other.setEnabled);
    EXPECT_EQ(rfid::ConfigureText(other.config), before);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(RfidToolsTest, WriteSendsTheTickedStepsThenPrintsOneLabel) {
    rfid::RfidWriteRead tool("00000000");
    tool.grid.access.start = 4;
    tool.grid.access.count = 2;
    // SetData must succeed before the cells are typed into; with start 4 and count 2 it opens
    // cells 4 and 5.
    ASSERT_TRUE(tool.grid.SetData().Ok());
    tool.grid.cells[4] = "A0";
    tool.grid.cells[5] = "1F";
    tool.data = true;
    fake.ExpectWrite(">RFW,H,4,2,'A01F'\r");
    fake.ExpectWrite("P1\r");
    EXPECT_EQ(tool.Write().message, text::kWriteDone);

    // With every step ticked, the lines go out as unlock, data, lock and then the print of one
    // label.
    tool.unlock = tool.lockCommand = true;
    tool.lock[static_cast<std::size_t>(rfid::LockBitIndex(0, false, true))] = true;
    tool.lock[static_cast<std::size_t>(rfid::LockBitIndex(0, true, true))] = true;
    fake.ExpectWrite(">RFUL\r");
    fake.ExpectWrite(">RFW,H,4,2,'A01F'\r");
    fake.ExpectWrite(">RFLP,L,'80,20,00'\r");
    fake.ExpectWrite("P1\r");
    EXPECT_EQ(tool.Write().message, text::kWriteDone);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(RfidToolsTest, AFailedDataWriteReopensTheGridAndPrintsNothing) {
    rfid::RfidWriteRead tool("00000000");
    ASSERT_TRUE(tool.grid.SetData().Ok());
    tool.data = tool.lockCommand = true;
    // The grid's starting access is hex from block 4 with count 12. With no cells typed, the
    // quoted data is empty.
    fake.ExpectWrite(">RFW,H,4,12,''\r").FailWrite();
    const RfidResult r = tool.Write();
    EXPECT_EQ(r.message, text::kDataFailed);
    EXPECT_TRUE(r.linkFailed);
    EXPECT_FALSE(tool.grid.dataSet);
    EXPECT_EQ(tool.grid.NextEnabled(-1), 0); // every cell open again
    // Only the failed data line was written; the lock and print steps after it were never sent.
    EXPECT_EQ(fake.Writes().size(), 1u);
}

TEST_F(RfidToolsTest, SetDataOpensOnlyTheAddressedCells) {
    rfid::DataGrid grid;
    grid.cells[0] = "stale";
    grid.access.start = 16;
    grid.access.count = 54;
    EXPECT_EQ(grid.SetData().message, text::kBadRange);
    EXPECT_FALSE(grid.dataSet);
    // 62 + 4 - 2 = 64 passes the grid rule, yet only cells 62 and 63 exist, so only those two
    // open.
    grid.access.start = 62;
    grid.access.count = 4;
    ASSERT_TRUE(grid.SetData().Ok());
    EXPECT_EQ(grid.cells[0], "");
    EXPECT_EQ(grid.NextEnabled(-1), 62);
    EXPECT_EQ(grid.NextEnabled(62), 63);
    EXPECT_EQ(grid.NextEnabled(63), -1); // cells 64 and 65 do not exist
    // CellLimit is the number of characters a cell takes: 1 in ASCII and 2 in hex.
    grid.access.format = rfid::DataFormat::Ascii;
    EXPECT_EQ(grid.CellLimit(), 1);
    // ResetData closes every cell and puts the access back to hex from block 4 with count 12.
    grid.ResetData();
    EXPECT_EQ(grid.NextEnabled(-1), -1);
    EXPECT_EQ(grid.access.start, 4);
    EXPECT_EQ(grid.access.count, 12);
    EXPECT_EQ(grid.CellLimit(), 2);
}

TEST_F(RfidToolsTest, PasswordChecksBothFieldsBeforeTheWrap) {
    struct Case {
        const char* access;
        const char* kill;
        const char* message;
    };
    const Case cases[] = {
        {"11.22.33", "55.66.77.88", text::kBadAccess},
        {"11.22.33.44", "55.66.77", text::kBadKill},
        {"11.22.33.4Z", "55.66.77.88", text::kBadAccess},
    };
    // None of the refused cases writes anything, not even the switch lines that posEmulation would
    // add.
    UsePrinter(201, u"KR-P420R").posEmulation = 1; // a wrap would show as a switch sequence
    for (const Case& c : cases) {
        rfid::RfidWriteRead tool("00000000");
        tool.accessField = c.access;
        tool.killField = c.kill;
        EXPECT_EQ(tool.Password().message, c.message) << c.access << " " << c.kill;
    }
    EXPECT_TRUE(fake.Writes().empty());

    // The constructor's password fills accessField in dotted form and is sent as both leading
    // fields of RFZ. The kill field is also accepted without dots.
    rfid::RfidWriteRead tool("0BADF00D");
    EXPECT_EQ(tool.accessField, "0B.AD.F0.0D");
    tool.accessField = "11.22.33.44";
    tool.killField = "55667788";
    // With posEmulation set, the RFZ line is wrapped between a switch to 0 before it and a switch
    // to 1 after it.
    ExpectSwitch(0);
    fake.ExpectWrite(">RFZ,'0BADF00D,0BADF00D,11223344,55667788'\r");
    ExpectSwitch(1);
    EXPECT_EQ(tool.Password().message, text::kSetDone);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(RfidToolsTest, ReadFillsTheGridOrLeavesItAlone) {
    rfid::RfidRead tool;
    tool.access = {rfid::DataFormat::Ascii, rfid::Bank::Epc, false, 0, 3};
    fake.ExpectWrite(">RFR,A,0,3,S\r").Reply("ABC\r\n");
    EXPECT_EQ(tool.Read().message, text::kReadDone);
    rfid::Cells expected;
    expected.fill("-");
    expected[0] = "A";
    expected[1] = "B";
    expected[2] = "C";
    EXPECT_EQ(tool.cells, expected);

    tool.access = {rfid::DataFormat::Hex, rfid::Bank::User, true, 4, 12};
    // No reply is queued, so the read fails and the earlier cells stay as they were instead of
    // going back to dashes.
    fake.ExpectWrite(">RFr,u,4,12,S\r");
    const RfidResult silent = tool.Read();
    EXPECT_EQ(silent.message, text::kReadFailed);
    EXPECT_EQ(tool.cells, expected);

    // 16 + 54 - 2 = 68 breaks the grid rule, so Read refuses without writing. ScriptDone still
    // passes because no step was queued for it.
    tool.access.start = 16;
    tool.access.count = 54;
    EXPECT_EQ(tool.Read().message, text::kBadRange);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(RfidToolsTest, PrintAsksThePrinterToPrintTheTagData) {
    rfid::RfidRead tool;
    tool.access = {rfid::DataFormat::Hex, rfid::Bank::User, true, 6, 2};
    // Although the access names a metal tag in the user bank, the print request goes out as a
    // plain RFR with the H format letter. It needs no reply, and it succeeds with an empty
    // message.
    fake.ExpectWrite(">RFR,H,6,2,P\r");
    const RfidResult r = tool.Print();
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(r.message.empty());
    EXPECT_TRUE(fake.ScriptDone());
}

} // namespace
} // namespace marlinq::test
