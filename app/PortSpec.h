#pragma once

#include <string>
#include <string_view>

namespace marlinq {

// A printer attachment as a user types it: KIND:NAME, such as "net:192.168.0.20:6101" or "serial:COM3:9600".
struct PortSpec {
    int interfaceKind = 0; // 0 Serial, 1 Parallel, 2 USB, 3 Ethernet, 4 Bluetooth
    int portType = 0;      // the port manager's kind
    std::string name;      // the port name handed to the port manager
};

// False with a reason when the text names no kind we know or a name that cannot be right.
// Every kind's name is checked before anything is opened: network names here (dotted IPv4, four
// parts 0-255, optional port 1-65535), the others with the port layer's grammar; device paths
// ("/dev/...") are left to the port layer.
bool ParsePortSpec(std::string_view text, PortSpec& out, std::string& error);

} // namespace marlinq
