#pragma once

#include <string>
#include <vector>

namespace cli {

struct ChildResult {
    int status = 3; // exit status; 3 when it could not be started or did not end by itself
    std::string out, err;
};

// Runs each argument vector as a program of its own (never through a shell), at most `jobs` at a
// time, with `environment` added to ours; collects what each writes (up to a few MiB per stream).
// Results in the order of `commands`.
std::vector<ChildResult> RunChildren(const std::vector<std::vector<std::string>>& commands, int jobs,
                                     const std::vector<std::string>& environment);

} // namespace cli
