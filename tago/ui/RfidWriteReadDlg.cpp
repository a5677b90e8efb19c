/*
 * Builds the RFID write dialog on top of an RfidWriteRead object, which holds the passwords, data
 * grid, lock bits and write flags. The data area works in two stages. First the operator picks
 * bank, start, byte count and format; Set Data then fixes these in the grid logic and opens its
 * cells, and Reset Data returns to choosing. ShowGrid redraws the controls and cells from the
 * logic after each step. Write copies the ticks, lock boxes and cell texts into the logic and
 * sends them, while Password sends only the two password fields.
 */
#include "tago/ui/RfidWriteReadDlg.h"

#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "tago/ui/RfidChoices.h"
#include "tago/ui/RfidReadDlg.h"
#include "tago/ui/RfidWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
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

QPushButton* Button(QWidget* parent, const char* text, const char* name) {
    auto* button = new QPushButton(UiText(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Accepts hex digits and dots, up to 11 characters, which fits a dotted four-byte value such as
// 12.34.AB.CD.
QLineEdit* PasswordEdit(QWidget* parent, const char* name, const std::string& dotted) {
    auto* edit = new QLineEdit(QString::fromStdString(dotted), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f.]{0,11}")), edit));
    return edit;
}

QCheckBox* Tick(QWidget* parent, const char* text, const char* name) {
    auto* box = new QCheckBox(UiText(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

// m_logic is built before the password fields because it is declared first in the class, and those
// fields start from its accessField and killField. An empty defaultPassword falls back to the
// stored one.
CRFIDWriteRead::CRFIDWriteRead(QWidget* parent, const std::string& defaultPassword)
    : CKVXDialog(0, parent),
      m_logic(defaultPassword.empty() ? marlinq::ui::StoredTagPassword() : defaultPassword),
      m_access(PasswordEdit(this, "accessPassword", m_logic.accessField)),
      m_kill(PasswordEdit(this, "killPassword", m_logic.killField)),
      m_start(marlinq::ui::RangeChoice(this, "startBlock", 0, 16, 4)),
      m_count(marlinq::ui::RangeChoice(this, "byteCount", 2, 64, 12)),
      m_hex(marlinq::ui::Radio(this, "Hex", "hexFormat")),
      m_ascii(marlinq::ui::Radio(this, "ASCII", "asciiFormat")),
      m_epc(marlinq::ui::Radio(this, "EPC Data :", "epcData")),
      m_user(marlinq::ui::Radio(this, "User Data", "userData")),
      m_setData(Button(this, "Set Data", "setData")), m_resetData(Button(this, "Reset Data", "resetData")),
      m_grid(new marlinq::ui::RfidCellGrid(rfid::kCellCount, false, this)),
      m_payload(new marlinq::ui::LockPayloadGrid(this)), m_unlock(Tick(this, "Unlock", "unlockTick")),
      m_data(Tick(this, "Data", "dataTick")), m_lock(Tick(this, "Lock-Command", "lockTick")),
      m_write(Button(this, "Write", "writeButton")) {
    setObjectName(QStringLiteral("CRFIDWriteRead"));
    setWindowTitle(UiText("RFID Write"));

    auto* passwords = new QGroupBox(UiText("Password"), this);
    auto* passwordForm = new QFormLayout(passwords);
    passwordForm->addRow(UiText("Access"), m_access);
    passwordForm->addRow(UiText("Kill"), m_kill);
    auto* note = new QLabel(UiText("Input hexadecimal value. (ex: 12.34.AB.CD)"), passwords);
    note->setObjectName(QStringLiteral("passwordNote"));
    passwordForm->addRow(note);
    auto* password = Button(passwords, "Password", "passwordButton");
    passwordForm->addRow(password);

    auto* dataBox = new QGroupBox(UiText("Data"), this);
    auto* dataLayout = new QVBoxLayout(dataBox);
    auto* dataForm = new QFormLayout;
    dataForm->addRow(UiText("Start Block Number"), m_start);
    dataForm->addRow(UiText("Number of bytes"), m_count);
    dataForm->addRow(marlinq::ui::Pair(dataBox, m_hex, m_ascii));
    dataForm->addRow(marlinq::ui::Pair(dataBox, m_epc, m_user));
    auto* dataButtons = new QHBoxLayout;
    dataButtons->addWidget(m_setData);
    dataButtons->addWidget(m_resetData);
    dataButtons->addStretch();
    dataLayout->addLayout(dataForm);
    dataLayout->addLayout(dataButtons);
    dataLayout->addWidget(m_grid);
    m_hex->setChecked(true);
    m_epc->setChecked(true);

    auto* payloadBox = new QGroupBox(UiText("Lock-Command Payload"), this);
    auto* payloadLayout = new QVBoxLayout(payloadBox);
    payloadLayout->addWidget(m_payload);

    auto* ticks = new QHBoxLayout;
    for (QCheckBox* box : {m_unlock, m_data, m_lock})
        ticks->addWidget(box);
    ticks->addStretch();
    ticks->addWidget(m_write);

    auto* popup = Button(this, "Popup RFID Read Dialog", "popupRead");
    auto* close = Button(this, "Close", "closeButton");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(popup);
    bottom->addStretch();
    bottom->addWidget(close);

    auto* left = new QVBoxLayout;
    left->addWidget(passwords);
    left->addWidget(payloadBox);
    left->addLayout(ticks);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(dataBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(bottom);

    connect(password, &QPushButton::clicked, this, &CRFIDWriteRead::OnPassword);
    connect(m_setData, &QPushButton::clicked, this, &CRFIDWriteRead::OnSetData);
    connect(m_resetData, &QPushButton::clicked, this, &CRFIDWriteRead::OnResetData);
    // Only m_user's toggled signal drives OnBank, which reads m_user's state to open or close the
    // format choice.
    connect(m_user, &QRadioButton::toggled, this, &CRFIDWriteRead::OnBank);
    for (QCheckBox* box : {m_unlock, m_data, m_lock})
        connect(box, &QCheckBox::toggled, this, &CRFIDWriteRead::OnTicks);
    connect(m_write, &QPushButton::clicked, this, &CRFIDWriteRead::OnWrite);
    connect(popup, &QPushButton::clicked, this, &CRFIDWriteRead::OnPopupRead);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Puts the grid into its choosing state and sets the Write button from the ticks. The ticks
    // all start clear, so Write starts disabled.
    OnResetData();
    OnTicks();
}

void CRFIDWriteRead::TakeGridChoices() {
    rfid::TagAccess& a = m_logic.grid.access;
    // Start and count are read from the item texts, not from the indexes.
    a.start = m_start->currentText().toInt();
    a.count = m_count->currentText().toInt();
    a.format = m_ascii->isChecked() ? rfid::DataFormat::Ascii : rfid::DataFormat::Hex;
    a.bank = m_user->isChecked() ? rfid::Bank::User : rfid::Bank::Epc;
}

void CRFIDWriteRead::ShowGrid() {
    const rfid::DataGrid& g = m_logic.grid;
    m_grid->SetCellLimit(g.CellLimit());
    m_grid->SetTexts(std::vector<std::string>(g.cells.begin(), g.cells.end()));
    m_grid->SetOpen(std::vector<bool>(g.enabled.begin(), g.enabled.end()));
    // Before Set Data the choices are open and Reset is disabled. Once data is set this flips, so
    // start, count and bank cannot change under filled cells.
    const bool choosing = !g.dataSet;
    m_setData->setEnabled(choosing);
    m_resetData->setEnabled(!choosing);
    m_start->setEnabled(choosing);
    m_count->setEnabled(choosing);
    m_epc->setEnabled(choosing);
    m_user->setEnabled(choosing);
    // The format choice is also closed for the user bank.
    m_hex->setEnabled(choosing && !m_user->isChecked());
    m_ascii->setEnabled(choosing && !m_user->isChecked());
}

void CRFIDWriteRead::OnSetData() {
    TakeGridChoices();
    const auto result = m_logic.grid.SetData();
    ShowGrid();
    // On failure the result is shown and focus is left alone.
    if (!result.Ok()) {
        marlinq::ui::ShowRfidResult(result);
        return;
    }
    // NextEnabled(-1) searches from the first cell. It gives the first open cell, or a negative
    // value when none is open.
    if (const int first = m_logic.grid.NextEnabled(-1); first >= 0)
        m_grid->Cell(first)->setFocus();
}

void CRFIDWriteRead::OnResetData() {
    m_logic.grid.ResetData();
    m_start->setCurrentIndex(m_logic.grid.access.start);
    // Each combo index is derived from the value: start is used directly and count is reduced by
    // 2, so a byte count of 12 selects index 10.
    m_count->setCurrentIndex(m_logic.grid.access.count - 2);
    m_hex->setChecked(true);
    ShowGrid();
}

void CRFIDWriteRead::OnBank() {
    // Switching to the user bank closes the format choice, and switching back opens it again.
    m_hex->setEnabled(!m_user->isChecked());
    m_ascii->setEnabled(!m_user->isChecked());
}

void CRFIDWriteRead::OnTicks() {
    // Write is enabled only while at least one of Unlock, Data and Lock-Command is ticked.
    m_write->setEnabled(m_unlock->isChecked() || m_data->isChecked() || m_lock->isChecked());
}

void CRFIDWriteRead::OnWrite() {
    m_logic.unlock = m_unlock->isChecked();
    m_logic.data = m_data->isChecked();
    m_logic.lockCommand = m_lock->isChecked();
    m_logic.lock = m_payload->Bits();
    const auto texts = m_grid->Texts();
    // Copies only as many texts as both the grid widget and the logic hold.
    for (std::size_t i = 0; i < m_logic.grid.cells.size() && i < texts.size(); ++i)
        m_logic.grid.cells[i] = texts[i];
    // The wait cursor covers only the write itself, after all values have been gathered.
    const marlinq::ui::WaitCursor wait;
    const auto result = m_logic.Write();
    // The grid is redrawn from the logic before the result message appears.
    ShowGrid();
    marlinq::ui::ShowRfidResult(result);
}

void CRFIDWriteRead::OnPassword() {
    // Field texts go to the logic as typed; the validator has only limited their characters and
    // length.
    m_logic.accessField = m_access->text().toStdString();
    m_logic.killField = m_kill->text().toStdString();
    const marlinq::ui::WaitCursor wait;
    marlinq::ui::ShowRfidResult(m_logic.Password());
}

void CRFIDWriteRead::OnPopupRead() {
    // Opens a modal child on the stack, parented to this dialog, which is destroyed when exec
    // returns.
    CRFIDRead read(this);
    read.exec();
}

// Created through the registry, the dialog gets an empty default password and so uses the stored
// one.
static const marlinq::ui::ToolRegistration kRegistration("CRFIDWriteRead", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CRFIDWriteRead(parent));
});
