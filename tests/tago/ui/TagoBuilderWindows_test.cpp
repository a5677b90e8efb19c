// The command builders, the character-set pages and the unit calculator as windows: one insertion
// loop driven the way the command tester drives it, the type and range rules of the controls, the
// test print on the scripted printer; and each window rendered to a PNG (in MARLINQ_RENDER_DIR when
// set) in English and German with no caption clipped.
#include "app/ui/LineInserter.h"
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "content/ui/LabelPreviewPane.h"
#include "settings/SettingsFixture.h"
#include "tago/ui/CharacterSetDlg.h"
#include "tago/ui/ConvertUnitDlg.h"
#include "tago/ui/TagoBuilders.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

namespace marlinq::test {
namespace {

// Registry names of every builder window. Both the registration test and the rendering test walk
// this list, and the last three names are the windows expected not to insert lines.
const char* const kTools[] = {"C1D_BarcodeCommand",   "C2D_BarcodeCommand", "CBlockDrawCommand",
                              "CTextCommand",         "CVectorTextCommand", "CPrinterCopies",
                              "CCharacterSetCommand", "CConvertUnit",       "CFontFinder"};

// The printer link (fake), the numbered-message prompts (prompts), currentPrinter and UsePrinter
// used below are not declared here and come from SettingsFixture.
class TagoBuilderWindowsTest : public SettingsFixture {
protected:
    // Sets up printer slot 1 with the model the expected command lines were written for, before
    // any window is built.
    TagoBuilderWindowsTest() { UsePrinter(1, u"KR-T520"); }
    // A missing child is recorded as a non-fatal failure naming the object, and nullptr is
    // returned.
    template <typename T> T* Find(QWidget* root, const char* name) {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Looks a button up by objectName and clicks it; click() emits clicked at once, so the
    // window's handler has run when this returns.
    void Click(QWidget* root, const char* name) { Find<QAbstractButton>(root, name)->click(); }
    // Collects the texts of the windows' own prompts in the order shown, which the range and
    // control-character tests count and compare.
    RecordingPrompts uiPrompts;
};

TEST_F(TagoBuilderWindowsTest, EveryBuilderIsRegisteredUnderItsClassName) {
    for (const char* tool : kTools) {
        auto window = ui::ToolRegistry::Instance().Create(QString::fromLatin1(tool), nullptr);
        ASSERT_NE(window, nullptr) << tool;
        EXPECT_EQ(window->objectName(), QString::fromLatin1(tool));
        // Only builders that emit a command line implement LineInserter; the character-set pages,
        // the unit calculator and the font finder insert nothing.
        const bool inserts = std::string(tool) != "CCharacterSetCommand" &&
                             std::string(tool) != "CConvertUnit" && std::string(tool) != "CFontFinder";
        EXPECT_EQ(dynamic_cast<ui::LineInserter*>(window.get()) != nullptr, inserts) << tool;
    }
}

TEST_F(TagoBuilderWindowsTest, AnInsertionLoopKeepsTheValuesUntilClose) {
    auto window = ui::ToolRegistry::Instance().Create(QStringLiteral("C1D_BarcodeCommand"), nullptr);
    auto* inserter = dynamic_cast<ui::LineInserter*>(window.get());
    ASSERT_NE(inserter, nullptr);
    // The same dialog object is exec'd on every pass, which is what keeps the entered values from
    // one pass to the next.
    QDialog* dialog = window.get();
    // What the operator does in each pass, the window being open.
    const std::function<void()> passes[] = {
        [&] {
            // The first line shows 100 for 100.9, so the fraction is dropped rather than rounded,
            // while the spin box itself keeps 100.9.
            Find<QDoubleSpinBox>(dialog, "xPos")->setValue(100.9);
            Find<QCheckBox>(dialog, "quietZoneTick")->setChecked(true);
            EXPECT_TRUE(Find<QSpinBox>(dialog, "quietZone")->isEnabled());
            // Insert marks a line ready and ends exec with a result other than Accepted, which the
            // loop below takes as a request to reopen.
            Click(dialog, "insertButton");
        },
        [&] {
            EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(dialog, "xPos")->value(), 100.9);
            EXPECT_TRUE(Find<QSpinBox>(dialog, "quietZone")->isEnabled());
            // Index 2 becomes the seventh field of the second line: 0 in the first line, 2 in the
            // second.
            Find<QComboBox>(dialog, "rotation")->setCurrentIndex(2);
            // The apostrophe goes between the single quotes unchanged, as the expected line shows.
            Find<QLineEdit>(dialog, "data")->setText(QStringLiteral("O'Neil"));
            Click(dialog, "insertButton");
        },
        [&] {
            // Typed but followed by Close, so it never reaches the collected text.
            Find<QLineEdit>(dialog, "data")->setText(QStringLiteral("never inserted"));
            Click(dialog, "closeButton");
        },
    };
    std::string text;
    std::size_t pass = 0;
    // Drives the window as the tester does. It schedules a pass and runs exec, then stops if
    // nothing was inserted or the result was Accepted; otherwise it takes the line and reopens.
    for (;;) {
        // Fails instead of indexing past the end if the window is opened more often than scripted.
        ASSERT_LT(pass, std::size(passes));
        // singleShot(0) delays the pass until exec has started its own event loop; calling it
        // directly would act on a window not yet running modally.
        QTimer::singleShot(0, dialog, passes[pass++]);
        const int result = dialog->exec();
        if (!inserter->Inserted())
            break;
        // TakeLine hands over the line and clears the ready flag, so a later Close without
        // insertion is seen as the end.
        text += inserter->TakeLine();
        EXPECT_FALSE(inserter->Inserted());
        if (result == QDialog::Accepted)
            break;
    }
    EXPECT_EQ(pass, 3u);
    // Each line ends in CR LF; the first carries the builder's default data.
    EXPECT_EQ(text, "B1100,100,0,2,7,100,0,1,12,'123456789'\r\nB1100,100,0,2,7,100,2,1,12,'O'Neil'\r\n");
    EXPECT_TRUE(fake.Writes().empty()) << "inserting sends nothing";
}

TEST_F(TagoBuilderWindowsTest, AFreshBuilderForgetsWhatWasClosedWithoutInsertion) {
    CBlockDrawCommand dialog;
    QTimer::singleShot(0, &dialog, [&] {
        // setCurrentIndex alone does not emit activated, which Qt sends only on a user choice, so
        // the test emits it to run the type handler.
        Find<QComboBox>(&dialog, "type")->setCurrentIndex(3);
        emit Find<QComboBox>(&dialog, "type")->activated(3);
        EXPECT_TRUE(Find<QSpinBox>(&dialog, "optional")->isEnabled());
        EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(&dialog, "endY")->value(), 300);
        Click(&dialog, "closeButton");
    });
    // Close ends exec as Accepted without inserting.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog.Inserted());
    // Fields() still holds the closed session's values, and its Line() has no CR LF, unlike
    // TakeLine().
    EXPECT_EQ(dialog.Fields().Line(), "BD100,100,800,300,S,10");
    // Not initialised: the next opening starts from the defaults again.
    QTimer::singleShot(0, &dialog, [&] {
        // The reopened window shows type O with the optional field disabled: the defaults again.
        EXPECT_EQ(Find<QComboBox>(&dialog, "type")->currentText(), "O");
        EXPECT_FALSE(Find<QSpinBox>(&dialog, "optional")->isEnabled());
        Click(&dialog, "insertButton");
    });
    // Insert ends exec as Rejected, and the type O line carries no optional field.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.TakeLine(), "BD100,100,800,120,O\r\n");
}

TEST_F(TagoBuilderWindowsTest, TwoDimensionalTypesRelabelAndEnableTheirFields) {
    C2D_BarcodeCommand dialog;
    auto* type = Find<QComboBox>(&dialog, "type");
    // Type index 0 shows the letter M, with mode enabled and maxRow disabled.
    EXPECT_EQ(Find<QLabel>(&dialog, "typeLetter")->text(), "M");
    EXPECT_TRUE(Find<QComboBox>(&dialog, "mode")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>(&dialog, "maxRow")->isEnabled());
    type->setCurrentIndex(2);
    emit type->activated(2);
    EXPECT_EQ(Find<QLabel>(&dialog, "typeLetter")->text(), "Q");
    auto* level = Find<QComboBox>(&dialog, "level");
    // For type Q the level list has 4 entries, the bar height tops out at 4 and the module width
    // is off.
    EXPECT_EQ(level->count(), 4);
    EXPECT_EQ(Find<QSpinBox>(&dialog, "barHeight")->maximum(), 4);
    EXPECT_FALSE(Find<QSpinBox>(&dialog, "moduleWidth")->isEnabled());
    // Level index 3 appears as H in the line.
    level->setCurrentIndex(3);
    Click(&dialog, "insertButton");
    EXPECT_EQ(dialog.TakeLine(), "B2100,100,Q,1,H,4,0,'ABCDEFGHIJKLMN1234567890'\r\n");
    // Index 1 switches to P: 9 levels, 3 compress choices and mode disabled.
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_EQ(level->count(), 9);
    EXPECT_EQ(Find<QComboBox>(&dialog, "compress")->count(), 3);
    EXPECT_FALSE(Find<QComboBox>(&dialog, "mode")->isEnabled());
    Click(&dialog, "insertButton");
    EXPECT_EQ(dialog.TakeLine(),
              "B2100,100,P,30,5,0,0,1,1,3,10,0,'KORVANE Label Printer, This is Test Printing.'\r\n");
}

TEST_F(TagoBuilderWindowsTest, BitmapTextRefusesAPositionOutsideTheLabelAndTestPrintsOtherwise) {
    CTextCommand dialog;
    // 1000 is past the 0 to 999 range named in the prompt.
    Find<QDoubleSpinBox>(&dialog, "xPos")->setValue(1000);
    Click(&dialog, "testPrintButton");
    // Both buttons refuse, giving two prompts; nothing is sent or inserted.
    Click(&dialog, "insertButton");
    EXPECT_FALSE(dialog.Inserted());
    ASSERT_EQ(uiPrompts.texts.size(), 2u);
    EXPECT_EQ(uiPrompts.texts[0], "Please enter an integer between 0 and 999.");
    EXPECT_TRUE(fake.Writes().empty());

    Find<QDoubleSpinBox>(&dialog, "xPos")->setValue(12.5);
    Find<QLineEdit>(&dialog, "data")->setText(QStringLiteral("it's"));
    // A test print is the text line plus P1, each ended by a lone CR, unlike the CR LF of inserted
    // lines. The X of 12.5 goes out as 12.
    fake.ExpectWrite("T12,20,3,1,1,0,0,N,N,'it's'\rP1\r");
    Click(&dialog, "testPrintButton");
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_EQ(uiPrompts.texts.size(), 2u);

    // A link that fails on the way: the port message.
    fake.ExpectWrite("T12,20,3,1,1,0,0,N,N,'it's'\rP1\r").FailWrite();
    Click(&dialog, "testPrintButton");
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{111});
}

