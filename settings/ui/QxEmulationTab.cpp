/*
 * Builds a page with one emulation choice. Get reads the index from the printer and enables the
 * choice and Set. Set writes the index and passes the page a yes/no question as a callback. Each
 * outcome of the write is handled differently: a decline does nothing, a link failure is reported,
 * and otherwise a result message is shown. When the outcome is SwitchedToReceipt, the enclosing
 * dialog is closed and the port's onConnectionLost handler is called.
 */
#include "settings/ui/QxEmulationTab.h"

#include "app/CommonPort.h"
#include "app/TrafficWatch.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "settings/ui/PageLayout.h"
#include "settings/ui/UserSettingDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using marlinq::QxEmulationPage;
using marlinq::ui::UiText;

CUserSetting_QX_EmulationTab::CUserSetting_QX_EmulationTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CUserSetting_QX_EmulationTab"));
    m_emulation = new QComboBox(this);
    m_emulation->setObjectName(QStringLiteral("emulation"));
    // Items come from one translated string split at ';', so index 0 is receipt and index 1 is
    // label, matching m_page.emulation.
    m_emulation->addItems(UiText("KVX/POS (Receipt);TAGO (Label)").split(QLatin1Char(';')));
    // Disabled until a Get has run.
    m_emulation->setEnabled(false);
    m_get = new QPushButton(UiText("Get From Printer"), this);
    m_get->setObjectName(QStringLiteral("getButton"));
    m_set = new QPushButton(UiText("Set to Printer"), this);
    m_set->setObjectName(QStringLiteral("setButton"));
    m_set->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(UiText("Emulation"), this), 0, 0);
    grid->addWidget(m_emulation, 0, 1);
    grid->setColumnStretch(1, 1);
    marlinq::ui::PageWithButtons(this, grid, m_get, m_set);
    connect(m_get, &QPushButton::clicked, this, &CUserSetting_QX_EmulationTab::OnGetFromPrinter);
    connect(m_set, &QPushButton::clicked, this, &CUserSetting_QX_EmulationTab::OnSetToPrinter);
}

void CUserSetting_QX_EmulationTab::OnGetFromPrinter() {
    if (!m_page.Read())
        marlinq::ReportLinkFailure();
    // Shown and enabled even after a failed read, using whatever the page holds.
    m_emulation->setCurrentIndex(m_page.emulation);
    m_emulation->setEnabled(true);
    m_set->setEnabled(true);
}

void CUserSetting_QX_EmulationTab::OnSetToPrinter() {
    using marlinq::ui::CurrentPrompts;
    m_page.emulation = m_emulation->currentIndex();
    // Write receives the confirmation as a callback and calls it itself; the prompt has a yes/no
    // answer.
    const auto outcome = m_page.Write([] {
        return CurrentPrompts().AskYesNo(UiText(QxEmulationPage::kQuestion), UiText("User Setting Manager"));
    });
    // A decline ends with no message.
    if (outcome == QxEmulationPage::Outcome::Declined)
        return;
    if (outcome == QxEmulationPage::Outcome::LinkFailed) {
        marlinq::ReportLinkFailure();
        return;
    }
    QString text = UiText(QxEmulationPage::kSuccess);
    // The reboot note is added only for the receipt switch.
    if (outcome == QxEmulationPage::Outcome::SwitchedToReceipt)
        text += QLatin1Char('\n') + UiText(QxEmulationPage::kAfterReboot);
    CurrentPrompts().ShowText(text, marlinq::ui::MessageIcon::Information);
    if (outcome != QxEmulationPage::Outcome::SwitchedToReceipt)
        return;
    // This utility cannot change a printer in its receipt emulation: close the window, end the link.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->close();
            break;
        }
    // The handler is called only if one is set on the port.
    if (const auto& disconnect = marlinq::CCommonPort::Instance().onConnectionLost)
        disconnect();
}

static const marlinq::ui::SettingPageRegistration
    kRegistration(marlinq::SettingPage::QxEmulation,
                  [](QWidget* parent) { return new CUserSetting_QX_EmulationTab(parent); });
