#pragma once

#include "app/ui/KVXDialog.h"
#include "content/BasicDownloader.h"
#include "platform/Image.h"

#include <thread>

class QLabel;
class QLineEdit;
class QProgressBar;

// "PCX File Downloader": stores a picture as a one-bit PCX in a TAGO printer's image memory (or
// writes the same stream to a PRN file), and deletes, lists and recalls stored images.
class CPcxFileDownloaderDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CPcxFileDownloaderDlg(QWidget* parent = nullptr);
    ~CPcxFileDownloaderDlg() override;

    // A picture accepted in the viewer with its dithering.
    void TakePicture(const QString& path, platform::DitherMethod method);
    void OnChoose();
    void OnDownload();
    void OnSaveAsFile();
    void OnDeleteImage();
    void OnDeleteAll();
    void OnInformation();
    void OnRecall();
    bool Sending() const { return m_sending; }

protected:
    void reject() override;

private:
    void SetBusy(bool busy);
    void Finished(marlinq::SendResult result);
    void JoinWorker();
    void Send(const std::string& text);

    QLineEdit* m_path;
    QLabel* m_fileName;
    QLabel* m_fileSize;
    QLineEdit* m_storeName;
    QLineEdit* m_deleteName;
    QLineEdit* m_recallName;
    QLineEdit* m_x;
    QLineEdit* m_y;
    QProgressBar* m_progress;
    bool m_chosen = false;
    bool m_sending = false;
    platform::DitherMethod m_method = platform::DitherMethod::None;
    std::thread m_worker;
};