// A line break pasted into a data field would end the line and make the rest a command of its own:
// neither "Test Print" nor "Insert to label" lets it through.
TEST_F(TagoBuilderWindowsTest, AControlCharacterInAFieldIsRefused) {
    CTextCommand text;
    // The CR would split the line and leave P99' as a command of its own.
    Find<QLineEdit>(&text, "data")->setText(QStringLiteral("ab\rP99'"));
    Click(&text, "testPrintButton");
    Click(&text, "insertButton");
    EXPECT_FALSE(text.Inserted());
    C1D_BarcodeCommand barcode;
    Find<QLineEdit>(&barcode, "data")->setText(QStringLiteral("12\n34"));
    Click(&barcode, "insertButton");
    EXPECT_FALSE(barcode.Inserted());
    // One prompt for each of the text window's two buttons and one for the barcode insert; the
    // third names LF.
    ASSERT_EQ(uiPrompts.texts.size(), 3u);
    EXPECT_EQ(
        uiPrompts.texts[0],
        "A field holds a control character (CR), which would end the command line. Please take it out.");
    EXPECT_TRUE(uiPrompts.texts[2].contains(QStringLiteral("(LF)"))) << uiPrompts.texts[2].toStdString();
    EXPECT_TRUE(fake.Writes().empty());
}

