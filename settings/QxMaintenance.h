#pragma once

#include "settings/PageOutcome.h"

#include <optional>
#include <string_view>

namespace marlinq {

// The one-click maintenance commands of the QX "Printer Tools" window.
enum class MaintenanceAction {
    Configuration,
    ObjectList,
    Calibrate,
    FactoryReset,
    DiagnosticsOn,
    DiagnosticsOff
};

// The command text without its line end ("~WC", "^XA^WD*:*.*^XZ", ...).
const char* MaintenanceCommand(MaintenanceAction action);
// The command-line word of an action ("config", "objects", "calibrate", "factory-reset", "diag-enter",
// "diag-exit").
std::optional<MaintenanceAction> MaintenanceActionNamed(std::string_view word);
// The diagnostics mode is refused on an Ethernet connection (the message names it).
bool MaintenanceRefused(MaintenanceAction action, int interfaceKind);
inline constexpr const char* kDiagnosticsRefusal = "Not supported on Ethernet connection.";

// Sends one action inside the label-mode wrap. Refused (nothing sent) where MaintenanceRefused says
// so; LinkFailed when the command did not reach the printer.
PageOutcome RunMaintenance(MaintenanceAction action);

} // namespace marlinq
