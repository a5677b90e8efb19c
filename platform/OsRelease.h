#pragma once

#include <string>
#include <string_view>

namespace platform {

// What the running system says about itself: os-release fields and the kernel's uname.
struct OsDescription {
    std::string name;          // NAME, "Linux" when absent
    std::string versionId;     // VERSION_ID, may be empty
    std::string prettyName;    // PRETTY_NAME, else NAME and VERSION_ID
    std::string kernelRelease; // uname release, "6.1.0-18-amd64"
    int kernelMajor = 0;
    int kernelMinor = 0;
};

// Reads KEY=VALUE lines (values plain, or in double or single quotes with backslash escapes), as
// os-release(5) describes them; unknown keys and malformed lines are ignored. Only the first 64 KiB
// of text are looked at.
OsDescription ParseOsRelease(std::string_view text);
// "major.minor…" of a kernel release text; false when it does not start with two numbers.
bool ParseKernelVersion(std::string_view release, int& major, int& minor);
// /etc/os-release, else /usr/lib/os-release, plus uname.
OsDescription DescribeOs();

} // namespace platform
