// marlinq-devtoggle PORT 1|0: switches the USB serial device behind PORT (COMn) on (1) or off (0).
// Run through pkexec by the serial port; it trusts nothing from its caller but the two arguments.
#include "ports/DeviceToggle.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[2]) != "1" && std::string(argv[2]) != "0")) {
        std::cerr << "usage: marlinq-devtoggle COMn 1|0\n";
        return 2;
    }
    std::string message;
    const int code =
        kvx::ToggleSerialDevice(argv[1], std::string(argv[2]) == "1", kvx::ToggleRoots{}, message);
    (code == 0 ? std::cout : std::cerr) << message << "\n";
    return code;
}
