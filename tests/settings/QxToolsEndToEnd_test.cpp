// The interface page, the clock and a sound clip through their command-line form against the
// emulator on a real TCP port.

#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "settings/QxToolsCli.h"
#include "settings/SettingsCli.h"
#include "settings/SoundClip.h"
#include "sim/Printer.h"
#include "support/PromptRecorder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace marlinq::test {
namespace {

class QxToolsEndToEnd : public ::testing::Test {
protected:
    void Start(int family, const std::string& model = {}) {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(family);
        if (!model.empty())
            options.state.model = model;
        options.state.soundStoreMs = 300;
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
        CCommonPort::Instance().Reset();
        identifier = std::make_unique<CPrinterIdentifier>();
        const std::string name = "127.0.0.1:" + std::to_string(printer->Port());
        ASSERT_EQ(ConnectPrinter(*identifier, kInterfaceEthernet, kvx::Widen(name)),
                  ConnectOutcome::Connected);
        FinishBasicQuery(*identifier);
        ASSERT_TRUE(currentPrinter);
    }
    // Closes the port before stopping the emulator, then clears the singleton and currentPrinter
    // so the next test starts from nothing.
    void TearDown() override {
        ClosePrinterPort();
        identifier.reset();
        if (printer)
            printer->Stop();
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }
    // Returns what the command printed. A status other than expected fails the test with the error
    // text, but the output is still returned.
    std::string Settings(const std::vector<std::string>& words, SettingsCliOptions options = {},
                         int expected = 0) {
        std::ostringstream out;
        std::string error;
        EXPECT_EQ(RunSettingsCommand(words, options, out, error), expected) << error;
        return out.str();
    }

    // Writes that get no answer reach the emulator a little after the command returns.
    bool Eventually(const std::function<bool(const sim::PrinterState&)>& done) {
        // Polls up to 300 times, 10 ms apart, so a write has about three seconds of real time to
        // arrive.
        for (int i = 0; i < 300; ++i) {
            if (done(printer->State()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    PromptRecorder prompts;
    std::unique_ptr<sim::Printer> printer;
    std::unique_ptr<CPrinterIdentifier> identifier;
};

TEST_F(QxToolsEndToEnd, InterfaceValuesRoundTrip) {
    Start(101);
    EXPECT_EQ(
        Settings({"get", "interface"}),
        "baud=115200\ndata=8\nparity=none\nstop=1\nprotocol=hardware\nname=KVX-PRINTER\nencryption=enable\n"
        "pin=0000\nmode=2\npairing=PIN Code\nrole=classic\nmac=00:11:22:33:44:55\n");
    // Only the listed keys change: the next read shows data, stop, encryption and mac as before,
    // and pairing=ssp comes back under its full name.
    Settings({"set", "interface", "baud=9600", "parity=even", "protocol=software", "name=Shelf 4", "pin=4711",
              "mode=3", "pairing=ssp", "role=ble"});
    // Prompts are recorded for the whole test, so the connection and the first read raised none
    // and the set raised exactly these two, in this order.
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{222, 223}));
    EXPECT_EQ(Settings({"get", "interface"}),
              "baud=9600\ndata=8\nparity=even\nstop=1\nprotocol=software\nname=Shelf 4\nencryption=enable\n"
              "pin=4711\nmode=3\npairing=SSP Just Works\nrole=ble\nmac=00:11:22:33:44:55\n");
    const auto bt = printer->State().bluetooth;
    EXPECT_TRUE(bt.trailingFlag);

    SettingsCliOptions dongle;
    dongle.dongle = true;
    // With the dongle option the same keys go to the emulator's dongle record, and
    // encryption=disable is stored there as 0.
    Settings({"set", "interface", "name=Dongle 2", "pin=9876", "encryption=disable"}, dongle);
    ASSERT_TRUE(Eventually(
        [](const sim::PrinterState& st) { return st.dongle.name == "Dongle 2" && st.dongle.pin == "9876"; }));
    EXPECT_EQ(printer->State().dongle.pin, "9876");
    EXPECT_EQ(printer->State().dongle.encryption, 0);
    EXPECT_EQ(printer->State().bluetooth.name, "Shelf 4"); // the module is left alone

    // Refused before anything goes out: a PIN longer than this printer takes.
    const auto before = printer->State().bluetooth;
    // Status 2 means the command was refused before sending, so the stored PIN must be the one
    // read before.
    Settings({"set", "interface", "pin=12345"}, {}, 2);
    EXPECT_EQ(printer->State().bluetooth.pin, before.pin);
}

TEST_F(QxToolsEndToEnd, ClockIsSetFromTheGivenTime) {
    Start(101);
    std::ostringstream out;
    std::string error;
    ASSERT_EQ(RunClockCommand({"set", "2026-03-09T07:05:03"}, out, error), 0) << error;
    EXPECT_EQ(out.str(), "clock set to 2026-03-09T07:05:03\n");
    // The emulator keeps the clock as comma-separated month, day, year, hour, minute and second,
    // followed by M.
    EXPECT_TRUE(Eventually([](const sim::PrinterState& st) { return st.clock == "03,09,2026,07,05,03,M"; }));
    // Without a time the clock is set again from the current time, and the check only proves the
    // fixed date was replaced and the format kept. The stream out is not cleared, so this run's
    // text is appended.
    ASSERT_EQ(RunClockCommand({"set"}, out, error), 0) << error;
    EXPECT_TRUE(Eventually([](const sim::PrinterState& st) {
        return st.clock.ends_with(",M") && !st.clock.starts_with("03,09,2026");
    }));
}

TEST_F(QxToolsEndToEnd, SoundClipIsStoredAndConfirmed) {
    Start(101, "KR-M710_LABEL");
    ASSERT_TRUE(currentPrinter->hasMp3);
    // The process id keeps concurrent test runs from sharing one temp file.
    const auto path =
        std::filesystem::temp_directory_path() / ("e2e_clip_" + std::to_string(::getpid()) + ".mp3");
    // 5000 bytes of i times 13 wrapped to a char, so a reordered or dropped chunk would change the
    // stored clip.
    std::string clip(5000, '\0');
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] = static_cast<char>(i * 13);
    std::ofstream(path, std::ios::binary) << clip;
    QxToolOptions options;
    options.category = "2";
    int progressCalls = 0;
    options.progress = [&](int, int) { ++progressCalls; };
    std::ostringstream out;
    std::string error;
    ASSERT_EQ(RunSoundCommand({"download", path.string()}, options, out, error), 0) << error;
    EXPECT_EQ(out.str(), "File download is completed.\n");
    EXPECT_GT(progressCalls, 0);
    EXPECT_EQ(printer->State().soundClips.at(2), clip);

    // restore stores the built-in clip for the chosen category, here slot 4, with no file given.
    options.category = "4";
    ASSERT_EQ(RunSoundCommand({"restore"}, options, out, error), 0) << error;
    const auto builtIn = BuiltInClip(4);
    EXPECT_EQ(printer->State().soundClips.at(4), std::string(builtIn.begin(), builtIn.end()));
    std::filesystem::remove(path);
}

} // namespace
} // namespace marlinq::test
