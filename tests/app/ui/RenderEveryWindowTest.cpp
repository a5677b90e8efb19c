// Every window of the program in German and in Japanese, against the printer emulator: the main window
// with each tool menu, every page of the User Setting Manager of both printer generations, and every
// registered tool window with each of its tabs. No caption may be clipped in either language; with
// MARLINQ_RENDER_DIR set (scripts/render-windows.sh) each picture is kept in <dir>/de and <dir>/ja.
#include "RenderFixture.h"
#include "app/ui/FindReplaceDlg.h"
#include "app/ui/ToolRegistry.h"
#include "content/GlyphRenderer.h"
#include "content/ui/FontEditCharDlg.h"
#include "content/ui/TestStringEditorDlg.h"
#include "content/ui/TtfBmpConverterDlg.h"
#include "settings/TagoLabelDialogs.h"
#include "settings/ui/TagoLabelDialogs.h"

#include <QDialog>

namespace {

struct Language {
    const char* pack;
    const char* folder;
};

void PrintTo(const Language& language, std::ostream* os) {
    *os << language.folder;
}

class RenderEveryWindow : public RenderFixture, public ::testing::WithParamInterface<Language> {
protected:
    QString Name(const QString& what) const {
        return QString::fromLatin1(GetParam().folder) + QLatin1Char('/') + what + QStringLiteral(".png");
    }

    // The outermost tab widget of a window, whose pages are the window's own.
    static QTabWidget* OuterTabs(QWidget* window) {
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            QWidget* up = tabs->parentWidget();
            while (up && up != window && !qobject_cast<QTabWidget*>(up))
                up = up->parentWidget();
            if (up == window)
                return tabs;
        }
        return nullptr;
    }

    void RenderTool(const QString& tool) {
        std::unique_ptr<QDialog> dialog = marlinq::ui::ToolRegistry::Instance().Create(tool, window.get());
        ASSERT_NE(dialog, nullptr) << tool.toStdString();
        Render(dialog.get(), tool);
    }

    void Render(QDialog* dialog, const QString& tool) {
        SCOPED_TRACE(tool.toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QTabWidget* tabs = OuterTabs(dialog);
        const int pages = tabs ? tabs->count() : 1;
        for (int i = 0; i < pages; ++i) {
            if (tabs)
                tabs->setCurrentIndex(i);
            QTest::qWait(10);
            const QString what = pages > 1 ? tool + QLatin1Char('-') + QString::number(i) : tool;
            ExpectNothingClipped(dialog, what.toUtf8().constData());
            Save(dialog, Name(what));
        }
        dialog->close();
    }
};

TEST_P(RenderEveryWindow, NothingIsClippedInAnyWindow) {
    UsePack(GetParam().pack);
    // A printer of each generation; of the newer one, the default model (with its clock) and the
    // model with sound clips, emulation and power pages.
    const struct {
        int family;
        const char* model;
        const char* name;
    } printers[] = {{1, nullptr, "tago"}, {101, nullptr, "qx"}, {101, "KR-M710_LABEL", "qx-mp3"}};
    for (const auto& p : printers) {
        ConnectTo(p.family, p.model);
        const QString name = QString::fromLatin1(p.name);
        ExpectNothingClipped(window.get(), "main window");
        Save(window.get(), Name(QStringLiteral("main-window-") + name));
        RenderSettings(QString::fromLatin1(GetParam().folder) + QStringLiteral("/settings-") + name +
                           QLatin1Char('-'),
                       760, 560);
    }
    // The tool windows against the newer printer, which has every tool.
    for (const QString& tool : marlinq::ui::ToolRegistry::Instance().Names()) {
        if (tool != QLatin1String("CUserSettingDialog"))
            RenderTool(tool);
    }
    // The windows the tools open for a part of their work.
    // Find/Replace deletes itself when closed.
    Render(new CFindReplaceDlg(window.get()), QStringLiteral("CFindReplaceDlg"));
    marlinq::TagoPrintingSetting printing;
    CPrintingSetting printingDialog(printing, window.get());
    Render(&printingDialog, QStringLiteral("CPrintingSetting"));
    marlinq::TagoLabelSetting label;
    CLabelSetting labelDialog(label, window.get());
    Render(&labelDialog, QStringLiteral("CLabelSetting"));
    CTestStringEditorDlg testString(QStringLiteral("ABC abc 123"), window.get());
    Render(&testString, QStringLiteral("CTestStringEditorDlg"));
    CTTFBmpConverterDlg converter(window.get());
    marlinq::BitmapFontChoice face;
    face.family = "DejaVu Sans";
    face.points = 12;
    ASSERT_EQ(converter.TakeFont(face), 0);
    ASSERT_TRUE(converter.WaitForBuild(20000));
    CFontEditCharDlg editChar(converter.Builder().Engine(), {U'A'}, window.get());
    Render(&editChar, QStringLiteral("CFontEditCharDlg"));
}

// German and Japanese are the review sets; the other packs are checked for clipping too.
INSTANTIATE_TEST_SUITE_P(Packs, RenderEveryWindow,
                         ::testing::Values(Language{"MQU_German.qm", "de"}, Language{"MQU_Japanese.qm", "ja"},
                                           Language{"MQU_Chinese_S.qm", "zh_CN"},
                                           Language{"MQU_Chinese_T.qm", "zh_TW"},
                                           Language{"MQU_French.qm", "fr"},
                                           Language{"MQU_Hungarian.qm", "hu"},
                                           Language{"MQU_Italian.qm", "it"}, Language{"MQU_Korean.qm", "ko"},
                                           Language{"MQU_Polish.qm", "pl"}, Language{"MQU_Russian.qm", "ru"},
                                           Language{"MQU_Spanish.qm", "es"}),
                         [](const auto& p) { return std::string(p.param.folder); });

} // namespace
