/*
 * Answers port questions for the serial devices through a CDeviceNameMap, and switches a device on
 * or off by running the toggle helper under pkexec. The overloads without a map use
 * CDeviceNameMap::Default(). SetUsage looks for the helper in the executable's folder, runs it
 * with a timeout and counts only exit code 0 as success.
 */
#include "ports/DevManHelper.h"

#include "foundation/XTraceLog.h"
#include "platform/Clock.h"
#include "platform/ModulePath.h"
#include "platform/ProcessRun.h"

#include <filesystem>
#include <sys/stat.h>

namespace kvx {
namespace {

constexpr char kHelperName[] = "marlinq-devtoggle";
// pkexec asks for a password; a user may take a while, but not for ever.
constexpr int kToggleTimeoutMs = 120000;
// SetUsage pauses this long after every toggle run, whether it succeeded or not, before it
// returns.
constexpr int kSettleMs = 1000;

} // namespace

XStringWList GetBluetoothPortList(const CDeviceNameMap& map) {
    XStringWList names;
    for (const DeviceName& port : map.BluetoothPorts())
        names.Add(port.name);
    return names;
}

XStringWList GetBluetoothPortList() {
    return GetBluetoothPortList(*CDeviceNameMap::Default());
}

int GetBluetoothStack(const XStringW&) {
    return 0;
}

int IsPortEnabled(const XStringW& portName, const CDeviceNameMap& map) {
    struct stat info {};
    // A device root that cannot be stat'd gives -1. That keeps it apart from 0, which means the
    // name resolves to no character device.
    if (::stat(map.DevRoot().c_str(), &info) != 0)
        return -1;
    const std::string device = map.Resolve(portName);
    return !device.empty() && ::stat(device.c_str(), &info) == 0 && S_ISCHR(info.st_mode) ? 1 : 0;
}

int IsPortEnabled(const XStringW& portName) {
    return IsPortEnabled(portName, *CDeviceNameMap::Default());
}

std::vector<std::string> DeviceToggleCommand(const std::string& helperPath, const XStringW& portName,
                                             bool enable) {
    return {"pkexec", helperPath, Narrow(portName), enable ? "1" : "0"};
}

bool SetUsage(const XStringW& portName, bool enable) {
    static constexpr char kTag[] = "CDevManHelper::SetUsage";
    const std::string helper = platform::ModuleFolder() + "/" + kHelperName;
    std::error_code ec;
    if (!std::filesystem::exists(helper, ec)) {
        XTraceLog::TraceError(0, kTag, __LINE__, u"no exist DevToggle execute file.");
        return false;
    }
    // Any nonzero result is logged and makes SetUsage return false, but the settle pause below
    // still runs.
    const int code = platform::RunProgram(DeviceToggleCommand(helper, portName, enable), kToggleTimeoutMs);
    if (code != 0)
        XTraceLog::TraceError(0, kTag, __LINE__, u"SetupDiCallClassInstaller : GetLastError()=%d", code);
    platform::SleepMs(kSettleMs);
    return code == 0;
}

} // namespace kvx