// "Preview" draws what "Test Print" would send, sends nothing, and refuses what Test Print refuses.
TEST_F(TagoBuilderWindowsTest, PreviewDrawsTheTestPrintWithoutSendingIt) {
    CTextCommand dialog;
    auto* pane = Find<LabelPreviewPane>(&dialog, "labelPreview");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isHidden());
    Find<QDoubleSpinBox>(&dialog, "xPos")->setValue(1000);
    // An out-of-range X is refused with one prompt, and the pane stays hidden.
    Click(&dialog, "previewButton");
    EXPECT_TRUE(pane->isHidden());
    EXPECT_EQ(uiPrompts.texts.size(), 1u);

    Find<QDoubleSpinBox>(&dialog, "xPos")->setValue(40);
    Find<QLineEdit>(&dialog, "data")->setText(QStringLiteral("HELLO"));
    // With a valid position the pane shows one label without warnings, and still nothing is
    // written.
    Click(&dialog, "previewButton");
    EXPECT_FALSE(pane->isHidden());
    ASSERT_EQ(pane->Result().labels.size(), 1u);
    EXPECT_TRUE(pane->Result().warnings.empty());
    EXPECT_TRUE(fake.Writes().empty());
}

TEST_F(TagoBuilderWindowsTest, CharacterSetPagesAndTheUnitCalculator) {
    CCharacterSetCommand charset;
    // Choosing the vector font disables the bitmap font list and sets the horizontal multiplier to
    // 35.
    Click(&charset, "vectorFont");
    EXPECT_FALSE(Find<QComboBox>(&charset, "font")->isEnabled());
    EXPECT_EQ(Find<QSpinBox>(&charset, "hMulti")->value(), 35);
    Find<QComboBox>(&charset, "codeTable")->setCurrentIndex(24);
    Find<QComboBox>(&charset, "international")->setCurrentIndex(15);
    // over80Button makes two writes: a page printing the bytes 0x80 to 0xFF with the chosen
    // tables, then a separate SW line.
    fake.ExpectWrite(std::string("SW780\rCS15,24\rV20,20,U,35,35,+1,N,N,N,0,L,0,'") + [] {
        std::string s;
        for (int b = 0x80; b <= 0xFF; ++b)
            s += static_cast<char>(b);
        return s;
    }() + "'\rP1\r");
    fake.ExpectWrite("SW830\r");
    Click(&charset, "over80Button");
    EXPECT_TRUE(fake.ScriptDone());

    // CConvertUnit reads the dpi when it is built, so the dpi is set first.
    currentPrinter->dpi = 300;
    CConvertUnit convert;
    EXPECT_EQ(convert.Dpi(), 300);
    convert.SetDirection(tago::UnitDirection::MmToDots);
    EXPECT_TRUE(Find<QRadioButton>(&convert, "direction5")->isChecked());
    // 25.4 mm is one inch, so at 300 dpi the result is 25.4 / 25.4 × 300 = 300 dots, shown with
    // four decimals.
    convert.SetInput(25.4);
    Click(&convert, "convertButton");
    EXPECT_NEAR(convert.Result(), 300, 1e-3);
    EXPECT_EQ(Find<QLineEdit>(&convert, "result")->text(), "300.0000");
    // Clicking a radio button changes Direction(); direction0 is InchToMm.
    Click(&convert, "direction0");
    EXPECT_EQ(convert.Direction(), tago::UnitDirection::InchToMm);
}

