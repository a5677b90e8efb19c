/*
 * Builds the Language settings page: two combo boxes filled from the lists the logic object holds,
 * a lock check box, and Get and Set buttons. The combos start blank and disabled, and Set starts
 * disabled, until OnGet has run. OnGet reads the printer through m_page and copies its two indices
 * and the lock flag into the widgets. OnSet copies the widgets back into m_page before writing.
 * The lock row is hidden unless m_page.qx is set, and the page registers under
 * SettingPage::Language so the settings dialog can create it.
 */
#include "settings/ui/LanguageSettingTab.h"

#include "app/TrafficWatch.h"
#include "app/ui/UiText.h"
#include "settings/ui/PageLayout.h"
#include "settings/ui/UserSettingDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {
// Keeps the order of the logic's lists, so a combo index equals the index into m_page.codePages or
// m_page.icsList; an empty vector gives an empty combo.
QStringList ToList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& s : items)
        list << QString::fromStdString(s);
    return list;
}
} // namespace

CLanguageSetting::CLanguageSetting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CLanguageSetting"));
    m_codePage = new QComboBox(this);
    m_codePage->setObjectName(QStringLiteral("codePage"));
    m_codePage->addItems(ToList(m_page.codePages));
    // Index -1 leaves the combo showing nothing, so the first entry is not taken for the printer's
    // value before a read.
    m_codePage->setCurrentIndex(-1);
    m_ics = new QComboBox(this);
    m_ics->setObjectName(QStringLiteral("ics"));
    m_ics->addItems(ToList(m_page.icsList));
    m_ics->setCurrentIndex(-1);
    // Nothing to choose until the printer's own values are known.
    m_codePage->setEnabled(false);
    m_ics->setEnabled(false);
    m_lock = new QCheckBox(this);
    m_lock->setObjectName(QStringLiteral("lock"));
    auto* lockLabel = new QLabel(UiText("Lock :"), this);
    m_get = new QPushButton(UiText("Get"), this);
    m_get->setObjectName(QStringLiteral("getButton"));
    m_set = new QPushButton(UiText("Set"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    m_set->setEnabled(false);

    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(UiText("Default CodePage  :"), this), 0, 0);
    grid->addWidget(m_codePage, 0, 1);
    grid->addWidget(new QLabel(UiText("Default International Character Set(ICS) :"), this), 1, 0);
    grid->addWidget(m_ics, 1, 1);
    grid->addWidget(lockLabel, 2, 0);
    grid->addWidget(m_lock, 2, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    marlinq::ui::AddButtonRow(layout, m_get, m_set);
    // Only the lock row's visibility depends on qx: the check box still exists, OnGet still sets
    // it and OnSet still stores its state in m_page.lock.
    if (!m_page.qx) {
        m_lock->hide();
        lockLabel->hide();
    }
    connect(m_get, &QPushButton::clicked, this, &CLanguageSetting::OnGet);
    connect(m_set, &QPushButton::clicked, this, &CLanguageSetting::OnSet);
}

void CLanguageSetting::OnGet() {
    // The failure is reported, but the steps below still run: the widgets are enabled and filled
    // from whatever m_page holds after the failed read.
    if (!m_page.Get())
        marlinq::ReportLinkFailure();
    m_codePage->setEnabled(true);
    m_ics->setEnabled(true);
    m_set->setEnabled(true);
    m_codePage->setCurrentIndex(m_page.codePageIndex);
    m_ics->setCurrentIndex(m_page.icsIndex);
    m_lock->setChecked(m_page.lock);
}

void CLanguageSetting::OnSet() {
    // The combo's current index is stored as the logic's index, which relies on the combo order
    // set in the constructor; it is -1 if the combo has no selection.
    m_page.codePageIndex = m_codePage->currentIndex();
    m_page.icsIndex = m_ics->currentIndex();
    m_page.lock = m_lock->isChecked();
    // Only LinkFailed gives a message from this page; any other outcome passes silently here.
    if (m_page.Set() == marlinq::PageOutcome::LinkFailed)
        marlinq::ReportLinkFailure();
}

// Hands the settings dialog a factory that creates this page when the Language entry is needed.
static const marlinq::ui::SettingPageRegistration kRegistration(marlinq::SettingPage::Language,
                                                                [](QWidget* parent) {
                                                                    return new CLanguageSetting(parent);
                                                                });
