#pragma once

#include "foundation/XString.h"
#include "foundation/XStringList.h"

namespace kvx {

// A vendor and product id pair of the filter; product "0000" means any product of the vendor.
struct UsbFilterPair {
    const char16_t* vendorId;
    const char16_t* productId;
};

// The filter pairs every new CRegistUsb adds. Entry 1 is the maker's vendor id, as the device catalogue
// gives it for every model. Entries 2 to 5 stand for an earlier brand of the maker's printers (one vendor
// id with one product, a second vendor id with two) and a microcontroller maker's default id pair; their
// real values were never given to us, so these are placeholders to be replaced once they are known.
inline constexpr UsbFilterPair kDefaultUsbFilters[] = {
    {u"3f1b", u"0000"}, {u"5a4b", u"0001"}, {u"5a4c", u"0010"}, {u"5a4c", u"0011"}, {u"5a4d", u"c0de"},
};

// Which USB devices count as the maker's printers: entries "vid_XXXX&pid_XXXX" (lower case) and a list of
// serial numbers (empty in this program). One per process; both lists lock themselves, so the observer
// threads may match while a caller adds.
class CFindUsbList {
public:
    static CFindUsbList& Instance();

    // Both ids lower-cased; empty becomes "0000"; the "vid_" / "pid_" prefix is added when missing.
    // An entry already listed is not added again.
    void AddFindList(const XStringW& vendorId, const XStringW& productId);
    void AddSerial(const XStringW& serial);

    // Filter match of a device's vendor, product and serial (see the .cpp).
    bool Matches(const XStringW& vendorId, const XStringW& productId, const XStringW& serial) const;

    const XStringWList& FindList() const { return m_findList; }
    const XStringWList& SerialList() const { return m_serialList; }

    // For tests that start from an empty filter.
    void Clear();

private:
    CFindUsbList() = default;

    XStringWList m_findList;
    XStringWList m_serialList;
};

} // namespace kvx
