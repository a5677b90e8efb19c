/*
 * Checks the maintenance actions. Each named action maps to one printer command, and a factory
 * reset is confirmed afterwards by a status probe. In receipt emulation the command is wrapped in
 * the emulation switches, and the two diagnostics actions are refused on Ethernet alone, before
 * anything is written.
 */
#include "SettingsFixture.h"
#include "settings/QxMaintenance.h"

namespace marlinq::test {
namespace {

using QxMaintenanceTest = SettingsFixture;

TEST_F(QxMaintenanceTest, EachActionSendsItsOneCommand) {
    struct Case {
        const char* word;
        const char* sent;
    };
    const Case cases[] = {
        {"config", "~WC\r\n"},     {"objects", "^XA^WD*:*.*^XZ\r\n"},
        {"calibrate", "~JC\r\n"},  {"factory-reset", "^XA^JUF^XZ\r\n"},
        {"diag-enter", "~JD\r\n"}, {"diag-exit", "~JE\r\n"},
    };
    // A serial interface is set so the diagnostics actions are not refused.
    CCommonPort::Instance().interfaceKind = kInterfaceSerial;
    for (const Case& c : cases) {
        const auto action = MaintenanceActionNamed(c.word);
        ASSERT_TRUE(action) << c.word;
        fake.ExpectWrite(c.sent);
        // A reset is done when the printer answers after it.
        if (*action == MaintenanceAction::FactoryReset)
            ExpectConfirm();
        EXPECT_EQ(RunMaintenance(*action), PageOutcome::Done) << c.word;
    }
    EXPECT_TRUE(fake.ScriptDone());
    // An unknown word gives an empty result; only factory-reset names the reset.
    EXPECT_FALSE(MaintenanceActionNamed("reset"));
}

TEST_F(QxMaintenanceTest, ConfigurationInReceiptEmulationIsFramedBySwitches) {
    UsePrinter(201, u"KR-P200").posEmulation = 1;
    ExpectSwitch(0);
    fake.ExpectWrite("~WC\r\n");
    ExpectSwitch(1);
    EXPECT_EQ(RunMaintenance(MaintenanceAction::Configuration), PageOutcome::Done);
    EXPECT_TRUE(fake.ScriptDone());
    const auto writes = fake.Writes();
    ASSERT_EQ(writes.size(), 3u);
    // The first write is the switch to label mode, and the command comes at least 500 ms after it.
    EXPECT_EQ(writes[0].bytes, H("1B 19 19 50 00"));
    EXPECT_GE(writes[1].atMs - writes[0].atMs, 500u);
    EXPECT_EQ(writes[2].bytes, H("1B 19 19 50 01"));
}

TEST_F(QxMaintenanceTest, DiagnosticsAreRefusedOnEthernetOnly) {
    CCommonPort::Instance().interfaceKind = kInterfaceEthernet;
    EXPECT_EQ(RunMaintenance(MaintenanceAction::DiagnosticsOn), PageOutcome::Refused);
    EXPECT_EQ(RunMaintenance(MaintenanceAction::DiagnosticsOff), PageOutcome::Refused);
    EXPECT_TRUE(fake.Writes().empty());
    // Every other interface kind allows diagnostics, and Ethernet still allows the configuration
    // action.
    for (int kind : {kInterfaceSerial, kInterfaceParallel, kInterfaceUsb, kInterfaceBluetooth})
        EXPECT_FALSE(MaintenanceRefused(MaintenanceAction::DiagnosticsOn, kind)) << kind;
    EXPECT_FALSE(MaintenanceRefused(MaintenanceAction::Configuration, kInterfaceEthernet));
}

} // namespace
} // namespace marlinq::test
