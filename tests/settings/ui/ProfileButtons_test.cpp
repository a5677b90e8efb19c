// "Save Profile…" and "Apply Profile…" of the User Setting Manager against the emulator on a real TCP
// port: apply shows the differences and writes nothing unless the user agrees.
#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "app/ui/RecordingPrompts.h"
#include "settings/SettingsCli.h"
#include "settings/ui/UserSettingDialog.h"
#include "sim/Printer.h"
#include "support/PromptRecorder.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace marlinq::test {
namespace {

class ProfileButtons : public ::testing::Test {
protected:
    void SetUp() override {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(101);
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // without a started printer.
        ASSERT_TRUE(printer->Start(&error)) << error;
        // The shared port is a singleton, so it is reset first to drop anything an earlier test
        // left connected.
        CCommonPort::Instance().Reset();
        identifier = std::make_unique<CPrinterIdentifier>();
        const std::string name = "127.0.0.1:" + std::to_string(printer->Port());
        ASSERT_EQ(ConnectPrinter(*identifier, kInterfaceEthernet, kvx::Widen(name)),
                  ConnectOutcome::Connected);
        FinishBasicQuery(*identifier);
    }
    void TearDown() override {
        // The port is closed before the simulator stops. The singleton and currentPrinter are then
        // cleared so the next test builds its own.
        ClosePrinterPort();
        identifier.reset();
        if (printer)
            printer->Stop();
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }
    // Reads the darkness through the settings command line in JSON form, not through the dialog.
    // `"darkness":"` is 12 characters long, so for the text {"darkness":"20"} `at` lands on the 2
    // and the value runs to the next quote, giving "20".
    std::string Darkness() {
        std::ostringstream out;
        std::string error;
        SettingsCliOptions options;
        options.json = true;
        EXPECT_EQ(RunSettingsCommand({"get", "basic"}, options, out, error), 0) << error;
        const std::string text = out.str();
        const std::size_t at = text.find("\"darkness\":\"") + 12;
        return text.substr(at, text.find('"', at) - at);
    }
    // Changes the printer behind the dialog's back, so the profile and the printer differ.
    void SetDarkness(const std::string& value) {
        std::ostringstream out;
        std::string error;
        ASSERT_EQ(RunSettingsCommand({"set", "basic", "darkness=" + value}, {}, out, error), 0) << error;
    }

    // prompts answers the file choosers from fileAnswers. uiPrompts records every text and
    // question, and gives its answer field as the reply to each question.
    PromptRecorder prompts;
    RecordingPrompts uiPrompts;
    std::unique_ptr<sim::Printer> printer;
    std::unique_ptr<CPrinterIdentifier> identifier;
};

TEST_F(ProfileButtons, SaveThenApplyAfterTheUserAgrees) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("printer.json").toStdString();
    CUserSettingDialog dialog;
    auto* save = dialog.findChild<QPushButton*>("saveProfileButton");
    auto* apply = dialog.findChild<QPushButton*>("applyProfileButton");
    ASSERT_TRUE(save && apply);
    EXPECT_EQ(save->text(), QString::fromUtf8("Save Profile\u2026"));

    // The save chooser gets the temporary path, so the profile is written inside the temporary
    // directory.
    prompts.fileAnswers = {path};
    save->click();
    ASSERT_FALSE(uiPrompts.texts.empty());
    EXPECT_EQ(uiPrompts.texts.back(), "The profile was saved.");

    const std::string saved = Darkness();
    // The new value always differs from the saved one: saved "20" gives "21", and any other value
    // gives "20".
    const std::string changed = saved == "20" ? "21" : "20";
    SetDarkness(changed);

    // Declined: the question lists the difference, and the printer keeps its value.
    prompts.fileAnswers = {path};
    uiPrompts.answer = false;
    apply->click();
    ASSERT_EQ(uiPrompts.questions.size(), 1u);
    // The question shows the printer's current value for the key, so the user sees what Apply
    // would replace.
    EXPECT_TRUE(uiPrompts.questions[0].contains(QString::fromStdString("basic.darkness: " + changed)))
        << uiPrompts.questions[0].toStdString();
    EXPECT_EQ(Darkness(), changed);

    prompts.fileAnswers = {path};
    uiPrompts.answer = true;
    apply->click();
    EXPECT_EQ(uiPrompts.texts.back(), "The profile was applied.");
    EXPECT_EQ(Darkness(), saved);

    // Nothing left to write: no question.
    prompts.fileAnswers = {path};
    apply->click();
    // The count stays at two, one declined and one accepted, because nothing differs any more.
    EXPECT_EQ(uiPrompts.questions.size(), 2u);
    EXPECT_EQ(uiPrompts.texts.back(), "The printer already holds the profile's settings.");
}

// A tab that shows values reads them again after the profile was written: its next "Set to Printer"
// must not put the old values back.
TEST_F(ProfileButtons, ApplyReadsTheShownTabsAgain) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("printer.json").toStdString();
    CUserSettingDialog dialog;
    prompts.fileAnswers = {path};
    dialog.findChild<QPushButton*>("saveProfileButton")->click();
    const std::string saved = Darkness();
    const std::string changed = saved == "20" ? "21" : "20";
    SetDarkness(changed);

    // The Basic page is found by its object name inside the dialog.
    auto* basic = dialog.findChild<QWidget*>("CUserSetting_QX_BasicTab");
    ASSERT_NE(basic, nullptr);
    basic->findChild<QPushButton*>("getButton")->click();
    auto* darkness = basic->findChild<QComboBox*>("darkness");
    ASSERT_NE(darkness, nullptr);
    // The page now shows the changed value, which Apply is about to overwrite.
    EXPECT_EQ(darkness->currentText().toStdString(), changed);

    prompts.fileAnswers = {path};
    uiPrompts.answer = true;
    dialog.findChild<QPushButton*>("applyProfileButton")->click();
    EXPECT_EQ(Darkness(), saved);
    // The combo box has been read again, so a later "Set to Printer" would send the profile's
    // value, not the old one.
    EXPECT_EQ(darkness->currentText().toStdString(), saved);
}

TEST_F(ProfileButtons, ADamagedFileIsShownWithItsLineAndNothingIsAsked) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("bad.json").toStdString();
    {
        std::FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // On the third line the second comma stands in column 16: two spaces, `"version"` in
        // columns 3–11, the colon in 12, a space in 13, `1` in 14, a comma in 15.
        std::fputs("{\n  \"format\": \"marlinq-profile\",\n  \"version\": 1,,\n", f);
        std::fclose(f);
    }
    CUserSettingDialog dialog;
    prompts.fileAnswers = {path};
    dialog.findChild<QPushButton*>("applyProfileButton")->click();
    // The file cannot be read, so there is nothing to compare and no question is asked.
    EXPECT_TRUE(uiPrompts.questions.empty());
    ASSERT_FALSE(uiPrompts.texts.empty());
    EXPECT_TRUE(uiPrompts.texts.back().startsWith("The profile was not applied:\n"));
    EXPECT_TRUE(uiPrompts.texts.back().contains("line 3, column 16")) << uiPrompts.texts.back().toStdString();
}

} // namespace
} // namespace marlinq::test
