#pragma once

#include "settings/profiles/Profile.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace marlinq::profiles {

struct ProfileCliOptions {
    bool json = false;
    bool dryRun = false;
    bool convertUnits = false;
    std::string pages; // --pages a,b,c
    std::string port;  // as given, recorded in a saved profile and in the result
};

// "profile save FILE", "profile diff FILE", "profile apply FILE". Check() runs before the printer is
// connected: the command line and, for diff and apply, the file (a damaged one is refused here, so
// nothing at all goes out). Run() then works on the connected, identified printer. Results as every
// command's: 0 done, 1 the printer refused or did not take a value, 2 refused, nothing sent, 3 link.
class ProfileCommand {
public:
    ProfileCommand(std::vector<std::string> words, ProfileCliOptions options);
    int Check(std::string& error);
    int Run(std::ostream& out, std::string& error);

private:
    int Save(std::ostream& out, std::string& error);
    int DiffOrApply(std::ostream& out, std::string& error);

    std::vector<std::string> m_words;
    ProfileCliOptions m_options;
    std::vector<std::string> m_pages;
    Profile m_profile;
};

} // namespace marlinq::profiles
