// The windows as an operator sees them, against the printer emulator: the main window in Japanese, the
// User Setting Manager's pages in German (after reading the printer) and a TAGO printer's information
// with its temperature. Each is checked for clipped captions and saved as a PNG in the folder named by
// MARLINQ_RENDER_DIR (scripts/render-windows.sh), for review by eye.
#include "RecordingPrompts.h"
#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/ui/CheckPrinterStatusDlg.h"
#include "app/ui/LogicBackend.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/QtSettingsStore.h"
#include "settings/TagoLabelDialogs.h"
#include "settings/ui/ExtendTabCtrl.h"
#include "settings/ui/TagoLabelDialogs.h"
#include "settings/ui/UserSettingDialog.h"
#include "sim/Printer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

const QString kBuiltPacks = QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang");

class RenderWindows : public ::testing::Test {
protected:
    RenderWindows() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        store = std::make_unique<marlinq::ui::QtSettingsStore>(QStringLiteral("marlinq-render-test"));
        marlinq::currentPrinter.reset();
        marlinq::CCommonPort::Instance().Reset();
        const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
        outDir = chosen.isEmpty() ? scratch.path() : QString::fromLocal8Bit(chosen);
        QDir().mkpath(outDir);
    }
    ~RenderWindows() override {
        window.reset();
        backend.reset();
        printer.reset();
        marlinq::currentPrinter.reset();
        if (pack)
            QCoreApplication::removeTranslator(pack.get());
    }

    void UsePack(const char* file) {
        if (pack)
            QCoreApplication::removeTranslator(pack.get());
        pack = std::make_unique<QTranslator>();
        ASSERT_TRUE(pack->load(QDir(kBuiltPacks).filePath(QString::fromLatin1(file))));
        QCoreApplication::installTranslator(pack.get());
    }

    void ConnectTo(int family) {
        window.reset();
        backend.reset();
        sim::PrinterOptions options;
        options.state = sim::DefaultState(family);
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
        backend = std::make_unique<marlinq::ui::LogicBackend>();
        backend->SetPortLister([](int) { return std::vector<std::string>{}; });
        MainWindowSetup setup;
        setup.allPacksPresent = true;
        setup.activeLangId = 0x0011;
        setup.applyLanguage = [](int) {};
        window = std::make_unique<CMarlinqDlg>(*backend, *store, setup);
        window->SetEthernetTarget({127, 0, 0, 1}, printer->Port());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->ControlAs<QAbstractButton>(1003)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsConnecting(); }, 20000));
        ASSERT_TRUE(window->IsConnected());
    }

    // Captions and buttons narrower than their text are clipped.
    static void ExpectNothingClipped(QWidget* root, const char* what) {
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            auto* label = qobject_cast<QLabel*>(w);
            if ((label && !label->wordWrap() && !label->text().isEmpty()) ||
                qobject_cast<QAbstractButton*>(w)) {
                EXPECT_GE(w->width(), w->minimumSizeHint().width())
                    << what << ": " << w->metaObject()->className() << " "
                    << (label ? label->text() : qobject_cast<QAbstractButton*>(w)->text()).toStdString();
            }
        }
    }

    void Save(QWidget* w, const QString& name) {
        QCoreApplication::processEvents();
        const QString path = QDir(outDir).filePath(name);
        EXPECT_TRUE(w->grab().save(path, "PNG")) << path.toStdString();
    }

    // The User Setting Manager with each page read from the printer once, then saved page by page.
    void RenderSettings(const QString& prefix, int width, int height) {
        CUserSettingDialog dialog(window.get());
        dialog.resize(width, height);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        CExtendTabCtrl* tabs = dialog.Tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QWidget* page = tabs->Page(i);
            if (auto* get = page->findChild<QPushButton*>(QStringLiteral("getButton")))
                get->click();
            QTest::qWait(20);
            ExpectNothingClipped(&dialog, page->objectName().toUtf8().constData());
            Save(&dialog, prefix + page->objectName() + QStringLiteral(".png"));
        }
        EXPECT_EQ(prompts.Count(111), 0);
    }

    QTemporaryDir settingsDir, scratch;
    QString outDir;
    std::unique_ptr<marlinq::ui::QtSettingsStore> store;
    RecordingPrompts prompts;
    std::unique_ptr<QTranslator> pack;
    std::unique_ptr<sim::Printer> printer;
    std::unique_ptr<marlinq::ui::LogicBackend> backend;
    std::unique_ptr<CMarlinqDlg> window;
};

TEST_F(RenderWindows, JapaneseMainWindowAndGermanSettingsOfAQxPrinter) {
    UsePack("MQU_Japanese.qm");
    ConnectTo(101);
    EXPECT_EQ(window->ControlAs<QAbstractButton>(1003)->text(), QStringLiteral("接続"));
    ExpectNothingClipped(window.get(), "main window");
    Save(window.get(), QStringLiteral("main-window-ja.png"));

    UsePack("MQU_German.qm");
    RenderSettings(QStringLiteral("settings-de-"), 620, 560);
}

TEST_F(RenderWindows, TagoPrinterInformationWithItsTemperature) {
    UsePack("MQU_German.qm");
    ConnectTo(1);
    CUserSettingDialog dialog(window.get());
    dialog.resize(520, 360);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* info = dialog.findChild<QWidget*>(QStringLiteral("CTAGOPrinterInfoDlg"));
    ASSERT_NE(info, nullptr);
    dialog.Tabs()->setCurrentWidget(info);
    info->findChild<QPushButton*>(QStringLiteral("getButton"))->click();
    const QString temperature = info->findChild<QLabel*>(QStringLiteral("temperature"))->text();
    // The degree sign once, not the code-page reading of its UTF-8 bytes.
    EXPECT_TRUE(temperature.endsWith(QString::fromUtf8(" \u00B0C"))) << temperature.toStdString();
    EXPECT_FALSE(temperature.contains(QChar(0x00C2))) << temperature.toStdString();
    ExpectNothingClipped(&dialog, "TAGO printer information");
    Save(&dialog, QStringLiteral("tago-info-de.png"));
}

TEST_F(RenderWindows, TagoSettingPagesStatusWindowAndLabelDialogs) {
    UsePack("MQU_German.qm");
    ConnectTo(1);
    RenderSettings(QStringLiteral("tago-settings-de-"), 760, 420);

    CCheckPrinterStatusTabDlg status(window.get());
    status.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&status));
    for (int i = 0; i < status.Tabs()->count(); ++i) {
        status.Tabs()->setCurrentIndex(i);
        if (i != 2) // "^ee" wants the serial line
            status.Page(i)->findChild<QPushButton*>(QStringLiteral("testButton"))->click();
        ExpectNothingClipped(&status, "status window");
        Save(&status, QStringLiteral("status-de-%1.png").arg(i));
    }

    marlinq::TagoPrintingSetting printing;
    CPrintingSetting printingDialog(printing, window.get());
    printingDialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&printingDialog));
    ExpectNothingClipped(&printingDialog, "printing setting");
    Save(&printingDialog, QStringLiteral("printing-setting-de.png"));
    marlinq::TagoLabelSetting label;
    CLabelSetting labelDialog(label, window.get());
    labelDialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&labelDialog));
    ExpectNothingClipped(&labelDialog, "label setting");
    Save(&labelDialog, QStringLiteral("label-setting-de.png"));
}

} // namespace
