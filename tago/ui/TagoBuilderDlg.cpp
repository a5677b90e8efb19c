/*
 * Implements CTagoBuilderBase, the shared frame of the command builder dialogs. It provides a form
 * that subclasses fill with AddRow and the Position, Number and Choice factories, a button row
 * chosen by flags, and a hidden label preview. Subclasses supply LoadDefaults, ToControls,
 * FromControls and BuildLine. The base reads the fields before test print, preview, insert and
 * close, checks the built line for control characters before sending or inserting it, and refills
 * the controls on each show. Insert keeps the line in m_line and closes through reject, leaving
 * m_inserted set until TakeLine hands the line over.
 */
#include "tago/ui/TagoBuilderDlg.h"

#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/ui/LabelPreviewPane.h"
#include "tago/ConvertUnit.h"
#include "tago/TagoLines.h"
#include "tago/TagoTestPrint.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {

QPushButton* Button(QWidget* parent, const char* text, const char* name, int id) {
    auto* button = new QPushButton(UiText(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    CKVXDialog::SetResourceId(button, id);
    return button;
}

} // namespace

// Converts count UTF-8 strings into a QStringList in order.
QStringList Items(const char* const* texts, std::size_t count) {
    QStringList items;
    for (std::size_t i = 0; i < count; ++i)
        items << QString::fromUtf8(texts[i]);
    return items;
}

CTagoBuilderBase::CTagoBuilderBase(const char* objectName, const char* caption, int buttons, QWidget* parent)
    : CKVXDialog(0, parent), m_body(new QVBoxLayout), m_form(new QFormLayout) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(UiText(caption));
    m_body->addLayout(m_form);
    auto* row = new QHBoxLayout;
    // The kTestPrint flag adds both Test Print and Preview.
    if (buttons & kTestPrint) {
        auto* test = Button(this, "Test Print", "testPrintButton", 1095);
        row->addWidget(test);
        connect(test, &QPushButton::clicked, this, &CTagoBuilderBase::OnTestPrint);
        auto* preview = Button(this, "Preview", "previewButton", 0);
        row->addWidget(preview);
        connect(preview, &QPushButton::clicked, this, &CTagoBuilderBase::OnPreview);
    }
    if (buttons & kConvert) {
        auto* convert = Button(this, "Convert", "convertButton", 1152);
        row->addWidget(convert);
        connect(convert, &QPushButton::clicked, this, &CTagoBuilderBase::OnConvert);
    }
    // The stretch pushes Insert and Close to the right end; Close is always present.
    row->addStretch();
    if (buttons & kInsert) {
        auto* insert = Button(this, "Insert to label", "insertButton", 1120);
        row->addWidget(insert);
        connect(insert, &QPushButton::clicked, this, &CTagoBuilderBase::OnInsert);
    }
    auto* close = Button(this, "Close", "closeButton", 1004);
    row->addWidget(close);
    connect(close, &QPushButton::clicked, this, &CTagoBuilderBase::OnClose);
    // The preview sits beside the fields and stays hidden until asked for, so the builder keeps its
    // compact size for operators who never look.
    m_preview = new LabelPreviewPane(this);
    m_preview->setObjectName(QStringLiteral("labelPreview"));
    m_preview->setMinimumWidth(320);
    m_preview->hide();
    auto* top = new QHBoxLayout;
    top->addLayout(m_body);
    top->addWidget(m_preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(row);
}

QDoubleSpinBox* CTagoBuilderBase::Position(int id, const char* name) {
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    // Positions range from 0 to 1000 with two decimals.
    box->setRange(0, 1000);
    box->setDecimals(2);
    SetResourceId(box, id);
    return box;
}

QSpinBox* CTagoBuilderBase::Number(int id, const char* name, int min, int max) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(min, max);
    SetResourceId(box, id);
    return box;
}

QComboBox* CTagoBuilderBase::Choice(int id, const char* name, const QStringList& items) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    SetResourceId(box, id);
    return box;
}

void CTagoBuilderBase::AddRow(const char* label, QWidget* field) {
    m_form->addRow(UiText(label), field);
}

void CTagoBuilderBase::showEvent(QShowEvent* event) {
    // Defaults load on every show until an insert sets m_initialised; after that the fields keep
    // the last inserted values. The controls are refilled from the fields on every show.
    if (!m_initialised)
        LoadDefaults();
    ToControls();
    CKVXDialog::showEvent(event);
}

std::string CTagoBuilderBase::TakeLine() {
    // Clears the inserted flag but keeps m_line, so a second call returns the same line.
    m_inserted = false;
    return m_line;
}

bool CTagoBuilderBase::ReadSendableFields() {
    if (!FromControls())
        return false;
    // A CR or LF typed or pasted into a field would end the line there and make the rest a command of
    // its own; apostrophes stay, as the command forms take them.
    const std::string control = marlinq::tago::ControlCharacterIn(BuildLine());
    if (control.empty())
        return true;
    marlinq::ui::CurrentPrompts().ShowText(
        marlinq::ui::UiText("A field holds a control character (%1), which would end the command line. "
                            "Please take it out.")
            .arg(QString::fromStdString(control)),
        marlinq::ui::MessageIcon::Warning);
    return false;
}

void CTagoBuilderBase::OnTestPrint() {
    if (!ReadSendableFields())
        return;
    marlinq::TrafficWatch watch;
    // The traffic watch starts before sending. Either a failed send or a watch that is not Ok
    // reports a link failure.
    if (!marlinq::tago::SendTestPrint({BuildLine()}) || !watch.Ok())
        marlinq::ReportLinkFailure();
}

void CTagoBuilderBase::OnPreview() {
    // Preview does not check for control characters; it only needs the fields read.
    if (!FromControls())
        return;
    // What "Test Print" would send: the line, then one label printed.
    m_preview->ShowCommands(BuildLine() + "\rP1\r", marlinq::tago::CurrentDpi());
    m_preview->show();
}

void CTagoBuilderBase::OnInsert() {
    if (!ReadSendableFields())
        return;
    // The line is kept with CR LF. m_initialised stops later shows from loading defaults, and
    // reject closes the dialog while m_inserted records that a line is ready.
    m_line = BuildLine() + "\r\n";
    m_initialised = true;
    m_inserted = true;
    ToControls();
    reject();
}

void CTagoBuilderBase::OnConvert() {
    // Opens the unit converter by its registry name as a modal child. If nothing is registered
    // under that name, the click does nothing.
    if (auto dlg = marlinq::ui::ToolRegistry::Instance().Create(QStringLiteral("CConvertUnit"), this))
        dlg->exec();
}

void CTagoBuilderBase::OnClose() {
    // A failed read keeps the dialog open.
    if (!FromControls())
        return;
    accept();
}
