/*
 * Implements the Command Tester window: a command box with a delayed label preview, edit and send
 * buttons, a view of the bytes the printer returned, and side groups that open registered tools.
 * Builders and tools are looked up in ToolRegistry by class name. Their buttons are disabled when
 * that name is not registered, and the RFID ones also when the current printer lacks RFID. Lines
 * from builders and from the two settings dialogs are appended to the box through
 * RunInsertionLoop. Multi Send sends the box text, or a loaded file's raw bytes while the box
 * still shows it unedited; Read and Render fill the received view.
 */
#include "tago/ui/TagoCmdTesterDlg.h"

#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "app/ui/LineInserter.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"
#include "content/ui/LabelPreviewPane.h"
#include "settings/ui/TagoLabelDialogs.h"
#include "tago/ConvertUnit.h"
#include "tago/TagoTesterLoop.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {

// The builders of the "Printing Module" group and the RFID group: button, caption, name, builder.
struct BuilderButton {
    // Resource number given to the button through SetResourceId.
    int id;
    const char* text;
    const char* name;
    // Registry name; the button is enabled only when this name is registered, and a click passes
    // it to RunBuilder.
    const char* toolClass;
};

// Laid out two per row in this order, with index / 2 as the row and index % 2 as the column.
// "Copies" at index 5 lands at row 2, column 1, and the Character Set button after it at row 3,
// column 0.
constexpr BuilderButton kModuleButtons[] = {
    {1077, "Line && Box", "lineBox", "CBlockDrawCommand"},
    {1078, "1D Barcode", "barcode1d", "C1D_BarcodeCommand"},
    {1080, "2D Barcode", "barcode2d", "C2D_BarcodeCommand"},
    {1076, "Bitmap Text", "bitmapText", "CTextCommand"},
    {1414, "Vector Text", "vectorText", "CVectorTextCommand"},
    {1068, "Copies", "copies", "CPrinterCopies"},
};

// Enabled only when the current printer has RFID and the name is registered; laid out two per row
// like the module buttons.
constexpr BuilderButton kRfidButtons[] = {
    {1297, "Write", "rfidWrite", "CTagoRfidWriteCommand"},
    {1305, "Read", "rfidRead", "CTagoRfidReadCommand"},
    {1307, "Password", "rfidPassword", "CTagoRfidPasswordCommand"},
    {1300, "Security", "rfidSecurity", "CTAGORfidSecurityCommand"},
    {1308, "Kill", "rfidKill", "CTagoRfidKillCommand"},
};

// Checked once, while the window is built; nothing re-enables a button later.
bool Registered(const char* toolClass) {
    return marlinq::ui::ToolRegistry::Instance().Has(QString::fromLatin1(toolClass));
}

