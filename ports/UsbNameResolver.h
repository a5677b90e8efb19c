#pragma once

#include "foundation/XString.h"
#include "ports/PortNames.h"

namespace kvx {

class CRegistUsb;
class CKVXDeviceList;

// Resolves a parsed USB port name against the printers listed in `usb`:
// - "usb[n]": the n-th printer (from 1; none past the last);
// - "pid_XXXX" / "XXXX": the first printer with that product id;
// - a device path: the listed printer whose node or device path it names ("/dev/…" also matches the
//   same node under the device root), else the path as given;
// - any other text: a model name of the catalogue, whose product id selects the printer, else a serial
//   number.
// Empty when nothing fits.
XStringW ResolveUsbPortName(const UsbPortName& name, const CRegistUsb& usb, const CKVXDeviceList& catalogue);

// The same over the present printers and the process-wide catalogue: what a USB port uses unless it is
// given a resolver of its own.
XStringW ResolveUsbPortName(const UsbPortName& name);

} // namespace kvx
