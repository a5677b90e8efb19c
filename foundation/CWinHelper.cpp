/*
 * Reports the running system to callers that expect Windows-style version codes, and supplies the
 * program's version texts and an elevated launcher. CheckOS always returns kLaterWorkstation after
 * tracing the system text. GetMajorVer and GetOsDescription each read platform::DescribeOs afresh
 * on every call. Version texts come from the compile-time MARLINQ_VERSION_* macros, and only for
 * an empty path. Without those macros every version query is false or empty. RunElevated narrows
 * its wide texts and hands them to platform::RunElevated, tracing the outcome.
 */
#include "foundation/CWinHelper.h"

#include "foundation/XTraceLog.h"
#include "platform/OsRelease.h"
#include "platform/Process.h"

#include <string>
#include <vector>

namespace kvx {

int CWinHelper::CheckOS() {
    XTraceLog::TraceDetail(kGeneralLogId, "CWinHelper::CheckOS", __LINE__, u"%@", GetOsDescription());
    return kLaterWorkstation;
}

bool CWinHelper::GetMajorVer(int& major, int& minor) {
    static constexpr char kTag[] = "CWinHelper::GetMajorVer";
    const platform::OsDescription os = platform::DescribeOs();
    major = os.kernelMajor;
    minor = os.kernelMinor;
    XTraceLog::TraceInfo(kGeneralLogId, kTag, __LINE__,
                         u"CurrentMajorVersionNumber:%d, CurrentVersion:%@, ProductName:%@", major,
                         Widen(os.kernelRelease), Widen(os.prettyName));
    XTraceLog::TraceInfo(kGeneralLogId, kTag, __LINE__, u"Get Major and Minor version:%d.%d", major, minor);
    // major and minor are assigned even on failure; true only when the kernel release text is
    // known.
    return !os.kernelRelease.empty();
}

XStringW CWinHelper::GetOsDescription() {
    const platform::OsDescription os = platform::DescribeOs();
    std::string text = os.prettyName;
    if (!os.kernelRelease.empty())
        text += ", kernel " + os.kernelRelease;
    return Widen(text);
}

int GetWindowsVersionCode() {
    const int code = CWinHelper::CheckOS();
    // CheckOS returns 2019 here, which is above 2014. So this always falls through: the kernel
    // version is traced and 2019 is still returned.
    if (code <= 2014)
        return code;
    // Kernel numbers are no Windows numbers: they are traced, not mapped onto Windows codes.
    int major = 0, minor = 0;
    CWinHelper::GetMajorVer(major, minor);
    return code;
}

bool GetVersionStrings(const XStringW& path, VersionStrings& out) {
    // Reset first, so a false return leaves empty texts and all four numbers at zero.
    out = VersionStrings{};
#ifdef MARLINQ_VERSION_MAJOR
    if (!path.IsEmpty())
        return false;
    out.companyName = u"KORVANE";
    out.productName = u"Marlinq";
    out.legalCopyright = u"Copyright (C) KORVANE. All rights reserved.";
    out.numbers = {MARLINQ_VERSION_MAJOR, MARLINQ_VERSION_MINOR, MARLINQ_VERSION_PATCH,
                   MARLINQ_VERSION_TWEAK};
    // path is empty at this point, so this yields the same number text GetFileVersionText gives
    // the running program.
    out.fileVersion = GetFileVersionText(path);
    return true;
#else
    (void)path;
    return false;
#endif
}

XStringW GetFileVersionText(const XStringW& path) {
    XStringW text;
#ifdef MARLINQ_VERSION_MAJOR
    if (!path.IsEmpty())
        return text;
    if (MARLINQ_VERSION_TWEAK != 0)
        text.Format(u"%d.%d.%d.%d", MARLINQ_VERSION_MAJOR, MARLINQ_VERSION_MINOR, MARLINQ_VERSION_PATCH,
                    MARLINQ_VERSION_TWEAK);
    else
        text.Format(u"%d.%d.%d", MARLINQ_VERSION_MAJOR, MARLINQ_VERSION_MINOR, MARLINQ_VERSION_PATCH);
#else
    (void)path;
#endif
    return text;
}

XStringW GetProductVersionText(const XStringW& path) {
    return GetFileVersionText(path);
}

int RunElevated(const XStringW& folder, const XStringW& file, const XStringWList& arguments) {
    static constexpr char kTag[] = "CWinHelper::RunElevated";
    std::vector<std::string> args;
    // Arguments keep their order. Only their count is traced, so their texts never reach the log.
    for (int i = 0; i < arguments.GetCount(); ++i)
        args.push_back(Narrow(arguments.GetAt(i)));
    XTraceLog::TraceInfo(kGeneralLogId, kTag, __LINE__, u"+(folder:%@, file:%@, arguments:%d)", folder, file,
                         arguments.GetCount());
    const int result = platform::RunElevated(Narrow(folder), Narrow(file), args);
    // Any non-zero result is traced as an error together with its value.
    if (result != 0)
        XTraceLog::TraceError(kGeneralLogId, kTag, __LINE__, u"-fail (%d)", result);
    else
        XTraceLog::TraceInfo(kGeneralLogId, kTag, __LINE__, u"-success");
    return result;
}

} // namespace kvx
