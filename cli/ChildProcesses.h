#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace cli {

struct ChildResult {
    int status = 3; // exit status; 3 when it could not be started or did not end by itself
    std::string out, err;
};

// Starts `argv` (never through a shell) with `env`, standard input on /dev/null and its standard output
// and error on two pipes, whose read ends go to `fds` (close-on-exec). The child starts with no signal
// blocked, whatever its parent blocks. False when it could not be started.
bool SpawnWithPipes(const std::vector<std::string>& argv, char* const* env, pid_t& pid, int fds[2]);

// Runs each argument vector as a program of its own (never through a shell), at most `jobs` at a
// time, with `environment` added to ours; collects what each writes (up to a few MiB per stream).
// Results in the order of `commands`.
std::vector<ChildResult> RunChildren(const std::vector<std::vector<std::string>>& commands, int jobs,
                                     const std::vector<std::string>& environment);

} // namespace cli
