/*
 * Builds a main window connected to the printer emulator so tests can look at every window. A test
 * calls UsePack to install a translator, then ConnectTo for each printer, which rebuilds the
 * backend and the window. ExpectNothingClipped, Save and RenderSettings then work on that window.
 * Settings live in a temporary directory, pictures in outDir. The destructor tears down the window
 * before the backend and the printer, and removes the translator.
 */
#pragma once
// The windows as an operator sees them: a main window connected to the printer emulator, a language
// pack, a check for clipped captions and a PNG of each window in the folder named by
// MARLINQ_RENDER_DIR (scripts/render-windows.sh), for review by eye.
#include "RecordingPrompts.h"
#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/ui/LogicBackend.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/QtSettingsStore.h"
#include "settings/ui/ExtendTabCtrl.h"
#include "settings/ui/UserSettingDialog.h"
#include "sim/Printer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

// MARLINQ_BINARY_DIR comes from the build; the compiled .qm packs are looked up here.
inline const QString kBuiltPacks = QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang");

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        store = std::make_unique<marlinq::ui::QtSettingsStore>(QStringLiteral("marlinq-render-test"));
        // The global printer and common port are reset so no connection from an earlier test
        // carries over.
        marlinq::currentPrinter.reset();
        marlinq::CCommonPort::Instance().Reset();
        const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
        // Without MARLINQ_RENDER_DIR the pictures go to the scratch directory and are deleted with
        // the fixture.
        outDir = chosen.isEmpty() ? scratch.path() : QString::fromLocal8Bit(chosen);
        QDir().mkpath(outDir);
    }
    ~RenderFixture() override {
        // The window holds a reference to the backend, so it must go first.
        window.reset();
        backend.reset();
        printer.reset();
        marlinq::currentPrinter.reset();
        if (pack)
            QCoreApplication::removeTranslator(pack.get());
    }

    void UsePack(const char* file) {
        // The old translator is removed before reset destroys it, so the application never keeps a
        // dangling translator.
        if (pack)
            QCoreApplication::removeTranslator(pack.get());
        pack = std::make_unique<QTranslator>();
        ASSERT_TRUE(pack->load(QDir(kBuiltPacks).filePath(QString::fromLatin1(file))));
        QCoreApplication::installTranslator(pack.get());
    }

    void ConnectTo(int family, const char* model = nullptr) {
        // The window and backend from a previous call are dropped before a new printer replaces
        // the old one.
        window.reset();
        backend.reset();
        sim::PrinterOptions options;
        options.state = sim::DefaultState(family);
        if (model)
            options.state.model = model;
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
        backend = std::make_unique<marlinq::ui::LogicBackend>();
        // The lister returns no ports for any kind, so building the window starts no port scan.
        backend->SetPortLister([](int) { return std::vector<std::string>{}; });
        MainWindowSetup setup;
        setup.allPacksPresent = true;
        setup.activeLangId = 0x0011;
        setup.applyLanguage = [](int) {};
        window = std::make_unique<CMarlinqDlg>(*backend, *store, setup);
        // The Ethernet target is the emulator on loopback; clicking 1003 starts connecting, and
        // the wait of up to 20 seconds ends when connecting stops, after which the window must be
        // connected.
        window->SetEthernetTarget({127, 0, 0, 1}, printer->Port());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->ControlAs<QAbstractButton>(1003)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsConnecting(); }, 20000));
        ASSERT_TRUE(window->IsConnected());
    }

    // Captions and buttons narrower than their text are clipped, and a tab bar that scrolls hides tabs.
    static void ExpectNothingClipped(QWidget* root, const char* what) {
        // Hidden widgets are skipped, so only the current tab page is checked; callers switch
        // pages one by one.
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            if (auto* bar = qobject_cast<QTabBar*>(w)) {
                int tabs = 0;
                for (int i = 0; i < bar->count(); ++i)
                    tabs += bar->tabRect(i).width();
                EXPECT_LE(tabs, bar->width()) << what << ": the tabs do not fit, the bar scrolls";
            } else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
                EXPECT_GE(w->width(), w->minimumSizeHint().width())
                    << what << ": group box " << group->title().toStdString();
            } else if (auto* push = qobject_cast<QPushButton*>(w)) {
                // The style's minimum button width is no clipping; the text's own width is.
                int widest = 0;
                for (const QString& line :
                     QString(push->text()).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
                    widest = std::max(widest, push->fontMetrics().horizontalAdvance(line));
                // The icon adds its width plus 4, and 6 is added on top; text of 80 with a
                // 16-pixel icon needs 80+20+6=106.
                const int needed = widest + (push->icon().isNull() ? 0 : push->iconSize().width() + 4) + 6;
                EXPECT_GE(w->width(), needed) << what << ": button " << push->text().toStdString();
            } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                       button && !button->text().isEmpty()) {
                EXPECT_GE(w->width(), w->minimumSizeHint().width())
                    << what << ": " << w->metaObject()->className() << " " << button->text().toStdString();
            } else if (auto* label = qobject_cast<QLabel*>(w);
                       label && !label->wordWrap() && !label->text().isEmpty()) {
                EXPECT_GE(w->width(), w->minimumSizeHint().width())
                    << what << ": label " << label->text().toStdString();
            }
        }
    }

    void Save(QWidget* w, const QString& name) {
        // Pending events run first so that layout and painting are up to date before the grab.
        QCoreApplication::processEvents();
        const QString path = QDir(outDir).filePath(name);
        // The name may hold a subfolder such as de/, which is created here.
        QDir().mkpath(QFileInfo(path).path());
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
            // Pages with a getButton read their values from the printer before the check; pages
            // without one are checked as they are.
            if (auto* get = page->findChild<QPushButton*>(QStringLiteral("getButton")))
                get->click();
            QTest::qWait(20);
            ExpectNothingClipped(&dialog, page->objectName().toUtf8().constData());
            Save(&dialog, prefix + page->objectName() + QStringLiteral(".png"));
        }
        // Resource text 111 must not have been shown while the pages were read.
        EXPECT_EQ(prompts.Count(111), 0);
    }

    // The members are built in declaration order and destroyed in reverse order; the settings path
    // is set in the constructor body before the store is made.
    QTemporaryDir settingsDir, scratch;
    QString outDir;
    std::unique_ptr<marlinq::ui::QtSettingsStore> store;
    // Installed for the whole fixture, so any prompt a window would show is recorded instead of
    // blocking.
    RecordingPrompts prompts;
    std::unique_ptr<QTranslator> pack;
    std::unique_ptr<sim::Printer> printer;
    std::unique_ptr<marlinq::ui::LogicBackend> backend;
    std::unique_ptr<CMarlinqDlg> window;
};
