/*
 * Tests the settings command line in three layers: CheckSettingsCommand judging the words and
 * options alone, the NamedValues printer for text and JSON output, and RunSettingsCommand against
 * the scripted printer of SettingsFixture. Status 0 means accepted and 2 means refused with a
 * reason in error. In the run tests a refusal sends nothing, which the recorded writes prove, and
 * a link lost midway gives 3.
 */
#include "SettingsFixture.h"
#include "settings/SettingsCli.h"
#include "settings/SettingsCliValues.h"

#include <gtest/gtest.h>
#include <sstream>

namespace marlinq {
namespace {

// A plain TEST with no fixture. These lines mix units, signed offsets, decimals and lock keys, and
// must all pass with status 0.
TEST(SettingsCliCheck, AcceptsWellFormedCommandLines) {
    const std::vector<std::vector<std::string>> good = {
        {"get", "basic"},
        {"get", "language"},
        {"set", "basic", "width=4in", "height=50.8mm", "tearoff=-24", "offset=+8", "lock.speed=1"},
        {"set", "basic", "orientation=1", "mode=direct", "media=mark", "darkness=0", "speed=4.0"},
        {"set", "advanced", "handling=peel-off", "feed=none", "mirror=0"},
        {"set", "power", "poweroff=enable", "poweroff.time=1", "powersave.time=255"},
        {"set", "language", "codepage=30", "ics=0", "lock=on"},
        {"set", "emulation", "emulation=label"},
    };
    for (const auto& words : good) {
        std::string error;
        EXPECT_EQ(CheckSettingsCommand(words, {}, error), 0) << words.back() << ": " << error;
    }
    SettingsCliOptions yes;
    yes.yes = true;
    std::string error;
    // Receipt emulation is accepted only with the yes option. Without it the refusal names --yes.
    EXPECT_EQ(CheckSettingsCommand({"set", "emulation", "emulation=receipt"}, yes, error), 0) << error;
}

TEST(SettingsCliCheck, RefusesWithAReason) {
    struct Case {
        std::vector<std::string> words;
        const char* unit;
        const char* mentions;
    };
    // Each reason is matched as a substring, so the wording around it can change.
    const Case cases[] = {
        {{"get"}, "dots", "settings get PAGE"},
        {{"put", "basic"}, "dots", "settings get PAGE"},
        {{"get", "basic"}, "feet", "--unit"},
        {{"get", "basic", "width=1"}, "dots", "no values"},
        {{"set", "basic"}, "dots", "at least one"},
        {{"set", "basic", "width"}, "dots", "KEY=VALUE"},
        {{"set", "basic", "=4"}, "dots", "KEY=VALUE"},
        {{"set", "basic", "width="}, "dots", "KEY=VALUE"},
        {{"set", "basic", "darkness=-1"}, "dots", "0 to 30"},
        {{"set", "basic", "orientation=sideways"}, "dots", "top-to-bottom"},
        {{"set", "basic", "lock.media=2"}, "dots", "0 or 1"},
        {{"set", "advanced", "width=4"}, "dots", "no setting"},
        {{"set", "power", "poweroff=maybe"}, "dots", "enable"},
        {{"set", "language", "codepage=256"}, "dots", "index"},
        {{"set", "language", "lock=2"}, "dots", "0 or 1"},
        {{"set", "emulation", "emulation=receipt"}, "dots", "--yes"},
    };
    for (const Case& c : cases) {
        SettingsCliOptions options;
        options.unit = c.unit;
        std::string error;
        EXPECT_EQ(CheckSettingsCommand(c.words, options, error), 2) << c.words.back();
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(SettingsCliValues, NamedValuesPrintAsLinesOrJson) {
    cli_values::NamedValues v;
    v.Add("model", "KR \"D\"\r\n");
    v.Add("poweroff.time", "68", false);
    EXPECT_EQ(v.Text(false), "model=KR \"D\"\\x0D\\x0A\npoweroff.time=68\n");
    EXPECT_EQ(v.Text(true), "{\"model\":\"KR \\\"D\\\"\\u000d\\u000a\",\"poweroff.time\":68}\n");
    // ChoiceIndex takes a word or its index: length gives 2, 3 passes through, and 4 is past the
    // list, giving -1.
    EXPECT_EQ(cli_values::ChoiceIndex(cli_values::kFeedWords, "length"), 2);
    EXPECT_EQ(cli_values::ChoiceIndex(cli_values::kFeedWords, "3"), 3);
    EXPECT_EQ(cli_values::ChoiceIndex(cli_values::kFeedWords, "4"), -1);
}

using SettingsCliRunTest = test::SettingsFixture;

TEST_F(SettingsCliRunTest, ALostLinkFailsTheCommand) {
    // The printer answers the first text query with 812 and then drops the link, so the command
    // fails with 3 and prints none of the partial values.
    fake.ExpectWriteBytes({0x1B, 0x1C, 0x3F, 1}).Reply("812").ThenDisconnect();
    std::ostringstream out;
    std::string error;
    EXPECT_EQ(RunSettingsCommand({"get", "basic"}, {}, out, error), 3);
    EXPECT_NE(error.find("lost"), std::string::npos);
    EXPECT_EQ(out.str(), ""); // no values it never got
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{111});
}

TEST_F(SettingsCliRunTest, ValuesTheWindowWouldRefuseAreRefusedBeforeAnythingIsSent) {
    PrinterModel& printer = *currentPrinter;
    // At 203 dpi with an 832-dot limit, width=4.11in comes to 4.11 × 203 = 834.3 dots and is
    // refused. Against the 8000-dot length limit, 40in = 8120 dots is refused too.
    printer.dpi = 203;
    printer.maxWidth = 832;
    printer.maxLength = 8000;
    // With no peel-off, the handling value is refused both by name and by its index 2.
    printer.hasPeelOff = 0;
    // Only speeds in this list are taken, so 9 is refused.
    printer.speedList = u"2.0,3.0,4.0";
    struct Case {
        std::vector<std::string> words;
        const char* mentions;
    };
    const Case cases[] = {
        {{"set", "basic", "width=-5in"}, "width takes 1 to 832 dots"},
        {{"set", "basic", "width=99999999in"}, "width takes"},
        {{"set", "basic", "width=0"}, "width takes"},
        {{"set", "basic", "width=833"}, "width takes"},
        {{"set", "basic", "width=4.11in"}, "width takes"}, // 834.3 dots
        {{"set", "basic", "height=8001"}, "height takes 1 to 8000"},
        {{"set", "basic", "height=40in"}, "height takes"},
        {{"set", "basic", "tearoff=-8001"}, "tearoff takes -8000 to 8000"},
        {{"set", "basic", "offset=99999999999999999999999999999999999mm"}, "offset"},
        {{"set", "basic", "speed=9"}, "speeds"},
        {{"set", "advanced", "handling=peel-off"}, "peel-off"},
        {{"set", "advanced", "handling=2"}, "peel-off"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::string error;
        const int status = RunSettingsCommand(c.words, {}, out, error);
        EXPECT_EQ(status, 2) << c.words.back() << ": " << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.words.back() << ": " << error;
    }
    EXPECT_TRUE(fake.Writes().empty()); // nothing went out for any of them
}

TEST_F(SettingsCliRunTest, PagesAPrinterDoesNotHaveAreRefused) {
    // The fixture's default KR-Q410 record has neither page, so both reads are refused by name
    // with no write.
    const std::vector<std::string> pages[] = {{"get", "emulation"}, {"get", "power"}};
    for (const auto& words : pages) {
        std::ostringstream out;
        std::string error;
        EXPECT_EQ(RunSettingsCommand(words, {}, out, error), 2) << words[1];
        EXPECT_NE(error.find("no " + words[1] + " page"), std::string::npos) << error;
    }
    EXPECT_TRUE(fake.Writes().empty());
}

} // namespace
} // namespace marlinq
