/*
 * Builds a two-column page for serial and Bluetooth settings over an owned page object. ToPage
 * copies every widget into the page before each Get, Default or Set. After Get and Default,
 * FromPage copies back only the sections whose flag is set in the page and then calls
 * EnableValues. EnableValues enables controls from the page's flags, not from the widgets.
 * Bluetooth and dongle availability come from the current printer model. A static registration
 * supplies the factory for the QxInterface page.
 */
#include "settings/ui/QxInterfaceTab.h"

#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "app/ui/UiText.h"
#include "settings/ui/UserSettingDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::ui::LoadResourceList;
using marlinq::ui::LoadResourceText;
using marlinq::ui::UiText;

namespace {

// Starts with no selection (-1), so unfetched values show blank.
QComboBox* Choice(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

// Limits the number of characters that can be typed.
QLineEdit* Text(QWidget* parent, const char* name, int limit) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(limit);
    return edit;
}

// The explicit size keeps any embedded null bytes in the converted text.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Clearing empties the list, so the caller must select an entry again afterwards.
void SetItems(QComboBox* box, const std::vector<std::string>& items) {
    box->clear();
    for (const std::string& item : items)
        box->addItem(FromUtf8(item));
}

} // namespace

UserSetting_QX_SerialTab::UserSetting_QX_SerialTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UserSetting_QX_SerialTab"));
    // May be null. With no printer, both the Bluetooth box and the dongle box are disabled.
    const marlinq::PrinterModel* printer = marlinq::currentPrinter.get();
    m_serialBox = new QCheckBox(UiText("Serial Communication Setting"), this);
    m_serialBox->setObjectName(QStringLiteral("serialBox"));
    m_baud = Choice(this, "baud", LoadResourceList(264));
    // Index 0 means 8 data bits and index 1 means 7.
    m_data = Choice(this, "dataLength", {QStringLiteral("8"), QStringLiteral("7")});
    m_parity = Choice(this, "parity", LoadResourceList(266));
    m_stop = Choice(this, "stopBit", LoadResourceList(267));
    m_protocol = Choice(this, "protocol", LoadResourceList(268));
    auto* serial = new QGridLayout;
    int row = 0;
    // Each pair becomes one row, with the label in column 0 and its combo in column 1.
    for (auto [label, box] : {std::pair{"Baudrate :", m_baud},
                              {"Data Length :", m_data},
                              {"Parity :", m_parity},
                              {"Stop Bit :", m_stop},
                              {"Protocol mode :", m_protocol}}) {
        serial->addWidget(new QLabel(UiText(label), this), row, 0);
        serial->addWidget(box, row++, 1);
    }
    serial->setColumnStretch(1, 1);

    m_btBox = new QCheckBox(UiText("Bluetooth Communication Setting"), this);
    m_btBox->setObjectName(QStringLiteral("bluetoothBox"));
    m_btBox->setEnabled(printer && printer->hasBluetooth);
    m_dongleBox = new QCheckBox(UiText("USB Dongle Type"), this);
    m_dongleBox->setObjectName(QStringLiteral("dongleBox"));
    // Needs both Bluetooth and the dongle type on the printer model.
    m_dongleBox->setEnabled(printer && printer->hasBluetooth && printer->hasDongleType);
    m_name = Text(this, "deviceName", static_cast<int>(marlinq::kMaxBluetoothText));
    m_encryption = Choice(this, "encryption", {LoadResourceText(311), LoadResourceText(312)});
    m_mode = Choice(this, "connectionMode", {UiText("Mode 1"), UiText("Mode 2"), UiText("Mode 3")});
    m_role = Choice(this, "role", LoadResourceList(331));
    // Starts empty, is then filled from the page's pairing entries, and is left with no selection.
    m_pairing = Choice(this, "pairing", {});
    SetItems(m_pairing, m_page.pairingEntries);
    m_pairing->setCurrentIndex(-1);
    // The PIN's length limit comes from the page.
    m_pin = Text(this, "pin", m_page.PinLimit());
    m_mac = Text(this, "mac", 64);
    // Display only: the MAC address is filled from the page and never typed.
    m_mac->setReadOnly(true);
    m_macLabel = new QLabel(UiText("Mac Address :"), this);
    auto* bt = new QGridLayout;
    bt->addWidget(m_dongleBox, 0, 0, 1, 2);
    // Row 0 holds the dongle box; the fields start at row 1.
    row = 1;
    for (auto [label, w] : {std::pair<const char*, QWidget*>{"Device Name :", m_name},
                            {"Encryption :", m_encryption},
                            {"Connection Mode :", m_mode},
                            {"Role Mode :", m_role},
                            {"Pairing Mode :", m_pairing},
                            {"PIN Code :", m_pin}}) {
        bt->addWidget(new QLabel(UiText(label), this), row, 0);
        bt->addWidget(w, row++, 1);
    }
    // The MAC row follows the six fields, at row 7.
    bt->addWidget(m_macLabel, row, 0);
    bt->addWidget(m_mac, row, 1);
    bt->setColumnStretch(1, 1);

    m_default = new QPushButton(UiText("Default Setting"), this);
    m_default->setObjectName(QStringLiteral("defaultButton"));
    m_get = new QPushButton(UiText("Get"), this);
    m_get->setObjectName(QStringLiteral("getButton"));
    m_set = new QPushButton(UiText("Set"), this);
    m_set->setObjectName(QStringLiteral("setButton"));

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_serialBox);
    left->addLayout(serial);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_btBox);
    right->addLayout(bt);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_default);
    buttons->addStretch(1);
    buttons->addWidget(m_get);
    buttons->addWidget(m_set);
    page->addLayout(buttons);
    // Sets the starting enables from the page's flags before any Get.
    EnableValues();

    connect(m_get, &QPushButton::clicked, this, &UserSetting_QX_SerialTab::OnGet);
    connect(m_set, &QPushButton::clicked, this, &UserSetting_QX_SerialTab::OnSet);
    connect(m_default, &QPushButton::clicked, this, &UserSetting_QX_SerialTab::OnDefault);
    connect(m_dongleBox, &QCheckBox::toggled, this, &UserSetting_QX_SerialTab::OnDongleToggled);
    // activated fires only on user choices, not on setCurrentIndex in FromPage. Index 0 enables
    // the PIN and any other index disables it, until EnableValues runs again.
    connect(m_pairing, &QComboBox::activated, this, [this](int index) { m_pin->setEnabled(index == 0); });
}