// The box shows each line break as one; CR LF, a lone CR and a lone LF all become one.
QString ForBox(QString text) {
    // CR LF is replaced first so its CR does not become a second break: "a\r\nb" becomes "a\nb",
    // not "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

CTAGO_CmdTesterDlg::CTAGO_CmdTesterDlg(QWidget* parent)
    : CKVXDialog(0, parent), m_command(new QPlainTextEdit(this)), m_received(new QPlainTextEdit(this)),
      m_repeat(new QSpinBox(this)), m_counter(new QLabel(this)), m_hex(new QRadioButton(UiText("HEX"), this)),
      m_ascii(new QRadioButton(UiText("ASCII"), this)) {
    setObjectName(QStringLiteral("CTAGO_CmdTesterDlg"));
    setWindowTitle(UiText("QMR(TAGO) Command Tester"));
    SetResourceId(m_command, 1056);
    SetResourceId(m_received, 1082);
    SetResourceId(m_repeat, 1100);
    SetResourceId(m_counter, 1221);
    SetResourceId(m_hex, 1084);
    SetResourceId(m_ascii, 1085);
    m_command->setObjectName(QStringLiteral("commandBox"));
    m_received->setObjectName(QStringLiteral("receivedView"));
    m_repeat->setObjectName(QStringLiteral("repeatCount"));
    m_counter->setObjectName(QStringLiteral("sendCounter"));
    m_hex->setObjectName(QStringLiteral("hexType"));
    m_ascii->setObjectName(QStringLiteral("asciiType"));
    m_command->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_received->setReadOnly(true);
    m_received->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    m_command->setFont(fixed);
    m_received->setFont(fixed);
    // Tab stops in the received view sit 13 space widths apart, measured with the fixed font.
    m_received->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')) * 13);
    // Zero is an allowed repeat count; the box starts at 1.
    m_repeat->setRange(0, marlinq::tago::TagoTester::kMaxRepeat);
    m_repeat->setValue(1);
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for six zeros in the label's own font, so the right-aligned count does not
    // resize the row while it stays within six digits.
    m_counter->setMinimumWidth(QFontMetrics(m_counter->font()).horizontalAdvance(QStringLiteral("000000")));
    // ASCII is the rendering chosen at start.
    m_ascii->setChecked(true);

    // The command text and what it does.
    auto* commandGroup = new QGroupBox(UiText("QMR(TAGO) Command"), this);
    auto* editRow = new QHBoxLayout;
    QPushButton* copy = AddButton(1066, "Copy", "copy");
    QPushButton* cut = AddButton(1065, "Cut", "cut");
    QPushButton* paste = AddButton(1067, "Paste", "paste");
    QPushButton* clean = AddButton(1123, "Clean", "clean");
    for (QPushButton* b : {copy, cut, paste, clean})
        editRow->addWidget(b);
    editRow->addStretch(1);
    connect(copy, &QPushButton::clicked, m_command, &QPlainTextEdit::copy);
    connect(cut, &QPushButton::clicked, m_command, &QPlainTextEdit::cut);
    connect(paste, &QPushButton::clicked, m_command, &QPlainTextEdit::paste);
    connect(clean, &QPushButton::clicked, m_command, &QPlainTextEdit::clear);
    auto* sendRow = new QHBoxLayout;
    QPushButton* multiSend = AddButton(1069, "Multi Send", "multiSend");
    QPushButton* read = AddButton(1001, "Read", "read");
    sendRow->addWidget(multiSend);
    sendRow->addWidget(m_repeat);
    sendRow->addWidget(m_counter);
    sendRow->addStretch(1);
    sendRow->addWidget(read);
    connect(multiSend, &QPushButton::clicked, this, &CTAGO_CmdTesterDlg::OnMultiSend);
    connect(read, &QPushButton::clicked, this, &CTAGO_CmdTesterDlg::OnRead);
    auto* commandLayout = new QVBoxLayout(commandGroup);
    // The label the command text would print, redrawn a moment after typing stops.
    m_preview = new LabelPreviewPane(this);
    m_preview->setObjectName(QStringLiteral("labelPreview"));
    // Single-shot and restarted on every text change, so ten keystrokes 100 ms apart give one
    // redraw, 300 ms after the last.
    auto* previewTimer = new QTimer(this);
    previewTimer->setSingleShot(true);
    previewTimer->setInterval(300);
    connect(m_command, &QPlainTextEdit::textChanged, previewTimer, qOverload<>(&QTimer::start));
    connect(previewTimer, &QTimer::timeout, this, &CTAGO_CmdTesterDlg::UpdatePreview);
    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(m_command, 3);
    commandRow->addWidget(m_preview, 2);
    commandLayout->addLayout(commandRow, 1);
    commandLayout->addLayout(editRow);
    commandLayout->addLayout(sendRow);

    // What the printer sent back.
    auto* receivedGroup = new QGroupBox(UiText("Data received from the printer"), this);
    QPushButton* clear = AddButton(1083, "Clear", "clear");
    connect(clear, &QPushButton::clicked, this, &CTAGO_CmdTesterDlg::OnClear);
    auto* typeGroup = new QGroupBox(UiText("Data Type"), this);
    auto* typeLayout = new QHBoxLayout(typeGroup);
    typeLayout->addWidget(m_hex);
    typeLayout->addWidget(m_ascii);
    // Only HEX is watched. The two buttons share a parent and are auto-exclusive, so choosing
    // ASCII unchecks HEX, and this one signal fires for either choice.
    connect(m_hex, &QRadioButton::toggled, this, [this](bool) { Render(); });
    auto* receivedRow = new QHBoxLayout;
    receivedRow->addWidget(clear);
    receivedRow->addStretch(1);
    receivedRow->addWidget(typeGroup);
    auto* receivedLayout = new QVBoxLayout(receivedGroup);
    receivedLayout->addWidget(m_received, 1);
    receivedLayout->addLayout(receivedRow);

    auto* left = new QVBoxLayout;
    left->addWidget(commandGroup, 3);
    left->addWidget(receivedGroup, 2);

    // The helpers, one group each.
    auto group = [this](const char* caption) {
        auto* box = new QGroupBox(UiText(caption), this);
        return std::make_pair(box, new QVBoxLayout(box));
    };
    auto [printingBox, printingLayout] = group("Printing Setting");
    QPushButton* speed = AddButton(1074, "Speed && Density && Direction", "printingSetting");
    QPushButton* margin = AddButton(1075, "Margin && Width && Length", "labelSetting");
    printingLayout->addWidget(speed);
    printingLayout->addWidget(margin);
    connect(speed, &QPushButton::clicked, this, &CTAGO_CmdTesterDlg::OnPrintingSetting);
    connect(margin, &QPushButton::clicked, this, &CTAGO_CmdTesterDlg::OnLabelSetting);

    auto [moduleBox, moduleLayout] = group("Printing Module");
    auto* moduleGrid = new QGridLayout;
    int index = 0;
    for (const BuilderButton& b : kModuleButtons) {
        QPushButton* button = AddButton(b.id, b.text, b.name);
        button->setEnabled(Registered(b.toolClass));
        // The captured name points into the static table, so it stays valid for as long as the
        // button can be clicked.
        connect(button, &QPushButton::clicked, this, [this, tool = b.toolClass] { RunBuilder(tool); });
        moduleGrid->addWidget(button, index / 2, index % 2);
        ++index;
    }
    QPushButton* charset = AddButton(1081, "Character Set", "characterSet");
    // Opened through OpenTool, not RunBuilder, so this window is only shown and never appends
    // lines.
    charset->setEnabled(Registered("CCharacterSetCommand"));
    connect(charset, &QPushButton::clicked, this, [this] { OpenTool("CCharacterSetCommand"); });
    moduleGrid->addWidget(charset, index / 2, index % 2);
    moduleLayout->addLayout(moduleGrid);

    auto [statusBox, statusLayout] = group("Printer Status");
    QPushButton* status = AddButton(1079, "Check Printer Status", "checkStatus");
    status->setEnabled(Registered("CCheckPrinterStatusTabDlg"));
    connect(status, &QPushButton::clicked, this, [this] { OpenTool("CCheckPrinterStatusTabDlg"); });
    statusLayout->addWidget(status);

    auto [codesBox, codesLayout] = group("2Byte Code");
    QPushButton* codes = AddButton(1415, "Print Codes", "printCodes");
    codes->setEnabled(Registered("CTwobytesCodeDlg"));
    connect(codes, &QPushButton::clicked, this, [this] { OpenTool("CTwobytesCodeDlg"); });
    codesLayout->addWidget(codes);

    // Set once: the printer does not change while the window is open.
    const bool rfid = marlinq::currentPrinter && marlinq::currentPrinter->hasRfid;
    auto [rfidBox, rfidLayout] = group("RFID Write and Read");
    auto* rfidGrid = new QGridLayout;
    index = 0;
    for (const BuilderButton& b : kRfidButtons) {
        QPushButton* button = AddButton(b.id, b.text, b.name);
        // Both the printer's RFID flag and the registration must hold.
        button->setEnabled(rfid && Registered(b.toolClass));
        connect(button, &QPushButton::clicked, this, [this, tool = b.toolClass] { RunBuilder(tool); });
        rfidGrid->addWidget(button, index / 2, index % 2);
        ++index;
    }
    rfidLayout->addLayout(rfidGrid);

    auto [fileBox, fileLayout] = group("File");
    auto* fileGrid = new QGridLayout;
    QPushButton* load = AddButton(1207, "Load", "load");
    QPushButton* save = AddButton(1208, "Save", "save");
    QPushButton* convert = AddButton(1000, "Convert", "convert");
    QPushButton* close = AddButton(1004, "Close", "closeButton");
    convert->setEnabled(Registered("CConvertUnit"));
    fileGrid->addWidget(load, 0, 0);
    fileGrid->addWidget(save, 0, 1);
    fileGrid->addWidget(convert, 1, 0);
    fileGrid->addWidget(close, 1, 1);
    fileLayout->addLayout(fileGrid);
    connect(load, &QPushButton::clicked, this, &CTAGO_CmdTesterDlg::OnLoad);
    connect(save, &QPushButton::clicked, this, &CTAGO_CmdTesterDlg::OnSave);
    connect(convert, &QPushButton::clicked, this, [this] { OpenTool("CConvertUnit"); });
    // Close accepts the dialog rather than rejecting it.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* right = new QVBoxLayout;
    for (QGroupBox* box : {printingBox, moduleBox, statusBox, codesBox, rfidBox, fileBox})
        right->addWidget(box);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    resize(900, 640);
}

QPushButton* CTAGO_CmdTesterDlg::AddButton(int id, const char* text, const char* name) {
    auto* button = new QPushButton(UiText(text), this);
    SetResourceId(button, id);
    button->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the command box, where it starts a new line.
    button->setAutoDefault(false);
    return button;
}

std::u16string CTAGO_CmdTesterDlg::CommandText() const {
    // The raw text keeps what the operator typed (a no-break space stays one); only the block breaks
    // become CR LF.
    QString text = m_command->document()->toRawText();
    QString out;
    // Reserves an eighth more room for the extra character each break adds: 800 characters reserve
    // 900.
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        // toRawText gives block breaks as U+2029 and soft breaks as U+2028; each one becomes a
        // single CR LF.
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            out += QStringLiteral("\r\n");
        else
            out += c;
    }
    // QString holds UTF-16 code units, which copy directly into a u16string of the same length.
    return std::u16string(reinterpret_cast<const char16_t*>(out.utf16()),
                          static_cast<std::size_t>(out.size()));
}

