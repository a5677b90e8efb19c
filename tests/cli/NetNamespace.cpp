/*
 * Creates and removes network namespaces by running the iproute2 ip program through Run. The
 * constructor first deletes namespaces left by processes that have died, then adds one named after
 * this process id and a per-process counter and brings up its loopback; any failure is kept as a
 * reason rather than thrown. Exec builds a command that runs inside the namespace, Link joins two
 * namespaces with a veth pair, and the destructor deletes the namespace.
 */
#include "NetNamespace.h"

#include "Subprocess.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sstream>
#include <unistd.h>

namespace clitest {

namespace {

// Marks the namespaces this code makes; RemoveStale touches only names that start with it.
const char* const kPrefix = "mqdisc";

std::string IpProgram() {
    // The first executable candidate wins; an empty result makes the constructor report that ip is
    // missing.
    for (const char* path : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"})
        if (access(path, X_OK) == 0)
            return path;
    return {};
}

// Removes namespaces of earlier test programs that ended without cleaning up.
void RemoveStale(const std::string& ip) {
    std::istringstream list(Run({ip, "netns", "list"}).out);
    std::string line;
    while (std::getline(list, line)) {
        // A listed line may carry more text after a space; only the name before it is kept.
        const std::string name = line.substr(0, line.find(' '));
        if (name.rfind(kPrefix, 0) != 0)
            continue;
        // Names are prefix, pid, "n", counter; atol reads the digits up to the "n", so
        // "mqdisc1234n0" gives 1234.
        const pid_t owner = static_cast<pid_t>(std::atol(name.c_str() + std::string(kPrefix).size()));
        // Deletes only when the owner id is positive, is not this process, and kill with signal 0
        // reports no such process; a live owner, even one this process may not signal, keeps its
        // namespace.
        if (owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH)
            Run({ip, "netns", "del", name});
    }
}

} // namespace

NetNamespace::NetNamespace() {
    // Shared by every object in the process, so two namespaces get different names, such as
    // mqdisc1234n0 and mqdisc1234n1.
    static std::atomic<int> counter{0};
    const std::string ip = IpProgram();
    if (ip.empty()) {
        m_why = "the ip program of iproute2 is not installed";
        return;
    }
    if (geteuid() != 0) {
        m_why = "network namespaces need root";
        return;
    }
    RemoveStale(ip);
    const std::string name = kPrefix + std::to_string(getpid()) + "n" + std::to_string(counter++);
    const RunResult added = Run({ip, "netns", "add", name});
    if (added.status != 0) {
        m_why = "ip netns add failed: " + added.err;
        return;
    }
    // The name is set only once the add succeeded, so the destructor deletes only what exists; a
    // loopback failure keeps the name, so it is still deleted, but makes Unavailable non-empty.
    m_name = name;
    const RunResult lo = Run({ip, "-n", m_name, "link", "set", "lo", "up"});
    if (lo.status != 0)
        m_why = "loopback in the namespace: " + lo.err;
}

NetNamespace::~NetNamespace() {
    // Deleting the namespace removes its end of any veth pair, and with it the other end.
    if (!m_name.empty())
        Run({IpProgram(), "netns", "del", m_name});
}

std::vector<std::string> NetNamespace::Exec(const std::vector<std::string>& argv) const {
    // An empty argv gives just the exec prefix, which serves as a launcher for SimProcess.
    std::vector<std::string> out = {IpProgram(), "netns", "exec", m_name};
    out.insert(out.end(), argv.begin(), argv.end());
    return out;
}

std::string NetNamespace::Link(const NetNamespace& a, const std::string& addressA, const NetNamespace& b,
                               const std::string& addressB) {
    const std::string ip = IpProgram();
    const std::vector<std::vector<std::string>> steps = {
        {ip, "-n", a.m_name, "link", "add", "veth0", "type", "veth", "peer", "name", "veth1", "netns",
         b.m_name},
        {ip, "-n", a.m_name, "addr", "add", addressA, "brd", "+", "dev", "veth0"},
        {ip, "-n", b.m_name, "addr", "add", addressB, "brd", "+", "dev", "veth1"},
        {ip, "-n", a.m_name, "link", "set", "veth0", "up"},
        {ip, "-n", b.m_name, "link", "set", "veth1", "up"},
    };
    for (const auto& step : steps) {
        const RunResult r = Run(step);
        if (r.status != 0)
            return step[3] + " " + step[4] + ": " + r.err;
    }
    return {};
}

} // namespace clitest
