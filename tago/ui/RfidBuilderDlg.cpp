/*
 * Implements the command tester's RFID line builders on one base window. The base owns the Insert
 * and Close buttons and an empty body layout that each subclass fills in its constructor. Insert
 * calls the subclass's BuildLine. An empty line means the fields were refused and the window stays
 * open; otherwise the line is stored, marked inserted and the window closes by reject. The write,
 * read, password, security and kill builders each map their widgets onto one rfid builder function
 * and register with the tool registry.
 */
#include "tago/ui/RfidBuilderDlg.h"

#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"
#include "tago/RfidTexts.h"
#include "tago/RfidWriteRead.h"
#include "tago/ui/RfidChoices.h"
#include "tago/ui/RfidWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using marlinq::ui::UiText;
namespace rfid = marlinq::rfid;

namespace {

// With autoDefault off, Enter does not press the button.
QPushButton* Button(QWidget* parent, const char* text, const char* name) {
    auto* button = new QPushButton(UiText(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Reports a local refusal in the same result box that the password check uses.
void Refuse(const char* message) {
    rfid::RfidResult r;
    r.status = rfid::RfidResult::Status::Refused;
    r.message = message;
    marlinq::ui::ShowRfidResult(r);
}

} // namespace

// m_body is in the layout before any subclass constructor runs, so their controls land above the
// buttons.
CRfidBuilderBase::CRfidBuilderBase(const char* objectName, const char* caption, QWidget* parent)
    : CKVXDialog(0, parent), m_body(new QVBoxLayout) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(UiText(caption));
    auto* insert = Button(this, "Insert to label", "insertButton");
    auto* close = Button(this, "Close", "closeButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(insert);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_body);
    layout->addLayout(buttons);
    connect(insert, &QPushButton::clicked, this, &CRfidBuilderBase::OnInsert);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Keeps m_line, so a second take returns the same line while Inserted() is already false.
std::string CRfidBuilderBase::TakeLine() {
    m_inserted = false;
    return m_line;
}

void CRfidBuilderBase::OnInsert() {
    std::string line = BuildLine();
    // A refused build leaves the previous line and the inserted mark unchanged.
    if (line.empty())
        return;
    m_line = std::move(line);
    m_inserted = true;
    // Reject makes the modal show report a cancel, which the insertion loop treats as "append and
    // show again"; Close accepts and ends the loop.
    reject();
}

// ---- write ----

CTagoRfidWriteCommand::CTagoRfidWriteCommand(QWidget* parent)
    : CRfidBuilderBase("CTagoRfidWriteCommand", "RFID Write", parent),
      m_hex(marlinq::ui::Radio(this, "H", "hexFormat")),
      m_ascii(marlinq::ui::Radio(this, "A", "asciiFormat")),
      m_start(marlinq::ui::RangeChoice(this, "startBlock", 4, 10, 4)),
      m_count(marlinq::ui::RangeChoice(this, "byteCount", 1, 12, 12)),
      m_setData(Button(this, "Set Data", "setData")), m_resetData(Button(this, "Reset Data", "resetData")),
      m_cells(new marlinq::ui::RfidCellGrid(rfid::kBuilderCells, false, this)) {
    auto* form = new QFormLayout;
    form->addRow(UiText("Data Type"), marlinq::ui::Pair(this, m_hex, m_ascii));
    form->addRow(UiText("Start Block Number"), m_start);
    form->addRow(UiText("Number of Byte"), m_count);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_setData);
    buttons->addWidget(m_resetData);
    buttons->addStretch();
    Body()->addLayout(form);
    Body()->addLayout(buttons);
    Body()->addWidget(m_cells);
    connect(m_setData, &QPushButton::clicked, this, &CTagoRfidWriteCommand::OnSetData);
    connect(m_resetData, &QPushButton::clicked, this, &CTagoRfidWriteCommand::OnResetData);
    // Starts in the choosing stage: cells empty and closed, hex, start 4 (index 0 of 4..10), 12
    // bytes (index 11 of 1..12).
    OnResetData();
}

// While choosing, format, start and count are editable and only Set Data is on; after Set Data
// they lock and only Reset Data is on.
void CTagoRfidWriteCommand::ShowChoosing(bool choosing) {
    m_setData->setEnabled(choosing);
    m_resetData->setEnabled(!choosing);
    for (QWidget* w : std::initializer_list<QWidget*>{m_hex, m_ascii, m_start, m_count})
        w->setEnabled(choosing);
}

void CTagoRfidWriteCommand::OnSetData() {
    const int start = m_start->currentText().toInt();
    const int count = m_count->currentText().toInt();
    if (!rfid::BuilderAccessFits(start, count)) {
        Refuse(rfid::text::kBadRange);
        return;
    }
    const auto open = rfid::BuilderOpenCells(start, count);
    // A byte is one ASCII character or two hex digits, hence 1 or 2.
    m_cells->SetCellLimit(m_ascii->isChecked() ? 1 : 2);
    m_cells->SetTexts({});
    m_cells->SetOpen(std::vector<bool>(open.begin(), open.end()));
    ShowChoosing(false);
    // Cells start at block 4, so start 6 focuses cell 2; the combo never offers a start below 4.
    m_cells->Cell(start - 4)->setFocus();
}

void CTagoRfidWriteCommand::OnResetData() {
    m_cells->SetTexts({});
    m_cells->SetOpen({});
    m_hex->setChecked(true);
    m_start->setCurrentIndex(0);
    m_count->setCurrentIndex(11);
    ShowChoosing(true);
}

std::string CTagoRfidWriteCommand::BuildLine() {
    rfid::BuilderCells cells;
    const auto texts = m_cells->Texts();
    // Copies up to the shorter length: extra texts are dropped, missing cells stay default.
    for (std::size_t i = 0; i < cells.size() && i < texts.size(); ++i)
        cells[i] = texts[i];
    return rfid::BuilderWriteLine(m_ascii->isChecked() ? 'A' : 'H', m_start->currentText().toInt(),
                                  m_count->currentText().toInt(), cells);
}

// ---- read ----

CTagoRfidReadCommand::CTagoRfidReadCommand(QWidget* parent)
    : CRfidBuilderBase("CTagoRfidReadCommand", "RFID Read", parent), m_ascii(nullptr),
      m_start(marlinq::ui::RangeChoice(this, "startBlock", 4, 10, 4)),
      m_count(marlinq::ui::RangeChoice(this, "byteCount", 1, 12, 12)), m_print(nullptr) {
    // Hex and send stay local because only the second button of each pair is read.
    auto* hex = marlinq::ui::Radio(this, "H", "hexFormat");
    m_ascii = marlinq::ui::Radio(this, "A", "asciiFormat");
    auto* send = marlinq::ui::Radio(this, "S", "sendOutput");
    m_print = marlinq::ui::Radio(this, "P", "printOutput");
    auto* form = new QFormLayout;
    form->addRow(UiText("Data Type"), marlinq::ui::Pair(this, hex, m_ascii));
    form->addRow(UiText("Start Block Number"), m_start);
    form->addRow(UiText("Number of Byte"), m_count);
    form->addRow(UiText("Output Type"), marlinq::ui::Pair(this, send, m_print));
    Body()->addLayout(form);
    // Checked once each pair has its own box: radio buttons exclude their siblings.
    hex->setChecked(true);
    send->setChecked(true);
}

std::string CTagoRfidReadCommand::BuildLine() {
    return rfid::BuilderReadLine(m_ascii->isChecked() ? 'A' : 'H', m_start->currentText().toInt(),
                                 m_count->currentText().toInt(), m_print->isChecked() ? 'P' : 'S');
}

// ---- password ----

CTagoRfidPasswordCommand::CTagoRfidPasswordCommand(QWidget* parent, const std::string& defaultPassword)
    : CRfidBuilderBase("CTagoRfidPasswordCommand", "RFID Password", parent),
      m_default(defaultPassword.empty() ? marlinq::ui::StoredTagPassword() : defaultPassword),
      m_access(new QLineEdit(QString::fromStdString(rfid::DottedPassword(m_default)), this)),
      m_kill(new QLineEdit(QString::fromStdString(rfid::DottedPassword(m_default)), this)) {
    // m_default is declared before the edits, so it is set when they are built from it; an empty
    // argument takes the stored tag password.
    m_access->setObjectName(QStringLiteral("accessPassword"));
    m_kill->setObjectName(QStringLiteral("killPassword"));
    // The validator admits only up to 11 hex digits and dots, such as 12.34.AB.CD; CheckPasswords
    // does the full check.
    for (QLineEdit* edit : {m_access, m_kill})
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f.]{0,11}")), edit));
    auto* form = new QFormLayout;
    form->addRow(UiText("Access"), m_access);
    form->addRow(UiText("Kill"), m_kill);
    form->addRow(new QLabel(UiText("Input hexadecimal value. (ex: 12.34.AB.CD)"), this));
    Body()->addLayout(form);
}

std::string CTagoRfidPasswordCommand::BuildLine() {
    std::string access;
    std::string kill;
    const auto checked =
        rfid::CheckPasswords(m_access->text().toStdString(), m_kill->text().toStdString(), access, kill);
    // On failure the check's result is shown and the empty line keeps the window open.
    if (!checked.Ok()) {
        marlinq::ui::ShowRfidResult(checked);
        return {};
    }
    // The line also carries m_default, the password the window opened with.
    return rfid::BuilderPasswordLine(m_default, access, kill);
}

// ---- security ----

CTAGORfidSecurityCommand::CTAGORfidSecurityCommand(QWidget* parent)
    : CRfidBuilderBase("CTAGORfidSecurityCommand", "RFID Security", parent),
      m_payloadMode(marlinq::ui::Radio(this, "Lock-Command PayLoad", "payloadMode")),
      m_autoMode(marlinq::ui::Radio(this, "Auto", "autoMode")),
      m_payload(new marlinq::ui::LockPayloadGrid(this)), m_unlock(new QCheckBox(UiText("Unlock"), this)),
      m_lockAll(marlinq::ui::Radio(this, "Lock", "lockAll")),
      m_unlockAll(marlinq::ui::Radio(this, "UnLock", "unlockAll")) {
    m_unlock->setObjectName(QStringLiteral("unlockTick"));
    Body()->addWidget(marlinq::ui::Pair(this, m_payloadMode, m_autoMode));
    Body()->addWidget(m_payload);
    Body()->addWidget(m_unlock);
    Body()->addWidget(marlinq::ui::Pair(this, m_lockAll, m_unlockAll));
    m_payloadMode->setChecked(true);
    m_lockAll->setChecked(true);
    // Only the Auto radio is watched; paired with Payload mode, it toggles on every mode switch.
    connect(m_autoMode, &QRadioButton::toggled, this, &CTAGORfidSecurityCommand::OnMode);
    OnMode();
}

// Payload mode enables the payload grid and Unlock; Auto enables Lock/UnLock. Disabled controls
// keep their state.
void CTAGORfidSecurityCommand::OnMode() {
    const bool automatic = m_autoMode->isChecked();
    m_payload->setEnabled(!automatic);
    m_unlock->setEnabled(!automatic);
    m_lockAll->setEnabled(automatic);
    m_unlockAll->setEnabled(automatic);
}

std::string CTAGORfidSecurityCommand::BuildLine() {
    // Every value is passed whatever the mode, including those of disabled controls.
    return rfid::BuilderSecurityLine(m_autoMode->isChecked(), m_lockAll->isChecked(), m_unlock->isChecked(),
                                     m_payload->Bits());
}

// ---- kill ----

CTagoRfidKillCommand::CTagoRfidKillCommand(QWidget* parent)
    : CRfidBuilderBase("CTagoRfidKillCommand", "RFID Kill", parent) {
    Body()->addWidget(new QLabel(UiText("Kill the tag (it answers no more)."), this));
}

std::string CTagoRfidKillCommand::BuildLine() {
    return rfid::BuilderKillLine();
}

namespace {

// Each builder is made with only a parent, so the password builder gets an empty default and uses
// the stored password.
template <typename T> marlinq::ui::ToolFactory Factory() {
    return [](QWidget* parent) { return std::unique_ptr<QDialog>(new T(parent)); };
}

const marlinq::ui::ToolRegistration kWrite("CTagoRfidWriteCommand", Factory<CTagoRfidWriteCommand>());
const marlinq::ui::ToolRegistration kRead("CTagoRfidReadCommand", Factory<CTagoRfidReadCommand>());
const marlinq::ui::ToolRegistration kPassword("CTagoRfidPasswordCommand",
                                              Factory<CTagoRfidPasswordCommand>());
const marlinq::ui::ToolRegistration kSecurity("CTAGORfidSecurityCommand",
                                              Factory<CTAGORfidSecurityCommand>());
const marlinq::ui::ToolRegistration kKill("CTagoRfidKillCommand", Factory<CTagoRfidKillCommand>());

} // namespace
