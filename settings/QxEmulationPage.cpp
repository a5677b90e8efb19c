#include "settings/QxEmulationPage.h"

#include "app/Identify.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"

namespace marlinq {

bool QxEmulationPage::Read() {
    WaitCursorScope wait;
    TrafficWatch watch;
    CPrinterIdentifier identifier;
    identifier.QueryPosEmulation(); // a reply it cannot read is its own message, not a link fault
    emulation = currentPrinter && currentPrinter->posEmulation == 1 ? kReceipt : kLabel;
    return watch.Ok();
}

QxEmulationPage::Outcome QxEmulationPage::Send() {
    TrafficWatch watch;
    if (emulation == kReceipt) {
        QxByteSet(kByteReceiptEmulation, 1);
        // A printer switching to its receipt emulation restarts: there is no one left to confirm.
        return watch.Ok() ? Outcome::SwitchedToReceipt : Outcome::LinkFailed;
    }
    QxByteSet(kByteReceiptEmulation, 0);
    if (!watch.Ok() || !ConfirmPrinterAnswers())
        return Outcome::LinkFailed;
    // The printer now runs its label emulation: later pages must not wrap their traffic in a
    // switch that would put it back into the receipt emulation at the end.
    if (currentPrinter)
        currentPrinter->posEmulation = 0;
    return Outcome::SwitchedToLabel;
}

} // namespace marlinq
