#include "settings/QxEmulationPage.h"

#include "app/Identify.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"

namespace marlinq {

void QxEmulationPage::Read() {
    WaitCursorScope wait;
    CPrinterIdentifier identifier;
    identifier.QueryPosEmulation();
    emulation = currentPrinter && currentPrinter->posEmulation == 1 ? kReceipt : kLabel;
}

QxEmulationPage::Outcome QxEmulationPage::Send() {
    if (emulation == kReceipt) {
        QxByteSet(kByteReceiptEmulation, 1);
        return Outcome::SwitchedToReceipt;
    }
    QxByteSet(kByteReceiptEmulation, 0);
    // The printer now runs its label emulation: later pages must not wrap their traffic in a
    // switch that would put it back into the receipt emulation at the end.
    if (currentPrinter)
        currentPrinter->posEmulation = 0;
    return Outcome::SwitchedToLabel;
}

} // namespace marlinq
