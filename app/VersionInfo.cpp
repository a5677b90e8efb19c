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

} // namespace marlinq::shell
