// The RFID windows and the tester's RFID builders over the scripted printer: what the controls send,
// which controls the data grid opens, what the builders insert; and each window rendered to a PNG
// (in MARLINQ_RENDER_DIR when set) with no caption clipped.
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "settings/SettingsFixture.h"
#include "tago/ui/RfidBuilderDlg.h"
#include "tago/ui/RfidReadDlg.h"
#include "tago/ui/RfidSettingDlg.h"
#include "tago/ui/RfidWriteReadDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace marlinq::test {
namespace {

class RfidWindowsTest : public SettingsFixture {
protected:
    // Every test runs against a family 1 KR-P420R.
    RfidWindowsTest() { UsePrinter(1, u"KR-P420R"); }
    // Looks a child up by objectName and records a failure when it is missing, though it still
    // returns the null pointer.
    template <typename T> T* Find(QWidget* root, const char* name) {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // click() emits the button's signals as a user click would, so the dialog's own handlers run.
    void Click(QWidget* root, const char* name) { Find<QAbstractButton>(root, name)->click(); }
    // The texts the recording prompts collected, in the order they were shown.
    QStringList Shown() const { return QStringList(uiPrompts.texts.begin(), uiPrompts.texts.end()); }
    RecordingPrompts uiPrompts;
};

TEST_F(RfidWindowsTest, EveryToolAndBuilderIsRegistered) {
    // Each name must create a window whose objectName is that same name, since the registry key
    // and the object name are expected to agree.
    for (const char* tool :
         {"CRFIDSetting", "CRFIDWriteRead", "CRFIDRead", "CTagoRfidWriteCommand", "CTagoRfidReadCommand",
          "CTagoRfidPasswordCommand", "CTAGORfidSecurityCommand", "CTagoRfidKillCommand"}) {
        auto window = ui::ToolRegistry::Instance().Create(QString::fromLatin1(tool), nullptr);
        ASSERT_NE(window, nullptr) << tool;
        EXPECT_EQ(window->objectName(), QString::fromLatin1(tool));
    }
}

TEST_F(RfidWindowsTest, ConfigurationGetEnablesSetAndSetChecksThePosition) {
    CRFIDSetting dialog;
    auto* set = Find<QPushButton>(&dialog, "setButton");
    // Set stays disabled until a Get has succeeded, and autoCalibration is hidden on this printer.
    EXPECT_FALSE(set->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(&dialog, "autoCalibration")->isVisibleTo(&dialog));
    // Get sends the five >RFI queries in order, one reply each. The third reply fills the position
    // and the second the writing power.
    fake.ExpectWrite(">RFI,1\r\n").Reply("GEN2\r\n");
    fake.ExpectWrite(">RFI,2\r\n").Reply("15\r\n");
    fake.ExpectWrite(">RFI,3\r\n").Reply("12\r\n");
    fake.ExpectWrite(">RFI,4\r\n").Reply("3\r\n");
    fake.ExpectWrite(">RFI,5\r\n").Reply("1\r\n");
    Click(&dialog, "getButton");
    EXPECT_TRUE(set->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(&dialog, "transponderPosition")->text(), "12");
    EXPECT_EQ(Find<QComboBox>(&dialog, "writingPower")->currentText(), "15");
    // A Set sends both setting lines in a single write.
    fake.ExpectWrite(">RFS,5,3,1,15\r\n>RFTP,12\r\n");
    Click(&dialog, "setButton");
    // 5201 is one past the top of the stated range, so the second Set shows a message and writes
    // nothing.
    Find<QLineEdit>(&dialog, "transponderPosition")->setText(QStringLiteral("5201"));
    Click(&dialog, "setButton");
    EXPECT_EQ(Shown(), (QStringList{"Get RFID setting is successful", "Set RFID setting is successful",
                                    "Invalid transponder position.\nSetting range : -300 ~ 5200"}));
    // Default resets the fields to 0 and 20 without writing to the printer.
    Click(&dialog, "defaultButton");
    EXPECT_EQ(Find<QLineEdit>(&dialog, "transponderPosition")->text(), "0");
    EXPECT_EQ(Find<QComboBox>(&dialog, "writingPower")->currentText(), "20");
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(RfidWindowsTest, WriteOpensTheAddressedCellsAndSendsThemThenOneLabel) {
    // The eight-digit password argument is shown in dotted pairs.
    CRFIDWriteRead dialog(nullptr, "00000000");
    dialog.show();
    // The window must be active for the focus to move between cells.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(Find<QLineEdit>(&dialog, "accessPassword")->text(), "00.00.00.00");
    auto* write = Find<QPushButton>(&dialog, "writeButton");
    EXPECT_FALSE(write->isEnabled());
    // With the start block the dialog opens at (4, as the written line shows), two bytes open only
    // cell4 and cell5.
    Find<QComboBox>(&dialog, "byteCount")->setCurrentText(QStringLiteral("2"));
    // Once the cells are open, their neighbours, setData and the ASCII choice are all disabled.
    Click(&dialog, "setData");
    auto* cell4 = Find<QLineEdit>(&dialog, "cell4");
    auto* cell5 = Find<QLineEdit>(&dialog, "cell5");
    EXPECT_FALSE(Find<QLineEdit>(&dialog, "cell3")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(&dialog, "cell6")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(&dialog, "setData")->isEnabled());
    EXPECT_FALSE(Find<QRadioButton>(&dialog, "asciiFormat")->isEnabled());
    // A cell takes two hex digits and then passes focus on. A non-hex character such as Z is
    // refused.
    QTest::keyClicks(cell4, QStringLiteral("a0"));
    EXPECT_TRUE(cell5->hasFocus()) << "a full cell hands the focus on";
    QTest::keyClicks(cell5, QStringLiteral("1FZ"));
    EXPECT_EQ(cell5->text(), "1F");
    // The lowercase entry is replaced so that the written line carries A0.
    cell4->setText(QStringLiteral("A0"));
    Click(&dialog, "dataTick");
    EXPECT_TRUE(write->isEnabled());
    // A write sends the command line and then P1 as two separate writes, each ending with CR
    // alone.
    fake.ExpectWrite(">RFW,H,4,2,'A01F'\r");
    fake.ExpectWrite("P1\r");
    write->click();

    // Unticking data and ticking lock switches the write to the lock line built from the chosen
    // mask and action.
    Click(&dialog, "dataTick");
    Click(&dialog, "lockTick");
    Click(&dialog, "killMaskLeft");
    Click(&dialog, "killActionLeft");
    fake.ExpectWrite(">RFLP,L,'80,20,00'\r");
    fake.ExpectWrite("P1\r");
    write->click();

    // Three groups are not a full access password, so the password write only shows an error.
    Find<QLineEdit>(&dialog, "accessPassword")->setText(QStringLiteral("11.22.33"));
    Click(&dialog, "passwordButton");
    EXPECT_EQ(Shown(),
              (QStringList{"Writing is success", "Writing is success", "Value of access is invalid!"}));

    // resetData closes and clears the cells and puts the byte count back to 12.
    Click(&dialog, "resetData");
    EXPECT_FALSE(cell4->isEnabled());
    EXPECT_EQ(cell4->text(), "");
    EXPECT_EQ(Find<QComboBox>(&dialog, "byteCount")->currentText(), "12");
    // Start block 16 with 54 bytes is refused, and setData stays enabled so the values can be
    // fixed.
    Find<QComboBox>(&dialog, "startBlock")->setCurrentText(QStringLiteral("16"));
    Find<QComboBox>(&dialog, "byteCount")->setCurrentText(QStringLiteral("54"));
    Click(&dialog, "setData");
    EXPECT_EQ(Shown().back(), "Invalid value!\nPlease check StartBlockNumber and Number of bytes.");
    EXPECT_TRUE(Find<QPushButton>(&dialog, "setData")->isEnabled());
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(RfidWindowsTest, ReadFillsTheGridAndAFailedReadLeavesIt) {
    // The window opens on label tag, EPC data and hex.
    CRFIDRead dialog;
    for (const char* choice : {"labelTag", "epcData", "hexFormat"})
        EXPECT_TRUE(Find<QRadioButton>(&dialog, choice)->isChecked()) << choice;
    Find<QRadioButton>(&dialog, "asciiFormat")->setChecked(true);
    Find<QComboBox>(&dialog, "startBlock")->setCurrentText(QStringLiteral("0"));
    Find<QComboBox>(&dialog, "byteCount")->setCurrentText(QStringLiteral("3"));
    // An ASCII read of 3 bytes from block 0 puts one character in each cell and shows "-" in cells
    // past the count.
    fake.ExpectWrite(">RFR,A,0,3,S\r").Reply("ABC\r\n");
    Click(&dialog, "readButton");
    EXPECT_EQ(Find<QLineEdit>(&dialog, "cell0")->text(), "A");
    EXPECT_EQ(Find<QLineEdit>(&dialog, "cell2")->text(), "C");
    EXPECT_EQ(Find<QLineEdit>(&dialog, "cell3")->text(), "-");
    // No reply this time, so the read fails and the grid keeps the earlier letters.
    fake.ExpectWrite(">RFR,A,0,3,S\r");
    Click(&dialog, "readButton");
    EXPECT_EQ(Find<QLineEdit>(&dialog, "cell1")->text(), "B");
    EXPECT_EQ(Shown(), (QStringList{"Reading data is successful", "Reading data is failed"}));
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(RfidWindowsTest, BuildersInsertTheirLinesAndKeepTheirValues) {
    CTagoRfidReadCommand read;
    EXPECT_TRUE(Find<QRadioButton>(&read, "hexFormat")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(&read, "sendOutput")->isChecked());
    Find<QComboBox>(&read, "startBlock")->setCurrentText(QStringLiteral("9"));
    Find<QComboBox>(&read, "byteCount")->setCurrentText(QStringLiteral("3"));
    // The output choice sets the last field of the line, giving P here where the read window sent
    // S.
    Click(&read, "printOutput");
    // Insert leaves the dialog Rejected with a line waiting, whereas Close accepts it. The
    // insertion loop tells the two apart this way.
    Click(&read, "insertButton");
    EXPECT_EQ(read.result(), QDialog::Rejected);
    ASSERT_TRUE(read.Inserted());
    EXPECT_EQ(read.TakeLine(), ">RFR,H,9,3,P\r\n");
    // TakeLine hands the line over once and clears Inserted, while the chosen values stay for the
    // next round.
    EXPECT_FALSE(read.Inserted());
    EXPECT_EQ(Find<QComboBox>(&read, "startBlock")->currentText(), "9");
    Click(&read, "closeButton");
    EXPECT_EQ(read.result(), QDialog::Accepted);
    EXPECT_FALSE(read.Inserted());

    CTagoRfidWriteCommand write;
    Find<QComboBox>(&write, "startBlock")->setCurrentText(QStringLiteral("5"));
    // Start block 5 with the default byte count is refused, like in the write window.
    Click(&write, "setData");
    EXPECT_EQ(Shown().back(), "Invalid value!\nPlease check StartBlockNumber and Number of bytes.");
    Find<QComboBox>(&write, "byteCount")->setCurrentText(QStringLiteral("2"));
    Click(&write, "setData");
    // In this builder, start 5 with 2 bytes opens cell1 and cell2, while cell0 stays closed.
    EXPECT_FALSE(Find<QLineEdit>(&write, "cell0")->isEnabled());
    Find<QLineEdit>(&write, "cell1")->setText(QStringLiteral("A0"));
    Find<QLineEdit>(&write, "cell2")->setText(QStringLiteral("1F"));
    Click(&write, "insertButton");
    EXPECT_EQ(write.TakeLine(), ">RFW,H,5,2,'A01F'\r\n");

    // The constructor's password fills the kill field and three places in the line, with the
    // access password third.
    CTagoRfidPasswordCommand password(nullptr, "0BADF00D");
    EXPECT_EQ(Find<QLineEdit>(&password, "killPassword")->text(), "0B.AD.F0.0D");
    Find<QLineEdit>(&password, "accessPassword")->setText(QStringLiteral("11.22.33"));
    Click(&password, "insertButton");
    EXPECT_FALSE(password.Inserted());
    EXPECT_EQ(Shown().back(), "Value of access is invalid!");
    // A refused insert sets nothing to take. Only the four-group access password produces a line.
    Find<QLineEdit>(&password, "accessPassword")->setText(QStringLiteral("11.22.33.44"));
    Click(&password, "insertButton");
    EXPECT_EQ(password.TakeLine(), ">RFZ,'0BADF00D,0BADF00D,11223344,0BADF00D'\r\n");

    CTAGORfidSecurityCommand security;
    EXPECT_TRUE(Find<QRadioButton>(&security, "payloadMode")->isChecked());
    // In payload mode, the user mask and unlock choices give a U lock line.
    Click(&security, "userMaskLeft");
    Click(&security, "unlockTick");
    Click(&security, "insertButton");
    EXPECT_EQ(security.TakeLine(), ">RFLP,U,'00,80,00'\r\n");
    // Auto mode disables the single unlock tick, and unlockAll makes the line a bare >RFUL.
    Click(&security, "autoMode");
    EXPECT_FALSE(Find<QCheckBox>(&security, "unlockTick")->isEnabled());
    Click(&security, "unlockAll");
    Click(&security, "insertButton");
    EXPECT_EQ(security.TakeLine(), ">RFUL\r\n");

    CTagoRfidKillCommand kill;
    Click(&kill, "insertButton");
    EXPECT_EQ(kill.TakeLine(), ">RFKL\r\n");
    EXPECT_TRUE(fake.Writes().empty()) << "builders only insert";
}

TEST_F(RfidWindowsTest, WindowsRenderWithoutClippedCaptionsInEnglishAndGerman) {
    // Renders go to the temporary folder unless MARLINQ_RENDER_DIR names another, which is then
    // created if needed.
    QTemporaryDir scratch;
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    const QString outDir = chosen.isEmpty() ? scratch.path() : QString::fromLocal8Bit(chosen);
    QDir().mkpath(outDir);
    QTranslator german;
    // The compiled German translation is loaded from the build folder; the test stops if it is
    // absent.
    ASSERT_TRUE(german.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm")));
    // English comes first, then German. The translator is installed before the windows are created
    // so that their captions are translated when built.
    for (const bool translated : {false, true}) {
        if (translated)
            QCoreApplication::installTranslator(&german);
        for (const char* tool :
             {"CRFIDSetting", "CRFIDWriteRead", "CRFIDRead", "CTagoRfidWriteCommand", "CTagoRfidReadCommand",
              "CTagoRfidPasswordCommand", "CTAGORfidSecurityCommand", "CTagoRfidKillCommand"}) {
            auto window = ui::ToolRegistry::Instance().Create(QString::fromLatin1(tool), nullptr);
            ASSERT_NE(window, nullptr);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            for (QWidget* w : window->findChildren<QWidget*>()) {
                auto* label = qobject_cast<QLabel*>(w);
                // Only visible labels and buttons are checked, the widgets that show captions.
                if (!w->isVisible() || !(label || qobject_cast<QAbstractButton*>(w)))
                    continue;
                // A width below the minimum size hint would clip the caption.
                EXPECT_GE(w->width(), w->minimumSizeHint().width())
                    << tool << " " << w->objectName().toStdString();
            }
            const QString name =
                QString::fromLatin1(tool) + (translated ? QStringLiteral("_German") : QString());
            const QString path = QDir(outDir).filePath(name + QStringLiteral(".png"));
            // Each window is grabbed to a PNG named after its tool, with _German for the second
            // pass.
            EXPECT_TRUE(window->grab().save(path, "PNG")) << path.toStdString();
        }
    }
    // The translator is removed so that later tests see English captions again.
    QCoreApplication::removeTranslator(&german);
}

} // namespace
} // namespace marlinq::test
