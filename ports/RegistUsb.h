#pragma once

#include "foundation/XString.h"
#include "foundation/XStringList.h"

#include <string>
#include <vector>

namespace kvx {

// One attached printer as discovery lists it.
struct UsbDeviceRecord {
    int instance = 0; // 1 + the records listed before it with the same product id
    XStringW path;    // device path (see UsbDevicePath.h)
    XStringW label;   // "USB%02d:" with the record's position, from 1
    XStringW productId;
    XStringW vendorId;
    XStringW serial;
    XStringW node;     // the device node the path opens
    int openError = 0; // why the node did not open when it was listed (EBUSY: another program holds it)
};

// Lists the maker's printers attached by USB, from sysfs (the usblp driver's usbmisc class) with the
// filter of CFindUsbList, and answers lookups by product id and serial number. Every new object adds the
// default filter pairs. Plain value object; each user enumerates into its own.
class CRegistUsb {
public:
    // Roots from MARLINQ_SYSFS_ROOT and MARLINQ_DEV_ROOT (defaults /sys and /dev).
    CRegistUsb();
    CRegistUsb(std::string sysfsRoot, std::string devRoot);

    void SetUseFilter(bool on) { m_useFilter = on; }
    // Adds the present printers that pass the filter, numbered by their place in sysfs. With tryOpen,
    // each node is also opened once to tell whether it is free (openError); a printer held by another
    // program keeps its place and number. The observer passes false, because the usblp driver lets one
    // program hold a printer at a time and the port watching it is that program. Entries skipped are
    // traced on the general log. Returns the number of records.
    int Enumerate(bool tryOpen = true);

    XStringWList GetPathList() const;
    // Paths of every record with this product id / serial number (ignoring case), joined with "|".
    XStringW FindByPid(const XStringW& productId) const;
    XStringW FindBySerial(const XStringW& serial) const;
    // The record whose node is `node`, or whose node is `node` moved from "/dev" to the device root.
    const UsbDeviceRecord* FindByNode(const XStringW& node) const;
    // Filter check of a device path; true for every path when the filter is off.
    bool CheckUsbDevicePath(const XStringW& path) const;

    const std::vector<UsbDeviceRecord>& Records() const { return m_records; }
    const std::string& SysfsRoot() const { return m_sysfsRoot; }
    const std::string& DevRoot() const { return m_devRoot; }

private:
    void AddPath(const XStringW& path, const XStringW& node, int openError);

    std::string m_sysfsRoot;
    std::string m_devRoot;
    bool m_useFilter = true;
    std::vector<UsbDeviceRecord> m_records;
};

} // namespace kvx
