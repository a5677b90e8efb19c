/*
 * Gives the device-tree and device-node roots, taken from the environment or the standard paths,
 * with trailing slashes removed so callers can append "/class/..." style paths.
 */
#include "platform/SysRoots.h"

#include <cstdlib>

namespace platform {
namespace {

std::string RootFrom(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    std::string root = value != nullptr && *value != '\0' ? value : fallback;
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

} // namespace

std::string SysfsRoot() {
    return RootFrom("MARLINQ_SYSFS_ROOT", "/sys");
}

std::string DevRoot() {
    return RootFrom("MARLINQ_DEV_ROOT", "/dev");
}

} // namespace platform
