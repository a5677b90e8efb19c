#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts argv[0] (looked up in PATH when it holds no '/') with the given argument vector, never through
// a shell, and waits for it to end. Returns its exit status (0 success), 128 + the signal that ended it,
// or, when it could not be started at all, -errno.
int RunProgram(const std::vector<std::string>& argv);

// Starts `file` (inside `folder` unless it is an absolute path) with `arguments` through `launcher`
// (pkexec: the user is asked to authorise, as the system's policy says) and waits without limit.
// 0 on success; otherwise as RunProgram (pkexec itself answers 126 when not authorised and 127 when
// the dialog was dismissed). An empty file name gives -EINVAL and starts nothing.
int RunElevated(const std::string& folder, const std::string& file, const std::vector<std::string>& arguments,
                const std::string& launcher = "pkexec");

} // namespace platform
