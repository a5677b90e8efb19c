#pragma once

#include "settings/PageOutcome.h"
#include "settings/TagoPageValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// State and printer traffic of the TAGO "Hardware Info" page: texts the printer keeps for its hardware
// version, its USB serial number and a printer id (a row the window keeps hidden).
class TagoHardwarePage {
public:
    enum Row { HardwareVersion, UsbSerial, PrinterId, kRowCount };

    static int MaxLength(Row row); // 4, 16, 7
    // The text cut to the row's limit; the warning is added to `messages` when it had to be cut.
    std::string Limited(Row row, std::string_view typed);
    // Only printable characters within the limit go to the printer: the text is written into a
    // command line, where a line end would start a command of its own.
    static bool Acceptable(Row row, std::string_view text);

    bool Get(Row row);
    PageOutcome Set(Row row);
    PageOutcome Initialize(Row row);

    std::string text[kRowCount];
    std::vector<PageMessage> messages;
};

} // namespace marlinq