void CTAGO_CmdTesterDlg::AppendLines(const std::string& lines) {
    // A copy of the box's cursor is moved to the end, so the lines go after the last text whatever
    // the operator had selected; the visible cursor then follows them.
    QTextCursor end = m_command->textCursor();
    end.movePosition(QTextCursor::End);
    // ForBox turns the CR LF that ends each builder line into a single break.
    end.insertText(ForBox(QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size()))));
    m_command->setTextCursor(end);
    m_command->ensureCursorVisible();
}

void CTAGO_CmdTesterDlg::OnMultiSend() {
    // A null m_loadedShown means no file is loaded. Any edit that leaves the raw text different
    // switches to sending the box text, while edits undone back to the loaded text send the file's
    // bytes again.
    const bool asLoaded = !m_loadedShown.isNull() && m_command->document()->toRawText() == m_loadedShown;
    const std::u16string text = CommandText();
    // Created before the send and checked after it, so a failure is reported once for the whole
    // run.
    marlinq::TrafficWatch watch;
    auto show = [this](const std::string& shown) {
        m_counter->setText(QString::fromStdString(shown));
        m_counter->repaint(); // the run blocks the window; the count still shows as it grows
    };
    if (asLoaded)
        marlinq::tago::TagoTester::MultiSendBytes(m_loadedBytes, m_repeat->value(), show);
    else
        marlinq::tago::TagoTester::MultiSend(text, m_repeat->value(), show);
    if (!watch.Ok())
        marlinq::ReportLinkFailure();
}

