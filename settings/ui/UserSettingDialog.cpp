/*
 * Keeps a registry of setting-page factories keyed by SettingPage, filled by static
 * SettingPageRegistration objects, and builds the "User Setting Manager" dialog from it. The
 * dialog makes one tab for each page the current printer lists that also has a factory. "Save
 * Profile…" and "Apply Profile…" call the profile functions behind a wait cursor and turn their
 * status into messages. Apply first compares the file with the printer and asks before it writes.
 * After a successful apply, tabs that already show values are read again.
 */
#include "settings/ui/UserSettingDialog.h"

#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "settings/profiles/ProfileActions.h"
#include "settings/ui/ExtendTabCtrl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

namespace marlinq::ui {

namespace {
// The map lives inside a function so it exists before the static registrations in other files call
// RegisterSettingPage, whatever order those initializers run in.
std::map<marlinq::SettingPage, SettingPageFactory>& Factories() {
    static std::map<marlinq::SettingPage, SettingPageFactory> factories;
    return factories;
}
} // namespace

void RegisterSettingPage(marlinq::SettingPage page, SettingPageFactory factory) {
    // Registering the same page twice keeps only the later factory.
    Factories()[page] = std::move(factory);
}

bool HasSettingPage(marlinq::SettingPage page) {
    return Factories().count(page) != 0;
}

SettingPageRegistration::SettingPageRegistration(marlinq::SettingPage page, SettingPageFactory factory) {
    RegisterSettingPage(page, std::move(factory));
}

QString TabTitle(const char* title) {
    // Tab captions take "&&" for one ampersand, as the string table writes it.
    return UiText(title);
}

} // namespace marlinq::ui