// A ticked dongle box hides the MAC row, and unticking shows it again.
void UserSetting_QX_SerialTab::OnDongleToggled(bool checked) {
    m_macLabel->setVisible(!checked);
    m_mac->setVisible(!checked);
}

void UserSetting_QX_SerialTab::EnableValues() {
    // controlsEnabled gates every value and the Set button; each section also needs its own page
    // flag.
    const bool on = m_page.controlsEnabled;
    for (QWidget* w : std::initializer_list<QWidget*>{m_baud, m_data, m_parity, m_stop, m_protocol})
        w->setEnabled(on && m_page.serialChecked);
    const bool bt = on && m_page.bluetoothChecked;
    for (QWidget* w : std::initializer_list<QWidget*>{m_name, m_encryption, m_mode, m_mac})
        w->setEnabled(bt);
    // Role, pairing and PIN each need one more page flag besides the Bluetooth one.
    m_role->setEnabled(bt && m_page.roleEnabled);
    m_pairing->setEnabled(bt && m_page.pairingEnabled);
    m_pin->setEnabled(bt && m_page.pinEnabled);
    m_set->setEnabled(on);
}

// Copies every field, even those of unticked sections.
void UserSetting_QX_SerialTab::ToPage() {
    m_page.serialChecked = m_serialBox->isChecked();
    m_page.bluetoothChecked = m_btBox->isChecked();
    m_page.dongle = m_dongleBox->isChecked();
    m_page.serial = {m_baud->currentIndex(), m_data->currentIndex(), m_parity->currentIndex(),
                     m_stop->currentIndex(), m_protocol->currentIndex()};
    m_page.name = m_name->text().toStdString();
    m_page.pin = m_pin->text().toStdString();
    m_page.encryption = m_encryption->currentIndex();
    m_page.connectionMode = m_mode->currentIndex();
    m_page.role = m_role->currentIndex();
    m_page.pairing = m_pairing->currentIndex();
}

void UserSetting_QX_SerialTab::FromPage() {
    // A section whose flag is off keeps whatever its widgets showed before.
    if (m_page.serialChecked) {
        m_baud->setCurrentIndex(m_page.serial.baud);
        m_data->setCurrentIndex(m_page.serial.dataLength);
        m_parity->setCurrentIndex(m_page.serial.parity);
        m_stop->setCurrentIndex(m_page.serial.stopBits);
        m_protocol->setCurrentIndex(m_page.serial.protocol);
    }
    if (m_page.bluetoothChecked) {
        m_name->setText(FromUtf8(m_page.name));
        m_pin->setText(FromUtf8(m_page.pin));
        m_mac->setText(FromUtf8(m_page.mac));
        m_encryption->setCurrentIndex(m_page.encryption);
        m_mode->setCurrentIndex(m_page.connectionMode);
        m_role->setCurrentIndex(m_page.role);
        // The pairing list is rebuilt from the page before its selection is restored.
        SetItems(m_pairing, m_page.pairingEntries);
        m_pairing->setCurrentIndex(m_page.pairing);
    }
    EnableValues();
}

void UserSetting_QX_SerialTab::OnGet() {
    ToPage();
    // A failure is reported, but the page is still shown.
    if (!m_page.Get())
        marlinq::ReportLinkFailure();
    FromPage();
}

void UserSetting_QX_SerialTab::OnDefault() {
    ToPage();
    if (!m_page.Default())
        marlinq::ReportLinkFailure();
    FromPage();
}

void UserSetting_QX_SerialTab::OnSet() {
    ToPage();
    // Only a link failure is reported; the widgets and enables are left as they were.
    if (m_page.Set() == marlinq::PageOutcome::LinkFailed)
        marlinq::ReportLinkFailure();
}

static const marlinq::ui::SettingPageRegistration
    kRegistration(marlinq::SettingPage::QxInterface,
                  [](QWidget* parent) { return new UserSetting_QX_SerialTab(parent); });
