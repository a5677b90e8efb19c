/*
 * Maps a parsed port name to a single device path, with the rule chosen by the name's form.
 * Lookups that can match several printers are narrowed to the first path listed. The one-argument
 * overload enumerates afresh on each call, opening every node, and resolves against the
 * process-wide catalogue.
 */
#include "ports/UsbNameResolver.h"

#include "device/KVXDeviceList.h"
#include "ports/RegistUsb.h"
#include "ports/UsbDevicePath.h"

namespace kvx {
namespace {

// FindByPid and FindBySerial join several paths with "|"; a port opens one printer, the first.
XStringW FirstPath(const XStringW& joined) {
    const int bar = joined.Find(u'|');
    return bar < 0 ? joined : joined.Left(bar);
}

} // namespace

XStringW ResolveUsbPortName(const UsbPortName& name, const CRegistUsb& usb, const CKVXDeviceList& catalogue) {
    const auto& records = usb.Records();
    switch (name.form) {
    case UsbPortName::Form::Index:
        // A number past the last printer names none: it must never reach another printer.
        if (name.index < 1 || static_cast<std::size_t>(name.index) > records.size())
            return {};
        // Names count from 1: with three records, "usb2" gives records[1].
        return records[static_cast<std::size_t>(name.index) - 1].path;
    case UsbPortName::Form::ProductId:
        return FirstPath(usb.FindByPid(name.productId));
    case UsbPortName::Form::DevicePath: {
        for (const UsbDeviceRecord& record : records)
            if (record.path.CompareNoCase(name.text.c_str()) == 0)
                return record.path;
        // If no full path matches, the node alone is tried, including "/dev/…" moved under the
        // device root.
        if (const UsbDeviceRecord* record = usb.FindByNode(GetUsbNode(name.text)))
            return record->path;
        // An unlisted path is returned as given, so a bare node can still be opened.
        return name.text;
    }
    case UsbPortName::Form::ModelName:
        if (const CKVXDeviceInfo* entry = catalogue.FindByName(name.text, 0)) {
            XStringW pid = entry->productId;
            pid.MakeLower();
            const XStringW path = FirstPath(usb.FindByPid(pid));
            if (!path.IsEmpty())
                return path;
        }
        // When the text is no model name, or no listed printer has that model's product id, it is
        // tried as a serial number.
        return FirstPath(usb.FindBySerial(name.text));
    }
    return {};
}

XStringW ResolveUsbPortName(const UsbPortName& name) {
    CRegistUsb usb;
    usb.SetUseFilter(true);
    usb.Enumerate(true);
    return ResolveUsbPortName(name, usb, CKVXDeviceList::Instance());
}

} // namespace kvx
