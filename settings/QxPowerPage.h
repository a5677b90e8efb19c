#pragma once

#include "settings/PageOutcome.h"

namespace marlinq {

// State and printer traffic of the QX "Power" page: power-off and power-save timers.
class QxPowerPage {
public:
    static constexpr int kDisable = 0, kEnable = 1;
    static constexpr int kMinOffMinutes = 1, kMaxOffMinutes = 90;
    static constexpr int kMinSaveSeconds = 10, kMaxSaveSeconds = 255;

    // False, with the values cleared, when the printer did not answer.
    bool Read();
    // Sends nothing and returns Refused when a time is out of range.
    PageOutcome Write();
    bool InRange() const;

    int powerOff = kDisable;
    int powerOffMinutes = 0;
    int powerSave = kDisable;
    int powerSaveSeconds = 0;
};

} // namespace marlinq
