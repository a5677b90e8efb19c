#pragma once

#include <string>
#include <vector>

namespace clitest {

// Runs the programs of a test as an ordinary user: "nobody", with the supplementary group a device is
// given to (as the udev rule or the dialout group would), so the permission checks that root passes are
// made. Only a test that runs as root can switch users; others are ordinary users already.
class Unprivileged {
public:
    // True when running as root with setpriv at hand; otherwise false with the reason in why.
    static bool Available(std::string& why);
    // argv run as nobody with `group` as its one supplementary group (none when empty), HOME in `home`.
    static std::vector<std::string> Wrap(const std::vector<std::string>& argv, const std::string& group,
                                         const std::string& home);
    // Gives the device behind path (links followed) to group with mode 0660.
    static bool GrantGroup(const std::string& path, const std::string& group);
    // Lets everyone pass through the folder and read what is below it (mode 0755 on folders, 0644 on
    // files); a private test folder is 0700.
    static bool OpenFolder(const std::string& path);
    // A folder nobody owns and may write, for HOME.
    static bool MakeHome(const std::string& path);
};

} // namespace clitest
