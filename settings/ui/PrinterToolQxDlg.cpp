/*
 * Builds the QX printer tools dialog with one button per listed maintenance action. Configuration
 * and object list go in a "Print" group; the other actions and Close go in an "Action" group. Each
 * action button calls Run with its action. Run asks before a factory reset, runs the action
 * through RunMaintenance and reports the outcome. The dialog registers as a tool under its class
 * name.
 */
#include "settings/ui/PrinterToolQxDlg.h"

#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::MaintenanceAction;
using marlinq::ui::UiText;

namespace {

// Both texts are looked up through UiText where they are used, so they serve as keys for the
// user's language.
const char* const kFactoryResetQuestion =
    "Set every printer setting back to its factory value?\nThis cannot be undone.";
const char* const kFactoryResetDone = "The printer has taken the factory settings.";

} // namespace

CPrinterTool_QX_Dlg::CPrinterTool_QX_Dlg(QWidget* parent) : CKVXDialog(0, parent) {
    setObjectName(QStringLiteral("CPrinterTool_QX_Dlg"));
    setWindowTitle(UiText("Printer Tools"));
    struct Entry {
        MaintenanceAction action;
        const char* caption;
        const char* name;
    };
    // "Feed one label" and "Reset printer" are not offered: hidden and disabled, they would do nothing.
    const Entry entries[] = {
        {MaintenanceAction::Configuration, "Configuration", "configButton"},
        {MaintenanceAction::ObjectList, "Object list", "objectsButton"},
        {MaintenanceAction::Calibrate, "Calibrate media", "calibrateButton"},
        {MaintenanceAction::FactoryReset, "Factory reset", "factoryButton"},
        {MaintenanceAction::DiagnosticsOn, "Enter diagnostics mode", "diagEnterButton"},
        {MaintenanceAction::DiagnosticsOff, "Exit diagnostics mode", "diagExitButton"},
    };
    auto* print = new QGroupBox(UiText("Print"), this);
    auto* printLayout = new QVBoxLayout(print);
    auto* action = new QGroupBox(UiText("Action"), this);
    auto* actionLayout = new QVBoxLayout(action);
    for (const Entry& e : entries) {
        auto* b = new QPushButton(UiText(e.caption), this);
        b->setObjectName(QString::fromLatin1(e.name));
        b->setAutoDefault(false);
        // Button(action) reads back whatever is stored here, indexed by the action's enum value.
        m_buttons[static_cast<int>(e.action)] = b;
        // Only the two printing actions go to the Print group; every other entry lands in the
        // Action group.
        const bool printing =
            e.action == MaintenanceAction::Configuration || e.action == MaintenanceAction::ObjectList;
        (printing ? printLayout : actionLayout)->addWidget(b);
        // The lambda keeps its own copy of the action, so each button runs the action it was built
        // with.
        connect(b, &QPushButton::clicked, this, [this, a = e.action] { Run(a); });
    }
    auto* close = new QPushButton(UiText("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    actionLayout->addWidget(close);
    printLayout->addStretch(1);
    // Close rejects the dialog, so closing never reports acceptance.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(print);
    layout->addWidget(action);
}

QPushButton* CPrinterTool_QX_Dlg::Button(MaintenanceAction action) const {
    return m_buttons[static_cast<int>(action)];
}

void CPrinterTool_QX_Dlg::Run(MaintenanceAction action) {
    const bool reset = action == MaintenanceAction::FactoryReset;
    // Only a factory reset asks first; answering No returns before RunMaintenance is called.
    if (reset && !marlinq::ui::CurrentPrompts().AskYesNo(UiText(kFactoryResetQuestion), windowTitle()))
        return;
    const marlinq::PageOutcome outcome = marlinq::RunMaintenance(action);
    // The success text is shown only for a factory reset that returns Done; the switch below then
    // runs and adds nothing for Done.
    if (reset && outcome == marlinq::PageOutcome::Done)
        marlinq::ui::CurrentPrompts().ShowText(UiText(kFactoryResetDone),
                                               marlinq::ui::MessageIcon::Information);
    // Refused shows the diagnostics refusal text and LinkFailed reports a link failure. Done and
    // WriteFailed add no further message here.
    switch (outcome) {
    case marlinq::PageOutcome::Refused:
        marlinq::ui::CurrentPrompts().ShowText(UiText(marlinq::kDiagnosticsRefusal),
                                               marlinq::ui::MessageIcon::Information);
        break;
    case marlinq::PageOutcome::LinkFailed:
        marlinq::ReportLinkFailure();
        break;
    case marlinq::PageOutcome::Done:
    case marlinq::PageOutcome::WriteFailed:
        break;
    }
}

// Registers a factory that creates the dialog by class name and hands ownership to the caller
// through a unique_ptr.
static const marlinq::ui::ToolRegistration kRegistration("CPrinterTool_QX_Dlg", [](QWidget* parent) {
    return std::make_unique<CPrinterTool_QX_Dlg>(parent);
});
