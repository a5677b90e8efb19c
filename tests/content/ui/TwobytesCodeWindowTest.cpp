// The two "2 Byte Codepage" windows: what choosing a table and the print-all box do to the fields,
// which controls the font type enables, and what "Print Characters" sends or refuses.
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "content/TwoByteCodes.h"
#include "content/ui/TwobytesCodeDlg.h"
#include "settings/SettingsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace marlinq::test {
namespace {

// Fixture for the two codepage windows. Tests reach each control by its object name rather than
// through the dialog's own members.
class TwobytesWindowTest : public SettingsFixture {
protected:
    // Finds a child widget by object name and type. A missing or differently typed widget records
    // a failure that names the object, and still returns null, so the caller's next use of it
    // stops the test.
    template <typename T> T* Child(QObject* root, const char* name) {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    RecordingPrompts uiPrompts;
};

TEST_F(TwobytesWindowTest, ChoosingATableAndPrintAllSetTheBlocks) {
    // The QX window is built from its registered class name through the tool registry, so the test
    // also proves that name is registered.
    auto made = ui::ToolRegistry::Instance().Create(QStringLiteral("CQX_TwobytesCodeDlg"), nullptr);
    ASSERT_NE(made, nullptr);
    QDialog* dialog = made.get();
    EXPECT_EQ(dialog->windowTitle(), "2 Byte Codepage");
    auto* table = Child<QComboBox>(dialog, "codeTable");
    auto* start = Child<QLineEdit>(dialog, "startBlock");
    auto* end = Child<QLineEdit>(dialog, "endBlock");
    auto* area = Child<QLabel>(dialog, "blockArea");
    auto* all = Child<QCheckBox>(dialog, "printAll");
    EXPECT_EQ(start->text(), "A1");
    EXPECT_EQ(end->text(), "F7");
    EXPECT_EQ(area->text(), "A1 to F7");
    // Table index 3 covers two ranges. The start and end fields take the first range, 81 and EE,
    // while the area label lists both ranges.
    table->setCurrentIndex(3);
    EXPECT_EQ(start->text(), "81");
    EXPECT_EQ(end->text(), "EE");
    EXPECT_EQ(area->text(), "81 to EE, FA to FC");
    // The typed 90 does not survive checking print-all. The start field returns to the table's
    // first block, 81, and both block fields are disabled.
    start->setText(QStringLiteral("90"));
    all->setChecked(true);
    EXPECT_EQ(start->text(), "81");
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(end->isEnabled());
    all->setChecked(false);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(Child<QLineEdit>(dialog, "vectorWidth")->isEnabled()); // always, in the QX window
}

TEST_F(TwobytesWindowTest, TheFontTypeEnablesItsControls) {
    // The native window starts with the bitmap font chosen. So its font list is enabled and the
    // vector width is not.
    CTwobytesCodeDlg dialog;
    auto* fonts = Child<QComboBox>(&dialog, "bitmapFontName");
    auto* width = Child<QLineEdit>(&dialog, "vectorWidth");
    EXPECT_EQ(fonts->count(), 6);
    EXPECT_EQ(fonts->currentText(), "d");
    EXPECT_TRUE(fonts->isEnabled());
    EXPECT_FALSE(width->isEnabled());
    Child<QRadioButton>(&dialog, "vectorFont")->click();
    EXPECT_FALSE(fonts->isEnabled());
    EXPECT_TRUE(width->isEnabled());
    // Table 2 offers a single bitmap font and ends at E8. Fields() still reports the vector font
    // chosen before the table changed.
    Child<QComboBox>(&dialog, "codeTable")->setCurrentIndex(2);
    EXPECT_EQ(fonts->count(), 1);
    EXPECT_EQ(fonts->currentText(), "n");
    const TwoByteChartFields fields = dialog.Fields();
    EXPECT_TRUE(fields.vectorFont);
    EXPECT_EQ(fields.end, "E8");
}

TEST_F(TwobytesWindowTest, PrintCharactersSendsOneLabelPerBlockOrRefusesBadValues) {
    CQX_TwobytesCodeDlg dialog;
    auto* start = Child<QLineEdit>(&dialog, "startBlock");
    auto* end = Child<QLineEdit>(&dialog, "endBlock");
    auto* print = Child<QPushButton>(&dialog, "printCharacters");
    // Each of these start values is refused with message 229. G1 is not hex, A has one digit and
    // A1B has three.
    for (const char* bad : {"G1", "A", "A1B"}) {
        start->setText(QString::fromLatin1(bad));
        print->click();
    }
    // Lower-case b0 is accepted as a start, so the refusal that follows, 230, comes from the end
    // field.
    start->setText(QStringLiteral("b0"));
    end->setText(QStringLiteral("x"));
    print->click();
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{229, 229, 229, 230}));

    end->setText(QStringLiteral("B0"));
    Child<QLineEdit>(&dialog, "vectorHeight")->setText(QStringLiteral("50"));
    // With a valid B0 to B0 range, exactly one label for block 0xB0 of the first table is
    // expected. It carries the 50 typed as the vector height.
    fake.ExpectWrite(QxChartLabel(TwoByteCodeTables()[0], 0xB0, "35", "50"));
    print->click();
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TwobytesWindowTest, RendersForReview) {
    // Images go to the directory named by MARLINQ_RENDER_DIR, or to the system temp directory when
    // that variable is unset or empty.
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    const QString dir = chosen.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(chosen);
    CTwobytesCodeDlg native;
    native.show();
    CQX_TwobytesCodeDlg qx;
    qx.show();
    // The short wait lets both shown windows lay out and paint before they are grabbed.
    QTest::qWait(50);
    EXPECT_TRUE(native.grab().save(QDir(dir).filePath(QStringLiteral("twobytes-native.png"))));
    EXPECT_TRUE(qx.grab().save(QDir(dir).filePath(QStringLiteral("twobytes-qx.png"))));
}

} // namespace
} // namespace marlinq::test
