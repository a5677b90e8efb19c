/*
 * Finds the running executable through the /proc/self/exe link, then cuts its folder from that
 * path.
 */
#include "platform/ModulePath.h"

#include <limits.h>
#include <unistd.h>

namespace platform {

std::string ModulePath() {
    char buf[PATH_MAX + 1];
    // readlink adds no terminating zero, so the string is built from the returned length n.
    const ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0)
        return {};
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string ModuleFolder() {
    std::string path = ModulePath();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

} // namespace platform
