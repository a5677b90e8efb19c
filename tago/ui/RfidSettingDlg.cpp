/*
 * Builds the RFID settings dialog on top of an RfidSetting object, which holds the configuration
 * and carries out the printer operations. Most button handlers follow the same steps. They copy
 * the controls into m_logic.config with TakeValues, run one RfidSetting operation, copy the config
 * back with ShowValues where it may have changed, and report through ShowRfidResult. The Set
 * button starts disabled and follows the logic's setEnabled flag after each Get. A static
 * registration lets the tool registry create the dialog by name.
 */
#include "tago/ui/RfidSettingDlg.h"

#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "tago/ui/RfidWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {

// Fills a combo with the numbers 0 to last, so each item's index equals its value; last 30 gives
// 31 items. ShowValues and TakeValues rely on this to use indexes as values.
QComboBox* NumberChoice(QWidget* parent, const char* name, int last) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i <= last; ++i)
        combo->addItem(QString::number(i));
    return combo;
}

QPushButton* Button(QWidget* parent, const char* text, const char* name) {
    auto* button = new QPushButton(UiText(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

CRFIDSetting::CRFIDSetting(QWidget* parent)
    : CKVXDialog(0, parent), m_type(new QComboBox(this)), m_power(NumberChoice(this, "writingPower", 30)),
      m_position(new QLineEdit(this)), m_retry(NumberChoice(this, "retries", 10)),
      m_labels(NumberChoice(this, "labels", 5)), m_set(Button(this, "Set", "setButton")) {
    setObjectName(QStringLiteral("CRFIDSetting"));
    setWindowTitle(UiText("RFID Configuration"));
    m_type->setObjectName(QStringLiteral("tagType"));
    m_type->addItem(UiText("Class1 GEN2"));
    m_type->addItem(UiText("ISO 18000-6C"));
    m_position->setObjectName(QStringLiteral("transponderPosition"));
    // Accepts an optional minus sign and up to seven digits, such as "-1234567". An empty field
    // also passes, and TakeValues trims spaces before storing.
    m_position->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,7}")), m_position));

    auto* form = new QFormLayout;
    form->addRow(UiText("Tag Type"), m_type);
    form->addRow(UiText("Writing Power"), m_power);
    form->addRow(UiText("Transponder Position"), m_position);
    form->addRow(UiText("Number of retry"), m_retry);
    form->addRow(UiText("Number of Label"), m_labels);

    auto* get = Button(this, "Get", "getButton");
    auto* defaults = Button(this, "Default Setting", "defaultButton");
    // Kept hidden: a calibration run moves media and is a service step, not a setting.
    auto* calibration = Button(this, "Auto Calibration", "autoCalibration");
    calibration->hide();
    auto* close = Button(this, "Close", "closeButton");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {get, m_set, defaults, calibration})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Stays disabled until OnGet enables it from the logic's setEnabled flag.
    m_set->setEnabled(false);
    connect(get, &QPushButton::clicked, this, &CRFIDSetting::OnGet);
    connect(m_set, &QPushButton::clicked, this, &CRFIDSetting::OnSet);
    connect(defaults, &QPushButton::clicked, this, &CRFIDSetting::OnDefault);
    connect(calibration, &QPushButton::clicked, this, &CRFIDSetting::OnAutoCalibration);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    ShowValues();
}

void CRFIDSetting::ShowValues() {
    const marlinq::rfid::RfidConfig& c = m_logic.config;
    // Tag type code 2 shows as the second entry, and every other code shows as the first.
    m_type->setCurrentIndex(c.tagType == 2 ? 1 : 0);
    m_power->setCurrentIndex(c.power);
    m_position->setText(QString::fromStdString(c.position));
    m_retry->setCurrentIndex(c.retries);
    m_labels->setCurrentIndex(c.labels);
}

void CRFIDSetting::TakeValues() {
    marlinq::rfid::RfidConfig& c = m_logic.config;
    // This is the reverse mapping: index 1 stores code 2 and index 0 stores code 5. A code other
    // than 2 that is shown and then taken back therefore becomes 5.
    c.tagType = m_type->currentIndex() == 1 ? 2 : 5;
    c.power = m_power->currentIndex();
    c.position = m_position->text().trimmed().toStdString();
    c.retries = m_retry->currentIndex();
    c.labels = m_labels->currentIndex();
}

void CRFIDSetting::OnGet() {
    const marlinq::ui::WaitCursor wait;
    // Edits go into the config before Get, and ShowValues afterwards shows whatever Get left
    // there.
    TakeValues();
    const auto result = m_logic.Get();
    ShowValues();
    m_set->setEnabled(m_logic.setEnabled);
    marlinq::ui::ShowRfidResult(result);
}

void CRFIDSetting::OnSet() {
    TakeValues();
    const marlinq::ui::WaitCursor wait;
    marlinq::ui::ShowRfidResult(m_logic.Set());
}

void CRFIDSetting::OnDefault() {
    // Runs without a wait cursor. The controls are refreshed from the config Default leaves before
    // the result is shown.
    TakeValues();
    const auto result = m_logic.Default();
    ShowValues();
    marlinq::ui::ShowRfidResult(result);
}

void CRFIDSetting::OnAutoCalibration() {
    // Unlike the other handlers, this one does not copy the controls into the config first.
    const marlinq::ui::WaitCursor wait;
    marlinq::ui::ShowRfidResult(m_logic.AutoCalibrate());
}

// Registers a factory under "CRFIDSetting" so the registry can create this dialog by that name
// with a given parent.
static const marlinq::ui::ToolRegistration kRegistration("CRFIDSetting", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CRFIDSetting(parent));
});
