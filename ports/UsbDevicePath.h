#pragma once

#include "foundation/XString.h"

namespace kvx {

// A USB printer's device path on this platform: its node, then the ids and the serial number the way a
// Windows device-interface path carries them, so the same parsing serves both:
//     <node>#vid_XXXX&pid_XXXX#<serial>#        e.g. /dev/usb/lp0#vid_3f1b&pid_0088#a1b2c3#
// The ids and the serial are lower case; the node keeps its case (file names are case-sensitive here).
// The serial holds only letters, digits, '.', '-' and '_' (see platform::CleanUsbSerial).
XStringW MakeUsbDevicePath(const XStringW& node, const XStringW& vendorId, const XStringW& productId,
                           const XStringW& serial);

// The four characters after "pid_" / "vid_" (searched from the first '#', so a folder name cannot
// fake them), empty when absent or cut short.
XStringW GetPid(const XStringW& path);
XStringW GetVid(const XStringW& path);
// The text between the first '#' after "pid_" and the next '#'; empty when either is missing.
XStringW GetSerial(const XStringW& path);
// What is opened: the text before the first '#' (the whole path when it has none).
XStringW GetUsbNode(const XStringW& path);

} // namespace kvx
