#pragma once

#include "settings/profiles/Profile.h"

#include <optional>
#include <string>

namespace marlinq::profiles {

// Writes the profile to `path` through a temporary file in the same folder that is renamed over it
// once complete, so a reader never sees half a profile and a failed save leaves the old file as it was.
bool SaveProfileFile(const std::string& path, const Profile& profile, std::string& error);

// Reads and checks a profile file; the message names the file and, for damaged text, line and column.
std::optional<Profile> LoadProfileFile(const std::string& path, std::string& error);

} // namespace marlinq::profiles
