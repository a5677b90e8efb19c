#pragma once

#include "app/ui/KVXDialog.h"
#include "content/GraphicStorage.h"
#include "content/ImageConverter.h"

#include <atomic>
#include <thread>

class LabelPreviewPane;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// "Image Converter": a picture to a one-bit printer graphic with a half-size preview, downloaded to
// a QX printer's drive as GRF or PNG on a worker; the drives' listing with removal and test prints.
class CImageConvertDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CImageConvertDlg(QWidget* parent = nullptr);
    ~CImageConvertDlg() override;

    void LoadPicture(const QString& path);
    void OnChoosePicture();
    void OnReload();
    void OnReadStorages();
    void OnDownload();
    void OnRemove();
    void OnTestPrint();
    bool Sending() const { return m_sending; }
    const marlinq::ImageConverter& Converter() const { return m_converter; }
    // The preview as drawn (half the converted picture's size).
    QLabel* Preview() const { return m_preview; }
    // The label with the graphic recalled, as its test print would print it.
    LabelPreviewPane* LabelPreview() const { return m_labelPreview; }

protected:
    void reject() override;

private:
    void ShowDrive();
    void ShowConverted();
    void SizeTyped(QLineEdit* field, bool isWidth);
    void EnableImageControls(bool on);
    void SetBusy(bool busy);
    void Finished(marlinq::SendResult result);
    std::vector<marlinq::StorageRow> SelectedRows() const;
    void StopWorker();

    marlinq::ImageConverter m_converter;
    marlinq::GraphicStorage m_storage;
    QString m_path;
    QPushButton* m_pathButton;
    QLabel* m_preview;
    LabelPreviewPane* m_labelPreview = nullptr;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QCheckBox* m_keepAspect;
    QComboBox* m_rotation;
    QComboBox* m_dither;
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
