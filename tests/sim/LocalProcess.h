#pragma once

// Other programs run from a test: started with their own environment, their output collected,
// always ended (killed when they outlive their time).

#include <string>
#include <sys/types.h>
#include <vector>

namespace simtest {

struct ProgramResult {
    int status = -1; // exit status; -1 when it did not end by itself in time
    std::string out;
    std::string err;
    long long elapsedMs = 0;
};

// Runs argv[0] (searched on PATH) with exactly the given environment ("NAME=VALUE").
ProgramResult RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         int timeoutMs);

// A program left running in the background; output goes to logPath. Killed when this ends.
class BackgroundProgram {
public:
    BackgroundProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                      const std::string& logPath);
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    bool Started() const { return m_pid > 0; }
    bool Running();
    // Waits for it to end by itself; kills it when it has not ended in time.
    void WaitOrKill(int timeoutMs);
    // The first line it writes, without its line end ("" when none came in time).
    std::string FirstLine(int timeoutMs);

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

// Whether a program of this name is on PATH.
bool OnPath(const std::string& name);

} // namespace simtest
