#pragma once

#include <string>

namespace platform {

// Where the kernel's device tree and the device nodes live. Tests, demos and machines without a printer
// point these at a fake tree through MARLINQ_SYSFS_ROOT and MARLINQ_DEV_ROOT; read at every call so a
// test can switch trees between cases.
std::string SysfsRoot(); // "/sys" unless MARLINQ_SYSFS_ROOT is set and not empty
std::string DevRoot();   // "/dev" unless MARLINQ_DEV_ROOT is set and not empty

} // namespace platform
