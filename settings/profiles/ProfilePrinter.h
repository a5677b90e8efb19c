#pragma once

#include "settings/profiles/ProfileCompare.h"

#include <string>
#include <vector>

namespace marlinq::profiles {

// Reading and writing a profile on the connected, identified printer through the settings pages'
// own logic. Results as the command line's: 0 done, 1 the printer refused or did not take a value,
// 2 refused before anything was sent, 3 the link failed.

// The settings pages the connected printer offers, in the order they are read and written.
std::vector<std::string> OfferedPages();

// The printer record and the given pages (none: every offered page). `port` is recorded as given.
int ReadPrinter(const std::vector<std::string>& pages, const std::string& port, Profile& out,
                std::string& error);

struct ApplyResult {
    std::vector<Difference> written;  // what was sent (or, on a dry run, would be)
    std::vector<Difference> notTaken; // read back after writing: `printer` holds what the printer kept
};

// Checks every difference against the connected model (the pages' own checks) and, unless
// `dryRun`, writes the pages that differ, only their differing settings, and reads them back. Any
// refused value refuses the whole profile before the first byte goes out.
int ApplyDifferences(const std::vector<Difference>& differences, const Profile& wanted, bool dryRun,
                     ApplyResult& result, std::string& error);

} // namespace marlinq::profiles
