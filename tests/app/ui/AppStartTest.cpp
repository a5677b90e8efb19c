// The application object: language packs, the stored language, the language choice and the restart.
#include "FakeShellBackend.h"
#include "RecordingPrompts.h"
#include "app/LanguageTable.h"
#include "app/ui/MarlinqApp.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/QtSettingsStore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Packs are copied from the build tree into a fresh folder per test, so files can be left out or
// corrupted without touching the built ones.
const QString kBuiltPacks = QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang");

class AppStart : public ::testing::Test {
protected:
    AppStart() {
        // The path is redirected before the store is built, so the stored Language lives only in
        // this test's temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        store = std::make_unique<marlinq::ui::QtSettingsStore>(QStringLiteral("marlinq-app-test"));
    }

    // A pack folder with the built packs, less the ones named in skip; broken ones hold garbage.
    QString PackFolder(const QStringList& skip = {}, const QStringList& broken = {}) {
        for (int i = 0; i < marlinq::shell::kLanguageCount; ++i) {
            const QString file = QString::fromLatin1(marlinq::shell::LanguageAt(i)->packFile);
            // Entries with an empty packFile (English) have no file to copy.
            if (file.isEmpty() || skip.contains(file))
                continue;
            const QString target = QDir(packDir.path()).filePath(file);
            if (broken.contains(file)) {
                QFile garbage(target);
                EXPECT_TRUE(garbage.open(QIODevice::WriteOnly));
                // A garbage file still counts as present for AllPacksPresent, yet it fails to load
                // as a pack.
                garbage.write("not a translation");
            } else {
                EXPECT_TRUE(QFile::copy(QDir(kBuiltPacks).filePath(file), target)) << file.toStdString();
            }
        }
        return packDir.path();
    }

    // Runs the start-up; the window is handed to action and then closed with "E X I T" unless the
    // action closed it.
    void Run(CMarlinqApp& app, std::function<void(CMarlinqDlg&)> action = {}) {
        // Counts restart requests and reports success without restarting anything.
        app.SetRestarter([this] {
            ++restarts;
            return true;
        });
        app.SetWindowHook([this, action](CMarlinqDlg& w) {
            // A zero-delay timer runs once the event loop is going. The language group (1162) and
            // combo (1161) are read before action can change them.
            QTimer::singleShot(0, &w, [this, action, &w] {
                languageHidden = w.ControlAs<QGroupBox>(1162)->isHidden();
                languageIndex = w.ControlAs<QComboBox>(1161)->currentIndex();
                if (action)
                    action(w);
                // Exit is sent only if action left the window open.
                if (w.isVisible())
                    w.OnExit();
            });
        });
        app.InitInstance();
        app.ExitInstance();
    }

    QTemporaryDir settingsDir;
    QTemporaryDir packDir;
    std::unique_ptr<marlinq::ui::QtSettingsStore> store;
    FakeShellBackend backend;
    RecordingPrompts prompts;
    int restarts = 0;
    bool languageHidden = false;
    // -2 differs from any combo index, including -1, so it shows that the hook never ran.
    int languageIndex = -2;
};

TEST_F(AppStart, FirstRunFollowsTheSystemLanguage) {
    CMarlinqApp app(*store, backend);
    app.SetPackFolder(PackFolder());
    app.SetSystemLangId(0x07);
    Run(app);
    EXPECT_TRUE(app.AllPacksPresent());
    EXPECT_EQ(app.ActiveLangId(), 0x07);
    EXPECT_EQ(store->ReadInt("Language", -9), 4);
    EXPECT_FALSE(languageHidden);
    EXPECT_EQ(languageIndex, 4);
    EXPECT_EQ(restarts, 0);
}

TEST_F(AppStart, StoredEnglishLoadsNoPackAndIsWrittenBack) {
    store->WriteInt("Language", 2);
    CMarlinqApp app(*store, backend);
    app.SetPackFolder(PackFolder());
    app.SetSystemLangId(0x12);
    Run(app);
    EXPECT_EQ(app.ActiveLangId(), 0x09);
    EXPECT_EQ(store->ReadInt("Language", -9), 2);
    EXPECT_EQ(languageIndex, 2);
}

// With one pack missing, the choice is hidden, English is used, and the stored index 3 is not
// rewritten.
TEST_F(AppStart, AMissingPackHidesTheChoiceAndKeepsEnglish) {
    store->WriteInt("Language", 3);
    CMarlinqApp app(*store, backend);
    app.SetPackFolder(PackFolder({"MQU_Polish.qm"}));
    app.SetSystemLangId(0x07);
    Run(app);
    EXPECT_FALSE(app.AllPacksPresent());
    EXPECT_EQ(app.ActiveLangId(), 0x09);
    EXPECT_EQ(store->ReadInt("Language", -9), 3) << "the stored language is left as it was";
    EXPECT_TRUE(languageHidden);
}

// The French pack is present but broken: English is shown, while the stored choice 3 survives.
TEST_F(AppStart, APackThatCannotBeLoadedGivesEnglishButTheChoiceIsStored) {
    store->WriteInt("Language", 3);
    CMarlinqApp app(*store, backend);
    app.SetPackFolder(PackFolder({}, {"MQU_French.qm"}));
    Run(app);
    EXPECT_TRUE(app.AllPacksPresent());
    EXPECT_EQ(app.ActiveLangId(), 0x09);
    EXPECT_EQ(store->ReadInt("Language", -9), 3);
}

TEST_F(AppStart, ChoosingALanguageRestartsOnceAndExitDoesNot) {
    CMarlinqApp app(*store, backend);
    app.SetPackFolder(PackFolder());
    app.SetSystemLangId(0x09);
    // Choosing index 8 stores it and asks for one restart.
    Run(app, [](CMarlinqDlg& w) { w.OnLanguageChoice(8); });
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(app.RestartRequested());
    EXPECT_EQ(store->ReadInt("Language", -9), 8);

    // The second start reuses the same store and pack folder, reads 8, activates 0x12 and asks for
    // no further restart.
    CMarlinqApp second(*store, backend);
    second.SetPackFolder(packDir.path());
    Run(second);
    EXPECT_EQ(second.ActiveLangId(), 0x12);
    EXPECT_EQ(languageIndex, 8);
    EXPECT_EQ(restarts, 1);
}

} // namespace
