#pragma once

#include "app/CommunicationTool.h"
#include "app/ui/KVXDialog.h"

#include <QPointer>
#include <QString>

class CFindReplaceDlg;
class LabelPreviewPane;
class QPlainTextEdit;
class QRadioButton;

// "Communication Window": a raw terminal to the printer. Sends the send box unchanged, shows what the
// printer has sent as hexadecimal or as characters.
class CCommunicationDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CCommunicationDlg(QWidget* parent = nullptr);

    QPlainTextEdit* SendBox() const { return m_send; }
    QPlainTextEdit* ReceivedView() const { return m_received; }
    LabelPreviewPane* Preview() const { return m_preview; }
    // Draws the label the send box holds (called a moment after the text changes).
    void UpdatePreview();
    CFindReplaceDlg* FindReplace() const { return m_findReplace; }
    // The send box's text with its line breaks as CR LF, as it goes to the printer and into a file.
    std::u16string SendText() const;

    void OnSend();
    void OnRead();
    void OnClear();
    void OnFileOpen();
    void OnSaveToFile();
    void OpenFindReplace();
    void OnPrintCodes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Render();
    void OnFindNext();
    void OnReplace();
    void OnReplaceAll();
    void Select(std::size_t start, std::size_t end, bool focus);

    marlinq::CommunicationTool m_tool;
    QPlainTextEdit* m_send;
    QPlainTextEdit* m_received;
    QRadioButton* m_hex;
    QRadioButton* m_ascii;
    LabelPreviewPane* m_preview = nullptr;
    QPointer<CFindReplaceDlg> m_findReplace;
    // The last file loaded and the box's text right after loading: while the box still holds that
    // text, "Send" puts the file's own bytes on the wire, which no edit box would keep intact.
    std::string m_loadedBytes;
    QString m_loadedShown;
};
