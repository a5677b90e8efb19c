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

// "marlinq-cli 0.1.0 (commit 1a2b3c4d5e6f)": what --version prints for each of the three programs.
// The commit is the source tree's at configure time ("unknown" outside a git checkout).
std::string VersionLine(const std::string& program);

// Title without version information.
inline constexpr const char* kFallbackTitle = "Marlinq-II";
// The maker's vendor name, the only vendor the catalogue accepts when version information is present.
inline constexpr const char* kMakerVendor = "KORVANE";

} // namespace marlinq::shell