CUserSettingDialog::CUserSettingDialog(QWidget* parent) : QDialog(parent), m_tabs(new CExtendTabCtrl(this)) {
    setWindowTitle(marlinq::ui::UiText("User Setting Manager"));
    setObjectName(QStringLiteral("CUserSettingDialog"));
    m_tabs->setObjectName(QStringLiteral("tabs"));
    // Tabs appear in the order SettingPagesFor gives for the current printer.
    for (marlinq::SettingPage page : marlinq::SettingPagesFor(marlinq::currentPrinter.get())) {
        const auto& factories = marlinq::ui::Factories();
        const auto it = factories.find(page);
        if (it == factories.end())
            continue; // a page still to come
        QWidget* widget = it->second(m_tabs);
        // A factory that returns null adds no tab.
        if (widget)
            m_tabs->InsertPage(widget, marlinq::ui::TabTitle(marlinq::SettingPageTitle(page)));
    }
    m_tabs->setCurrentIndex(0);
    // Enter in a text box of a page finishes the typing; it must not press a button such as
    // "Default Setting", which would replace what was typed.
    for (QPushButton* button : m_tabs->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* close = new QPushButton(marlinq::ui::UiText("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    // "Close" is the only control that ends the dialog, since Escape is swallowed in
    // keyPressEvent.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* save = new QPushButton(marlinq::ui::UiText("Save Profile…"), this);
    save->setObjectName(QStringLiteral("saveProfileButton"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &CUserSettingDialog::SaveProfile);
    auto* apply = new QPushButton(marlinq::ui::UiText("Apply Profile…"), this);
    apply->setObjectName(QStringLiteral("applyProfileButton"));
    apply->setAutoDefault(false);
    connect(apply, &QPushButton::clicked, this, &CUserSettingDialog::ApplyProfile);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(apply);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
}

// Returns the tab captions in tab order, as they appear after translation.
QStringList CUserSettingDialog::PageTitles() const {
    QStringList titles;
    for (int i = 0; i < m_tabs->count(); ++i)
        titles << m_tabs->tabText(i);
    return titles;
}

namespace {

// Alternating description and pattern fields separated by '|' and ended by "||".
constexpr const char* kProfileFilter = "Printer profiles(*.json)|*.json|All Files(*.*)|*.*||";
// The numbers the profile functions return: 0 is success, 3 is a lost link, and any other nonzero
// value is treated as failure with a reason in error.
enum { kOk = 0, kFailed = 1, kRefused = 2, kLinkFailed = 3 };

QString WithReason(const char* caption, const std::string& reason) {
    return marlinq::ui::UiText(caption) + "\n" + QString::fromStdString(reason);
}

} // namespace

void CUserSettingDialog::SaveProfile() {
    using marlinq::ui::MessageIcon;
    const std::string path = marlinq::CurrentPrompts().ChooseSaveFile(kProfileFilter, "printer.json");
    // An empty path means the user cancelled the file chooser.
    if (path.empty())
        return;
    std::string error;
    int status;
    {
        // The wait cursor is scoped to the call, so it is gone before any message box appears.
        marlinq::ui::WaitCursor wait;
        status = marlinq::profiles::SaveConnectedPrinter(path, "", error);
    }
    // A lost link gets the shared link-failure report instead of the error text.
    if (status == kLinkFailed)
        return marlinq::ReportLinkFailure();
    if (status != kOk)
        return marlinq::ui::CurrentPrompts().ShowText(WithReason("The profile was not saved:", error),
                                                      MessageIcon::Warning);
    marlinq::ui::CurrentPrompts().ShowText(marlinq::ui::UiText("The profile was saved."),
                                           MessageIcon::Information);
}

void CUserSettingDialog::ApplyProfile() {
    using marlinq::ui::MessageIcon;
    const std::string path = marlinq::CurrentPrompts().ChooseOpenFile(kProfileFilter);
    if (path.empty())
        return;
    std::string error;
    marlinq::profiles::PreparedApply prepared;
    int status;
    {
        marlinq::ui::WaitCursor wait;
        status = marlinq::profiles::PrepareApply(path, prepared, error);
    }
    if (status == kLinkFailed)
        return marlinq::ReportLinkFailure();
    if (status != kOk)
        return marlinq::ui::CurrentPrompts().ShowText(WithReason("The profile was not applied:", error),
                                                      MessageIcon::Warning);
    // An empty difference list means there is nothing to write, so the user is not asked anything.
    if (prepared.differences.empty())
        return marlinq::ui::CurrentPrompts().ShowText(
            marlinq::ui::UiText("The printer already holds the profile's settings."),
            MessageIcon::Information);
    // Nothing is written before the user has seen what would change.
    const QString question = marlinq::ui::UiText("Write these settings to the printer?") + "\n\n" +
                             QString::fromStdString(marlinq::profiles::DifferencesText(prepared.differences));
    if (!marlinq::ui::CurrentPrompts().AskYesNo(question, marlinq::ui::UiText("Apply Profile")))
        return;
    marlinq::profiles::ApplyResult result;
    {
        marlinq::ui::WaitCursor wait;
        status =
            marlinq::profiles::ApplyDifferences(prepared.differences, prepared.wanted, false, result, error);
    }
    if (status == kLinkFailed)
        return marlinq::ReportLinkFailure();
    // Checked before status, so settings the printer refused are listed even when the call also
    // reports a failure.
    if (!result.notTaken.empty())
        return marlinq::ui::CurrentPrompts().ShowText(
            WithReason("The printer did not take these settings:",
                       marlinq::profiles::DifferencesText(result.notTaken)),
            MessageIcon::Warning);
    if (status != kOk)
        return marlinq::ui::CurrentPrompts().ShowText(WithReason("The profile was not applied:", error),
                                                      MessageIcon::Warning);
    marlinq::ui::CurrentPrompts().ShowText(marlinq::ui::UiText("The profile was applied."),
                                           MessageIcon::Information);
    // A tab still showing what it read before would write the old values back with its next
    // "Set to Printer": every tab that shows values reads them again.
    ReReadShownPages();
}

// A tab counts as showing values when it has an enabled "getButton" and at least one enabled
// button whose object name starts with "set". For example, a serial tab after a successful Get has
// "setButton" enabled, so its Get is clicked, while a tab never read keeps Set disabled and is
// skipped. This depends on pages following that object-name convention.
void CUserSettingDialog::ReReadShownPages() {
    for (int i = 0; i < m_tabs->count(); ++i) {
        QWidget* page = m_tabs->widget(i);
        auto* get = page ? page->findChild<QPushButton*>(QStringLiteral("getButton")) : nullptr;
        if (!get || !get->isEnabled())
            continue;
        bool shown = false;
        for (QPushButton* b : page->findChildren<QPushButton*>())
            shown = shown || (b->objectName().startsWith(QStringLiteral("set")) && b->isEnabled());
        if (shown)
            get->click();
    }
}

void CUserSettingDialog::keyPressEvent(QKeyEvent* event) {
    // Only Escape is stopped; Enter and other keys go on to QDialog, where the cleared default
    // flags keep Enter from pressing a button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Registers the dialog as a tool under the name "CUserSettingDialog"; the caller owns the returned
// dialog.
static const marlinq::ui::ToolRegistration kRegistration("CUserSettingDialog", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CUserSettingDialog(parent));
});
