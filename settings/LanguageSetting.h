#pragma once

#include "settings/PageOutcome.h"

#include <string>
#include <vector>

namespace marlinq {

class TrafficWatch;

// State and printer traffic of the "Language" page: the printer's default code page and default
// international character set, held as memory switches 1 and 3. QX printers take the commands with a
// leading "*" and guard the page with front-panel lock item 8; TAGO printers take them with "^".
class LanguageSetting {
public:
    LanguageSetting();

    // Reads both indexes (and the lock on QX printers). False, with both choices empty, when the
    // printer did not answer.
    bool Get();
    // Writes both indexes (and the lock). Refused, with nothing sent, while a choice is empty.
    PageOutcome Set();

    // 1 serial and Bluetooth, 2 parallel and Ethernet, 3 USB.
    static char InterfaceDigit();

    bool qx = true;
    std::vector<std::string> codePages;
    std::vector<std::string> icsList;
    int codePageIndex = -1;
    int icsIndex = -1;
    bool lock = false;

private:
    void GetValues();
    bool SetValues(const TrafficWatch& watch);
};

} // namespace marlinq
