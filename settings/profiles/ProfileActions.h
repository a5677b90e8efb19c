#pragma once

#include "settings/profiles/ProfilePrinter.h"

#include <string>
#include <vector>

namespace marlinq::profiles {

// What the User Setting Manager's two buttons do on the connected printer. Results as ProfilePrinter's.

// Reads every page and writes the file (replaced only after a complete read).
int SaveConnectedPrinter(const std::string& path, const std::string& port, std::string& error);

// Loads the file, checks it fits the printer, reads the printer and lists what differs: the window
// shows this list and asks before anything is written.
struct PreparedApply {
    Profile wanted;
    std::vector<Difference> differences;
};
int PrepareApply(const std::string& path, PreparedApply& prepared, std::string& error);

// One line per difference, for showing to a user: "basic.darkness: 10 → 15".
std::string DifferencesText(const std::vector<Difference>& differences);

} // namespace marlinq::profiles
