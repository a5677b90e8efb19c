/*
 * Builds the version record from build-time macros and formats the version line from it; without
 * those macros the record keeps its defaults: not present, every number zero.
 */
#include "app/VersionInfo.h"

namespace marlinq::shell {

VersionInfo ProgramVersionInfo() {
    VersionInfo info;
#ifdef MARLINQ_VERSION_MAJOR
    info.present = true;
    info.productName = "Marlinq";
    info.major = MARLINQ_VERSION_MAJOR;
    info.minor = MARLINQ_VERSION_MINOR;
    info.build = MARLINQ_VERSION_PATCH;
    info.revision = MARLINQ_VERSION_TWEAK;
    info.legalNotice = "Copyright (C) KORVANE. All rights reserved.";
#endif
    return info;
}

std::string VersionLine(const std::string& program) {
    const VersionInfo info = ProgramVersionInfo();
#ifdef MARLINQ_BUILD_COMMIT
    const std::string commit = MARLINQ_BUILD_COMMIT;
#else
    const std::string commit;
#endif
    // The revision is left out, so major 0, minor 1, build 0 and no commit macro give "prog 0.1.0
    // (commit unknown)".
    return program + " " + std::to_string(info.major) + "." + std::to_string(info.minor) + "." +
           std::to_string(info.build) + " (commit " + (commit.empty() ? "unknown" : commit) + ")";
}

} // namespace marlinq::shell
