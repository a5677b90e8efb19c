#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace portstest {

// The folder every log of the port tests goes to: "<private home>/Log". The home folder is set once for the
// whole test program, before any log opens.
std::string LogFolder();

// Text written to any log file since the capture began (UTF-16LE lines narrowed to ASCII).
class TraceCapture {
public:
    TraceCapture();
    std::string Text() const;
    bool Contains(const std::string& part) const { return Text().find(part) != std::string::npos; }
    int Count(const std::string& part) const;

private:
    std::map<std::string, std::uintmax_t> m_sizes;
};

} // namespace portstest
