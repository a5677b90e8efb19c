#pragma once

#include "app/ui/KVXDialog.h"
#include "content/TtfDownload.h"

#include <atomic>
#include <thread>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// "TTF to Vector Font Converter": an installed scalable font stored whole in a QX printer's memory
// as FNT, TTF, TTE or CSF on a worker; the drives' font listing with removal and test prints.
class CTtfConvertDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CTtfConvertDlg(QWidget* parent = nullptr);
    ~CTtfConvertDlg() override;

    // The font dialog (scalable faces only), again after a choice that has no font file.
    void OnChooseFont();
    // Takes an installed face as if chosen in the font dialog; false (message 285) when it has no
    // scalable font file.
    bool ChooseFace(const QString& family, bool bold, bool italic);
    void OnReadStorages();
    void OnDownload();
    void OnRemove();
    void OnTestPrint();
    bool Sending() const { return m_sending; }
    const marlinq::TtfDownload& Logic() const { return m_logic; }

protected:
    void reject() override;

private:
    void ShowDrive();
    void ShowSelection();
    void RowChosen();
    void EnableFontControls();
    void SetBusy(bool busy);
    void Finished(marlinq::SendResult result);
    std::vector<marlinq::StorageRow> SelectedRows() const;
    void StopWorker();

    marlinq::TtfDownload m_logic;
    QString m_lastFace = QStringLiteral("Arial");
    QPushButton* m_fontButton;
    QLineEdit* m_name;
    QComboBox* m_extension;
    QComboBox* m_drive;
    QLineEdit* m_free;
    QTreeWidget* m_list;
    QProgressBar* m_progress;
    bool m_sending = false;
    std::atomic<bool> m_stop{false};
    std::thread m_worker;
};
