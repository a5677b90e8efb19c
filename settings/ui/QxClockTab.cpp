/*
 * Builds the printer clock page. The Set Real Time Clock box enables the two radio choices, and
 * the pickers are enabled according to the page's PickersEnabled. UpdateEnabled copies the box and
 * radio state into the owned QxClockPage on every change and again before each send. Set to
 * Printer then stores the pickers' time in the page and calls Send. A static registration supplies
 * the factory for the QxClock page.
 */
#include "settings/ui/QxClockTab.h"

#include "app/TrafficWatch.h"
#include "app/ui/UiText.h"
#include "settings/ui/PageLayout.h"
#include "settings/ui/UserSettingDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

using marlinq::ui::UiText;

UserSetting_QX_TimeTab::UserSetting_QX_TimeTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UserSetting_QX_TimeTab"));
    m_setClock = new QCheckBox(UiText("Set Real Time Clock"), this);
    m_setClock->setObjectName(QStringLiteral("setClockBox"));
    m_computer = new QRadioButton(UiText("Set Real Time Clock To Computers Clock"), this);
    m_computer->setObjectName(QStringLiteral("computerClock"));
    // Both radios share this parent, so they are exclusive and the computer clock is the default
    // choice.
    m_computer->setChecked(true);
    m_chosen = new QRadioButton(UiText("Set Real Time Clock To:"), this);
    m_chosen->setObjectName(QStringLiteral("chosenClock"));
    // The pickers take the local time once, at construction; they are not updated afterwards.
    const QDateTime now = QDateTime::currentDateTime();
    m_date = new QDateEdit(now.date(), this);
    m_date->setObjectName(QStringLiteral("datePicker"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Dates outside 2000 to 2099 cannot be picked.
    m_date->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    m_time = new QTimeEdit(now.time(), this);
    m_time->setObjectName(QStringLiteral("timePicker"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_set = new QPushButton(UiText("Set to Printer"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    auto* grid = new QGridLayout;
    grid->addWidget(m_setClock, 0, 0, 1, 3);
    grid->addWidget(m_computer, 1, 0, 1, 3);
    grid->addWidget(m_chosen, 2, 0);
    grid->addWidget(m_date, 2, 1);
    grid->addWidget(m_time, 2, 2);
    grid->setColumnStretch(3, 1);
    marlinq::ui::PageWithButtons(this, grid, m_set, nullptr);
    // Sets the starting state before the connects. With the box unticked, both radios are
    // disabled.
    UpdateEnabled();
    connect(m_setClock, &QCheckBox::toggled, this, &UserSetting_QX_TimeTab::UpdateEnabled);
    // Only m_chosen is connected; because the radios are exclusive, choosing m_computer also
    // toggles m_chosen, which triggers the update.
    connect(m_chosen, &QRadioButton::toggled, this, &UserSetting_QX_TimeTab::UpdateEnabled);
    connect(m_set, &QPushButton::clicked, this, &UserSetting_QX_TimeTab::OnSetToPrinter);
}

void UserSetting_QX_TimeTab::UpdateEnabled() {
    m_page.setClock = m_setClock->isChecked();
    // True whenever the chosen-time radio is not selected.
    m_page.useComputerClock = !m_chosen->isChecked();
    m_computer->setEnabled(m_page.setClock);
    m_chosen->setEnabled(m_page.setClock);
    m_date->setEnabled(m_page.PickersEnabled());
    m_time->setEnabled(m_page.PickersEnabled());
}

marlinq::ClockTime UserSetting_QX_TimeTab::PickedTime() const {
    const QDate d = m_date->date();
    const QTime t = m_time->time();
    // Fields in order: year, month, day, hour, minute, second, each as the pickers hold it.
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

void UserSetting_QX_TimeTab::OnSetToPrinter() {
    // Refreshes the page flags from the widgets so Send sees the current choices.
    UpdateEnabled();
    m_page.chosen = PickedTime();
    // Only a link failure is reported; any other outcome ends silently.
    if (m_page.Send() == marlinq::PageOutcome::LinkFailed)
        marlinq::ReportLinkFailure();
}

static const marlinq::ui::SettingPageRegistration kRegistration(marlinq::SettingPage::QxClock,
                                                                [](QWidget* parent) {
                                                                    return new UserSetting_QX_TimeTab(parent);
                                                                });
