/*
 * Shows the power-off and power-save settings of a QxPowerPage and moves them to and from the
 * printer. The four value controls and the Set button start disabled and are enabled only by the
 * first Get, so Set can only send values that were read at least once. Get copies the page into
 * the controls; Set checks both numbers against the page's limits before it changes and writes the
 * page.
 */
#include "settings/ui/QxPowerTab.h"

#include "app/TrafficWatch.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "settings/ui/PageLayout.h"
#include "settings/ui/UserSettingDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using marlinq::QxPowerPage;
using marlinq::ui::UiText;

namespace {

// The field's own range check: the standard message, and false, for a value outside [min, max].
bool InRange(QLineEdit* edit, int min, int max, int& value) {
    // toInt sets ok to false for empty or non-numeric text, so "" or "abc" fails like an
    // out-of-range number. Focus moves to the bad field. Value keeps the parsed number even on
    // failure.
    bool ok = false;
    value = edit->text().toInt(&ok);
    if (ok && value >= min && value <= max)
        return true;
    marlinq::ui::CurrentPrompts().ShowText(
        UiText("Please enter an integer between %1 and %2.").arg(min).arg(max),
        marlinq::ui::MessageIcon::Warning);
    edit->setFocus();
    return false;
}

} // namespace

UserSetting_QX_PowerTab::UserSetting_QX_PowerTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UserSetting_QX_PowerTab"));
    const QStringList choices = {UiText("Disable"), UiText("Enable")};
    m_powerOff = new QComboBox(this);
    m_powerOff->setObjectName(QStringLiteral("powerOff"));
    m_powerOff->addItems(choices);
    m_powerSave = new QComboBox(this);
    m_powerSave->setObjectName(QStringLiteral("powerSave"));
    m_powerSave->addItems(choices);
    m_offMinutes = new QLineEdit(QStringLiteral("0"), this);
    m_offMinutes->setObjectName(QStringLiteral("powerOffTime"));
    // The validator only limits typing to 0..99999. The narrower limits from QxPowerPage are
    // checked by InRange when Set is pressed.
    m_offMinutes->setValidator(new QIntValidator(0, 99999, m_offMinutes));
    m_saveSeconds = new QLineEdit(QStringLiteral("0"), this);
    m_saveSeconds->setObjectName(QStringLiteral("powerSaveTime"));
    m_saveSeconds->setValidator(new QIntValidator(0, 99999, m_saveSeconds));
    m_get = new QPushButton(UiText("Get From Printer"), this);
    m_get->setObjectName(QStringLiteral("getButton"));
    m_set = new QPushButton(UiText("Set to Printer"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(UiText("Power Off"), this), 0, 0);
    grid->addWidget(m_powerOff, 0, 1);
    grid->addWidget(new QLabel(UiText("Power Off Time(1~90min)"), this), 1, 0);
    grid->addWidget(m_offMinutes, 1, 1);
    grid->addWidget(new QLabel(UiText("Power Save"), this), 2, 0);
    grid->addWidget(m_powerSave, 2, 1);
    grid->addWidget(new QLabel(UiText("Power Save Time(10~255sec)"), this), 3, 0);
    grid->addWidget(m_saveSeconds, 3, 1);
    grid->setColumnStretch(1, 1);
    marlinq::ui::PageWithButtons(this, grid, m_get, m_set);
    // These stay disabled until OnGetFromPrinter has filled them.
    for (QWidget* w : {static_cast<QWidget*>(m_powerOff), static_cast<QWidget*>(m_powerSave),
                       static_cast<QWidget*>(m_offMinutes), static_cast<QWidget*>(m_saveSeconds),
                       static_cast<QWidget*>(m_set)})
        w->setEnabled(false);
    connect(m_get, &QPushButton::clicked, this, &UserSetting_QX_PowerTab::OnGetFromPrinter);
    connect(m_set, &QPushButton::clicked, this, &UserSetting_QX_PowerTab::OnSetToPrinter);
}

void UserSetting_QX_PowerTab::OnGetFromPrinter() {
    // A failed read is reported, but the page's current values are still shown and the controls
    // are still enabled.
    if (!m_page.Read())
        marlinq::ReportLinkFailure();
    // Combo index 0 is "Disable" and index 1 is "Enable", so the page's flags are used directly as
    // indexes.
    m_powerOff->setCurrentIndex(m_page.powerOff);
    m_powerSave->setCurrentIndex(m_page.powerSave);
    m_offMinutes->setText(QString::number(m_page.powerOffMinutes));
    m_saveSeconds->setText(QString::number(m_page.powerSaveSeconds));
    for (QWidget* w : {static_cast<QWidget*>(m_powerOff), static_cast<QWidget*>(m_powerSave),
                       static_cast<QWidget*>(m_offMinutes), static_cast<QWidget*>(m_saveSeconds),
                       static_cast<QWidget*>(m_set)})
        w->setEnabled(true);
}

void UserSetting_QX_PowerTab::OnSetToPrinter() {
    int minutes = 0, seconds = 0;
    // Short-circuit order: when the minutes fail, the seconds are not checked, so only one warning
    // appears. Nothing is changed or written unless both pass.
    if (!InRange(m_offMinutes, QxPowerPage::kMinOffMinutes, QxPowerPage::kMaxOffMinutes, minutes) ||
        !InRange(m_saveSeconds, QxPowerPage::kMinSaveSeconds, QxPowerPage::kMaxSaveSeconds, seconds))
        return;
    // The page is changed only after both checks have passed, so a rejected Set leaves the page as
    // it was.
    m_page.powerOff = m_powerOff->currentIndex();
    m_page.powerSave = m_powerSave->currentIndex();
    m_page.powerOffMinutes = minutes;
    m_page.powerSaveSeconds = seconds;
    // Only a link failure is reported; every other outcome ends without a message.
    if (m_page.Write() == marlinq::PageOutcome::LinkFailed)
        marlinq::ReportLinkFailure();
}

// Registers the factory for SettingPage::QxPower so the settings dialog can build this tab with
// its parent.
static const marlinq::ui::SettingPageRegistration
    kRegistration(marlinq::SettingPage::QxPower,
                  [](QWidget* parent) { return new UserSetting_QX_PowerTab(parent); });
