#pragma once

#include "app/ui/KVXDialog.h"
#include "settings/TagoLabelDialogs.h"
#include "tago/TagoTester.h"

#include <QString>
#include <string>

class LabelPreviewPane;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "QMR(TAGO) Command Tester": composes native label lines with the builders' help, keeps them in
// files, sends them once or many times and shows what the printer sends back.
class CTAGO_CmdTesterDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CTAGO_CmdTesterDlg(QWidget* parent = nullptr);

    QPlainTextEdit* CommandBox() const { return m_command; }
    QPlainTextEdit* ReceivedView() const { return m_received; }
    QSpinBox* RepeatCount() const { return m_repeat; }
    QLabel* SendCounter() const { return m_counter; }
    // The box's text with its line breaks as CR LF: what is sent and saved.
    std::u16string CommandText() const;
    // Appends builder lines (each ending CR LF) at the end of the box.
    void AppendLines(const std::string& lines);

    void OnMultiSend();
    void OnRead();
    void UpdatePreview();
    void OnClear();
    void OnLoad();
    void OnSave();
    void OnPrintingSetting();
    void OnLabelSetting();
    // The insertion loop with the builder registered under `toolClass`; a window that inserts no
    // lines is only shown.
    void RunBuilder(const char* toolClass);
    // Opens a registered tool window modally (status, code charts, unit calculator).
    void OpenTool(const char* toolClass);

private:
    QPushButton* AddButton(int id, const char* text, const char* name);
    void Render();

    marlinq::tago::TagoTester m_tester;
    marlinq::TagoPrintingSetting m_printing;
    marlinq::TagoLabelSetting m_label;
    QPlainTextEdit* m_command;
    LabelPreviewPane* m_preview = nullptr;
    QPlainTextEdit* m_received;
    QSpinBox* m_repeat;
    QLabel* m_counter;
    QRadioButton* m_hex;
    QRadioButton* m_ascii;
    // The last file loaded and the box's raw text right after loading: while the box still holds
    // that text, "Multi Send" sends the file's own bytes, which no edit box would keep intact.
    std::string m_loadedBytes;
    QString m_loadedShown;
};
