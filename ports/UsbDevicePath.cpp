/*
 * Builds and takes apart the '#'-separated device path. The node comes before the first '#',
 * followed by the vid and pid ids and the serial. The parsers search a lowercased copy from the
 * first '#' onward, so the tags match in any case, while the text they return keeps the path's own
 * case.
 */
#include "ports/UsbDevicePath.h"

namespace kvx {
namespace {

int IdsStart(const XStringW& path) {
    const int hash = path.Find(u'#');
    // With no '#' the whole string is searched from the start.
    return hash < 0 ? 0 : hash;
}

XStringW FourAfter(const XStringW& path, const char16_t* prefix) {
    XStringW lower = path;
    lower.MakeLower();
    const int at = lower.Find(prefix, IdsStart(path));
    // The four-character tag plus four id characters need 8 characters, so "…#vid_3f" yields
    // empty.
    if (at < 0 || at + 8 > path.GetLength())
        return {};
    return path.Mid(at + 4, 4);
}

} // namespace

XStringW MakeUsbDevicePath(const XStringW& node, const XStringW& vendorId, const XStringW& productId,
                           const XStringW& serial) {
    XStringW ids;
    ids.Format(u"#vid_%@&pid_%@#%@#", vendorId, productId, serial);
    ids.MakeLower();
    XStringW path = node;
    path += ids;
    return path;
}

XStringW GetPid(const XStringW& path) {
    return FourAfter(path, u"pid_");
}

XStringW GetVid(const XStringW& path) {
    return FourAfter(path, u"vid_");
}

XStringW GetSerial(const XStringW& path) {
    XStringW lower = path;
    lower.MakeLower();
    const int pid = lower.Find(u"pid_", IdsStart(path));
    if (pid < 0)
        return {};
    // The serial begins at the first '#' after the pid tag, which skips the "&pid_XXXX" text.
    const int open = path.Find(u'#', pid);
    if (open < 0)
        return {};
    const int close = path.Find(u'#', open + 1);
    if (close <= open + 1)
        return {}; // Mid with a count of 0 would give the rest of the path
    return path.Mid(open + 1, close - open - 1);
}

XStringW GetUsbNode(const XStringW& path) {
    const int hash = path.Find(u'#');
    return hash < 0 ? path : path.Left(hash);
}

} // namespace kvx
