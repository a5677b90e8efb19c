#pragma once

#include "app/ui/KVXDialog.h"
#include "content/BasicDownloader.h"

#include <atomic>
#include <cstdint>
#include <thread>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "File Transfer": sends a chosen file to the printer in 4096-byte pieces on a worker, with the
// byte-order-mark rules of the transfer; "Merge Files" opens the file merge. "Stop" (and closing the
// window) ends the transfer between two pieces and says how much was sent.
class CFileTransferDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CFileTransferDlg(QWidget* parent = nullptr);
    ~CFileTransferDlg() override;

    void ChooseFile(const QString& path);
    void OnChooseFile();
    void OnDownload();
    void OnMerge();
    void OnStop();
    bool Sending() const { return m_sending; }

protected:
    void reject() override;

private:
    void Finished(marlinq::SendResult result);
    void SetBusy(bool busy);
    void JoinWorker();

    QLineEdit* m_path;
    QLabel* m_fileName;
    QLabel* m_fileSize;
    QProgressBar* m_progress;
    QPushButton* m_stopButton;
    bool m_fileChosen = false;
    bool m_sending = false;
    bool m_closing = false;
    std::atomic<bool> m_stop{false};
    std::atomic<std::uint64_t> m_sent{0}, m_total{0};
    std::thread m_worker;
};