void CTAGO_CmdTesterDlg::OnRead() {
    // Redraws only when Read returns more than zero, so an empty read leaves the view as it was.
    if (m_tester.Read() > 0)
        Render();
}

void CTAGO_CmdTesterDlg::OnClear() {
    // Clears both the tester's received buffer and its view, so a later Render does not bring back
    // old bytes.
    m_tester.Clear();
    m_received->clear();
}

void CTAGO_CmdTesterDlg::Render() {
    // With nothing received the view is left untouched, so switching HEX and ASCII on an empty
    // buffer changes nothing.
    if (m_tester.Received().empty())
        return;
    // fromLatin1 maps each byte of the rendering to one character.
    m_received->setPlainText(ForBox(QString::fromLatin1(m_tester.Rendering(m_hex->isChecked()))));
}

void CTAGO_CmdTesterDlg::OnLoad() {
    m_command->clear(); // before the file dialog, so a cancel leaves the box empty
    m_loadedBytes.clear();
    // Set to null, not just empty, so OnMultiSend sees no file as loaded even if a later load
    // fails.
    m_loadedShown = QString();
    marlinq::LoadedText loaded;
    if (!marlinq::tago::TagoTester::LoadFile(loaded))
        return;
    m_command->setPlainText(
        ForBox(QString::fromUtf16(loaded.text.data(), static_cast<qsizetype>(loaded.text.size()))));
    m_loadedBytes = std::move(loaded.bytes);
    // Read back from the box after setPlainText, so OnMultiSend compares against the form the box
    // itself reports.
    m_loadedShown = m_command->document()->toRawText();
}

