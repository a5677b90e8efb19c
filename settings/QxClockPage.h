#pragma once

#include "settings/PageOutcome.h"

#include <string>
#include <string_view>

namespace marlinq {

// A date and time as the printer's clock takes it (local time, 24-hour).
struct ClockTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const ClockTime&) const = default;
};

// The computer's local time now.
ClockTime ComputerClock();
// True for a real calendar date (years 2000 to 2099, the printers' range) and a time of day.
bool ValidClockTime(const ClockTime& time);
// "YYYY-MM-DDTHH:MM:SS"; false when the text is not of that form or not a valid time.
bool ParseClockTime(std::string_view text, ClockTime& time);
// The batch that sets the clock: "^XA", "^ST03,09,2026,07,05,03,M", "^XZ", "^XA^JUS^XZ".
std::string ClockBatchText(const ClockTime& time);

// The QX "Real-Time Clock" page.
class QxClockPage {
public:
    bool setClock = false;        // "Set Real Time Clock"
    bool useComputerClock = true; // "... To Computers Clock", else the pickers
    ClockTime chosen = ComputerClock();

    bool PickersEnabled() const { return setClock && !useComputerClock; }
    // "Set to Printer": nothing while the box is clear (Done). A chosen time that is no real date is
    // Refused (nothing sent); LinkFailed when the batch did not reach the printer.
    PageOutcome Send();
    // The time Send would write now.
    ClockTime TimeToSend() const;
};

} // namespace marlinq
