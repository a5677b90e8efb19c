/*
 * Builds a list of the attached USB printers from a sysfs scan, keeps those that pass the
 * process-wide CFindUsbList filter, and answers lookups over that list. The constructor adds the
 * default filter pairs to the shared filter. Enumerate scans the roots and traces each skipped
 * entry. It then builds a device path for every printer and hands those that pass the filter to
 * AddPath, which drops repeats and numbers the rest. The lookups read only m_records, so they find
 * nothing until Enumerate has run.
 */
#include "ports/RegistUsb.h"

#include "foundation/XTraceLog.h"
#include "platform/SysRoots.h"
#include "platform/UsbSysfs.h"
#include "ports/FindUsbList.h"
#include "ports/UsbDevicePath.h"

namespace kvx {

CRegistUsb::CRegistUsb() : CRegistUsb(platform::SysfsRoot(), platform::DevRoot()) {}

CRegistUsb::CRegistUsb(std::string sysfsRoot, std::string devRoot)
    : m_sysfsRoot(std::move(sysfsRoot)), m_devRoot(std::move(devRoot)) {
    // The filter is a single shared instance, so every CRegistUsb object adds its pairs to the
    // same list.
    CFindUsbList& filter = CFindUsbList::Instance();
    for (const UsbFilterPair& pair : kDefaultUsbFilters)
        filter.AddFindList(pair.vendorId, pair.productId);
}

int CRegistUsb::Enumerate(bool tryOpen) {
    static constexpr char kTag[] = "CRegistUsb::Enumerate";
    // With tryOpen the scan also opens each node, and the result is kept as the record's
    // openError.
    const platform::UsbScanResult scan = platform::ScanUsbPrinters(m_sysfsRoot, m_devRoot, tryOpen);
    for (const std::string& why : scan.skipped)
        XTraceLog::TraceInfo(kGeneralLogId, kTag, __LINE__, u"skipped %@", Widen(why));
    for (const platform::UsbPrinterEntry& entry : scan.printers) {
        const XStringW node = Widen(entry.node);
        const XStringW path =
            MakeUsbDevicePath(node, Widen(entry.vendorId), Widen(entry.productId), Widen(entry.serial));
        if (CheckUsbDevicePath(path))
            AddPath(path, node, entry.openError);
    }
    // m_records is never cleared here, so a second call appends to the first; a path already
    // listed is dropped by AddPath.
    return static_cast<int>(m_records.size());
}

bool CRegistUsb::CheckUsbDevicePath(const XStringW& path) const {
    if (!m_useFilter) {
        XTraceLog::TraceDetail(kGeneralLogId, "CRegistUsb::CheckUsbDevicePath", __LINE__,
                               u"no filter. return true");
        return true;
    }
    return CFindUsbList::Instance().Matches(GetVid(path), GetPid(path), GetSerial(path));
}

// instance counts earlier records with the same product id, and label follows the list position.
// With records of pid 0088 and 0099 already listed, a new 0088 record gets instance 2 and label
// "USB03:".
void CRegistUsb::AddPath(const XStringW& path, const XStringW& node, int openError) {
    UsbDeviceRecord record;
    record.openError = openError;
    record.path = path;
    record.productId = GetPid(path);
    record.vendorId = GetVid(path);
    record.serial = GetSerial(path);
    record.node = node;
    record.instance = 1;
    for (const UsbDeviceRecord& listed : m_records) {
        // A path already listed, compared without case, is dropped, so the instance counted so far
        // is discarded too.
        if (listed.path.CompareNoCase(path) == 0)
            return;
        if (listed.productId.CompareNoCase(record.productId) == 0)
            ++record.instance;
    }
    record.label.Format(u"USB%02d:", static_cast<int>(m_records.size()) + 1);
    m_records.push_back(std::move(record));
}

XStringWList CRegistUsb::GetPathList() const {
    XStringWList paths;
    for (const UsbDeviceRecord& record : m_records)
        paths.Add(record.path);
    return paths;
}

namespace {

// field is a pointer to a member, so one loop serves both the product id and the serial lookups.
// Two records with pid 0088 give "path1|path2".
template <typename Field>
XStringW JoinPaths(const std::vector<UsbDeviceRecord>& records, const XStringW& value, Field field) {
    XStringW joined;
    // An empty value returns at once, so it never matches records whose field is empty.
    if (value.IsEmpty())
        return joined;
    for (const UsbDeviceRecord& record : records) {
        if ((record.*field).CompareNoCase(value.c_str()) != 0)
            continue;
        if (!joined.IsEmpty())
            joined += u"|";
        joined += record.path;
    }
    return joined;
}

} // namespace

XStringW CRegistUsb::FindByPid(const XStringW& productId) const {
    return JoinPaths(m_records, productId, &UsbDeviceRecord::productId);
}

XStringW CRegistUsb::FindBySerial(const XStringW& serial) const {
    return JoinPaths(m_records, serial, &UsbDeviceRecord::serial);
}

const UsbDeviceRecord* CRegistUsb::FindByNode(const XStringW& node) const {
    XStringW moved;
    // Mid(4) keeps the '/' after "dev". With m_devRoot "/tmp/d", "/dev/usb/lp0" becomes
    // "/tmp/d/usb/lp0".
    if (node.StartsWith(u"/dev/")) {
        moved = Widen(m_devRoot);
        moved += node.Mid(4);
    }
    for (const UsbDeviceRecord& record : m_records)
        if (record.node == node || (!moved.IsEmpty() && record.node == moved))
            return &record;
    return nullptr;
}

} // namespace kvx
