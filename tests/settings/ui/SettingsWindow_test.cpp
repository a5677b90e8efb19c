/*
 * Drives the User Setting Manager and its pages against SettingsFixture's scripted connection. The
 * tests check which pages each printer family gets, and when each control is enabled. They also
 * check how Get fills values from scripted replies and that Set refuses out-of-range input before
 * writing. Other cases cover key filtering in numeric fields and the order in which values and
 * messages appear. Replies are queued on fake before each click, and uiPrompts records the texts
 * and questions the pages show.
 */
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "settings/SettingsFixture.h"
#include "settings/ui/ExtendTabCtrl.h"
#include "settings/ui/LanguageSettingTab.h"
#include "settings/ui/NumericKeyFilter.h"
#include "settings/ui/PrinterInfoTab.h"
#include "settings/ui/QxAdvancedTab.h"
#include "settings/ui/QxBasicTab.h"
#include "settings/ui/QxEmulationTab.h"
#include "settings/ui/QxPowerTab.h"
#include "settings/ui/UserSettingDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace marlinq::test {
namespace {

// Find records a failure naming any missing widget but still returns null. uiPrompts records the
// texts and questions, and answers each question with its answer field.
class SettingsWindowTest : public SettingsFixture {
protected:
    template <typename T> T* Find(QWidget* root, const char* name) {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    RecordingPrompts uiPrompts;
};

TEST_F(SettingsWindowTest, ListsThePagesOfThePrinter) {
    // Each case sets a printer family, a model and the clock and MP3 flags, and lists the page
    // titles expected in that order.
    struct Case {
        int family;
        const char16_t* model;
        int hasClock, hasMp3;
        QStringList titles;
    };
    // The titles depend on family and flags: family 101 with a clock gets "Real-Time Clock", and
    // with MP3 instead gets Power, MP3 Download and Emulation. The titles are compared as stored,
    // doubled ampersand and trailing spaces included.
    const Case cases[] = {
        {101, u"KR-D420", 1, 0, {"Interface", "Basic", "Advanced", "Real-Time Clock", "Language", "Others"}},
        {101,
         u"KR-M710_LABEL",
         0,
         1,
         {"Interface", "Basic", "Advanced", "Language", "Power", "MP3 Download", "Emulation", "Others"}},
        {201,
         u"KR-M420",
         1,
         0,
         {"Interface", "Basic", "Advanced", "Real-Time Clock", "Language", "Power", "Others"}},
        {1,
         u"KR-T420",
         1,
         0,
         {"Interface", "Language", "Print && Page        ", "Hardware Info", "Printer Info"}},
    };
    for (const Case& c : cases) {
        // The flags are set before the dialog is built, because the dialog chooses its pages when
        // it is constructed.
        PrinterModel& p = UsePrinter(c.family, c.model);
        p.hasClock = c.hasClock;
        p.hasMp3 = c.hasMp3;
        CUserSettingDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), "User Setting Manager");
        EXPECT_EQ(dialog.PageTitles(), c.titles) << kvx::Narrow(p.modelName);
        EXPECT_EQ(dialog.Tabs()->PageCount(), c.titles.size());
        // Every dialog opens on its first page.
        EXPECT_EQ(dialog.Tabs()->ShownIndex(), 0);
    }
}