void CTAGO_CmdTesterDlg::OnSave() {
    marlinq::tago::TagoTester::SaveFile(CommandText());
}

void CTAGO_CmdTesterDlg::OnPrintingSetting() {
    CPrintingSetting dialog(m_printing, this);
    marlinq::tago::RunInsertionLoop({[&] { return dialog.exec() == QDialog::Accepted; },
                                     [&]() -> std::optional<std::string> {
                                         // The flag is cleared as the lines are taken, so each
                                         // Insert yields its lines once; when it is not set, no
                                         // lines come back.
                                         if (!m_printing.inserted)
                                             return std::nullopt;
                                         m_printing.inserted = false;
                                         return marlinq::tago::JoinLines(m_printing.Lines());
                                     }},
                                    [this](const std::string& lines) { AppendLines(lines); });
}

void CTAGO_CmdTesterDlg::OnLabelSetting() {
    CLabelSetting dialog(m_label, this);
    marlinq::tago::RunInsertionLoop({[&] { return dialog.exec() == QDialog::Accepted; },
                                     [&]() -> std::optional<std::string> {
                                         // Same handling as the printing settings: cleared on
                                         // take, so one Insert appends once.
                                         if (!m_label.inserted)
                                             return std::nullopt;
                                         m_label.inserted = false;
                                         return marlinq::tago::JoinLines(m_label.Lines());
                                     }},
                                    [this](const std::string& lines) { AppendLines(lines); });
}

void CTAGO_CmdTesterDlg::RunBuilder(const char* toolClass) {
    std::unique_ptr<QDialog> dialog =
        marlinq::ui::ToolRegistry::Instance().Create(QString::fromLatin1(toolClass), this);
    if (!dialog)
        return;
    // Windows that do not implement LineInserter are shown modally once and append nothing.
    auto* inserter = dynamic_cast<marlinq::ui::LineInserter*>(dialog.get());
    if (!inserter) {
        dialog->exec();
        return;
    }
    // Each pass runs the builder modally; TakeLine is called only when Inserted() reports a line
    // waiting.
    marlinq::tago::RunInsertionLoop({[&] { return dialog->exec() == QDialog::Accepted; },
                                     [&]() -> std::optional<std::string> {
                                         if (!inserter->Inserted())
                                             return std::nullopt;
                                         return inserter->TakeLine();
                                     }},
                                    [this](const std::string& lines) { AppendLines(lines); });
}

void CTAGO_CmdTesterDlg::OpenTool(const char* toolClass) {
    // A name that is not registered does nothing.
    if (auto dialog = marlinq::ui::ToolRegistry::Instance().Create(QString::fromLatin1(toolClass), this))
        dialog->exec();
}

// Registers the tester itself under its class name during static initialisation.
static const marlinq::ui::ToolRegistration kRegistration("CTAGO_CmdTesterDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CTAGO_CmdTesterDlg(parent));
});

void CTAGO_CmdTesterDlg::UpdatePreview() {
    // As a pass of "Multi Send" sends it: every line break as CR LF.
    QString text = m_command->toPlainText();
    // toPlainText gives single "\n" breaks, so "A\nB" becomes "A\r\nB".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // toLatin1 turns characters outside Latin-1 into '?', so such characters reach the preview as
    // '?'.
    m_preview->ShowCommands(text.toLatin1().toStdString(), marlinq::tago::CurrentDpi());
}
