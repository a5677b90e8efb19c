#pragma once

#include "settings/PageOutcome.h"
#include "settings/TagoPageValues.h"

#include <vector>

namespace marlinq {

// State and printer traffic of the TAGO "Interface" page: the serial settings in memory switch 2.
class TagoSerialPage {
public:
    bool Get();
    PageOutcome Set();
    // Every choice back to its first entry; nothing is written.
    void Defaults() { values = {}; }

    TagoSerialValues values;
    bool enabled = false; // the controls, after a successful read
    std::vector<PageMessage> messages;
};

} // namespace marlinq
