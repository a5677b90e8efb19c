#include "settings/ui/QxAdvancedTab.h"

#include "app/TrafficWatch.h"
#include "app/ui/UiText.h"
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
    m_handling->addItems({UiText("Tear Off"), UiText("Cutter")});
    if (m_page.peelOffOffered)
        m_handling->addItem(UiText("Peel Off"));
    m_feed = new QComboBox(this);
    m_feed->setObjectName(QStringLiteral("feed"));
    m_feed->addItems({UiText("Feed to Next Label"), UiText("Calibrate Media"), UiText("Set Label Length"),
                      UiText("No feed")});
    m_backfeed = new QComboBox(this);
    m_backfeed->addItems({UiText("No Backfeed"), UiText("Default settings"), UiText("Before printing"),
                          UiText("After printing")});
    m_mirror = new QCheckBox(UiText("Mirror Image"), this);
    m_peelCount = new QLineEdit(this);
    m_peelCount->setEnabled(false);
    const char* const captions[] = {"Media Handling", "Media feed options", "Backfeed", ""};
    QWidget* const values[] = {m_handling, m_feed, m_backfeed, m_mirror};
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        m_apply[static_cast<std::size_t>(i)] = new QCheckBox(this);
        m_apply[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("apply_%1").arg(i));
        m_apply[static_cast<std::size_t>(i)]->setEnabled(false);
        grid->addWidget(m_apply[static_cast<std::size_t>(i)], i, 0);
        grid->addWidget(new QLabel(UiText(captions[i]), this), i, 1);
        grid->addWidget(values[i], i, 2);
        values[i]->setEnabled(false);
        connect(m_apply[static_cast<std::size_t>(i)], &QCheckBox::toggled, this,
                [this] { m_set->setEnabled(true); });
    }
    grid->addWidget(new QLabel(UiText("Every"), this), 4, 1);
    grid->addWidget(m_peelCount, 4, 2);
    grid->addWidget(new QLabel(UiText("label(s)"), this), 4, 3);
    m_get = new QPushButton(UiText("Get From Printer"), this);
    m_get->setObjectName(QStringLiteral("getButton"));
    m_set = new QPushButton(UiText("Set to Printer"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    m_set->setEnabled(false);
    grid->addWidget(m_get, 5, 1);
    grid->addWidget(m_set, 5, 2);
    connect(m_get, &QPushButton::clicked, this, &CUserSetting_QX_AdvancedTab::OnGetFromPrinter);
    connect(m_set, &QPushButton::clicked, this, &CUserSetting_QX_AdvancedTab::OnSetToPrinter);
    connect(m_handling, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_peelCount->setEnabled(index == QxAdvancedPage::kPeelOff); });
    ShowValues();
}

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
        const QSignalBlocker block(m_apply[i]);
        m_apply[i]->setChecked(m_page.apply[i]);
    }
    m_handling->setCurrentIndex(m_page.mediaHandling);
    m_feed->setCurrentIndex(m_page.mediaFeed);
    m_backfeed->setCurrentIndex(m_page.backfeed);
    m_mirror->setChecked(m_page.mirror);
}

void CUserSetting_QX_AdvancedTab::OnGetFromPrinter() {
    TakeControls();
    if (!m_page.Read())
        marlinq::ReportLinkFailure();
    ShowValues();
    for (std::size_t i : {std::size_t{QxAdvancedPage::MediaHandling}, std::size_t{QxAdvancedPage::MediaFeed}})
        m_apply[i]->setEnabled(true);
    m_handling->setEnabled(true);
    m_feed->setEnabled(true);
    m_set->setEnabled(true);
}

void CUserSetting_QX_AdvancedTab::OnSetToPrinter() {
    TakeControls();
    if (!m_page.Write())
        marlinq::ReportLinkFailure();
    ShowValues();
}

static const marlinq::ui::SettingPageRegistration
    kRegistration(marlinq::SettingPage::QxAdvanced,
                  [](QWidget* parent) { return new CUserSetting_QX_AdvancedTab(parent); });
