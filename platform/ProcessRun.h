#pragma once

#include <string>
#include <vector>

namespace platform {

// Runs a program with an argument vector (never through a shell) and waits for it to end, at most
// timeoutMs; a child still running then is asked to stop. The exit code, or -1 when it could not be
// started, was stopped or did not end normally.
int RunProgram(const std::vector<std::string>& argv, int timeoutMs);

} // namespace platform
