#pragma once

#include "app/ui/KVXDialog.h"
#include "content/BasicDownloader.h"
#include "content/BitmapFontBuilder.h"

#include <thread>
#include <vector>

class CDlgScrollView_Font;
class CInformationView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

// "TTF to Bitmap Font Converter": builds a bitmap font from a TrueType face at the printer's
// resolution, previews and retouches its glyphs, downloads it or saves it as a PRN file, and test
// prints, charts, lists and removes the printer's bitmap fonts.
class CTTFBmpConverterDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CTTFBmpConverterDlg(QWidget* parent = nullptr);
    ~CTTFBmpConverterDlg() override;

    // The font dialog's answer: 0 taken (a build starts), 285 refused (the message is shown).
    int TakeFont(const marlinq::BitmapFontChoice& choice);
    void OnOpenFontDialog();
    void OnCodePageChanged(int index);
    void OnApply();
    void OnDefault(bool ticked);
    void OnDownload();
    void OnSaveAsFile();
    void OnPrintList();
    void OnEditTestString();
    void OnTestPrint();
    void OnPrintChart();
    void OnRemove();
    void OnEditCharacters(const std::vector<char32_t>& characters);

    bool Building() const { return m_builder.Busy() || m_polling; }
    bool Sending() const { return m_sending; }
    // Waits (spinning the event loop) until a build has been shown; false after `timeoutMs`.
    bool WaitForBuild(int timeoutMs);
    marlinq::BitmapFontBuilder& Builder() { return m_builder; }
    CDlgScrollView_Font* Preview() const { return m_preview; }
    CInformationView* Information() const { return m_info; }
    QString SaveName() const;
    void SetSaveName(const QString& name);
    QString TestString() const { return m_testString; }

protected:
    void reject() override;

private:
    QWidget* BuildFontArea();
    QWidget* BuildPrinterArea();
    void StartBuild(bool refresh);
    void OnBuildPoll();
    void ShowBuilt();
    void SetBusy(bool busy);
    void UpdateEnabled();
    void Finished(marlinq::SendResult result, const QString& name);
    void JoinWorker();
    // The name in "Font Name:" as printer bytes; empty after message 357 or 321.
    bool FontNameBytes(std::string& bytes);

    marlinq::BitmapFontBuilder m_builder;
    QString m_testString;
    QPushButton* m_fontButton = nullptr;
    QComboBox* m_codePage = nullptr;
    QSpinBox* m_kerning = nullptr;
    QSpinBox* m_space = nullptr;
    QPushButton* m_apply = nullptr;
    QCheckBox* m_default = nullptr;
    CDlgScrollView_Font* m_preview = nullptr;
    QLabel* m_pageLabel = nullptr;
    CInformationView* m_info = nullptr;
    QLineEdit* m_saveNameEdit = nullptr;
    QComboBox* m_saveNameCombo = nullptr;
    QProgressBar* m_progress = nullptr;
    QLineEdit* m_fontName = nullptr;
    QTimer* m_poll = nullptr;
    bool m_polling = false;
    bool m_refresh = false;
    bool m_sending = false;
    std::thread m_worker;
};
