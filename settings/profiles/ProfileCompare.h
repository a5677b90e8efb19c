#pragma once

#include "settings/profiles/Profile.h"

#include <string>
#include <vector>

namespace marlinq::profiles {

// One setting whose value on the printer is not the profile's.
struct Difference {
    std::string page, key, printer, profile;
    bool operator==(const Difference&) const = default;
};

// Keys a page shows but a profile never writes: the unit shown, names of indexes, the module's address,
// the firmware version, and the Bluetooth PIN, which a profile never holds.
bool IsDescriptive(const std::string& page, const std::string& key);
// Keys whose values are lengths in dots.
bool IsLengthKey(const std::string& page, const std::string& key);

// The pages a command works on: the named ones (which must be in the profile), or else every page of
// the profile but "hardware", whose serial number and printer id belong to one printer.
bool SelectPages(const Profile& profile, const std::vector<std::string>& named,
                 std::vector<std::string>& pages, std::string& error);

// The settings of `pages` where the printer differs from the profile, in the profile's order.
// Descriptive keys and values the profile leaves empty (a field the printer did not offer) are skipped.
std::vector<Difference> Compare(const Profile& printer, const Profile& wanted,
                                const std::vector<std::string>& pages);

// Fits a profile to the connected printer: another family is refused; another dpi is refused unless
// `convertUnits`, which scales every length to the printer's dots (rounded to the nearest dot).
bool FitProfile(Profile& wanted, int family, int dpi, bool convertUnits, std::string& error);

// "a,b,c" into its parts; empty parts are dropped.
std::vector<std::string> SplitNames(const std::string& list);

} // namespace marlinq::profiles
