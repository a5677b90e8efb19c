#pragma once

#include "settings/PageOutcome.h"
#include "settings/TagoPageValues.h"

#include <string>
#include <vector>

namespace marlinq {

// The message of a power-save time the printer cannot hold.
inline constexpr const char* kTagoPowerTimeRange = "The power save time takes 0 to 255 seconds.";

// State and printer traffic of the TAGO "Power" page: power-save mode and time.

class TagoPowerPage {
public:
    // False, with "Get printer information is failed." in `messages`, unless the reply has its four bytes.
    bool Get();
    // Sends the mode and the time as typed; Refused (nothing sent) when the time is not 1 to 3 digits.
    PageOutcome Set();
    // The time field takes input only while the mode is "Enable".
    bool TimeEnabled() const { return mode == 1; }

    int mode = 0;     // 0 "Disable", 1 "Enable"
    std::string time; // seconds, as shown
    bool setEnabled = false;
    std::vector<PageMessage> messages;
};

} // namespace marlinq
