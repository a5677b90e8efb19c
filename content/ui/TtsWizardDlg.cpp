/*
 * Takes typed text of up to kMaxText characters and a voice from a list built once from resource
 * texts, then either speaks it through m_player or saves it through SaveSpeechClip. Playing is a
 * chain: OnPlay checks the text, a 100 ms timer runs StartSpeaking, that disables the controls and
 * starts the player, and the player's end callback is posted back to the window, which runs
 * OnSpeechEnded after a further 1 ms timer. OnSpeechEnded stops the player, re-enables the
 * controls and reports a missing audio output or a failed engine. A save records the chosen file
 * in two properties. Closing, rejecting and destruction all stop the player first.
 */
#include "content/ui/TtsWizardDlg.h"

#include "app/StringTable.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/SpeechClipFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

using marlinq::ui::LoadResourceText;
using marlinq::ui::UiText;

namespace {

// The program's own texts are active when the language names are the English ones: a language
// pack is only ever loaded for another language.
bool EnglishActive() {
    return LoadResourceText(291) == QString::fromUtf8(marlinq::EnglishText(291));
}

} // namespace

// The combo box gets the voice list's entries in order, and Markup() looks the voice up by the
// combo's current text, so the two must stay built from the same m_voices.
CTTSWizardDlg::CTTSWizardDlg(QWidget* parent)
    : CKVXDialog(0, parent),
      m_voices(marlinq::BuildVoiceList(marlinq::ui::LoadResourceText(291).toStdString(),
                                       marlinq::ui::LoadResourceText(333).toStdString(),
                                       marlinq::ui::LoadResourceText(334).toStdString(), EnglishActive())),
      m_text(new QPlainTextEdit(this)), m_voice(new QComboBox(this)),
      m_play(new QPushButton(UiText("Play"), this)), m_save(new QPushButton(UiText("Save to file"), this)) {
    setObjectName(QStringLiteral("CTTSWizardDlg"));
    setWindowTitle(UiText("TTS(Text To Speech)"));
    m_text->setObjectName(QStringLiteral("speechText"));
    m_voice->setObjectName(QStringLiteral("voiceChoice"));
    m_play->setObjectName(QStringLiteral("playButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    // Makes Tab move focus to the next control instead of typing a tab into the speech text.
    m_text->setTabChangesFocus(true);
    m_text->setMinimumSize(420, 140);
    for (const std::string& entry : m_voices.entries)
        m_voice->addItem(QString::fromStdString(entry));
    m_voice->setCurrentIndex(0);

    auto* close = new QPushButton(UiText("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // With auto-default off, none of these buttons becomes the dialog's default button when it
    // gets focus, so Return does not press Play, Save or Close.
    for (QPushButton* button : {m_play, m_save, close})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(UiText("Text to Speech"), this));
    // Stretch factor 1 gives the text box all the extra height when the window grows.
    layout->addWidget(m_text, 1);
    auto* form = new QFormLayout;
    form->addRow(UiText("Language"), m_voice);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_play);
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_text, &QPlainTextEdit::textChanged, this, &CTTSWizardDlg::KeepTextLimit);
    connect(m_play, &QPushButton::clicked, this, &CTTSWizardDlg::OnPlay);
    connect(m_save, &QPushButton::clicked, this, &CTTSWizardDlg::OnSaveToFile);
    connect(close, &QPushButton::clicked, this, &CTTSWizardDlg::OnClose);
}

CTTSWizardDlg::~CTTSWizardDlg() {
    m_player.Stop();
}

std::string CTTSWizardDlg::Text() const {
    return m_text->toPlainText().toStdString();
}

std::string CTTSWizardDlg::Markup() const {
    return marlinq::MarkupFor(m_voices, m_voice->currentText().toStdString(), Text());
}

// Example: pasting 750 characters cuts the text to its first 700. The setPlainText call raises
// textChanged again, but on that pass the size is 700, so the method returns and the recursion
// stops after one level.
void CTTSWizardDlg::KeepTextLimit() {
    const QString text = m_text->toPlainText();
    if (text.size() <= kMaxText)
        return;
    m_text->setPlainText(text.left(kMaxText));
    // Puts the cursor after the kept text so that typing goes on at the end.
    m_text->moveCursor(QTextCursor::End);
}

// The text box is left out, so it stays editable while speech plays.
void CTTSWizardDlg::SetControlsEnabled(bool on) {
    m_play->setEnabled(on);
    m_save->setEnabled(on);
    m_voice->setEnabled(on);
}

namespace {

constexpr const char* kNoAudioText =
    "No audio output is available to play the speech. \"Save to File\" still makes the clip.";
constexpr const char* kNoEngineText = "The speech engine (espeak-ng) could not be started.";

} // namespace

void CTTSWizardDlg::OnPlay() {
    // When the check fails, nothing is started and the controls keep their state.
    if (!marlinq::CheckSpeechText(Text()))
        return;
    QTimer::singleShot(100, this, &CTTSWizardDlg::StartSpeaking);
}

void CTTSWizardDlg::StartSpeaking() {
    SetControlsEnabled(false);
    // Markup() is read here on the window's thread, before the player's thread starts.
    const bool started = m_player.Start(Markup(), [this](marlinq::SpeechClipPlayer::Outcome outcome) {
        // Runs on the speaking thread; the window takes over on its own thread after a 1 ms timer.
        QMetaObject::invokeMethod(
            this,
            [this, outcome] { QTimer::singleShot(1, this, [this, outcome] { OnSpeechEnded(outcome); }); },
            Qt::QueuedConnection);
    });
    // A failed start re-enables the controls here. Otherwise they stay disabled until
    // OnSpeechEnded runs.
    if (!started)
        SetControlsEnabled(true);
}

void CTTSWizardDlg::OnSpeechEnded(marlinq::SpeechClipPlayer::Outcome outcome) {
    // The player is stopped before the controls come back, so the next Play starts from a stopped
    // player.
    m_player.Stop();
    SetControlsEnabled(true);
    // Any outcome other than these two, such as a normal end, shows no message.
    if (outcome == marlinq::SpeechClipPlayer::Outcome::NoAudio)
        marlinq::ui::CurrentPrompts().ShowText(UiText(kNoAudioText), marlinq::ui::MessageIcon::Warning);
    else if (outcome == marlinq::SpeechClipPlayer::Outcome::EngineFailed)
        marlinq::ui::CurrentPrompts().ShowText(UiText(kNoEngineText), marlinq::ui::MessageIcon::Error);
}

void CTTSWizardDlg::OnSaveToFile() {
    // The state is new for each save, so the properties hold only this save's file.
    marlinq::SpeechSaveState state;
    const marlinq::SpeechSaveOutcome outcome = marlinq::SaveSpeechClip(Text(), Markup(), state);
    // A save with no text, or a cancelled one, leaves the earlier properties and the window
    // untouched. Any other outcome records the file, and only SavedClose also closes with OK.
    if (outcome == marlinq::SpeechSaveOutcome::NoText || outcome == marlinq::SpeechSaveOutcome::Cancelled)
        return;
    setProperty("lastFilePath", QString::fromStdString(state.lastFilePath));
    setProperty("lastFileName", QString::fromStdString(state.lastFileName));
    if (outcome == marlinq::SpeechSaveOutcome::SavedClose)
        accept();
}

void CTTSWizardDlg::OnClose() {
    // Close goes through reject so that speech in progress is stopped.
    reject();
}

void CTTSWizardDlg::reject() {
    // Closing while speaking ends the speech first; the thread is joined, never abandoned.
    m_player.Stop();
    CKVXDialog::reject();
}

// Registers a factory under the class name; each call builds a new dialog owned by the returned
// pointer.
static const marlinq::ui::ToolRegistration kRegistration("CTTSWizardDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CTTSWizardDlg(parent));
});
