#pragma once

#include "settings/SoundClip.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace marlinq::ui {
class WaitCursor;
}

// The QX "MP3 Download" page: stores a sound clip for one of four alarm events, or the built-in clip
// of that event, on a worker thread; the page's controls stay disabled until the printer confirms.
class UserSetting_QX_MP3Tab : public QWidget {
    Q_OBJECT
public:
    // The speech-clip window's class name in the tool registry.
    static constexpr const char* kSpeechTool = "CTTSWizardDlg";

    explicit UserSetting_QX_MP3Tab(QWidget* parent = nullptr);
    ~UserSetting_QX_MP3Tab() override;

    // A chosen file, with the size check of "...".
    void TakeFile(const QString& path);
    void OnChooseFile();
    void OnDownload();
    void OnInitialization();
    void OnSpeech();
    bool Transferring() const { return m_busy; }

private:
    void Start(std::vector<std::uint8_t> packet);
    void Poll();
    void SetBusy(bool busy);

    QLineEdit* m_path;
    QLabel* m_fileName;
    QLabel* m_fileSize;
    QComboBox* m_category;
    QPushButton* m_choose;
    QPushButton* m_download;
    QPushButton* m_initialize;
    QProgressBar* m_progress;
    QGroupBox* m_speechGroup;
    QPushButton* m_speech;
    QTimer* m_poll;
    marlinq::SoundTransferWorker m_worker;
    std::unique_ptr<marlinq::ui::WaitCursor> m_wait;
    bool m_busy = false;
};
