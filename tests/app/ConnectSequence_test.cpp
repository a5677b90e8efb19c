/*
 * Drives ConnectPrinter against the scripted connection and the fake clock. The sequence checked
 * is: create and open the port (a network port also turns on ping), reopen serial and Bluetooth
 * ports, probe with "^cp" up to three times, identify the model with "^PI0", then run a follow-up
 * query for some families. Each failure returns its own ConnectOutcome, shows a warning prompt and
 * leaves the port closed. The interface kind sets the port type, the read-thread and overlapped
 * options and the reply timeout.
 */
#include "AppFixture.h"
#include "app/ConnectSequence.h"

#include <algorithm>
#include <string>
#include <vector>

namespace marlinq::test {
namespace {

using Calls = std::vector<std::string>;

class ConnectSequence : public AppFixture {
protected:
    // AppFixture leaves the port marked open; clearing the flag lets ConnectPrinter do its own
    // open.
    ConnectSequence() { CCommonPort::Instance().isOpen = false; }

    // Searches every call since the fixture was built, not only the calls of the current loop
    // case.
    bool Called(const std::string& call) const {
        const Calls calls = fake.Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    int Count(const std::vector<int>& values, int v) const {
        return static_cast<int>(std::count(values.begin(), values.end(), v));
    }

    CPrinterIdentifier identifier;
};

TEST_F(ConnectSequence, EthernetPrinterIsProbedAndIdentified) {
    fake.ExpectWrite("^cp\r\n").Reply("OK");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-T520\r\n");
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"), ConnectOutcome::Connected);
    EXPECT_EQ(fake.Calls(), (Calls{"Create 2 127.0.0.1:9100", "SetConnectMode 100", "SetUseReadThread 100 1",
                                   "SetUseOverlappedIO 100 1", "SetUseWriteNullByte 100 0", "OpenPort 100",
                                   "SetUsePing 100"}));
    EXPECT_TRUE(CCommonPort::Instance().isOpen);
    EXPECT_EQ(currentPrinter->family, 1);
    EXPECT_EQ(replyTimeout.load(), 2000);
    EXPECT_TRUE(prompts.Messages().empty());
    // A depth of 0 means every wait cursor shown during the connect was taken down again.
    EXPECT_EQ(prompts.WaitCursorDepth(), 0);
}

// A probe reply that ends in LF makes the sequence probe again, up to three probes in all. Three
// such replies still go on to identification.
TEST_F(ConnectSequence, ProbeEndingInLineFeedIsAskedAgainAtMostThreeTimes) {
    for (int i = 0; i < 3; ++i)
        fake.ExpectWrite("^cp\r\n").Reply("OK\r\n");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-T520\r\n");
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"), ConnectOutcome::Connected);

    // The second answer does not end in LF: no third probe.
    ClosePrinterPort();
    fake.ExpectWrite("^cp\r\n").Reply("OK\r\n");
    // This reply has no trailing LF, so probing stops after the second probe.
    fake.ExpectWrite("^cp\r\n").ReplyBytes({0x10, 0x00});
    fake.ExpectWrite("^PI0\r\n").Reply("KR-T520\r\n");
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"), ConnectOutcome::Connected);
}

// Each silent probe waits the full 2000 ms reply timeout, so three probes take between 6000 and
// 7000 ms. The failure closes and removes the port.
TEST_F(ConnectSequence, SilentPrinterFailsAfterThreeProbes) {
    for (int i = 0; i < 3; ++i)
        fake.ExpectWrite("^cp\r\n");
    const std::uint64_t start = Now();
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"),
              ConnectOutcome::NoProbeReply);
    EXPECT_GE(Now() - start, 6000u);
    EXPECT_LT(Now() - start, 7000u);
    EXPECT_EQ(prompts.Messages(), (std::vector<PromptRecorder::Message>{{216, Icon::Warning}}));
    EXPECT_FALSE(CCommonPort::Instance().isOpen);
    EXPECT_EQ(fake.Calls().back(), "Remove 100");
}

TEST_F(ConnectSequence, OneByteProbeReplyIsNotEnough) {
    // A two-byte reply such as "OK" passes the probe, but a one-byte "K" counts as no reply.
    for (int i = 0; i < 3; ++i)
        fake.ExpectWrite("^cp\r\n").Reply("K");
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"),
              ConnectOutcome::NoProbeReply);
}

// Each failed open is followed by a 750 ms pause: {0, 1} gives one pause before the retry
// succeeds, and {0, 0} gives two pauses and OpenFailed with prompt 216.
TEST_F(ConnectSequence, OpenIsRetriedOnceAfter750Ms) {
    fake.openResults = {0, 1};
    fake.ExpectWrite("^cp\r\n").Reply("OK");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-T520\r\n");
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"), ConnectOutcome::Connected);
    EXPECT_EQ(Count(clock.Pauses(), 750), 1);

    ClosePrinterPort();
    // Pauses accumulate on the fake clock across both connects, so they are cleared between them.
    clock.ClearPauses();
    fake.openResults = {0, 0};
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"), ConnectOutcome::OpenFailed);
    EXPECT_EQ(Count(clock.Pauses(), 750), 2);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{216}));
    EXPECT_FALSE(CCommonPort::Instance().isOpen);
}

