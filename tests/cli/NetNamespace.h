#pragma once

#include <string>
#include <vector>

namespace clitest {

// A network namespace of the test's own, removed when this object ends. Names carry the process id,
// so parallel test programs never meet, and namespaces left by a test program that died are removed
// by the next one.
class NetNamespace {
public:
    NetNamespace();
    ~NetNamespace();
    NetNamespace(const NetNamespace&) = delete;
    NetNamespace& operator=(const NetNamespace&) = delete;

    // Empty when the namespace exists; otherwise why the machine does not allow it.
    const std::string& Unavailable() const { return m_why; }
    const std::string& Name() const { return m_name; }
    // argv run inside the namespace (the program path stays as given).
    std::vector<std::string> Exec(const std::vector<std::string>& argv) const;

    // A veth pair between two namespaces, each end up with its address ("10.77.0.1/24"), broadcast set.
    static std::string Link(const NetNamespace& a, const std::string& addressA, const NetNamespace& b,
                            const std::string& addressB);

private:
    std::string m_name;
    std::string m_why;
};

} // namespace clitest
