/*
 * Reads and writes the QX power-off and power-save timers by byte codes inside the label-mode
 * wrap. Read clears every value when any reply is missing. Write refuses out-of-range times before
 * sending anything and confirms afterwards that the printer still answers.
 */
#include "settings/QxPowerPage.h"

#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"

namespace marlinq {

namespace {
int FirstByte(const std::vector<std::uint8_t>& reply) {
    // No reply reads as 0, so the enable flags fall back to Disable.
    return reply.empty() ? 0 : reply[0];
}
} // namespace

bool QxPowerPage::Read() {
    WaitCursorScope wait;
    TrafficWatch watch;
    {
        LabelModeScope wrap;
        powerOff = FirstByte(QxByteQuery(kBytePowerOffEnable)) == 1 ? kEnable : kDisable;
        // The printer stores seconds and the page shows minutes. For example, 5400 gives 90;
        // division truncates, so 119 gives 1.
        powerOffMinutes = DecodeWord(QxByteQuery(kBytePowerOffTime)) / 60;
        powerSave = FirstByte(QxByteQuery(kBytePowerSaveEnable)) == 1 ? kEnable : kDisable;
        powerSaveSeconds = FirstByte(QxByteQuery(kBytePowerSaveTime));
    }
    if (watch.Ok())
        return true;
    // Any missing reply clears all four values, not only the one that failed.
    powerOff = powerSave = kDisable;
    powerOffMinutes = powerSaveSeconds = 0;
    return false;
}

bool QxPowerPage::InRange() const {
    return powerOffMinutes >= kMinOffMinutes && powerOffMinutes <= kMaxOffMinutes &&
           powerSaveSeconds >= kMinSaveSeconds && powerSaveSeconds <= kMaxSaveSeconds;
}

PageOutcome QxPowerPage::Write() {
    if (!InRange())
        return PageOutcome::Refused;
    WaitCursorScope wait;
    TrafficWatch watch;
    LabelModeScope wrap;
    QxByteSet(kBytePowerOffEnable, powerOff == kEnable ? 1 : 0);
    // Minutes become seconds again. The maximum of 90 gives 5400, which fits in 16 bits.
    QxByteSet16(kBytePowerOffTime, static_cast<std::uint16_t>(powerOffMinutes * 60));
    QxByteSet(kBytePowerSaveEnable, powerSave == kEnable ? 1 : 0);
    // kMaxSaveSeconds of 255 keeps the value within one byte.
    QxByteSet(kBytePowerSaveTime, static_cast<std::uint8_t>(powerSaveSeconds));
    // Asked inside the wrap, where a printer in its receipt emulation answers it.
    return watch.Ok() && ConfirmPrinterAnswers() ? PageOutcome::Done : PageOutcome::LinkFailed;
}

} // namespace marlinq