// Serial and Bluetooth ports are opened twice, with one 200 ms pause, and never get ping turned
// on. When the first open succeeds and the reopen fails, the result is ReopenFailed with prompt
// 111, not 216.
TEST_F(ConnectSequence, SerialAndBluetoothPortsAreOpenedASecondTime) {
    for (int kind : {kInterfaceSerial, kInterfaceBluetooth}) {
        SCOPED_TRACE(kind);
        clock.ClearPauses();
        fake.ExpectWrite("^cp\r\n").Reply("OK");
        fake.ExpectWrite("^PI0\r\n").Reply("KR-T520\r\n");
        // The call history grows across loop cases, so only this case's OpenPort calls are
        // counted.
        const std::size_t callsBefore = fake.Calls().size();
        EXPECT_EQ(ConnectPrinter(identifier, kind, u"COM3:19200:7:2:2:2"), ConnectOutcome::Connected);
        const Calls calls = fake.Calls();
        EXPECT_EQ(
            std::count(calls.begin() + static_cast<std::ptrdiff_t>(callsBefore), calls.end(), "OpenPort 100"),
            2);
        EXPECT_EQ(Count(clock.Pauses(), 200), 1);
        EXPECT_FALSE(Called("SetUsePing 100"));
        ClosePrinterPort();
    }
    fake.openResults = {1, 0};
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceSerial, u"COM3"), ConnectOutcome::ReopenFailed);
    EXPECT_EQ(prompts.Messages(), (std::vector<PromptRecorder::Message>{{111, Icon::Warning}}));
}

// Only USB turns off the read thread and uses a 200 ms reply timeout. Serial and parallel turn off
// overlapped IO. Each kind gets its own port type number.
TEST_F(ConnectSequence, InterfaceKindsChoosePortTypeOptionsAndTimeout) {
    struct Case {
        int kind;
        const char* create;
        const char* readThread;
        const char* overlapped;
        int timeout;
    };
    const Case cases[] = {
        {kInterfaceSerial, "Create 32 X", "SetUseReadThread 100 1", "SetUseOverlappedIO 100 0", 2000},
        {kInterfaceParallel, "Create 64 X", "SetUseReadThread 100 1", "SetUseOverlappedIO 100 0", 2000},
        {kInterfaceUsb, "Create 16 X", "SetUseReadThread 100 0", "SetUseOverlappedIO 100 1", 200},
        {kInterfaceEthernet, "Create 2 X", "SetUseReadThread 100 1", "SetUseOverlappedIO 100 1", 2000},
        {kInterfaceBluetooth, "Create 4 X", "SetUseReadThread 100 1", "SetUseOverlappedIO 100 1", 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.create);
        fake.ExpectWrite("^cp\r\n").Reply("OK");
        fake.ExpectWrite("^PI0\r\n").Reply("KR-T520\r\n");
        EXPECT_EQ(ConnectPrinter(identifier, c.kind, u"X"), ConnectOutcome::Connected);
        EXPECT_TRUE(Called(c.create));
        EXPECT_TRUE(Called(c.readThread));
        EXPECT_TRUE(Called(c.overlapped));
        EXPECT_EQ(replyTimeout.load(), c.timeout);
        EXPECT_EQ(CCommonPort::Instance().interfaceKind, c.kind);
        ClosePrinterPort();
    }
    // A Wi-Fi printer is reached like an Ethernet one with its own port type.
    fake.ExpectWrite("^cp\r\n").Reply("OK");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-T520\r\n");
    // The extra argument replaces the port type with 1 while the interface stays Ethernet.
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"X", kPortWifi), ConnectOutcome::Connected);
    EXPECT_TRUE(Called("Create 1 X"));
    ClosePrinterPort();

    // An interface kind outside the table gives BadInterface and prompt 216.
    EXPECT_EQ(ConnectPrinter(identifier, 7, u"X"), ConnectOutcome::BadInterface);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{216}));
}

// An identify reply that names no known model gives IdentifyFailed and closes the port.
TEST_F(ConnectSequence, UnknownModelClosesThePort) {
    fake.ExpectWrite("^cp\r\n").Reply("OK");
    fake.ExpectWrite("^PI0\r\n").Reply("ZX-9000\r\n");
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"),
              ConnectOutcome::IdentifyFailed);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{216}));
    EXPECT_FALSE(CCommonPort::Instance().isOpen);
}

// A KR-M420 identifies as family 201, which triggers a further query; a reply byte of 0x01 becomes
// posEmulation 1. A reply of 0x07 gives EmulationFailed, prompt 279 followed by 216, and a closed
// port.
TEST_F(ConnectSequence, MobilePrinterHasItsEmulationRead) {
    fake.ExpectWrite("^cp\r\n").Reply("OK");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-M420\r\n");
    fake.ExpectWriteBytes({0x1B, 0x19, 0x1A, 'P'}).ReplyBytes({0x01});
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"), ConnectOutcome::Connected);
    EXPECT_EQ(currentPrinter->family, 201);
    EXPECT_EQ(currentPrinter->posEmulation, 1);
    ClosePrinterPort();

    fake.ExpectWrite("^cp\r\n").Reply("OK");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-M420\r\n");
    fake.ExpectWriteBytes({0x1B, 0x19, 0x1A, 'P'}).ReplyBytes({0x07});
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"),
              ConnectOutcome::EmulationFailed);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{279, 216}));
    EXPECT_FALSE(CCommonPort::Instance().isOpen);
}

// A KR-G420 gets a BASIC-support query during the connect. Its result is final only after
// FinishBasicQuery, which sets hasBasic from the reply "1" and leaves the identifier no longer
// busy.
TEST_F(ConnectSequence, QxPrinterBasicSupportIsFinalAfterFinishing) {
    fake.ExpectWrite("^cp\r\n").Reply("OK");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-G420\r\n");
    fake.ExpectWriteBytes({0x1B, '\\', 0xC5, 0x01}).Reply("1");
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, u"127.0.0.1:9100"), ConnectOutcome::Connected);
    FinishBasicQuery(identifier);
    EXPECT_EQ(currentPrinter->hasBasic, 1);
    EXPECT_FALSE(identifier.BasicQueryBusy());
}

} // namespace
} // namespace marlinq::test