TEST_F(SettingsWindowTest, OpensThroughTheToolRegistryAndIgnoresEscape) {
    auto dialog = ui::ToolRegistry::Instance().Create("CUserSettingDialog", nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    // Escape leaves the dialog open, and only the close button hides it.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    Find<QPushButton>(dialog.get(), "closeButton")->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SettingsWindowTest, BasicPageEnablesWithApplyBoxesAndConvertsUnits) {
    CUserSetting_QX_BasicTab tab;
    auto* width = Find<QLineEdit>(&tab, "width");
    auto* applyWidth = Find<QCheckBox>(&tab, "apply_width");
    auto* set = Find<QPushButton>(&tab, "setButton");
    auto* unit = Find<QComboBox>(&tab, "unit");
    // Before any Get, the values, Set and the unit are disabled, but the apply boxes can be used.
    EXPECT_FALSE(width->isEnabled());
    EXPECT_FALSE(set->isEnabled());
    EXPECT_FALSE(unit->isEnabled());
    EXPECT_TRUE(applyWidth->isEnabled());
    EXPECT_EQ(Find<QLabel>(&tab, "caption_width")->text(), "Label Width (dots):");

    // Scripts the replies Get reads, plus one raw byte query answered with the lock state.
    ExpectText(1, "406");
    ExpectText(2, "812");
    ExpectText(3, "T");
    ExpectText(5, "4");
    ExpectText(6, "8");
    ExpectText(7, "T");
    ExpectText(8, "W");
    ExpectText(9, "-24");
    ExpectText(10, "0");
    fake.ExpectWriteBytes({0x1B, 0x1C, 0x2F}).Reply("LK01");
    Find<QPushButton>(&tab, "getButton")->click();
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_TRUE(width->isEnabled());
    EXPECT_TRUE(applyWidth->isChecked());
    EXPECT_TRUE(set->isEnabled());
    EXPECT_TRUE(unit->isEnabled());
    // 406 is shown in dots until the unit changes.
    EXPECT_EQ(width->text(), "406");
    EXPECT_EQ(Find<QComboBox>(&tab, "speed")->currentText(), "4.0");
    EXPECT_TRUE(Find<QCheckBox>(&tab, "lock_1")->isChecked());

    unit->setCurrentIndex(2);
    // 406 / 203 × 25.4 = 50.8, and -24 becomes -3.0 on the same scale of about 8 dots per
    // millimetre. The captions change to mm as well.
    EXPECT_EQ(width->text(), "50.8");
    EXPECT_EQ(Find<QLineEdit>(&tab, "tearOff")->text(), "-3.0");
    EXPECT_EQ(Find<QLabel>(&tab, "caption_width")->text(), "Label Width (mm):");
    EXPECT_EQ(Find<QLabel>(&tab, "caption_printOffset")->text(), "Print Offset (mm):");

    // Clearing an apply box disables its field again.
    applyWidth->setChecked(false);
    EXPECT_FALSE(width->isEnabled());

    // A width the printer cannot print is refused in the shown unit, and nothing goes out.
    currentPrinter->dpi = 203;
    currentPrinter->maxWidth = 832;
    applyWidth->setChecked(true);
    width->setText(QStringLiteral("106"));
    const std::size_t writes = fake.Writes().size();
    set->click();
    EXPECT_EQ(fake.Writes().size(), writes);
    ASSERT_FALSE(uiPrompts.texts.empty());
    EXPECT_EQ(uiPrompts.texts.back(), "Please enter a number between 0.1 and 104.1.");
}

TEST_F(SettingsWindowTest, NumericFieldsSwallowOtherKeys) {
    CUserSetting_QX_BasicTab tab;
    // The fields start disabled, so their apply boxes are checked first.
    for (const char* name : {"apply_width", "apply_tearOff", "apply_printOffset"})
        Find<QCheckBox>(&tab, name)->setChecked(true);
    struct Case {
        const char* field;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool passes;
    };
    // Each row is a field, a key with its modifiers, and whether the key reaches the field. width
    // takes digits and the keypad point but no minus. tearOff takes only the keypad minus.
    // printOffset takes the main-row plus but not the keypad minus.
    const Case cases[] = {
        {"width", Qt::Key_5, Qt::NoModifier, true},
        {"width", Qt::Key_5, Qt::KeypadModifier, true},
        {"width", Qt::Key_Period, Qt::KeypadModifier, true},
        {"width", Qt::Key_A, Qt::NoModifier, false},
        {"width", Qt::Key_Minus, Qt::NoModifier, false},
        {"tearOff", Qt::Key_Minus, Qt::KeypadModifier, true},
        {"tearOff", Qt::Key_Minus, Qt::NoModifier, false},
        {"printOffset", Qt::Key_Plus, Qt::NoModifier, true},
        {"printOffset", Qt::Key_Minus, Qt::KeypadModifier, false},
    };
    for (const Case& c : cases) {
        auto* edit = Find<QLineEdit>(&tab, c.field);
        // The field is cleared first, so a non-empty text means the key got through.
        edit->clear();
        QTest::keyClick(edit, c.key, c.modifiers);
        EXPECT_EQ(!edit->text().isEmpty(), c.passes) << c.field << " key " << c.key;
    }
}

// Select all and type replaces the value; Ctrl+A is no key to swallow.
TEST_F(SettingsWindowTest, SelectAllThenTypingReplacesANumber) {
    CUserSetting_QX_BasicTab tab;
    Find<QCheckBox>(&tab, "apply_width")->setChecked(true);
    auto* edit = Find<QLineEdit>(&tab, "width");
    edit->setText(QStringLiteral("832"));
    // Ctrl+A must reach the line edit, so the typed digits replace the whole selection.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("600"));
    EXPECT_EQ(edit->text(), "600");
}

// Enter in a text box of the Interface page ends the typing; it runs no button ("Default Setting"
// would put the defaults over the user's edits).
TEST_F(SettingsWindowTest, EnterInATextBoxPressesNoButton) {
    CUserSettingDialog dialog;
    dialog.show();
    auto* serial = Find<QCheckBox>(&dialog, "serialBox");
    auto* bluetooth = Find<QCheckBox>(&dialog, "bluetoothBox");
    serial->setChecked(true);
    bluetooth->setChecked(true);
    auto* name = Find<QLineEdit>(&dialog, "deviceName");
    // The name field is enabled by hand, so it takes focus without a Get.
    name->setEnabled(true);
    name->setText(QStringLiteral("Shelf 4"));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(name, Qt::Key_Enter, Qt::KeypadModifier);
    // Neither Return nor keypad Enter changes the text, writes anything or closes the dialog.
    EXPECT_EQ(name->text(), "Shelf 4");
    EXPECT_TRUE(fake.Writes().empty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SettingsWindowTest, SwitchToReceiptClosesTheWindowAndDisconnects) {
    UsePrinter(101, u"KR-M710_LABEL");
    CUserSettingDialog dialog;
    dialog.show();
    auto* tab = Find<CUserSetting_QX_EmulationTab>(&dialog, "CUserSetting_QX_EmulationTab");
    // The reply 0x00 shows as index 1 in the emulation choice.
    ExpectByteQuery(0x50, {0x00});
    Find<QPushButton>(tab, "getButton")->click();
    auto* choice = Find<QComboBox>(tab, "emulation");
    EXPECT_EQ(choice->currentIndex(), 1);
    choice->setCurrentIndex(0);

    // Declining the switch leaves the window open and sends nothing.
    uiPrompts.answer = false;
    Find<QPushButton>(tab, "setButton")->click();
    EXPECT_EQ(uiPrompts.questions.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());

    uiPrompts.answer = true;
    // After the user agrees, the switch is written and reported, the window closes, and the
    // printer is disconnected exactly once.
    fake.ExpectWriteBytes(H("1B 19 19 50 01"));
    Find<QPushButton>(tab, "setButton")->click();
    EXPECT_TRUE(fake.ScriptDone());
    ASSERT_FALSE(uiPrompts.texts.empty());
    EXPECT_EQ(uiPrompts.texts.back(),
              "Success to change emulation.\nAfter the printer reboot, you can change "
              "printer's settings with Tessaly POS Tool.");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(disconnects, 1);
}

TEST_F(SettingsWindowTest, PowerTimesOutOfRangeSendNothing) {
    UserSetting_QX_PowerTab tab;
    // Set is disabled and the power-off time reads 0 until a Get.
    EXPECT_FALSE(Find<QPushButton>(&tab, "setButton")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(&tab, "powerOffTime")->text(), "0");
    // Four raw byte queries, one reply each, in this order.
    ExpectByteQuery(0x13, {0x01});
    ExpectByteQuery(0x14, {0x0E, 0x10});
    ExpectByteQuery(0x15, {0x00});
    ExpectByteQuery(0x16, {0x1E});
    Find<QPushButton>(&tab, "getButton")->click();
    EXPECT_EQ(Find<QLineEdit>(&tab, "powerOffTime")->text(), "68");
    EXPECT_EQ(Find<QComboBox>(&tab, "powerOff")->currentIndex(), 1);
    Find<QLineEdit>(&tab, "powerSaveTime")->setText("256");
    // 256 is out of range, so only the four Get queries appear among the writes and the range
    // message is shown.
    Find<QPushButton>(&tab, "setButton")->click();
    EXPECT_EQ(fake.Writes().size(), 4u); // the four queries only
    ASSERT_FALSE(uiPrompts.texts.empty());
    EXPECT_EQ(uiPrompts.texts.back(), "Please enter an integer between 10 and 255.");

    Find<QLineEdit>(&tab, "powerSaveTime")->setText("255");
    // At 255 the four values go out in the same order as the queries, and the confirmation follows
    // with no message.
    fake.ExpectWriteBytes(H("1B 19 19 13 01"));
    fake.ExpectWriteBytes(H("1B 19 19 14 F0 0F"));
    fake.ExpectWriteBytes(H("1B 19 19 15 00"));
    fake.ExpectWriteBytes(H("1B 19 19 16 FF"));
    ExpectConfirm();
    Find<QPushButton>(&tab, "setButton")->click();
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_TRUE(prompts.MessageNumbers().empty());

    // A printer that stops answering: the port message, once, and no made-up values.
    fake.ExpectWriteBytes(H("1B 19 19 13 01"));
    fake.ExpectWriteBytes(H("1B 19 19 14 F0 0F"));
    fake.ExpectWriteBytes(H("1B 19 19 15 00"));
    fake.ExpectWriteBytes(H("1B 19 19 16 FF"));
    // The confirmation query gets no reply this time, so the port message is shown once.
    fake.ExpectWrite("^cp\r\n");
    Find<QPushButton>(&tab, "setButton")->click();
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{111});
    ExpectByteQuery(0x13, {0x01});
    // The second query gets no answer. Get shows the port message again and resets the fields to 0
    // and the first choice, instead of keeping earlier values.
    ExpectByteQuery(0x14, {});
    Find<QPushButton>(&tab, "getButton")->click();
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{111, 111}));
    EXPECT_EQ(Find<QLineEdit>(&tab, "powerOffTime")->text(), "0");
    EXPECT_EQ(Find<QComboBox>(&tab, "powerOff")->currentIndex(), 0);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(SettingsWindowTest, PagesFollowTheGeneration) {
    UsePrinter(1, u"KR-T420");
    // Family 1 gets a language page with "Default" first and no lock box, and Set stays disabled.
    CLanguageSetting tago;
    EXPECT_EQ(Find<QComboBox>(&tago, "codePage")->itemText(0), "Default");
    EXPECT_TRUE(Find<QCheckBox>(&tago, "lock")->isHidden());
    EXPECT_FALSE(Find<QPushButton>(&tago, "setButton")->isEnabled());

    UsePrinter(201, u"KR-M320");
    // The information page changes its fourth counter caption, its reset button and the emulation
    // row with the family.
    CPrinterInfo mobile;
    EXPECT_EQ(Find<QLabel>(&mobile, "counterCaption4")->text(), "Label Print History :");
    EXPECT_EQ(Find<QPushButton>(&mobile, "reset2")->text(), "Init Label Stat");
    EXPECT_FALSE(Find<QLabel>(&mobile, "emulation")->isHidden());

    UsePrinter(101, u"KR-D420");
    CPrinterInfo label;
    EXPECT_EQ(Find<QLabel>(&label, "counterCaption4")->text(), "Auto-Cutter History :");
    EXPECT_TRUE(Find<QLabel>(&label, "emulation")->isHidden());
}

