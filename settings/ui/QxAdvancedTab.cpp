/*
 * Shows four printer settings in a grid, each with an apply box, and moves them between the
 * widgets and an owned QxAdvancedPage. Each button action runs in the same order. TakeControls
 * first copies the widgets into the page. The page's Read or Write then runs. ShowValues then
 * copies the page back and ends in UpdateEnables. The apply boxes start disabled, and Get From
 * Printer enables only the handling and feed ones, so in this code the backfeed and mirror
 * controls stay disabled. Set to Printer stays disabled until a Get or until any apply box is
 * toggled. A static registration supplies this tab's factory for the QxAdvanced setting page.
 */
#include "settings/ui/QxAdvancedTab.h"

#include "app/TrafficWatch.h"
#include "app/ui/UiText.h"
#include "settings/ui/PageLayout.h"
#include "settings/ui/UserSettingDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using marlinq::QxAdvancedPage;
using marlinq::ui::UiText;

CUserSetting_QX_AdvancedTab::CUserSetting_QX_AdvancedTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CUserSetting_QX_AdvancedTab"));
    m_handling = new QComboBox(this);
    m_handling->setObjectName(QStringLiteral("handling"));
    // Item position is the value TakeControls stores in m_page.mediaHandling: Tear Off is 0 and
    // Cutter is 1.
    m_handling->addItems({UiText("Tear Off"), UiText("Cutter")});
    // The peel-count lambda below compares the handling index with QxAdvancedPage::kPeelOff, so
    // this entry's position decides which choice enables that field.
    if (m_page.peelOffOffered)
        m_handling->addItem(UiText("Peel Off"));
    m_feed = new QComboBox(this);
    m_feed->setObjectName(QStringLiteral("feed"));
    // As with handling, the entry's position is the stored value; for example, "Set Label Length"
    // is kept as 2 in m_page.mediaFeed.
    m_feed->addItems({UiText("Feed to Next Label"), UiText("Calibrate Media"), UiText("Set Label Length"),
                      UiText("No feed")});
    m_backfeed = new QComboBox(this);
    m_backfeed->setObjectName(QStringLiteral("backfeed"));
    m_backfeed->addItems({UiText("No Backfeed"), UiText("Default settings"), UiText("Before printing"),
                          UiText("After printing")});
    // The caption names the setting; the box itself is its value, as a choice is.
    m_mirror = new QCheckBox(this);
    m_mirror->setObjectName(QStringLiteral("mirror"));
    m_mirror->setAccessibleName(UiText("Mirror Image"));

    auto* grid = new QGridLayout;
    // The first column ticks the settings "Set to Printer" sends.
    auto* applyHeader = new QLabel(UiText("Apply"), this);
    applyHeader->setObjectName(QStringLiteral("applyHeader"));
    grid->addWidget(applyHeader, 0, 0, Qt::AlignCenter);
    // These arrays share one order with m_apply and m_page.apply: handling, feed, backfeed,
    // mirror. UpdateEnables and TakeControls index by the same positions, so all of them must
    // change together.
    const char* const captions[] = {"Media Handling", "Media feed options", "Backfeed", "Mirror Image"};
    const char* const names[] = {"handling", "feed", "backfeed", "mirror"};
    QWidget* const values[] = {m_handling, m_feed, m_backfeed, m_mirror};
    for (std::size_t i = 0; i < 4; ++i) {
        m_apply[i] = new QCheckBox(this);
        m_apply[i]->setObjectName(QStringLiteral("apply_%1").arg(i));
        // Apply boxes start disabled; the only code that enables any is OnGetFromPrinter.
        m_apply[i]->setEnabled(false);
        m_apply[i]->setAccessibleName(UiText("Apply") + QLatin1Char(' ') + UiText(captions[i]));
        auto* caption = new QLabel(UiText(captions[i]), this);
        caption->setObjectName(QStringLiteral("caption_") + QString::fromLatin1(names[i]));
        // The buddy link lets the caption's shortcut move focus to the value widget of the same
        // row.
        caption->setBuddy(values[i]);
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(m_apply[i], row, 0, Qt::AlignCenter);
        grid->addWidget(caption, row, 1);
        grid->addWidget(values[i], row, 2);
        // Toggling a box enables or disables its value widget and makes Set available. ShowValues
        // blocks this signal, so loading values from the page does not enable Set by itself.
        connect(m_apply[i], &QCheckBox::toggled, this, [this] {
            UpdateEnables();
            m_set->setEnabled(true);
        });
    }
    grid->setColumnStretch(2, 1);
    // Every row as tall as a choice, so the Mirror Image row keeps the spacing of the others.
    for (int row = 1; row <= 4; ++row)
        grid->setRowMinimumHeight(row, m_handling->sizeHint().height());

    // A count between "Every" and "label(s)" that the printer never receives: kept, never shown.
    m_peelCount = new QLineEdit(this);
    m_peelCount->setObjectName(QStringLiteral("peelCount"));
    m_peelCount->setEnabled(false);
    m_peelCount->hide();
    connect(m_handling, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_peelCount->setEnabled(index == QxAdvancedPage::kPeelOff); });

    m_get = new QPushButton(UiText("Get From Printer"), this);
    m_get->setObjectName(QStringLiteral("getButton"));
    m_set = new QPushButton(UiText("Set to Printer"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    // Kept off until a Get has run or an apply box has been toggled.
    m_set->setEnabled(false);
    marlinq::ui::PageWithButtons(this, grid, m_get, m_set);
    connect(m_get, &QPushButton::clicked, this, &CUserSetting_QX_AdvancedTab::OnGetFromPrinter);
    connect(m_set, &QPushButton::clicked, this, &CUserSetting_QX_AdvancedTab::OnSetToPrinter);
    // Runs after every widget exists, because it touches all of them. With every apply box
    // disabled, UpdateEnables then leaves all four value widgets disabled.
    ShowValues();
}

// For example, when the feed apply box is enabled but unticked, m_feed is disabled. A ticked box
// that is itself disabled also leaves its value disabled.
void CUserSetting_QX_AdvancedTab::UpdateEnables() {
    // A setting's control works exactly while its apply box is offered and ticked.
    QWidget* const values[] = {m_handling, m_feed, m_backfeed, m_mirror};
    for (std::size_t i = 0; i < 4; ++i)
        values[i]->setEnabled(m_apply[i]->isEnabled() && m_apply[i]->isChecked());
}

// Copies even disabled controls, so the page always holds exactly what the widgets show.
void CUserSetting_QX_AdvancedTab::TakeControls() {
    for (std::size_t i = 0; i < 4; ++i)
        m_page.apply[i] = m_apply[i]->isChecked();
    m_page.mediaHandling = m_handling->currentIndex();
    m_page.mediaFeed = m_feed->currentIndex();
    m_page.backfeed = m_backfeed->currentIndex();
    m_page.mirror = m_mirror->isChecked();
}

void CUserSetting_QX_AdvancedTab::ShowValues() {
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the blocker, the toggled lambda would run on each load and enable Set.
        const QSignalBlocker block(m_apply[i]);
        m_apply[i]->setChecked(m_page.apply[i]);
    }
    m_handling->setCurrentIndex(m_page.mediaHandling);
    m_feed->setCurrentIndex(m_page.mediaFeed);
    m_backfeed->setCurrentIndex(m_page.backfeed);
    m_mirror->setChecked(m_page.mirror);
    // Needed here because the blocked signals skipped the per-box update.
    UpdateEnables();
}

void CUserSetting_QX_AdvancedTab::OnGetFromPrinter() {
    // The on-screen values go into the page before Read, so the read starts from what the operator
    // sees.
    TakeControls();
    // A failed read is reported, but the rest still runs: the widgets show whatever the page holds
    // and Set is enabled.
    if (!m_page.Read())
        marlinq::ReportLinkFailure();
    // Only these two apply boxes are ever made available; backfeed and mirror stay off.
    for (std::size_t i : {std::size_t{QxAdvancedPage::MediaHandling}, std::size_t{QxAdvancedPage::MediaFeed}})
        m_apply[i]->setEnabled(true);
    ShowValues();
    m_set->setEnabled(true);
}

void CUserSetting_QX_AdvancedTab::OnSetToPrinter() {
    TakeControls();
    // The page is shown again after the call whether or not the write succeeded.
    if (!m_page.Write())
        marlinq::ReportLinkFailure();
    ShowValues();
}

static const marlinq::ui::SettingPageRegistration
    kRegistration(marlinq::SettingPage::QxAdvanced,
                  [](QWidget* parent) { return new CUserSetting_QX_AdvancedTab(parent); });
