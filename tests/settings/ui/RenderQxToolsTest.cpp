// Renders the MP3 page, the print quality window and the printer tools window in German for review by
// eye (saved as PNG in MARLINQ_RENDER_DIR when set) and checks that no caption is clipped.
#include "app/ui/RecordingPrompts.h"
#include "settings/SettingsFixture.h"
#include "settings/ui/PrinterToolQxDlg.h"
#include "settings/ui/QxMp3Tab.h"
#include "settings/ui/QxQualityDlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace marlinq::test {
namespace {

// Loads the German translation for each test and renders each window to a PNG after checking its
// captions.
class RenderQxTools : public SettingsFixture {
protected:
    RenderQxTools() {
        const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
        // Without MARLINQ_RENDER_DIR the images go to scratch, a temporary directory removed with
        // the fixture.
        outDir = chosen.isEmpty() ? scratch.path() : QString::fromLocal8Bit(chosen);
        QDir().mkpath(outDir);
        // MARLINQ_BINARY_DIR is joined to the path at compile time. The translator is installed
        // only when the file loaded, and the test asserts that it did.
        loaded = pack.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm"));
        if (loaded)
            QCoreApplication::installTranslator(&pack);
    }
    // The translator is removed so later tests see the untranslated text.
    ~RenderQxTools() override { QCoreApplication::removeTranslator(&pack); }

    // Shows the window and waits until it is exposed. Pending events are then processed so the
    // layouts settle before sizes are read.
    void Render(QWidget* w, const QString& name) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            auto* label = qobject_cast<QLabel*>(child);
            auto* button = qobject_cast<QAbstractButton*>(child);
            // Every visible label with text and every button is checked. A width below its
            // minimumSizeHint would cut its caption.
            if ((label && !label->text().isEmpty()) || button) {
                EXPECT_GE(child->width(), child->minimumSizeHint().width())
                    << name.toStdString() << ": " << (label ? label->text() : button->text()).toStdString();
            }
        }
        // The window is saved as a PNG under its name in outDir.
        EXPECT_TRUE(w->grab().save(QDir(outDir).filePath(name), "PNG"));
    }

    QTemporaryDir scratch;
    QString outDir;
    QTranslator pack;
    bool loaded = false;
    RecordingPrompts uiPrompts;
};

TEST_F(RenderQxTools, GermanWindows) {
    ASSERT_TRUE(loaded);
    UsePrinter(101, u"KR-M710_LABEL").hasMp3 = 1;
    UserSetting_QX_MP3Tab mp3;
    mp3.resize(600, 480);
    Render(&mp3, QStringLiteral("qx-mp3-de.png"));
    EXPECT_EQ(mp3.findChild<QAbstractButton*>(QStringLiteral("initializeButton"))->text(), "Initialisierung");

    CUserSetting_QX_QualityDlg quality;
    // Automatic mode is chosen so the label list is filled and enabled before the window is
    // rendered.
    quality.findChild<QRadioButton*>(QStringLiteral("automatic"))->click();
    Render(&quality, QStringLiteral("qx-quality-de.png"));

    CPrinterTool_QX_Dlg tools;
    Render(&tools, QStringLiteral("qx-printer-tools-de.png"));
}

} // namespace
} // namespace marlinq::test
