// The QX interface, clock and MP3 pages, the print quality window and the printer tools window over
// the scripted connection.
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "settings/SettingsFixture.h"
#include "settings/SoundClip.h"
#include "settings/SpeechEngine.h"
#include "settings/ui/PrinterToolQxDlg.h"
#include "settings/ui/QxClockTab.h"
#include "settings/ui/QxInterfaceTab.h"
#include "settings/ui/QxMp3Tab.h"
#include "settings/ui/QxQualityDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace marlinq::test {
namespace {

// Runs the QX pages and tool windows against the scripted connection of SettingsFixture. Expected
// writes and replies are queued on fake before each click.
class QxToolWindowsTest : public SettingsFixture {
protected:
    // Looks a widget up by object name and records a failure naming it when it is missing. The
    // caller still gets the null pointer.
    template <typename T> T* Find(QWidget* root, const char* name) {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Records the texts and questions the windows show, and answers each question with its answer
    // field.
    RecordingPrompts uiPrompts;
};

TEST_F(QxToolWindowsTest, InterfacePageEnablesTheCheckedGroupOnGet) {
    // The tab reads these flags when it is built, so they are set before construction.
    currentPrinter->hasBluetooth = 1;
    currentPrinter->hasDongleType = 1;
    UserSetting_QX_SerialTab tab;
    auto* baud = Find<QComboBox>(&tab, "baud");
    auto* name = Find<QLineEdit>(&tab, "deviceName");
    auto* set = Find<QPushButton>(&tab, "setButton");
    // Before any Get, the value controls and Set are disabled.
    EXPECT_FALSE(baud->isEnabled());
    EXPECT_FALSE(set->isEnabled());

    Find<QCheckBox>(&tab, "serialBox")->setChecked(true);
    // Scripts the printer's reply that Get splits into baud, parity and protocol.
    ExpectText(11, "115200,8,N,1,D,N");
    Find<QPushButton>(&tab, "getButton")->click();
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_TRUE(baud->isEnabled());
    EXPECT_FALSE(name->isEnabled()); // its group is not checked
    EXPECT_EQ(baud->currentText(), "115200");
    EXPECT_EQ(Find<QComboBox>(&tab, "parity")->currentText(), "None");
    EXPECT_EQ(Find<QComboBox>(&tab, "protocol")->currentText(), "Hardware");

    // Set sends the fields Get read, in a single command, and then the save.
    fake.ExpectWrite("^XA^SC115200,8,N,1,D,N^JUS^XZ\r\n");
    // The printer's confirmation is scripted, and the two recorded messages follow it.
    ExpectConfirm();
    set->click();
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{222, 223}));

    // The dongle has no MAC address to show.
    tab.show();
    auto* mac = Find<QLineEdit>(&tab, "mac");
    EXPECT_TRUE(mac->isVisible());
    // Checking the dongle group hides the MAC field.
    Find<QCheckBox>(&tab, "dongleBox")->setChecked(true);
    EXPECT_FALSE(mac->isVisible());
}

TEST_F(QxToolWindowsTest, InterfacePageLeavesBluetoothOffWithoutAModule) {
    currentPrinter->hasBluetooth = 0;
    UserSetting_QX_SerialTab tab;
    // Without a module, neither wireless box can be checked. The PIN field takes at most 4
    // characters.
    EXPECT_FALSE(Find<QCheckBox>(&tab, "bluetoothBox")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(&tab, "dongleBox")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(&tab, "pin")->maxLength(), 4);
}

