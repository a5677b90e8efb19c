#pragma once

#include <string>
#include <vector>

namespace cli {

// Appends the ports of a --ports-file (one a line, "#" comments, blank lines skipped) to `ports`;
// false with a message when it cannot be read or is too large for a list of ports.
bool ReadPortsFile(const std::string& path, std::vector<std::string>& ports, std::string& error);

// This program's own path, to start it again for one printer.
std::string SelfPath();

} // namespace cli
