/*
 * Builds the RFID Read window. The tag kind, start, count, bank and format choices feed an
 * RfidRead object that does the reading or printing. Each button copies the choices into
 * m_logic.access, runs Read or Print under a wait cursor and shows the result; a successful read
 * fills the grid from m_logic.cells.
 */
#include "tago/ui/RfidReadDlg.h"

#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "tago/ui/RfidChoices.h"
#include "tago/ui/RfidWidgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using marlinq::ui::UiText;
namespace rfid = marlinq::rfid;

CRFIDRead::CRFIDRead(QWidget* parent)
    : CKVXDialog(0, parent), m_metal(nullptr),
      m_start(marlinq::ui::RangeChoice(this, "startBlock", 0, 16, 4)),
      m_count(marlinq::ui::RangeChoice(this, "byteCount", 2, 64, 12)), m_user(nullptr), m_ascii(nullptr),
      m_hex(nullptr), m_grid(new marlinq::ui::RfidCellGrid(rfid::kCellCount, true, this)) {
    // Start block offers 0 to 16 with 4 preselected; byte count offers 2 to 64 with 12.
    setObjectName(QStringLiteral("CRFIDRead"));
    setWindowTitle(UiText("RFID Read"));
    // TakeValues reads only Metal, User and ASCII; Label and EPC count as their unchecked
    // opposites.
    auto* label = marlinq::ui::Radio(this, "Label", "labelTag");
    m_metal = marlinq::ui::Radio(this, "Metal", "metalTag");
    auto* epc = marlinq::ui::Radio(this, "EPC Data :", "epcData");
    m_user = marlinq::ui::Radio(this, "User Data", "userData");
    m_hex = marlinq::ui::Radio(this, "Hex", "hexFormat");
    m_ascii = marlinq::ui::Radio(this, "ASCII", "asciiFormat");
    auto* choices = new QFormLayout;
    choices->addRow(marlinq::ui::Pair(this, label, m_metal));
    choices->addRow(UiText("Start Block Number"), m_start);
    choices->addRow(UiText("Number of bytes"), m_count);
    choices->addRow(marlinq::ui::Pair(this, epc, m_user));
    choices->addRow(marlinq::ui::Pair(this, m_hex, m_ascii));
    // Checked once each pair has its own box: radio buttons exclude their siblings.
    label->setChecked(true);
    epc->setChecked(true);
    m_hex->setChecked(true);

    auto* read = new QPushButton(UiText("Read"), this);
    auto* print = new QPushButton(UiText("Print"), this);
    auto* close = new QPushButton(UiText("Close"), this);
    read->setObjectName(QStringLiteral("readButton"));
    print->setObjectName(QStringLiteral("printButton"));
    close->setObjectName(QStringLiteral("closeButton"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {read, print, close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // The stretch goes between Print and Close, so Read and Print sit left and Close sits right.
    buttons->insertStretch(2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
    connect(read, &QPushButton::clicked, this, &CRFIDRead::OnRead);
    connect(print, &QPushButton::clicked, this, &CRFIDRead::OnPrint);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Not called here: EPC starts checked, so the format radios start enabled as they should.
    connect(m_user, &QRadioButton::toggled, this, &CRFIDRead::OnBank);
}

void CRFIDRead::OnBank() {
    // The user bank is read as hex whatever the format says.
    m_hex->setEnabled(!m_user->isChecked());
    m_ascii->setEnabled(!m_user->isChecked());
}

// Runs on each button press, so Read and Print use what is on screen.
void CRFIDRead::TakeValues() {
    rfid::TagAccess& a = m_logic.access;
    a.metal = m_metal->isChecked();
    a.bank = m_user->isChecked() ? rfid::Bank::User : rfid::Bank::Epc;
    a.format = m_ascii->isChecked() ? rfid::DataFormat::Ascii : rfid::DataFormat::Hex;
    // The combo texts are plain numbers, so toInt gives the block and byte count directly.
    a.start = m_start->currentText().toInt();
    a.count = m_count->currentText().toInt();
}

void CRFIDRead::OnRead() {
    TakeValues();
    const marlinq::ui::WaitCursor wait;
    const auto result = m_logic.Read();
    // A failed read leaves the previous cells in the grid, but its result is still shown.
    if (result.Ok())
        m_grid->SetTexts(std::vector<std::string>(m_logic.cells.begin(), m_logic.cells.end()));
    marlinq::ui::ShowRfidResult(result);
}

void CRFIDRead::OnPrint() {
    TakeValues();
    const marlinq::ui::WaitCursor wait;
    // Print uses the same access values but fills no grid.
    marlinq::ui::ShowRfidResult(m_logic.Print());
}

static const marlinq::ui::ToolRegistration kRegistration("CRFIDRead", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CRFIDRead(parent));
});
