#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One USB printer-class interface the kernel's usblp driver serves, as sysfs describes it.
struct UsbPrinterEntry {
    std::string name;      // "lp0"
    std::string node;      // "<dev root>/usb/lp0"
    std::string vendorId;  // four lower-case hex digits
    std::string productId; // four lower-case hex digits
    std::string serial;    // cleaned (CleanUsbSerial); empty when the device reports none
    int openError = 0;     // with the open test: why the node did not open now (EBUSY: held elsewhere)
};

struct UsbScanResult {
    std::vector<UsbPrinterEntry> printers; // in the order of their node numbers
    std::vector<std::string> skipped;      // one line per entry left out, saying why
};

// Walks <sysfsRoot>/class/usbmisc/lpN: each is a link to the interface's usbmisc/lpN folder, whose
// "device" link is the interface (bInterfaceClass 07, printer), whose parent folder is the USB device
// with idVendor, idProduct and serial. The node is <devRoot>/usb/lpN and must be a character device.
// With tryOpen the node is also opened for reading and writing (and closed again at once); a printer
// that does not open now (held by another program, no permission) stays listed with the reason in
// openError, so the printers keep their numbers whoever holds one of them. Entries that are unreadable,
// half-written or not what they should be are skipped with a line in `skipped`; nothing here blocks on a file
// that is not a sysfs attribute.
UsbScanResult ScanUsbPrinters(const std::string& sysfsRoot, const std::string& devRoot, bool tryOpen);

// Sysfs attribute texts. An id is exactly four hex digits, optionally followed by one line end, as the
// kernel writes idVendor and idProduct; anything else is refused.
bool ParseUsbId(std::string_view text, std::string& lowerHex);
// bInterfaceClass: exactly two hex digits and an optional line end.
bool ParseInterfaceClass(std::string_view text, int& value);
// The serial number as it may stand inside a device path: the line end dropped, characters other than
// letters, digits, '.', '-' and '_' replaced by '_', at most kMaxSerialLength characters.
constexpr std::size_t kMaxSerialLength = 126; // a USB string descriptor holds at most 126 characters
std::string CleanUsbSerial(std::string_view text);
// "lp" followed by 1 to 6 decimal digits.
bool ParseLpName(std::string_view name, int& number);

} // namespace platform
