/*
 * A power-save page with a mode choice and a time field, backed by a TagoPowerPage. Get copies the
 * printer's mode and time into the widgets and enables Set as the page's setEnabled says. Set
 * copies the widgets into the page, writes it, and reports a link failure on top of the page
 * messages. The time field follows the mode choice.
 */
#include "settings/ui/TagoPowerTab.h"

#include "app/TrafficWatch.h"
#include "app/ui/UiText.h"
#include "settings/ui/PageLayout.h"
#include "settings/ui/PageMessages.h"
#include "settings/ui/UserSettingDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using marlinq::ui::UiText;

CUserSetting_TAGO_PowerTab::CUserSetting_TAGO_PowerTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CUserSetting_TAGO_PowerTab"));
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("powerSaveMode"));
    m_mode->addItems({UiText("Disable"), UiText("Enable")});
    m_time = new QLineEdit(this);
    m_time->setObjectName(QStringLiteral("powerSaveTime"));
    // Digits only: the time goes into the command as typed.
    m_time->setValidator(new QIntValidator(0, 999, m_time));
    // Time and Set start disabled; Set is enabled only by a Get, from the page's setEnabled.
    m_time->setEnabled(false);
    m_get = new QPushButton(UiText("Get From Printer"), this);
    m_get->setObjectName(QStringLiteral("getButton"));
    m_set = new QPushButton(UiText("Set to Printer"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    m_set->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(UiText("Power Save Mode"), this), 0, 0);
    grid->addWidget(m_mode, 0, 1);
    grid->addWidget(new QLabel(UiText("Power Save Time(2~255sec)"), this), 1, 0);
    grid->addWidget(m_time, 1, 1);
    grid->setColumnStretch(1, 1);
    marlinq::ui::PageWithButtons(this, grid, m_get, m_set);
    // Index 1 is Enable, the only index that enables the time field.
    connect(m_mode, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_time->setEnabled(index == 1); });
    connect(m_get, &QPushButton::clicked, this, &CUserSetting_TAGO_PowerTab::OnGetFromPrinter);
    connect(m_set, &QPushButton::clicked, this, &CUserSetting_TAGO_PowerTab::OnSetToPrinter);
}

void CUserSetting_TAGO_PowerTab::OnGetFromPrinter() {
    const bool ok = m_page.Get();
    // On a failed Get the widgets keep their old values, and the time field is disabled.
    if (ok) {
        m_mode->setCurrentIndex(m_page.mode);
        m_time->setText(QString::fromStdString(m_page.time));
    }
    m_time->setEnabled(ok && m_page.TimeEnabled());
    m_set->setEnabled(m_page.setEnabled);
    marlinq::ui::ShowPageMessages(m_page.messages);
}

void CUserSetting_TAGO_PowerTab::OnSetToPrinter() {
    m_page.mode = m_mode->currentIndex();
    m_page.time = m_time->text().toStdString();
    const marlinq::PageOutcome outcome = m_page.Set();
    marlinq::ui::ShowPageMessages(m_page.messages);
    // A link failure is reported separately, after the page messages.
    if (outcome == marlinq::PageOutcome::LinkFailed)
        marlinq::ReportLinkFailure();
}

// Registers this page's factory under SettingPage::TagoPower at static initialisation.
static const marlinq::ui::SettingPageRegistration
    kRegistration(marlinq::SettingPage::TagoPower,
                  [](QWidget* parent) { return new CUserSetting_TAGO_PowerTab(parent); });
