#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace clitest {

struct RunResult {
    int status = -1; // exit status; -1 when it did not exit by itself in time
    std::string out;
    std::string err;
};

// Runs a program (no shell) and collects its output; killed when it outlives timeoutMs.
RunResult Run(const std::vector<std::string>& argv, int timeoutMs = 30000);

// The emulator program on a free local port, stopped when this object ends.
class SimProcess {
public:
    // Extra arguments follow "--listen 127.0.0.1:0 --record FILE". A launcher (such as "ip netns exec
    // NAME") runs the emulator through itself; it must exec the program in the same process.
    explicit SimProcess(const std::vector<std::string>& extraArgs,
                        const std::vector<std::string>& launcher = {});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    bool Started() const { return m_port > 0; }
    int Port() const { return m_port; }
    std::string PortArg() const { return "net:127.0.0.1:" + std::to_string(m_port); }
    // Stops the emulator (so its record is complete) and returns the bytes it received.
    std::string StopAndRecord();
    const std::string& StartError() const { return m_error; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
    std::string m_dir;
    std::string m_record;
    std::string m_error;
};

// A private folder that is removed with its files when this object ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

// A local TCP port on which nothing listens (bound, then released).
int UnusedLocalPort();

std::string ReadFile(const std::string& path);

} // namespace clitest