TEST_F(QxToolWindowsTest, ClockPickersFollowBothChoices) {
    // The set-clock box gates the clock source, and the chosen-clock radio gates the pickers, in
    // that order.
    UserSetting_QX_TimeTab tab;
    auto* box = Find<QCheckBox>(&tab, "setClockBox");
    auto* chosen = Find<QRadioButton>(&tab, "chosenClock");
    auto* date = Find<QDateEdit>(&tab, "datePicker");
    EXPECT_TRUE(Find<QRadioButton>(&tab, "computerClock")->isChecked());
    EXPECT_FALSE(chosen->isEnabled());
    Find<QPushButton>(&tab, "setButton")->click(); // box clear: nothing
    EXPECT_TRUE(fake.Writes().empty());
    box->setChecked(true);
    // Checking the box enables the source choice, but the pickers wait for the chosen-clock radio.
    EXPECT_TRUE(chosen->isEnabled());
    EXPECT_FALSE(date->isEnabled());
    chosen->setChecked(true);
    EXPECT_TRUE(date->isEnabled());
    date->setDate(QDate(2026, 3, 9));
    Find<QTimeEdit>(&tab, "timePicker")->setTime(QTime(7, 5, 3));
    // The picked date and time go out as zero-padded two-digit fields, so hour 7 becomes 07. A
    // save follows.
    fake.ExpectWrite("^XA\r\n^ST03,09,2026,07,05,03,M\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    Find<QPushButton>(&tab, "setButton")->click();
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(QxToolWindowsTest, Mp3PageRefusesLargeFilesAndRestoresABuiltInClip) {
    UserSetting_QX_MP3Tab tab;
    const auto path =
        std::filesystem::temp_directory_path() / ("ui_clip_" + std::to_string(::getpid()) + ".mp3");
    { std::ofstream(path, std::ios::binary); }
    // A file of exactly kMaxClipBytes is refused. The limit excludes its own value, and one byte
    // less is accepted at the next step.
    std::filesystem::resize_file(path, kMaxClipBytes);
    tab.TakeFile(QString::fromStdString(path.string()));
    EXPECT_EQ(uiPrompts.Count(315), 1);
    // After a refusal the path is cleared and Download stays disabled.
    EXPECT_TRUE(Find<QLineEdit>(&tab, "path")->text().isEmpty());
    EXPECT_FALSE(Find<QPushButton>(&tab, "downloadButton")->isEnabled());
    std::filesystem::resize_file(path, kMaxClipBytes - 1);
    tab.TakeFile(QString::fromStdString(path.string()));
    // kMaxClipBytes - 1 is shown as "2.000 MB".
    EXPECT_EQ(Find<QLabel>(&tab, "fileSize")->text(), "2.000 MB");
    EXPECT_TRUE(Find<QPushButton>(&tab, "downloadButton")->isEnabled());
    std::filesystem::remove(path);

    // "Initialization" of "Paper Empty" sends the built-in clip of type 2.
    Find<QComboBox>(&tab, "category")->setCurrentIndex(1);
    const auto clip = BuiltInClip(2);
    const Bytes packet = SoundClipPacket(2, clip);
    // The clip packet is expected in writes of 1024 bytes. std::min cuts the last one at the
    // packet's end: a 2500-byte packet would go out as 1024, 1024 and 452.
    for (std::size_t at = 0; at < packet.size(); at += 1024)
        fake.ExpectWriteBytes(Bytes(packet.begin() + static_cast<long>(at),
                                    packet.begin() + static_cast<long>(std::min(packet.size(), at + 1024))));
    // After the clip come three model queries in this order, and only the second is answered.
    fake.ExpectWrite("^PI0\r\n");
    fake.ExpectWrite("^PI0\r\n").Reply("KR-Q410\r\n");
    fake.ExpectWrite("^PI0\r\n");
    Find<QPushButton>(&tab, "initializeButton")->click();
    // The transfer keeps running after click returns, and the category stays locked until it ends.
    EXPECT_TRUE(tab.Transferring());
    EXPECT_FALSE(Find<QComboBox>(&tab, "category")->isEnabled());
    // Events are pumped until the transfer finishes, for at most 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tab.Transferring(); }, 10000));
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(uiPrompts.Count(237), 1);
    EXPECT_TRUE(Find<QComboBox>(&tab, "category")->isEnabled());
    EXPECT_EQ(uiPrompts.waitDepth, 0);
}

TEST_F(QxToolWindowsTest, SpeechButtonWaitsForTheSpeechWindow) {
    auto& registry = ui::ToolRegistry::Instance();
    const QString tool = QString::fromLatin1(UserSetting_QX_MP3Tab::kSpeechTool);
    // The registered speech factory is saved so it can be put back at the end and later tests find
    // it unchanged.
    const auto previous = registry.Factory(tool);
    registry.Unregister(tool);
    {
        UserSetting_QX_MP3Tab tab;
        EXPECT_FALSE(Find<QPushButton>(&tab, "speechButton")->isEnabled());
        // The speech group is shown exactly when a speech engine is available.
        EXPECT_EQ(Find<QGroupBox>(&tab, "speechGroup")->isVisibleTo(&tab), SpeechEngineAvailable());
    }
    registry.Register(tool, [](QWidget* parent) {
        auto dialog = std::make_unique<QDialog>(parent);
        QTimer::singleShot(0, dialog.get(), &QDialog::accept); // leaves no file behind
        return dialog;
    });
    {
        UserSetting_QX_MP3Tab tab;
        auto* button = Find<QPushButton>(&tab, "speechButton");
        EXPECT_TRUE(button->isEnabled());
        button->click();
        ASSERT_FALSE(uiPrompts.texts.empty());
        EXPECT_EQ(uiPrompts.texts.back(), "Fail to get last file path.");
    }
    registry.Unregister(tool);
    if (previous)
        registry.Register(tool, previous);
}

TEST_F(QxToolWindowsTest, QualityWindowShowsTheChosenLabel) {
    // Six speeds with the default count of 24 labels gives four labels per speed.
    currentPrinter->speedList = u"2.0,3.0,4.0,5.0,6.0,7.0";
    CUserSetting_QX_QualityDlg dialog;
    auto* identifier = Find<QComboBox>(&dialog, "identifier");
    auto* print = Find<QPushButton>(&dialog, "printButton");
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(identifier->isEnabled());
    Find<QRadioButton>(&dialog, "automatic")->click();
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(identifier->count(), 24);
    // Index 5 divided by four labels per speed is 1, so it is the second speed, 3.0. That matches
    // speedText and the speed in the write below.
    identifier->setCurrentIndex(5);
    EXPECT_EQ(identifier->currentText(), "AF");
    EXPECT_EQ(Find<QLineEdit>(&dialog, "darknessText")->text(), "11");
    EXPECT_EQ(Find<QLineEdit>(&dialog, "speedText")->text(), "3.0 inch/s");
    // Set writes the darkness, then the speed, then the save.
    fake.ExpectWrite("~SD11\r\n^XA\r\n^PR3,3\r\n^XZ\r\n^XA^JUS^XZ\r\n");
    Find<QPushButton>(&dialog, "setButton")->click();
    EXPECT_TRUE(fake.ScriptDone());

    Find<QComboBox>(&dialog, "count")->setCurrentIndex(0); // 12 labels over 6 speeds
    identifier->setCurrentIndex(7);                        // "AH": the second label of the fourth speed
    EXPECT_EQ(Find<QLineEdit>(&dialog, "darknessText")->text(), "17");
    Find<QRadioButton>(&dialog, "manual")->click();
    // Manual mode empties the label list and hands the darkness to its own combo box.
    EXPECT_EQ(identifier->count(), 0);
    EXPECT_TRUE(Find<QComboBox>(&dialog, "darkness")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(&dialog, "darknessText")->text(), "8");
}

TEST_F(QxToolWindowsTest, PrinterToolsSendAndRefuseDiagnosticsOnEthernet) {
    // The printer tools window is built through the registry by its class name, as the application
    // would build it.
    auto dialog = ui::ToolRegistry::Instance().Create("CPrinterTool_QX_Dlg", nullptr);
    ASSERT_NE(dialog, nullptr);
    // The interface kind is set on the singleton and read by the dialog at click time.
    CCommonPort::Instance().interfaceKind = kInterfaceEthernet;
    fake.ExpectWrite("~WC\r\n");
    Find<QPushButton>(dialog.get(), "configButton")->click();
    Find<QPushButton>(dialog.get(), "diagEnterButton")->click();
    EXPECT_TRUE(fake.ScriptDone());
    // Only the configuration command went out. The diagnostics button was refused and wrote
    // nothing.
    EXPECT_EQ(fake.Writes().size(), 1u);
    ASSERT_FALSE(uiPrompts.texts.empty());
    EXPECT_EQ(uiPrompts.texts.back(), "Not supported on Ethernet connection.");
    // On USB the same button sends the diagnostics command.
    CCommonPort::Instance().interfaceKind = kInterfaceUsb;
    fake.ExpectWrite("~JD\r\n");
    Find<QPushButton>(dialog.get(), "diagEnterButton")->click();
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_TRUE(ui::ToolRegistry::Instance().Has("CUserSetting_QX_QualityDlg"));
}

// "Factory reset" asks first; No sends nothing, Yes sends the reset and says what became of it.
TEST_F(QxToolWindowsTest, FactoryResetAsksFirstAndReportsTheResult) {
    auto dialog = ui::ToolRegistry::Instance().Create("CPrinterTool_QX_Dlg", nullptr);
    ASSERT_NE(dialog, nullptr);
    uiPrompts.answer = false;
    // Declining the question sends nothing and shows no result text.
    Find<QPushButton>(dialog.get(), "factoryButton")->click();
    EXPECT_EQ(uiPrompts.questions.size(), 1u);
    EXPECT_TRUE(fake.Writes().empty());
    EXPECT_TRUE(uiPrompts.texts.empty());

    uiPrompts.answer = true;
    fake.ExpectWrite("^XA^JUF^XZ\r\n");
    // The reset is confirmed by the printer before the result message.
    ExpectConfirm();
    Find<QPushButton>(dialog.get(), "factoryButton")->click();
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(uiPrompts.questions.size(), 2u);
    ASSERT_EQ(uiPrompts.texts.size(), 1u);
    EXPECT_EQ(uiPrompts.texts.back(), "The printer has taken the factory settings.");
}

// The real question box: Enter answers No.
TEST_F(QxToolWindowsTest, QuestionsDefaultToNo) {
    // The real message-box prompts are used here, not the recording ones.
    ui::MessageBoxPrompts boxes;
    bool answered = true, sawDefault = false;
    // The timer fires 100 ms later, while AskYesNo runs its modal box in its own event loop, so
    // the lambda finds the box as the active modal widget.
    QTimer::singleShot(100, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        sawDefault = box->defaultButton() == box->button(QMessageBox::No);
        // The box is also saved as a PNG when MARLINQ_RENDER_DIR is set.
        const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
        if (!chosen.isEmpty())
            box->grab().save(QString::fromLocal8Bit(chosen) + QStringLiteral("/question_factory_reset.png"));
        // Return presses the default button, so AskYesNo must return false.
        QTest::keyClick(box, Qt::Key_Return);
    });
    answered = boxes.AskYesNo(
        ui::UiText("Set every printer setting back to its factory value?\nThis cannot be undone."),
        ui::UiText("Printer Tools"));
    EXPECT_TRUE(sawDefault);
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace marlinq::test
