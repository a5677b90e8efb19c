#pragma once

#include "app/ui/KVXDialog.h"
#include "content/BasicDownloader.h"

#include <thread>

class QLabel;
class QLineEdit;
class QProgressBar;

// "File Transfer": sends a chosen file to the printer in 4096-byte pieces on a worker, with the
// byte-order-mark rules of the transfer; "Merge Files" opens the file merge.
class CFileTransferDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CFileTransferDlg(QWidget* parent = nullptr);
    ~CFileTransferDlg() override;

    void ChooseFile(const QString& path);
    void OnChooseFile();
    void OnDownload();
    void OnMerge();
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
    bool m_fileChosen = false;
    bool m_sending = false;
    std::thread m_worker;
};