TEST_F(TagoBuilderWindowsTest, WindowsRenderWithoutClippedCaptionsInEnglishAndGerman) {
    QTemporaryDir scratch;
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    // With MARLINQ_RENDER_DIR unset, the PNGs go to a temporary directory that is deleted when the
    // test ends.
    const QString outDir = chosen.isEmpty() ? scratch.path() : QString::fromLocal8Bit(chosen);
    QDir().mkpath(outDir);
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm")));
    // The first pass runs in English and the second with the German translator installed.
    for (const bool translated : {false, true}) {
        if (translated)
            QCoreApplication::installTranslator(&german);
        for (const char* tool : kTools) {
            auto window = ui::ToolRegistry::Instance().Create(QString::fromLatin1(tool), nullptr);
            ASSERT_NE(window, nullptr);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            for (QWidget* w : window->findChildren<QWidget*>()) {
                auto* label = qobject_cast<QLabel*>(w);
                // Only visible labels and buttons are checked; a width below minimumSizeHint means
                // a caption is cut.
                if (!w->isVisible() || !(label || qobject_cast<QAbstractButton*>(w)))
                    continue;
                EXPECT_GE(w->width(), w->minimumSizeHint().width())
                    << tool << " " << w->objectName().toStdString();
            }
            const QString name =
                QString::fromLatin1(tool) + (translated ? QStringLiteral("_German") : QString());
            const QString path = QDir(outDir).filePath(name + QStringLiteral(".png"));
            EXPECT_TRUE(window->grab().save(path, "PNG")) << path.toStdString();
        }
    }
    // Removing the translator keeps later tests in English.
    QCoreApplication::removeTranslator(&german);
}

} // namespace
} // namespace marlinq::test
