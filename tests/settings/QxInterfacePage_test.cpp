/*
 * Checks the interface page and its command helpers. The pure helpers decode the serial reply,
 * build the serial line and the module link, pairing, role and dongle bytes, strip the module's
 * reply prefix, and check names and PINs. The page tests script a fake port: Get reads the ticked
 * groups, Default fills them, and Set checks every field before writing anything, writes, then
 * confirms with a status probe. The printer's model and family decide the PIN length, whether role
 * and pairing exist, how they are read, and the waits between module writes.
 */
#include "SettingsFixture.h"
#include "settings/QxInterfacePage.h"

namespace marlinq::test {
namespace {

using QxInterfacePageTest = SettingsFixture;

// Builds the module query for one item letter; the three leading bytes are the same for every
// item.
Bytes Bt(char item) {
    return {0x1F, 0x1F, 0x69, static_cast<std::uint8_t>(item)};
}

TEST(QxInterfaceCommands, SerialReplyDecodesFieldByFieldAndKeepsWhatMatchesNothing) {
    struct Case {
        const char* reply;
        SerialChoices expected; // baud, data, parity, stop, protocol
    };
    // Each case starts from these indices, so a field that matches nothing shows up as its old
    // value.
    const SerialChoices before{2, 1, 2, 1, 0};
    // 115200 decodes to baud index 6 and D to protocol 1; a leading SC: and a trailing CR LF do
    // not stop the decode. Fields are matched one by one: in 115201,8 only the data length 8
    // matches and becomes 0, and every other choice keeps its old value.
    const Case cases[] = {
        {"115200,8,N,1,D,N", {6, 0, 0, 0, 1}},
        {"SC:9600,7,E,2,X,N\r\n", {0, 1, 1, 1, 0}},
        {"57600,8,O,1,R", {5, 0, 2, 0, 1}},
        {"12345,9,Z,3,Q,N", before}, // no field matches: every choice stays
        {"115201,8", {2, 0, 2, 1, 0}},
        {"no digits at all", before},
        {"", before},
    };
    for (const Case& c : cases) {
        SerialChoices s = before;
        DecodeSerialReply(c.reply, s);
        EXPECT_EQ(std::tie(s.baud, s.dataLength, s.parity, s.stopBits, s.protocol),
                  std::tie(c.expected.baud, c.expected.dataLength, c.expected.parity, c.expected.stopBits,
                           c.expected.protocol))
            << c.reply;
    }
}

TEST(QxInterfaceCommands, SerialLineNeedsEveryChoice) {
    // Indices map back to the same letters the decode reads: the software protocol writes X and
    // parity index 2 writes O.
    EXPECT_EQ(SerialSetLine(DefaultSerialChoices()), "^XA^SC115200,8,N,1,D,N^JUS^XZ\r\n");
    EXPECT_EQ(SerialSetLine({0, 1, 2, 1, kProtocolSoftware}), "^XA^SC9600,7,O,2,X,N^JUS^XZ\r\n");
    // An index with no entry, parity -1 or baud 7 past the last index 6, gives an empty line
    // instead of a partial one.
    EXPECT_EQ(SerialSetLine({0, 1, -1, 1, 0}), "");
    EXPECT_EQ(SerialSetLine({7, 0, 0, 0, 0}), "");
}

TEST(QxInterfaceCommands, ModuleAndDongleBytes) {
    // After the three leading bytes come the first argument and the second argument plus one as
    // ASCII digits: (1, 1) gives 31 32 and (0, 2) gives 30 33. Then PIN and name follow, each
    // ended by CR, and true appends a 0.
    EXPECT_EQ(Bytes(BtSetLink(1, 1, "1234", "KR-Q410", true)),
              Cat(Cat(H("1F 1F 70 31 32"), B("1234\rKR-Q410\r")), B("0")));
    EXPECT_EQ(Bytes(BtSetLink(0, 2, "-9", "A", false)), Cat(H("1F 1F 70 30 33"), B("-9\rA\r")));
    const auto pairing = BtSetPairing(3);
    EXPECT_EQ(Bytes(pairing.begin(), pairing.end()), H("1F 1F 78 33 0D"));
    const auto role = BtSetRole(1);
    EXPECT_EQ(Bytes(role.begin(), role.end()), H("1F 1F 6C 31"));
    // Only the name item carries a length byte before its text, 03 for ABC; the encryption and
    // mode values follow the item byte directly.
    EXPECT_EQ(DongleSet(kDongleName, "ABC"), Cat(H("1B 1C 4A 01 03"), B("ABC")));
    EXPECT_EQ(DongleSet(kDongleEncryption, "1"), Cat(H("1B 1C 4A 03"), B("1")));
    EXPECT_EQ(DongleSet(kDongleMode, "2"), Cat(H("1B 1C 4A 04"), B("2")));
}

TEST(QxInterfaceCommands, ModulePrefixIsRemovedOnlyForTheQueriedLetter) {
    struct Case {
        const char* reply;
        char item;
        const char* expected;
    };
    // The prefix is 7B followed by the queried letter, compared case by case; a bare 7B or another
    // letter leaves the reply whole, and 7Bd leaves nothing.
    const Case cases[] = {
        {"7BdPrinter One", 'd', "Printer One"},
        {"Printer One", 'd', "Printer One"},
        {"7BsName", 'd', "7BsName"},
        {"7B", 'd', "7B"},
        {"7Bd", 'd', ""},
        {"7bdName", 'd', "7bdName"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripBtPrefix(c.reply, c.item), c.expected) << c.reply;
}

TEST(QxInterfaceCommands, NameAndPinChecks) {
    // Names are 1 to 63 printable ASCII characters, space and tilde included; tabs, DEL, UTF-8
    // bytes and a 64th character are refused.
    EXPECT_TRUE(ValidDeviceName(" ~printable name~ "));
    EXPECT_FALSE(ValidDeviceName(""));
    EXPECT_FALSE(ValidDeviceName("tab\there"));
    EXPECT_FALSE(ValidDeviceName("del\x7F"));
    EXPECT_FALSE(ValidDeviceName("caf\xC3\xA9"));
    EXPECT_FALSE(ValidDeviceName(std::string(64, 'n')));
    EXPECT_TRUE(ValidDeviceName(std::string(63, 'n')));
    EXPECT_TRUE(ValidPin("0000"));
    // A PIN is one optional leading minus followed by at least one letter or digit; spaces, dots
    // and inner or doubled minus signs are refused.
    EXPECT_TRUE(ValidPin("-Ab12"));
    for (const char* bad : {"", "-", "12 4", "12-4", "--12", "12.4"})
        EXPECT_FALSE(ValidPin(bad)) << bad;
    EXPECT_EQ(PinLengthLimit(u"KR-X500", 101), 16);
    EXPECT_EQ(PinLengthLimit(u"KR-M710_LABEL", 101), 16);
    // KR-Q410 gets 16 with 201 but 4 with 101, so the second argument alone changes its limit.
    EXPECT_EQ(PinLengthLimit(u"KR-Q410", 201), 16);
    EXPECT_EQ(PinLengthLimit(u"KR-Q410", 101), 4);
}

TEST_F(QxInterfacePageTest, SerialGetSendsOneQueryAndSelectsTheReply) {
    QxInterfacePage page;
    page.serialChecked = true;
    // One serial query is scripted with its reply text, and the test checks that no second write
    // follows.
    ExpectText(11, "115200,8,N,1,D,N");
    EXPECT_TRUE(page.Get());
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(fake.Writes().size(), 1u);
    EXPECT_TRUE(page.controlsEnabled);
    // Rebuilding the line from the selected indices gives back the exact reply, so every field
    // round-trips.
    EXPECT_EQ(SerialSetLine(page.serial), "^XA^SC115200,8,N,1,D,N^JUS^XZ\r\n");
}

TEST_F(QxInterfacePageTest, NeitherGroupCheckedDoesNothing) {
    // With no group ticked every action succeeds without writes, leaves the controls disabled and
    // shows no message.
    QxInterfacePage page;
    EXPECT_TRUE(page.Get());
    EXPECT_TRUE(page.Default());
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_TRUE(fake.Writes().empty());
    EXPECT_FALSE(page.controlsEnabled);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(QxInterfacePageTest, DefaultThenSetWritesTheSerialLineAndReports) {
    QxInterfacePage page;
    page.serialChecked = true;
    // The serial defaults are filled without any read, so Set then writes the default line.
    EXPECT_TRUE(page.Default());
    EXPECT_TRUE(fake.Writes().empty()); // nothing is read for the serial defaults
    fake.ExpectWrite("^XA^SC115200,8,N,1,D,N^JUS^XZ\r\n");
    ExpectConfirm();
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
    // A successful set shows message 222 and then 223.
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{222, 223}));
}

TEST_F(QxInterfacePageTest, ModuleGetReadsEveryItemThroughTheLetterPrefix) {
    QxInterfacePage page;
    page.bluetoothChecked = true;
    // Items are read in the order d, s, k, c, S, L, m, and each reply except the c one carries the
    // 7B and letter prefix.
    fake.ExpectWriteBytes(Bt('d')).Reply("7BdKR-Q410 Lab");
    fake.ExpectWriteBytes(Bt('s')).Reply("7Bs0");
    // The trailing CR LF is dropped from the PIN.
    fake.ExpectWriteBytes(Bt('k')).Reply("7Bk1234\r\n");
    // An unprefixed reply is still used: 3 becomes connection mode 2, one below the reported
    // value, matching the plus one that BtSetLink adds on write.
    fake.ExpectWriteBytes(Bt('c')).Reply("3x");
    fake.ExpectWriteBytes(Bt('S')).Reply("7BS2");
    fake.ExpectWriteBytes(Bt('L')).Reply("7BL1");
    fake.ExpectWriteBytes(Bt('m')).Reply("7Bm00:11:22:33:44:55");
    EXPECT_TRUE(page.Get());
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(page.name, "KR-Q410 Lab");
    EXPECT_EQ(page.encryption, 0);
    EXPECT_EQ(page.pin, "1234");
    EXPECT_EQ(page.connectionMode, 2);
    EXPECT_EQ(page.pairing, 2);
    // Pairing 2 gives four entries and leaves the PIN disabled.
    EXPECT_EQ(page.pairingEntries.size(), 4u);
    EXPECT_FALSE(page.pinEnabled);
    EXPECT_EQ(page.role, 1);
    EXPECT_TRUE(page.roleEnabled);
    EXPECT_EQ(page.mac, "00:11:22:33:44:55");
}

// Older module models learn from the firmware what they take.
TEST_F(QxInterfacePageTest, OlderModuleFollowsTheFirmwareVersion) {
    // With this printer the firmware version is asked with ^PI2 before any module item.
    UsePrinter(101, u"KR-G500");
    struct Case {
        const char* firmware;
        bool rolesAndPairing;
    };
    // V1.9 lacks role and pairing and V2.0 has both, so S and L are queried only for V2.0.
    for (const Case c : {Case{"V1.9 05/03/21\r\n", false}, Case{"V2.0 05/03/21\r\n", true}}) {
        QxInterfacePage page;
        page.bluetoothChecked = true;
        fake.ExpectWrite("^PI2\r\n").Reply(c.firmware);
        fake.ExpectWriteBytes(Bt('d')).Reply("7BdG");
        fake.ExpectWriteBytes(Bt('s')).Reply("7Bs1");
        fake.ExpectWriteBytes(Bt('k')).Reply("7Bk0000");
        fake.ExpectWriteBytes(Bt('c')).Reply("7Bc2");
        if (c.rolesAndPairing) {
            fake.ExpectWriteBytes(Bt('S')).Reply("7BS1");
            fake.ExpectWriteBytes(Bt('L')).Reply("7BL0");
        }
        fake.ExpectWriteBytes(Bt('m')).Reply("7Bm00");
        ASSERT_TRUE(page.Get()) << c.firmware;
        EXPECT_EQ(page.flags.roleSupported, c.rolesAndPairing);
        EXPECT_EQ(page.flags.pairingSupported, c.rolesAndPairing);
        if (c.rolesAndPairing)
            EXPECT_EQ(page.pairingEntries, (std::vector<std::string>{"PIN Code", "SSP Just Works"}));
        else
            EXPECT_EQ(page.pairing, 0);

        // "Set": the link only without role and pairing; with them both follow it.
        fake.ExpectWriteBytes(Cat(H("1F 1F 70 31 32"), B(c.rolesAndPairing ? "0000\rG\r0" : "0000\rG\r")));
        // Pairing and role writes follow the link only when they are supported, pairing first.
        if (c.rolesAndPairing) {
            fake.ExpectWriteBytes(H("1F 1F 78 31 0D"));
            fake.ExpectWriteBytes(H("1F 1F 6C 30"));
        }
        ExpectConfirm();
        EXPECT_EQ(page.Set(), PageOutcome::Done);
        EXPECT_TRUE(fake.ScriptDone()) << c.firmware;
    }
}

TEST_F(QxInterfacePageTest, LongPinModelWaitsAroundPairingAndRole) {
    UsePrinter(101, u"KR-X500");
    QxInterfacePage page;
    page.bluetoothChecked = true;
    // The flags are set directly, so no module reads are scripted before Set.
    page.flags = {true, true, false};
    page.name = "X5";
    // A 16-character PIN fits this model's limit of 16.
    page.pin = "0123456789ABCDEF";
    page.encryption = 1;
    page.connectionMode = 1;
    page.pairing = 1;
    page.role = 0;
    fake.ExpectWriteBytes(Cat(H("1F 1F 70 31 32"), B("0123456789ABCDEF\rX5\r0")));
    fake.ExpectWriteBytes(H("1F 1F 78 31 0D"));
    fake.ExpectWriteBytes(H("1F 1F 6C 30"));
    ExpectConfirm();
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
    const auto t = WriteTimes();
    ASSERT_EQ(t.size(), 4u);
    // This model waits 3500 ms before pairing and again before role, then at least 7000 ms before
    // the confirming probe.
    EXPECT_EQ(t[1] - t[0], 3500u);
    EXPECT_EQ(t[2] - t[1], 3500u);
    EXPECT_GE(t[3] - t[2], 7000u);

    // Other models wait 3000 ms before the role only.
    UsePrinter(101, u"KR-Q410");
    fake.ExpectWriteBytes(Cat(H("1F 1F 70 31 32"), B("0000\rX5\r0")));
    fake.ExpectWriteBytes(H("1F 1F 78 31 0D"));
    fake.ExpectWriteBytes(H("1F 1F 6C 30"));
    ExpectConfirm();
    // KR-Q410 allows only 4 PIN characters with 101, so the long PIN is replaced before the second
    // set.
    page.pin = "0000";
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    const auto u = WriteTimes();
    // WriteTimes keeps the first set's four writes, so this set's writes are entries 4 to 7.
    ASSERT_EQ(u.size(), 8u);
    EXPECT_EQ(u[5] - u[4], 0u);
    EXPECT_EQ(u[6] - u[5], 3000u);
    // The confirming probe follows the role write sooner than the 3000 ms wait before it.
    EXPECT_LT(u[7] - u[6], 3000u);
}

TEST_F(QxInterfacePageTest, MobilePrinterWritesRoleAndPairingAsBytes) {
    UsePrinter(201, u"KR-P200");
    QxInterfacePage page;
    page.bluetoothChecked = true;
    fake.ExpectWriteBytes(Bt('d')).Reply("7BdP2");
    fake.ExpectWriteBytes(Bt('s')).Reply("7Bs1");
    fake.ExpectWriteBytes(Bt('k')).Reply("7Bk5678");
    fake.ExpectWriteBytes(Bt('c')).Reply("7Bc1");
    // This printer reads role and pairing through byte queries 0x18 and 0x19 instead of the S and
    // L letters.
    ExpectByteQuery(0x18, {1});
    ExpectByteQuery(0x19, {1});
    fake.ExpectWriteBytes(Bt('m')).Reply("7BmAA");
    ASSERT_TRUE(page.Get());
    EXPECT_EQ(page.role, 1);
    // Its pairing list differs from the older module's: PIN Code and SSP.
    EXPECT_EQ(page.pairingEntries, (std::vector<std::string>{"PIN Code", "SSP"}));
    EXPECT_EQ(page.pairing, 1);
    EXPECT_FALSE(page.pinEnabled);
    // Connection mode 0, read from the reply 1, is written as 31, and no trailing 0 follows the
    // name for this printer.
    fake.ExpectWriteBytes(Cat(H("1F 1F 70 31 31"), B("5678\rP2\r")));
    // Role and pairing go back as byte settings with the same codes they were read with.
    fake.ExpectWriteBytes(H("1B 19 19 18 01"));
    fake.ExpectWriteBytes(H("1B 19 19 19 01"));
    ExpectConfirm();
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(QxInterfacePageTest, DongleReadsAndWritesItsFourItems) {
    QxInterfacePage page;
    page.bluetoothChecked = true;
    page.dongle = true;
    // The dongle is asked for name, encryption, PIN, then mode, with item bytes 01, 03, 02, 04,
    // and its replies lose their CR LF.
    fake.ExpectWriteBytes(H("1B 1C 4F 01")).Reply("DONGLE\r\n");
    fake.ExpectWriteBytes(H("1B 1C 4F 03")).Reply("0\r\n");
    fake.ExpectWriteBytes(H("1B 1C 4F 02")).Reply("4321");
    fake.ExpectWriteBytes(H("1B 1C 4F 04")).Reply("2\r\n");
    ASSERT_TRUE(page.Get());
    EXPECT_EQ(page.name, "DONGLE");
    EXPECT_EQ(page.encryption, 0);
    EXPECT_EQ(page.pin, "4321");
    // The dongle's mode reply is taken as is, without the minus one applied to the module's c
    // reply.
    EXPECT_EQ(page.connectionMode, 2);
    EXPECT_EQ(page.pairing, 0);
    EXPECT_FALSE(page.roleEnabled);
    // The name write carries its length 06 for DONGLE; the other three items do not, and they are
    // written in the order they were read.
    fake.ExpectWriteBytes(Cat(H("1B 1C 4A 01 06"), B("DONGLE")));
    fake.ExpectWriteBytes(Cat(H("1B 1C 4A 03"), B("0")));
    fake.ExpectWriteBytes(Cat(H("1B 1C 4A 02"), B("4321")));
    fake.ExpectWriteBytes(Cat(H("1B 1C 4A 04"), B("2"))); // nothing may follow an unterminated value
    // No confirming probe is scripted for the dongle.
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(QxInterfacePageTest, BadNameOrPinIsRefusedWithNothingSent) {
    struct Case {
        std::string name, pin;
    };
    const Case cases[] = {
        {"", "0000"}, {"bad\x1F", "0000"}, {"bad\x7F", "0000"}, {"ok", "12 4"}, {"ok", ""}, {"ok", "12345"},
    };
    for (const Case& c : cases) {
        QxInterfacePage page;
        page.serialChecked = true; // the serial line is not sent either
        page.serial = DefaultSerialChoices();
        page.bluetoothChecked = true;
        page.name = c.name;
        page.pin = c.pin;
        page.encryption = 1;
        page.connectionMode = 1;
        EXPECT_EQ(page.Set(), PageOutcome::Refused) << c.name << "/" << c.pin;
    }
    // Checks come before any write, so across all six cases even the ticked serial line is never
    // sent.
    EXPECT_TRUE(fake.Writes().empty());
    // Each refusal shows message 225 once.
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>(std::size(cases), 225));
}

TEST_F(QxInterfacePageTest, DefaultNamesTheModuleAfterTheModel) {
    QxInterfacePage page;
    page.bluetoothChecked = true;
    // A stale address must be cleared by Default.
    page.mac = "old";
    // The model name is read with ^PI0, and its trailing CR LF is dropped to make the module name.
    fake.ExpectWrite("^PI0\r\n").Reply("KR-Q410\r\n");
    EXPECT_TRUE(page.Default());
    EXPECT_EQ(page.name, "KR-Q410");
    EXPECT_EQ(page.pin, kDefaultBluetoothPin);
    EXPECT_EQ(page.encryption, 1);
    EXPECT_EQ(page.connectionMode, 1);
    EXPECT_EQ(page.pairing, 0);
    EXPECT_TRUE(page.mac.empty());
}

// A module that says nothing is no lost link: the serial values stand, the module's fields stay empty,
// no message is shown and the module is not asked more than twice.
TEST_F(QxInterfacePageTest, SilentModuleLeavesItsFieldsEmptyAndTheReadSucceeds) {
    QxInterfacePage page;
    page.serialChecked = true;
    page.bluetoothChecked = true;
    // The serial reply comes first; the module then stays silent for d and s, and no further item
    // is asked.
    ExpectText(11, "57600,8,N,1,D,N");
    fake.ExpectWriteBytes(Bt('d'));
    fake.ExpectWriteBytes(Bt('s'));
    EXPECT_TRUE(page.Get());
    EXPECT_TRUE(fake.ScriptDone());
    // One serial query plus the two unanswered module queries.
    EXPECT_EQ(fake.Writes().size(), 3u);
    EXPECT_EQ(SerialSetLine(page.serial), "^XA^SC57600,8,N,1,D,N^JUS^XZ\r\n");
    EXPECT_TRUE(page.name.empty());
    EXPECT_TRUE(page.pin.empty());
    EXPECT_TRUE(page.mac.empty());
    // -1 marks encryption and connection mode as not read.
    EXPECT_EQ(page.encryption, -1);
    EXPECT_EQ(page.connectionMode, -1);
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(disconnects, 0);

    // Only the module asked: a printer that answers its status probe is there, one that does not is
    // gone.
    for (const bool printerThere : {true, false}) {
        QxInterfacePage bt;
        bt.bluetoothChecked = true;
        fake.ExpectWriteBytes(Bt('d'));
        fake.ExpectWriteBytes(Bt('s'));
        // With no serial read to show the printer is there, the silent module is followed by the
        // ^cp status probe; a two-byte reply makes Get succeed and silence makes it fail.
        auto& probe = fake.ExpectWrite("^cp\r\n");
        if (printerThere)
            probe.ReplyBytes({0, 0});
        EXPECT_EQ(bt.Get(), printerThere);
        EXPECT_TRUE(fake.ScriptDone());
    }
}

// In receipt emulation the confirming status probe goes inside the label-mode wrap, where the
// printer answers it as a label command.
TEST_F(QxInterfacePageTest, ConfirmationGoesInsideTheWrap) {
    UsePrinter(201, u"KR-M420").posEmulation = 1;
    QxInterfacePage page;
    page.serialChecked = true;
    ExpectSwitch(0);
    ExpectSwitch(1);
    // Default for serial alone still opens and closes the wrap, with nothing written inside it.
    page.Default();
    ExpectSwitch(0);
    fake.ExpectWrite("^XA^SC115200,8,N,1,D,N^JUS^XZ\r\n");
    ExpectConfirm();
    ExpectSwitch(1);
    EXPECT_EQ(page.Set(), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{222, 223}));
}

// A write the printer did not take while it still answers is the page's own failure (225), not a
// lost link (111); a printer that no longer answers is a lost link.
TEST_F(QxInterfacePageTest, WriteFailureIsTheSettingMessageAndLostLinkThePortOne) {
    for (const bool answers : {true, false}) {
        const std::size_t before = prompts.MessageNumbers().size();
        QxInterfacePage page;
        page.serialChecked = true;
        page.Default();
        // The probe after the failed write decides the outcome: any reply means WriteFailed with
        // message 225, no reply means LinkFailed with no message.
        fake.ExpectWrite("^XA^SC115200,8,N,1,D,N^JUS^XZ\r\n").FailWrite();
        auto& probe = fake.ExpectWrite("^cp\r\n");
        if (answers)
            probe.Reply("00");
        EXPECT_EQ(page.Set(), answers ? PageOutcome::WriteFailed : PageOutcome::LinkFailed);
        EXPECT_TRUE(fake.ScriptDone());
        const auto all = prompts.MessageNumbers();
        // Only messages from this pass are compared, since the fixture keeps those of the earlier
        // pass.
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                  answers ? std::vector<int>{225} : std::vector<int>{});
    }
}

TEST_F(QxInterfacePageTest, UnansweredQueryFailsTheRead) {
    QxInterfacePage page;
    page.serialChecked = true;
    // An empty reply to the serial query makes Get return false.
    ExpectText(11, "");
    EXPECT_FALSE(page.Get());
}

} // namespace
} // namespace marlinq::test
