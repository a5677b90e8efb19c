/*
 * Maps each maintenance action to its command text and its command-line word through a single
 * table, and sends one action inside the label-mode wrap. RunMaintenance refuses diagnostics on
 * Ethernet before sending anything, and it confirms a factory reset by probing the printer
 * afterwards.
 */
#include "settings/QxMaintenance.h"

#include "app/CommonPort.h"
#include "app/TrafficWatch.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingBatch.h"

#include <string>

namespace marlinq {

namespace {

struct ActionEntry {
    MaintenanceAction action;
    const char* word;
    const char* command;
};
// Both lookups scan this table in order. An action without a row gets "" from MaintenanceCommand
// and nullopt from MaintenanceActionNamed.
constexpr ActionEntry kActions[] = {
    {MaintenanceAction::Configuration, "config", "~WC"},
    {MaintenanceAction::ObjectList, "objects", "^XA^WD*:*.*^XZ"},
    {MaintenanceAction::Calibrate, "calibrate", "~JC"},
    {MaintenanceAction::FactoryReset, "factory-reset", "^XA^JUF^XZ"},
    {MaintenanceAction::DiagnosticsOn, "diag-enter", "~JD"},
    {MaintenanceAction::DiagnosticsOff, "diag-exit", "~JE"},
};

} // namespace

const char* MaintenanceCommand(MaintenanceAction action) {
    for (const ActionEntry& e : kActions)
        if (e.action == action)
            return e.command;
    // For an unlisted action RunMaintenance would send only CR LF.
    return "";
}

std::optional<MaintenanceAction> MaintenanceActionNamed(std::string_view word) {
    for (const ActionEntry& e : kActions)
        if (word == e.word)
            return e.action;
    return std::nullopt;
}

bool MaintenanceRefused(MaintenanceAction action, int interfaceKind) {
    const bool diagnostics =
        action == MaintenanceAction::DiagnosticsOn || action == MaintenanceAction::DiagnosticsOff;
    // Only the two diagnostics actions over Ethernet are refused.
    return diagnostics && interfaceKind == kInterfaceEthernet;
}

PageOutcome RunMaintenance(MaintenanceAction action) {
    // The current interface kind of the port is checked before any byte is sent.
    if (MaintenanceRefused(action, CCommonPort::Instance().interfaceKind))
        return PageOutcome::Refused;
    TrafficWatch watch;
    LabelModeScope wrap;
    SettingBatch::SendText(std::string(MaintenanceCommand(action)) + "\r\n");
    // A reset is reported as done only once the printer answers after it.
    if (action == MaintenanceAction::FactoryReset && watch.Ok() && !ConfirmPrinterAnswers())
        return PageOutcome::LinkFailed;
    // A command that did not get through fails the same way as a lost link.
    return watch.Ok() ? PageOutcome::Done : PageOutcome::LinkFailed;
}

} // namespace marlinq
