/*
 * Reads and writes the serial settings held in memory switch 2, using the six indexes of
 * TagoSerialValues. Get decodes the switch into those indexes; Set encodes them back into one byte
 * and writes the whole switch.
 */
#include "settings/TagoSerialPage.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "settings/TagoMemorySwitch.h"

namespace marlinq {

bool TagoSerialPage::Get() {
    WaitCursorScope wait;
    messages.clear();
    const auto value = ReadTagoSwitch(kSerialSwitch);
    // When the read fails, values and enabled keep whatever they held before.
    if (value) {
        values = DecodeSerialSwitch(*value);
        enabled = true;
    }
    messages.push_back({0,
                        value ? "Get serial communication status is successful"
                              : "Get serial communication status is failed",
                        !value});
    return value.has_value();
}

PageOutcome TagoSerialPage::Set() {
    WaitCursorScope wait;
    messages.clear();
    // Encoding a baud of -1 would write the "By Dip Switch" bits, so a baud that matched no entry
    // is refused here rather than silently changed.
    if (values.baud < 0) {
        messages.push_back({225, {}, true});
        return PageOutcome::Refused;
    }
    const bool ok = WriteTagoSwitch(kSerialSwitch, EncodeSerialSwitch(values));
    if (!ok) {
        messages.push_back({225, {}, true});
        return PageOutcome::LinkFailed;
    }
    messages.push_back({222, {}, false});
    messages.push_back({223, {}, false});
    messages.push_back({0, "Please, close application and re-connect printer", false});
    return PageOutcome::Done;
}

} // namespace marlinq
