#pragma once

#include "settings/QxBasicPage.h"

#include <optional>

namespace marlinq {

// The whole-dot range a length of the Basic page may take on the connected printer. Width and height
// are positive (the window's fields take no sign) and at most what the printer prints; tear-off and
// print offset are signed and at most one label length either way. Without a printer record the
// limits of the largest printers apply.
struct LengthLimit {
    int minDots = 0;
    int maxDots = 0;
};
LengthLimit BasicLengthLimit(QxBasicPage::Item item);

// The limit `value` (in `unit`) lies outside, none when it may be sent for this item.
std::optional<LengthLimit> LengthOutsideLimit(QxBasicPage::Item item, double value, MeasureUnit unit,
                                              int dpi);

// The first ticked length of the page that lies outside its limit (an item of QxBasicPage), none when
// every ticked value may be sent.
struct LengthFault {
    QxBasicPage::Item item;
    LengthLimit limit;
};
std::optional<LengthFault> CheckBasicLengths(const QxBasicPage& page);

// Whether the Advanced page may send this media-handling entry to the connected printer: "Peel Off"
// only where the printer has a peel-off unit.
bool MediaHandlingOffered(int index, bool peelOffOffered);

} // namespace marlinq