// Notes what the page shows at the moment the logic's message comes out.
class MessageWitness final : public Prompts {
public:
    // m_look is declared before m_scope, so it is ready when m_scope is built from *this. The
    // tests expect the page's messages to reach this object while it lives.
    explicit MessageWitness(std::function<QString()> look) : m_look(std::move(look)), m_scope(*this) {}
    // Stores each message number with what the page showed at that moment.
    void ShowMessage(int number, Icon) override { seen.push_back({number, m_look()}); }
    // Every question is declined, and every file chooser returns an empty path.
    bool AskYesNo(int) override { return false; }
    std::string ChooseOpenFile(const std::string&) override { return {}; }
    std::string ChooseSaveFile(const std::string&, const std::string&) override { return {}; }
    void WaitCursor(bool) override {}
    std::vector<std::pair<int, QString>> seen;

private:
    std::function<QString()> m_look;
    ScopedPrompts m_scope;
};

TEST_F(SettingsWindowTest, PrinterInfoShowsTheValuesBeforeTheMessageAndClearsThemOnFailure) {
    CPrinterInfo page;
    auto* model = Find<QLabel>(&page, "model");
    auto* firmware = Find<QLabel>(&page, "firmware");
    auto* counter0 = Find<QLabel>(&page, "counter0");
    MessageWitness witness([&] { return model->text() + QLatin1Char('|') + counter0->text(); });
    // The six counter queries follow the model and firmware queries in this order.
    const char* counters[] = {"^PI3,0,0\r\n", "^PI3,0,1\r\n", "^PI3,1,0\r\n",
                              "^PI3,1,1\r\n", "^PI3,2,0\r\n", "^PI3,2,1\r\n"};
    fake.ExpectWrite("^PI0\r\n").Reply("KR-Q410\r\n");
    fake.ExpectWrite("^PI2\r\n").Reply("V1.40 103019\r\n");
    for (const char* q : counters)
        fake.ExpectWrite(q).Reply("12\r\n");
    Find<QPushButton>(&page, "getButton")->click();
    ASSERT_EQ(witness.seen.size(), 1u);
    // The message comes after the labels are filled. The counter is shown as "12 meter".
    EXPECT_EQ(witness.seen[0], std::make_pair(151, QStringLiteral("KR-Q410|12 meter")));
    EXPECT_EQ(firmware->text(), "V1.40 103019");

    // The printer answers the model but not the last counter: every value goes, not only the counters.
    fake.ExpectWrite("^PI0\r\n").Reply("KR-Q410\r\n");
    fake.ExpectWrite("^PI2\r\n").Reply("V1.40 103019\r\n");
    // The counter queries now get no reply.
    for (const char* q : counters)
        fake.ExpectWrite(q);
    Find<QPushButton>(&page, "getButton")->click();
    ASSERT_EQ(witness.seen.size(), 2u);
    // When the failure message comes, the model and counter are already blank.
    EXPECT_EQ(witness.seen[1], std::make_pair(152, QStringLiteral("|")));
    // Every value label matched by the pattern is empty afterwards, firmware included.
    for (QLabel* value : page.findChildren<QLabel*>(
             QRegularExpression(QStringLiteral("^(model|firmware|counter\\d|emulation)$"))))
        EXPECT_TRUE(value->text().isEmpty()) << value->objectName().toStdString();
}

