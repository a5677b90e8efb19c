#pragma once

#include <string>
#include <vector>

namespace cli {

// The words bash completion offers, one a line: with no argument the verbs and global options; with
// a verb its options; "--port-kinds" the port prefixes; "--pages" the settings pages.
std::string CompletionWords(const std::vector<std::string>& args);

} // namespace cli
