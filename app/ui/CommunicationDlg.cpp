/*
 * Runs the communication window: a send box whose text goes to the printer through the
 * communication tool, a preview of the label it would print, and a view of the bytes read back,
 * shown as hex or as characters. A file opened into the send box is remembered byte for byte, and
 * Send uses those bytes while the box still matches what was loaded. The modeless Find and Replace
 * window only emits signals; searches run on a UTF-16 copy of the box's text and edits go back
 * through the box's cursor.
 */
#include "app/ui/CommunicationDlg.h"

#include "app/FindReplace.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/ui/FindReplaceDlg.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"
#include "content/ui/LabelPreviewPane.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {

// Every button gets a resource id, so ControlAs can find it, plus an object name, and is not
// auto-default, so Enter does not press whichever button last had focus.
QPushButton* AddButton(CCommunicationDlg* dialog, int id, const char* text, const char* name) {
    auto* button = new QPushButton(UiText(text), dialog);
    CKVXDialog::SetResourceId(button, id);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Both converters move UTF-16 code units unchanged, so an offset in the std::u16string is the same
// offset in the box, which the find and replace positions depend on.
QString FromWide(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string ToWide(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

} // namespace

CCommunicationDlg::CCommunicationDlg(QWidget* parent)
    : CKVXDialog(200, parent), m_send(new QPlainTextEdit(this)), m_received(new QPlainTextEdit(this)),
      m_hex(new QRadioButton(UiText("HEX"), this)), m_ascii(new QRadioButton(UiText("ASCII"), this)) {
    setObjectName(QStringLiteral("CCommunicationDlg"));
    setWindowTitle(UiText("Communication Window"));
    SetResourceId(m_send, 1013);
    SetResourceId(m_received, 1057);
    SetResourceId(m_hex, 1015);
    SetResourceId(m_ascii, 1016);
    m_send->setObjectName(QStringLiteral("sendBox"));
    m_received->setObjectName(QStringLiteral("receivedView"));
    m_received->setReadOnly(true);
    m_received->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    m_received->setFont(fixed);
    // Tab stops every thirteen space-widths of the fixed font, so tabbed received text lines up on
    // a fixed grid.
    m_received->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')) * 13);
    // ASCII is the starting view; only HEX's toggled signal re-renders, which is enough because it
    // fires on both switching on and switching off.
    m_ascii->setChecked(true);
    m_send->installEventFilter(this);
    m_received->installEventFilter(this);

    auto* sendGroup = new QGroupBox(UiText("Send command data"), this);
    auto* sendButtons = new QGridLayout;
    // Each action has a resource id, caption, object name and an optional slot; entries with a
    // null slot are wired to the send box's own edit actions after the loop.
    const struct {
        int id;
        const char* text;
        const char* name;
        void (CCommunicationDlg::*slot)();
    } sendActions[] = {
        {1004, "File Open", "fileOpen", &CCommunicationDlg::OnFileOpen},
        {1005, "Save to File", "saveToFile", &CCommunicationDlg::OnSaveToFile},
        {1003, "Clear Data", "clearData", nullptr},
        {1009, "Copy (Ctrl+C)", "copy", nullptr},
        {1010, "Cut (Ctrl+X)", "cut", nullptr},
        {1011, "Paste (Ctrl+V)", "paste", nullptr},
        {1014, "Replace (Ctrl+H)", "replace", &CCommunicationDlg::OpenFindReplace},
        {1008, "Send", "send", &CCommunicationDlg::OnSend},
    };
    int index = 0;
    for (const auto& a : sendActions) {
        QPushButton* b = AddButton(this, a.id, a.text, a.name);
        // Four buttons to a row: index 5 goes to row 1, column 1.
        sendButtons->addWidget(b, index / 4, index % 4);
        ++index;
        if (a.slot)
            connect(b, &QPushButton::clicked, this, a.slot);
    }
    // These four find their buttons by resource id, so the ids here must match the table above.
    connect(ControlAs<QPushButton>(1003), &QPushButton::clicked, m_send, &QPlainTextEdit::clear);
    connect(ControlAs<QPushButton>(1009), &QPushButton::clicked, m_send, &QPlainTextEdit::copy);
    connect(ControlAs<QPushButton>(1010), &QPushButton::clicked, m_send, &QPlainTextEdit::cut);
    connect(ControlAs<QPushButton>(1011), &QPushButton::clicked, m_send, &QPlainTextEdit::paste);
    auto* sendLayout = new QVBoxLayout(sendGroup);
    // The label the send box would print, redrawn a moment after typing stops.
    m_preview = new LabelPreviewPane(this);
    // Calling start() on a running single-shot timer restarts it, so a burst of edits yields one
    // UpdatePreview 300 ms after the last.
    auto* previewTimer = new QTimer(this);
    previewTimer->setSingleShot(true);
    previewTimer->setInterval(300);
    connect(m_send, &QPlainTextEdit::textChanged, previewTimer, qOverload<>(&QTimer::start));
    connect(previewTimer, &QTimer::timeout, this, &CCommunicationDlg::UpdatePreview);
    auto* sendRow = new QHBoxLayout;
    sendRow->addWidget(m_send, 3);
    sendRow->addWidget(m_preview, 2);
    sendLayout->addLayout(sendRow, 1);
    sendLayout->addLayout(sendButtons);

    auto* receiveGroup = new QGroupBox(UiText("Data received from the printer"), this);
    QPushButton* read = AddButton(this, 1065, "Read", "read");
    QPushButton* clear = AddButton(this, 1012, "Clear", "clear");
    connect(read, &QPushButton::clicked, this, &CCommunicationDlg::OnRead);
    connect(clear, &QPushButton::clicked, this, &CCommunicationDlg::OnClear);
    auto* typeGroup = new QGroupBox(UiText("Data Type"), this);
    auto* typeLayout = new QHBoxLayout(typeGroup);
    typeLayout->addWidget(m_hex);
    typeLayout->addWidget(m_ascii);
    connect(m_hex, &QRadioButton::toggled, this, [this](bool) { Render(); });
    auto* receiveButtons = new QHBoxLayout;
    receiveButtons->addWidget(read);
    receiveButtons->addWidget(clear);
    receiveButtons->addStretch();
    receiveButtons->addWidget(typeGroup);
    auto* receiveLayout = new QVBoxLayout(receiveGroup);
    receiveLayout->addWidget(m_received, 1);
    receiveLayout->addLayout(receiveButtons);

    QPushButton* close = AddButton(this, 1006, "Close", "closeButton");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Kept in the window, never shown: the QX code charts are reached from here only on purpose.
    QPushButton* printCodes = AddButton(this, 1115, "Print Codes", "printCodes");
    printCodes->setVisible(false);
    printCodes->setEnabled(false);
    connect(printCodes, &QPushButton::clicked, this, &CCommunicationDlg::OnPrintCodes);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(printCodes);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sendGroup, 1);
    layout->addWidget(receiveGroup, 1);
    layout->addLayout(bottom);
    resize(900, 600);
}

void CCommunicationDlg::UpdatePreview() {
    // The bytes as they would be sent: line breaks as CR LF, single-byte characters.
    QString text = m_send->toPlainText();
    // Same CR LF conversion as SendText; toLatin1 turns characters outside Latin-1 into '?'.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // With no current printer the preview assumes 203 dpi.
    const int dpi = marlinq::currentPrinter ? marlinq::currentPrinter->dpi : 203;
    m_preview->ShowCommands(text.toLatin1().toStdString(), dpi);
}

std::u16string CCommunicationDlg::SendText() const {
    QString text = m_send->toPlainText();
    // The box reports its lines split by '\n' alone, so "A\nB" becomes "A\r\nB".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToWide(text);
}

void CCommunicationDlg::OnSend() {
    // A lost connection is reported by the connection check itself.
    if (!m_loadedShown.isNull() && m_send->toPlainText() == m_loadedShown) {
        marlinq::WaitCursorScope wait;
        m_tool.SendRaw({reinterpret_cast<const std::uint8_t*>(m_loadedBytes.data()), m_loadedBytes.size()});
        return;
    }
    m_tool.Send(SendText());
}

void CCommunicationDlg::OnRead() {
    // The view is redrawn only when Read reports more than zero; otherwise it keeps what it
    // showed.
    if (m_tool.Read() > 0)
        Render();
}

void CCommunicationDlg::OnClear() {
    m_received->clear();
    // Both the view and the tool's buffer are cleared, so a later Render cannot bring the old
    // bytes back.
    m_tool.Clear();
}

void CCommunicationDlg::Render() {
    // With nothing received the view is left as it is, so switching HEX or ASCII on an empty
    // buffer changes nothing.
    if (m_tool.Received().empty())
        return;
    QString text = QString::fromLatin1(m_tool.Rendering(m_hex->isChecked()));
    // CR LF pairs become single line breaks for the box; a lone CR stays.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_received->setPlainText(text);
}

void CCommunicationDlg::OnFileOpen() {
    m_send->clear(); // before the file dialog, so a cancel leaves the box empty
    // The remembered file is dropped first, so after a cancelled or failed load Send takes the
    // text path.
    m_loadedBytes.clear();
    m_loadedShown = QString();
    marlinq::LoadedText loaded;
    if (!marlinq::CommunicationTool::LoadFile(loaded))
        return;
    QString shown = FromWide(loaded.text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_send->setPlainText(shown);
    m_loadedBytes = std::move(loaded.bytes);
    // The remembered text is read back from the box after setPlainText, so OnSend compares the
    // box's own form of the text with itself.
    m_loadedShown = m_send->toPlainText();
}

void CCommunicationDlg::OnSaveToFile() {
    marlinq::CommunicationTool::SaveFile(SendText());
}

void CCommunicationDlg::OpenFindReplace() {
    // Only one Find and Replace window at a time: the QPointer goes null when that window closes
    // and deletes itself, so the next call opens a new one.
    if (m_findReplace)
        return;
    m_findReplace = new CFindReplaceDlg(this);
    connect(m_findReplace, &CFindReplaceDlg::FindNext, this, &CCommunicationDlg::OnFindNext);
    connect(m_findReplace, &CFindReplaceDlg::Replace, this, &CCommunicationDlg::OnReplace);
    connect(m_findReplace, &CFindReplaceDlg::ReplaceAll, this, &CCommunicationDlg::OnReplaceAll);
    m_findReplace->show();
}

void CCommunicationDlg::Select(std::size_t start, std::size_t end, bool focus) {
    QTextCursor cursor = m_send->textCursor();
    // Setting the end with KeepAnchor leaves start as the anchor, so the selection runs from start
    // to end in UTF-16 offsets.
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    m_send->setTextCursor(cursor);
    m_send->ensureCursorVisible();
    if (focus)
        m_send->setFocus();
}

void CCommunicationDlg::OnFindNext() {
    const QTextCursor cursor = m_send->textCursor();
    // The current selection is the starting point; with no match the cursor stays where it was.
    const marlinq::TextSelection selection{static_cast<std::size_t>(cursor.selectionStart()),
                                           static_cast<std::size_t>(cursor.selectionEnd())};
    if (const auto found =
            marlinq::FindNextIn(ToWide(m_send->toPlainText()), selection, ToWide(m_findReplace->FindText())))
        Select(found->start, found->end, true);
}

void CCommunicationDlg::OnReplace() {
    QTextCursor cursor = m_send->textCursor();
    const marlinq::TextSelection selection{static_cast<std::size_t>(cursor.selectionStart()),
                                           static_cast<std::size_t>(cursor.selectionEnd())};
    // ReplaceIn edits a local copy that is then dropped; only the next match it returns is used,
    // and the box itself is changed through its cursor.
    std::u16string text = ToWide(m_send->toPlainText());
    const auto next = marlinq::ReplaceIn(text, selection, ToWide(m_findReplace->FindText()),
                                         ToWide(m_findReplace->ReplaceText()));
    // With an empty selection nothing is inserted into the box; at most the selection moves.
    if (selection.end > selection.start) {
        // The replacement goes in through the cursor, so the rest of the box keeps its state.
        cursor.insertText(m_findReplace->ReplaceText());
    }
    if (next)
        Select(next->start, next->end, true);
}

void CCommunicationDlg::OnReplaceAll() {
    const QString find = m_findReplace->FindText();
    const QString replacement = m_findReplace->ReplaceText();
    std::u16string text = ToWide(m_send->toPlainText());
    std::vector<marlinq::TextSelection> selected;
    marlinq::ReplaceAllIn(text, ToWide(find), ToWide(replacement), &selected);
    // Ranges are applied in list order, each selected and overwritten in the box, whose text by
    // then already holds the earlier replacements.
    for (const marlinq::TextSelection& s : selected) {
        Select(s.start, s.end, false);
        QTextCursor cursor = m_send->textCursor();
        cursor.insertText(replacement);
    }
}

void CCommunicationDlg::OnPrintCodes() {
    // Builds the dialog registered under that name, if there is one, and runs it modally with this
    // window as parent.
    if (auto dialog =
            marlinq::ui::ToolRegistry::Instance().Create(QStringLiteral("CQX_TwobytesCodeDlg"), this))
        dialog->exec();
}

bool CCommunicationDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses and shortcut overrides with Ctrl held are looked at; everything else goes
    // to the base filter.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return CKVXDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier))
        return CKVXDialog::eventFilter(watched, event);
    auto* box = qobject_cast<QPlainTextEdit*>(watched);
    // Ctrl+A works in both boxes; Ctrl+F and Ctrl+H work only in the send box.
    const bool selectAll = key->key() == Qt::Key_A && box;
    const bool findReplace = (key->key() == Qt::Key_F || key->key() == Qt::Key_H) && watched == m_send;
    if (!selectAll && !findReplace)
        return CKVXDialog::eventFilter(watched, event);
    // Accepting the ShortcutOverride makes Qt deliver the key as a KeyPress to the watched box,
    // which the branch below then handles.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key stays with this window
        return true;
    }
    if (selectAll) {
        box->selectAll();
        box->ensureCursorVisible();
    } else {
        OpenFindReplace();
    }
    return true;
}

// Registered under the class name so the tool registry can build this window by name.
static const marlinq::ui::ToolRegistration kRegistration("CCommunicationDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CCommunicationDlg(parent));
});
