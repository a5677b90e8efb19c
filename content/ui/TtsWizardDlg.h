#pragma once

#include "app/ui/KVXDialog.h"
#include "content/SpeechClip.h"
#include "content/SpeechClipPlayer.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

// "TTS(Text To Speech)": speaks a typed text with a chosen language and voice gender, or saves it as
// an MP3 clip. The MP3 page opens it and, when it ends with OK, takes the file named by the
// "lastFilePath" and "lastFileName" properties.
class CTTSWizardDlg : public CKVXDialog {
    Q_OBJECT
public:
    // Characters the text may hold.
    static constexpr int kMaxText = 700;

    explicit CTTSWizardDlg(QWidget* parent = nullptr);
    ~CTTSWizardDlg() override;

    QString LastFilePath() const { return property("lastFilePath").toString(); }
    // The markup the chosen voice speaks the current text with.
    std::string Markup() const;

    void OnPlay();
    void OnSaveToFile();
    void OnClose();

protected:
    void reject() override;

private:
    void StartSpeaking();
    void OnSpeechEnded(marlinq::SpeechClipPlayer::Outcome outcome);
    void SetControlsEnabled(bool on);
    void KeepTextLimit();
    std::string Text() const;

    marlinq::SpeechVoiceList m_voices;
    QPlainTextEdit* m_text;
    QComboBox* m_voice;
    QPushButton* m_play;
    QPushButton* m_save;
    marlinq::SpeechClipPlayer m_player;
};
