#pragma once

#include <string>

namespace platform {

// Full path of the running executable (UTF-8), or empty when it cannot be read.
std::string ModulePath();
// Folder of the running executable, without a trailing slash.
std::string ModuleFolder();

} // namespace platform
