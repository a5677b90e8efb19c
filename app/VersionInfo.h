#pragma once

#include <string>

namespace marlinq::shell {

// The program's version information (compiled-in constants standing in for a version resource).
struct VersionInfo {
    bool present = false;
    std::string productName;
    int major = 0, minor = 0, build = 0, revision = 0;
    std::string legalNotice;
};

VersionInfo ProgramVersionInfo();

// Title without version information.
inline constexpr const char* kFallbackTitle = "Marlinq-II";
// The maker's vendor name, the only vendor the catalogue accepts when version information is present.
inline constexpr const char* kMakerVendor = "KORVANE";

} // namespace marlinq::shell
