#pragma once

#include "app/ui/KVXDialog.h"
#include "content/BasicDownloader.h"

#include <atomic>
#include <thread>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTreeWidget;

// "BAS File Downloader": stores, lists, deletes, runs and stops the BASIC programs of a printer with
// the interpreter. The upload runs on a worker while every control but "CLOSE" is disabled.
class CZBBASDownloaderDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CZBBASDownloaderDlg(QWidget* parent = nullptr);
    ~CZBBASDownloaderDlg() override;

    // The actions behind the buttons (tests call them directly).
    void ChooseFile(const QString& path);
    void OnChooseFile();
    void OnDownload();
    void OnRefresh();
    void OnPrintListing();
    void OnDeleteOne();
    void OnDeleteAll();
    void OnStop();
    void OnStart();
    bool Uploading() const { return m_uploading; }
    marlinq::BasicDownloader& Logic() { return m_logic; }

protected:
    void reject() override;

private:
    void ReadControls();
    void ShowNames();
    void ShowListing();
    void OnStorageChosen(int index);
    void OnRowSelected();
    void SetBusy(bool busy);
    void UploadFinished(marlinq::SendResult result);
    void JoinWorker();

    marlinq::BasicDownloader m_logic;
    marlinq::ChosenFile m_file;
    bool m_fileChosen = false;
    std::string m_storedName; // the name the last upload stored the program under
    QLineEdit* m_path;
    QLabel* m_fileName;
    QLabel* m_fileSize;
    QLineEdit* m_basName;
    QLineEdit* m_deleteName;
    QLineEdit* m_runName;
    QProgressBar* m_progress;
    QTreeWidget* m_listing;
    QComboBox* m_storages[4];
    std::thread m_worker;
    std::atomic<bool> m_uploading{false};
};
