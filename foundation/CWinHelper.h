#pragma once

#include "foundation/XString.h"
#include "foundation/XStringList.h"

#include <array>

namespace kvx {

// The system facts and services the library and the programs share. On Linux there is no Windows
// version to tell: CheckOS reports the newest workstation code, so every caller takes its newest path,
// and the text of the running system (os-release and the kernel) is traced where the version was.
class CWinHelper {
public:
    static constexpr int kLaterServer = 2018;
    static constexpr int kLaterWorkstation = 2019;

    static int CheckOS();
    // The kernel's major and minor version; traces them with the system's pretty name.
    static bool GetMajorVer(int& major, int& minor);
    // "Debian GNU/Linux 12 (bookworm), kernel 6.1.0-18-amd64".
    static XStringW GetOsDescription();
};

int GetWindowsVersionCode();

// What a version resource told; here the version constants compiled into the program.
struct VersionStrings {
    XStringW companyName;
    XStringW fileVersion;
    XStringW productName;
    XStringW legalCopyright;
    std::array<int, 4> numbers{}; // major, minor, build, revision
};

// An empty path means the running program, whose version constants answer. Any other file carries no
// version resource on this platform: false, empty texts.
bool GetVersionStrings(const XStringW& path, VersionStrings& out);
XStringW GetFileVersionText(const XStringW& path);    // "%d.%d.%d.%d", or "%d.%d.%d" when the revision is 0
XStringW GetProductVersionText(const XStringW& path); // the same numbers: one version for file and product

// Starts folder/file with the argument vector through pkexec and waits for it without limit; 0 on
// success, else the program's exit status, 128 + signal, or -errno when it could not start.
int RunElevated(const XStringW& folder, const XStringW& file, const XStringWList& arguments);

} // namespace kvx
