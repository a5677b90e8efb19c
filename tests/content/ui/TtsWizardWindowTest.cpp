// The "TTS(Text To Speech)" window with the real speech engine and encoder: its voice choice in two
// languages, Play on its worker (controls off while speaking, Close ends the speech), Save to file,
// and the MP3 page taking the saved clip.
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "content/ContentFixture.h"
#include "content/ui/TtsWizardDlg.h"
#include "settings/SpeechEngine.h"
#include "settings/ui/QxMp3Tab.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>

namespace marlinq::test {
namespace {

// Two recorders run side by side: the fixture's prompts for numbered messages and answers, and
// uiPrompts for texts the window shows itself.
class TtsWindowTest : public SettingsFixture {
protected:
    // A child not found is reported by name as a non-fatal failure and null is returned.
    template <typename T> T* Child(QObject* root, const char* name) {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QStringList Entries(QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    // Pictures go to MARLINQ_RENDER_DIR when set, otherwise to the temp path.
    static QString RenderDir() {
        const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
        return chosen.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(chosen);
    }
    RecordingPrompts uiPrompts;
};

TEST_F(TtsWindowTest, TheVoiceChoiceDecidesTheMarkup) {
    // The window is built through the registry by class name, as the menu would build it.
    auto made = ui::ToolRegistry::Instance().Create(QStringLiteral("CTTSWizardDlg"), nullptr);
    ASSERT_NE(made, nullptr);
    auto* dialog = qobject_cast<CTTSWizardDlg*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "TTS(Text To Speech)");
    auto* voice = Child<QComboBox>(dialog, "voiceChoice");
    auto* text = Child<QPlainTextEdit>(dialog, "speechText");
    ASSERT_EQ(voice->count(), 13);
    EXPECT_EQ(voice->currentText(), "System Default");
    EXPECT_EQ(voice->itemText(3), "English - Female");
    text->setPlainText(QStringLiteral("text"));
    // The default voice wraps the text in pitch alone; choosing a voice adds a voice element
    // inside the pitch.
    EXPECT_EQ(dialog->Markup(), "<pitch middle=\"7\">text</pitch>");
    voice->setCurrentIndex(3);
    EXPECT_EQ(dialog->Markup(),
              "<pitch middle=\"7\"><voice required=\"Language=409;Gender=Female\">text</voice></pitch>");
    // The text holds at most 700 characters, counted as characters.
    text->setPlainText(QString(800, QChar(0xD55C)));
    EXPECT_EQ(text->toPlainText().size(), CTTSWizardDlg::kMaxText);
}

TEST_F(TtsWindowTest, PlaySpeaksOnAWorkerAndCloseEndsIt) {
    CTTSWizardDlg dialog;
    dialog.show();
    auto* text = Child<QPlainTextEdit>(&dialog, "speechText");
    auto* play = Child<QPushButton>(&dialog, "playButton");
    auto* save = Child<QPushButton>(&dialog, "saveButton");
    auto* voice = Child<QComboBox>(&dialog, "voiceChoice");

    // Text of punctuation alone gives message 335, and after a short wait Play is still on, so
    // nothing was spoken.
    text->setPlainText(QStringLiteral(" ... !? "));
    play->click();
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{335}));
    QTest::qWait(150);
    EXPECT_TRUE(play->isEnabled());

    text->setPlainText(QStringLiteral("Cover open"));
    play->click();
    // Speaking turns Play, Save and the voice choice off until it ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !play->isEnabled(); }, 2000));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(voice->isEnabled());
    // Spoken aloud where there is audio output; without one the window says so plainly. Either way
    // the controls come back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return play->isEnabled(); }, 30000));
    EXPECT_TRUE(save->isEnabled() && voice->isEnabled());
    for (const QString& shown : uiPrompts.texts)
        EXPECT_EQ(shown,
                  "No audio output is available to play the speech. \"Save to File\" still makes the clip.");

    // Close while a long text is being spoken ends the speech and the window at once.
    text->setPlainText(QString(40, QChar('a')).append(QStringLiteral(" and so on")).repeated(15));
    play->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !play->isEnabled(); }, 2000));
    QElapsedTimer closing;
    closing.start();
    // Close must end the speech and the window within 5 seconds, with a rejected result.
    Child<QPushButton>(&dialog, "closeButton")->click();
    EXPECT_LT(closing.elapsed(), 5000);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(TtsWindowTest, TheMp3PageTakesTheSavedClip) {
    if (!SpeechEngineAvailable())
        GTEST_SKIP() << "espeak-ng is not installed";
    TempFolder folder;
    const std::string clip = folder.Path("clip.mp3");
    // Queued answers: the save path for the clip, then yes to message 337.
    prompts.fileAnswers.push_back(clip);
    prompts.yesNoAnswers.push_back(true); // 337: close and take the clip
    UserSetting_QX_MP3Tab page;
    auto* speech = Child<QPushButton>(&page, "speechButton");
    ASSERT_TRUE(speech->isEnabled());
    // The speech button opens the window modally and blocks, so the timer fires inside that modal
    // loop and drives the window from there.
    QTimer::singleShot(200, [this] {
        auto* dialog = qobject_cast<CTTSWizardDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Child<QComboBox>(dialog, "voiceChoice")->setCurrentIndex(3);
        Child<QPlainTextEdit>(dialog, "speechText")->setPlainText(QStringLiteral("Paper empty"));
        Child<QPushButton>(dialog, "saveButton")->click();
    });
    speech->click();
    // Once the window returns, the page shows the clip's path and name, and the folder holds that
    // one file alone.
    EXPECT_EQ(Child<QLineEdit>(&page, "path")->text().toStdString(), clip);
    EXPECT_EQ(Child<QLabel>(&page, "fileName")->text(), "clip.mp3");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 1);
    EXPECT_TRUE(uiPrompts.texts.empty());
}

TEST_F(TtsWindowTest, RendersForReviewInEnglishAndGerman) {
    {
        CTTSWizardDlg english;
        english.show();
        // The short wait lets the window lay out and paint before it is grabbed.
        QTest::qWait(50);
        EXPECT_TRUE(english.grab().save(QDir(RenderDir()).filePath(QStringLiteral("tts-english.png"))));
    }
    QTranslator pack;
    ASSERT_TRUE(pack.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm")));
    QCoreApplication::installTranslator(&pack);
    {
        CTTSWizardDlg german;
        auto* voice = Child<QComboBox>(&german, "voiceChoice");
        // The first four German entries are checked word for word, and voice 4 then sets the
        // markup.
        EXPECT_EQ(Entries(voice).mid(0, 4), (QStringList{"Systemstandard", "Chinesisch) - Weiblich",
                                                         "Englisch - Männlich", "Englisch - Weiblich"}));
        Child<QPlainTextEdit>(&german, "speechText")->setPlainText(QStringLiteral("Papier leer"));
        voice->setCurrentIndex(4);
        EXPECT_EQ(
            german.Markup(),
            "<pitch middle=\"7\"><voice required=\"Language=40C;Gender=Female\">Papier leer</voice></pitch>");
        german.show();
        QTest::qWait(50);
        EXPECT_TRUE(german.grab().save(QDir(RenderDir()).filePath(QStringLiteral("tts-german.png"))));
    }
    QCoreApplication::removeTranslator(&pack);
}

} // namespace
} // namespace marlinq::test
