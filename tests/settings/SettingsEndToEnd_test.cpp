// The settings pages driven through their command-line form against the emulator on a real TCP port.

#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "settings/SettingsCli.h"
#include "sim/Printer.h"
#include "support/PromptRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace marlinq::test {
namespace {

class SettingsEndToEnd : public ::testing::Test {
protected:
    // Same start-up as the QX tools test, and receipt also sets the emulator's receipt emulation
    // before it starts.
    void Start(int family, const std::string& model = {}, bool receipt = false) {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(family);
        if (!model.empty())
            options.state.model = model;
        options.state.receiptEmulation = receipt;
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
    // The port is closed before the emulator stops, and the singleton and currentPrinter are
    // cleared for the next test.
    void TearDown() override {
        ClosePrinterPort();
        identifier.reset();
        if (printer)
            printer->Stop();
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }

    // Runs a settings command; returns its output, and fails the test on a non-zero status.
    std::string Run(const std::vector<std::string>& words, SettingsCliOptions options = {},
                    int expected = 0) {
        std::ostringstream out;
        std::string error;
        EXPECT_EQ(RunSettingsCommand(words, options, out, error), expected) << error;
        return out.str();
    }
    // Runs an information command with default options and returns its output. Any status other
    // than expected fails the test.
    std::string Info(const std::vector<std::string>& words, int expected = 0) {
        std::ostringstream out;
        std::string error;
        EXPECT_EQ(RunInfoCommand(words, {}, out, error), expected) << error;
        return out.str();
    }

    PromptRecorder prompts;
    std::unique_ptr<sim::Printer> printer;
    std::unique_ptr<CPrinterIdentifier> identifier;
};

// The cases share one emulator and run in order, so keys a case leaves out keep their earlier
// value. The inch case reads lock.darkness=1 from the dots case, and the mm case reads
// orientation=top-to-bottom and mode=direct from the inch case.
TEST_F(SettingsEndToEnd, BasicValuesRoundTripInEveryUnit) {
    Start(101);
    struct Case {
        const char* unit;
        std::vector<std::string> set;
        std::string expected;
    };
    // A read lists its keys in a fixed order, whatever the order of the set. Inches print with two
    // decimals, millimetres and speed with one, and dots as whole numbers.
    const Case cases[] = {
        {"dots",
         {"width=406", "height=812", "tearoff=-24", "offset=16", "orientation=bottom-to-top", "speed=3",
          "darkness=12", "mode=transfer", "media=mark", "lock.speed=1", "lock.label=0", "lock.darkness=1"},
         "unit=dots\nwidth=406\nheight=812\norientation=bottom-to-top\nspeed=3.0\ndarkness=12\nmode="
         "transfer\n"
         "media=mark\ntearoff=-24\noffset=16\nlock.label=0\nlock.speed=1\nlock.darkness=1\nlock.media=0\n"
         "lock.tearoff=0\nlock.offset=0\n"},
        {"inch",
         {"width=2in", "height=3.5in", "tearoff=-0.12in", "offset=0.08in", "orientation=top-to-bottom",
          "speed=5", "darkness=30", "mode=direct", "media=continuous", "lock.speed=0", "lock.media=1"},
         "unit=inch\nwidth=2.00in\nheight=3.50in\norientation=top-to-bottom\nspeed=5.0\ndarkness=30\nmode="
         "direct\n"
         "media=continuous\ntearoff=-0.12in\noffset=0.08in\nlock.label=0\nlock.speed=0\nlock.darkness=1\n"
         "lock.media=1\nlock.tearoff=0\nlock.offset=0\n"},
        {"mm",
         {"width=50.8mm", "height=101.6mm", "tearoff=-3.0mm", "offset=2.0mm", "speed=2", "darkness=0",
          "media=web", "lock.tearoff=1", "lock.offset=1"},
         "unit=mm\nwidth=50.8mm\nheight=101.6mm\norientation=top-to-bottom\nspeed=2.0\ndarkness=0\nmode="
         "direct\n"
         "media=web\ntearoff=-3.0mm\noffset=2.0mm\nlock.label=0\nlock.speed=0\nlock.darkness=1\nlock.media="
         "1\n"
         "lock.tearoff=1\nlock.offset=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        std::vector<std::string> words = {"set", "basic"};
        words.insert(words.end(), c.set.begin(), c.set.end());
        Run(words);
        SettingsCliOptions options;
        options.unit = c.unit;
        EXPECT_EQ(Run({"get", "basic"}, options), c.expected);
    }
}

TEST_F(SettingsEndToEnd, OtherPagesKeepWhatWasWritten) {
    // This model has the advanced, power and emulation pages.
    Start(101, "KR-M710_LABEL");
    Run({"set", "advanced", "handling=cutter", "feed=calibrate"});
    EXPECT_EQ(Run({"get", "advanced"}), "handling=cutter\nfeed=calibrate\n");
    Run({"set", "power", "poweroff=enable", "poweroff.time=68", "powersave=disable", "powersave.time=200"});
    EXPECT_EQ(Run({"get", "power"}),
              "poweroff=enable\npoweroff.time=68\npowersave=disable\npowersave.time=200\n");
    // With json the same values come out as one object, with numbers bare and choices quoted.
    SettingsCliOptions json;
    json.json = true;
    EXPECT_EQ(
        Run({"get", "power"}, json),
        "{\"poweroff\":\"enable\",\"poweroff.time\":68,\"powersave\":\"disable\",\"powersave.time\":200}\n");
    Run({"set", "language", "codepage=6", "ics=3", "lock=1"});
    // The language page prints more lines than these, so only these three are looked for.
    const std::string language = Run({"get", "language"});
    EXPECT_NE(language.find("codepage=6\n"), std::string::npos) << language;
    EXPECT_NE(language.find("ics=3\n"), std::string::npos) << language;
    EXPECT_NE(language.find("lock=1\n"), std::string::npos) << language;
    // Switching to label needs no --yes, unlike receipt, and prints a confirmation line.
    EXPECT_EQ(Run({"set", "emulation", "emulation=label"}), "Success to change emulation.\n");
    EXPECT_EQ(Run({"get", "emulation"}), "emulation=label\n");
}

TEST_F(SettingsEndToEnd, InformationPageShowsCounters) {
    Start(101);
    // The counters come from the emulator's starting state, and reading them raises exactly one
    // prompt.
    const std::string info = Info({});
    EXPECT_NE(info.find("model=KR-D420\n"), std::string::npos) << info;
    EXPECT_NE(info.find("motor=1234 meter\n"), std::string::npos) << info;
    EXPECT_NE(info.find("cutter.permanent=200 times\n"), std::string::npos) << info;
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{151});
}

TEST_F(SettingsEndToEnd, CounterResetsAndUsbSerialNumber) {
    Start(101);
    Info({"reset", "motor"});
    Info({"reset", "cutter"});
    // Firmware of December 2020: sixteen digits.
    Info({"usb-serial", "1234567890123"}, 1);
    EXPECT_EQ(prompts.MessageNumbers().back(), 277);
    Info({"usb-serial", "1234567890123456"});
    EXPECT_EQ(prompts.MessageNumbers().back(), 276);
    const std::string info = Info({});
    EXPECT_NE(info.find("motor=0 meter\n"), std::string::npos) << info;
    EXPECT_NE(info.find("cutter=0 times\n"), std::string::npos) << info;
    // tph was not reset, so it keeps its starting value.
    EXPECT_NE(info.find("tph=1200 meter\n"), std::string::npos) << info;
    // The information read that follows has passed everything sent before it.
    const std::string received = printer->Received();
    // Both resets, and the serial number ended by CR LF, must appear in the raw bytes the emulator
    // received.
    EXPECT_NE(received.find(std::string("*MBY\x0F\x0C")), std::string::npos);
    EXPECT_NE(received.find(std::string("*MBY\x0F\x0E")), std::string::npos);
    EXPECT_NE(received.find("\x1B\x1C\x1D"
                            "1234567890123456\r\n"),
              std::string::npos);
}

TEST_F(SettingsEndToEnd, MobilePrinterInReceiptEmulationIsSwitchedAroundEveryPage) {
    // A mobile-family printer that starts in receipt emulation: the basic query reports
    // posEmulation 1, and each page has to switch modes around its reads and writes.
    Start(201, {}, true);
    ASSERT_EQ(currentPrinter->posEmulation, 1);
    Run({"set", "basic", "width=2in", "orientation=bottom-to-top", "darkness=20"});
    SettingsCliOptions inch;
    inch.unit = "inch";
    const std::string basic = Run({"get", "basic"}, inch);
    EXPECT_NE(basic.find("width=2.00in\n"), std::string::npos) << basic;
    EXPECT_NE(basic.find("orientation=bottom-to-top\n"), std::string::npos) << basic;
    EXPECT_NE(basic.find("darkness=20\n"), std::string::npos) << basic;
    Run({"set", "power", "poweroff.time=90", "powersave.time=10"});
    // powersave was not given and reads as enable, the emulator's starting value.
    EXPECT_NE(Run({"get", "power"}).find("poweroff.time=90\npowersave=enable\npowersave.time=10\n"),
              std::string::npos);
    const std::string info = Info({});
    EXPECT_NE(info.find("emulation=KVX/POS\n"), std::string::npos) << info;
    EXPECT_NE(info.find("label.permanent="), std::string::npos) << info;
    // Every page left the printer in the emulation it found it in.
    EXPECT_TRUE(printer->State().receiptEmulation);
}

TEST_F(SettingsEndToEnd, TagoPrinterLanguageAndInformation) {
    // Family 1 is the TAGO kind. Its language page has no lock key, and QX pages such as basic are
    // refused with status 2.
    Start(1);
    Run({"set", "language", "codepage=3", "ics=5"});
    const std::string language = Run({"get", "language"});
    EXPECT_NE(language.find("codepage=3\n"), std::string::npos) << language;
    EXPECT_NE(language.find("ics=5\n"), std::string::npos) << language;
    EXPECT_EQ(language.find("lock="), std::string::npos) << language;
    const std::string info = Info({});
    EXPECT_NE(info.find("model=KR-T520\n"), std::string::npos) << info;
    EXPECT_NE(info.find("temperature="), std::string::npos) << info;
    std::ostringstream out;
    std::string error;
    EXPECT_EQ(RunSettingsCommand({"get", "basic"}, {}, out, error), 2); // a QX page
}

TEST_F(SettingsEndToEnd, BadCommandLinesSendNothing) {
    Start(101);
    // Clears the connect traffic, so Received holds only what the bad lines might send.
    printer->ClearRecords();
    // Among the refusals are a value past its range, an unknown key, an unknown unit, a key given
    // twice, an unknown page and receipt without --yes.
    const std::vector<std::vector<std::string>> bad = {
        {"set", "basic", "darkness=31"},
        {"set", "basic", "colour=red"},
        {"set", "basic", "width=4ft"},
        {"set", "basic", "lock.speed=1"},
        {"set", "power", "poweroff.time=91"},
        {"set", "power", "powersave.time=9"},
        {"set", "basic", "speed=9"},
        {"set", "basic", "width=1", "width=2"},
        {"get", "nothing"},
        {"set", "emulation", "emulation=receipt"},
    };
    for (const auto& words : bad) {
        std::ostringstream out;
        std::string error;
        EXPECT_EQ(RunSettingsCommand(words, {}, out, error), 2) << words.back();
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // CheckInfoCommand refuses a five-digit serial and an unknown reset target on the words alone.
    EXPECT_EQ(CheckInfoCommand({"usb-serial", "12345"}, error), 2);
    EXPECT_EQ(CheckInfoCommand({"reset", "paper"}, error), 2);
    EXPECT_TRUE(printer->Received().empty()) << printer->Received();
}

} // namespace
} // namespace marlinq::test