TEST_F(SettingsWindowTest, TagoPrinterInfoShowsTheValuesBeforeTheMessage) {
    UsePrinter(1, u"KR-T420");
    CTAGOPrinterInfoDlg page;
    auto* model = Find<QLabel>(&page, "model");
    MessageWitness witness([&] { return model->text(); });
    for (const char* q : {"^PI0\r\n", "^PI1\r\n", "^PI2\r\n"})
        fake.ExpectWrite(q).Reply("KR-T420\r\n");
    // The three identity queries and the temperature query each get one reply.
    fake.ExpectWrite("^PI4,0\r\n").Reply("25\r\n");
    Find<QPushButton>(&page, "getButton")->click();
    ASSERT_EQ(witness.seen.size(), 1u);
    EXPECT_EQ(witness.seen[0], std::make_pair(151, QStringLiteral("KR-T420")));

    for (const char* q : {"^PI0\r\n", "^PI1\r\n", "^PI2\r\n", "^PI4,0\r\n"})
        fake.ExpectWrite(q);
    Find<QPushButton>(&page, "getButton")->click();
    ASSERT_EQ(witness.seen.size(), 2u);
    // With no replies the message comes with an empty model, and the temperature stays blank.
    EXPECT_EQ(witness.seen[1], std::make_pair(152, QString()));
    EXPECT_TRUE(Find<QLabel>(&page, "temperature")->text().isEmpty());
}

