/*
 * Keeps the process-wide USB filter: vendor/product entries normalised into "vid_xxxx&pid_xxxx"
 * text, plus a list of serial numbers. Duplicates are not added, and only Clear removes entries.
 * Matches reads the vendor and product back from fixed positions in each entry and falls back to
 * the serial list.
 */
#include "ports/FindUsbList.h"

namespace kvx {
namespace {

XStringW WithPrefix(const XStringW& value, const char16_t* prefix) {
    XStringW text = value;
    text.MakeLower();
    // The id is lower-cased before the prefix test, so "VID_3F1B" becomes "vid_3f1b" and "3F1B"
    // also becomes "vid_3f1b". An empty id stands for "0000", meaning any.
    if (text.IsEmpty())
        text = u"0000";
    if (!text.StartsWith(prefix)) {
        XStringW prefixed = prefix;
        prefixed += text;
        return prefixed;
    }
    return text;
}

} // namespace

CFindUsbList& CFindUsbList::Instance() {
    static CFindUsbList instance;
    return instance;
}

void CFindUsbList::AddFindList(const XStringW& vendorId, const XStringW& productId) {
    XStringW entry = WithPrefix(vendorId, u"vid_");
    entry += u"&";
    entry += WithPrefix(productId, u"pid_");
    if (m_findList.Find(entry.c_str()) < 0)
        m_findList.Add(entry);
}

void CFindUsbList::AddSerial(const XStringW& serial) {
    if (!serial.IsEmpty() && m_serialList.Find(serial.c_str(), true) < 0)
        m_serialList.Add(serial);
}

// Entry "vid_VVVV&pid_PPPP": both "0000" match anything; a product id must equal the device's (with
// vendor "0000" standing for any vendor); product "0000" takes every product of the vendor. Failing
// those, a listed serial number matches.
bool CFindUsbList::Matches(const XStringW& vendorId, const XStringW& productId,
                           const XStringW& serial) const {
    const XStringWList entries = m_findList;
    for (int i = 0; i < entries.GetCount(); ++i) {
        const XStringW& entry = entries.ElementAt(i);
        // The ids sit at fixed offsets: in "vid_3f1b&pid_0000" the vendor is at 4..7 and the
        // product at 13..16, so shorter entries are skipped.
        if (entry.GetLength() < 17)
            continue;
        const XStringW v = entry.Mid(4, 4);
        const XStringW p = entry.Mid(13, 4);
        const bool anyVendor = v == u"0000";
        const bool anyProduct = p == u"0000";
        if (anyVendor && anyProduct)
            return true;
        if (!anyProduct && (anyVendor || v.CompareNoCase(vendorId) == 0) && p.CompareNoCase(productId) == 0)
            return true;
        if (anyProduct && v.CompareNoCase(vendorId) == 0)
            return true;
    }
    return !serial.IsEmpty() && m_serialList.Find(serial.c_str(), true) >= 0;
}

void CFindUsbList::Clear() {
    m_findList.RemoveAll();
    m_serialList.RemoveAll();
}

} // namespace kvx