TEST_F(SettingsWindowTest, AdvancedPageEnablesEachControlWithItsApplyBox) {
    currentPrinter->hasPeelOff = 1;
    CUserSetting_QX_AdvancedTab tab;
    tab.show();
    const char* const values[] = {"handling", "feed", "backfeed", "mirror"};
    // Collects, in the order of values, whether each value control is enabled.
    auto enabledValues = [&] {
        std::vector<bool> on;
        for (const char* v : values)
            on.push_back(Find<QWidget>(&tab, v)->isEnabled());
        return on;
    };
    // Before a read nothing is offered, though Backfeed starts ticked.
    EXPECT_TRUE(Find<QCheckBox>(&tab, "apply_2")->isChecked());
    // Before a Get every value control is disabled, even though Backfeed's apply box starts
    // checked.
    EXPECT_EQ(enabledValues(), (std::vector<bool>{false, false, false, false}));
    // The peel-off count is never shown, whatever the handling.
    auto* count = Find<QLineEdit>(&tab, "peelCount");
    EXPECT_FALSE(count->isVisible());
    // No check box without a caption: Mirror Image's box is named by the caption beside it.
    auto* mirror = Find<QCheckBox>(&tab, "mirror");
    // The check box gets its accessible name from the caption, whose buddy is the box.
    EXPECT_EQ(Find<QLabel>(&tab, "caption_mirror")->buddy(), mirror);
    EXPECT_EQ(Find<QLabel>(&tab, "caption_mirror")->text(), "Mirror Image");
    EXPECT_TRUE(Find<QLabel>(&tab, "applyHeader")->isVisible());
    // A visible label must have text.
    for (QLabel* label : tab.findChildren<QLabel*>())
        EXPECT_TRUE(!label->isVisible() || !label->text().isEmpty()) << "an empty caption is shown";

    ExpectText(12, "P");
    ExpectText(14, "F");
    Find<QPushButton>(&tab, "getButton")->click();
    // After Get, handling and feed are enabled. Feed then follows apply_1 as it is toggled.
    EXPECT_EQ(enabledValues(), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(count->isVisible());
    Find<QCheckBox>(&tab, "apply_1")->setChecked(false);
    EXPECT_EQ(enabledValues(), (std::vector<bool>{true, false, false, false}));
    Find<QCheckBox>(&tab, "apply_1")->setChecked(true);
    EXPECT_EQ(enabledValues(), (std::vector<bool>{true, true, false, false}));

    // The buttons stand where the Basic page has them: the lowest row, right-aligned.
    auto* get = Find<QPushButton>(&tab, "getButton");
    auto* set = Find<QPushButton>(&tab, "setButton");
    EXPECT_LT(get->geometry().right(), set->geometry().left());
    // Set's right edge lies in the last quarter of the page.
    EXPECT_GT(set->geometry().right(), tab.width() * 3 / 4);
    for (QWidget* w : tab.findChildren<QWidget*>()) {
        if (w != get && w != set && w->isVisible() && w->parentWidget() == &tab) {
            // Every other visible direct child ends above the buttons' row.
            EXPECT_LT(w->geometry().bottom(), get->geometry().top()) << w->objectName().toStdString();
        }
    }
    // Rows are evenly spaced.
    std::vector<int> tops;
    for (const char* v : values)
        tops.push_back(Find<QWidget>(&tab, v)->geometry().center().y());
    // The gaps between the centres of consecutive rows agree within 4 pixels.
    EXPECT_NEAR(tops[1] - tops[0], tops[3] - tops[2], 4);
    EXPECT_NEAR(tops[2] - tops[1], tops[1] - tops[0], 4);
}

TEST_F(SettingsWindowTest, LanguageChoicesWaitForTheFirstGet) {
    CLanguageSetting page;
    // The code page, ICS choice and Set stay disabled until the first Get.
    EXPECT_FALSE(Find<QComboBox>(&page, "codePage")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(&page, "ics")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(&page, "setButton")->isEnabled());
}

TEST(NumericKeyFilterRule, SignsOnlyWhereTheFieldTakesThem) {
    using F = NumericKeyFilter;
    // Passes takes the key, whether it came from the keypad, and the sign mode. Navigation keys
    // such as Home pass, and a space never does.
    EXPECT_TRUE(F::Passes(Qt::Key_Home, false, F::NoSigns));
    EXPECT_FALSE(F::Passes(Qt::Key_Space, false, F::NoSigns));
    EXPECT_FALSE(F::Passes(Qt::Key_Plus, true, F::NoSigns));
    // KeypadSigns lets the plus through only from the keypad, while MainRowSigns lets a main-row
    // minus through.
    EXPECT_TRUE(F::Passes(Qt::Key_Plus, true, F::KeypadSigns));
    EXPECT_FALSE(F::Passes(Qt::Key_Plus, false, F::KeypadSigns));
    EXPECT_TRUE(F::Passes(Qt::Key_Minus, false, F::MainRowSigns));
}

} // namespace
} // namespace marlinq::test
