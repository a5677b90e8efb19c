#pragma once

#include <string>

namespace kvx {

// Where the device toggle looks and keeps its notes. The helper program uses the system's own
// folders and never takes them from its environment, because it runs with raised rights.
struct ToggleRoots {
    std::string devRoot = "/dev";
    std::string sysfsRoot = "/sys";
    std::string stateFolder = "/run/marlinq-devtoggle";
};

// Switches the USB device behind a "COMn" name off (its "authorized" switch to 0) or on again. A
// switched-off device has no node, so the switch it was found through is noted in the state folder
// for the way back. 0 done; 1 the device cannot be switched (not USB, not found); 2 a bad name.
int ToggleSerialDevice(const std::string& portName, bool enable, const ToggleRoots& roots,
                       std::string& message);

} // namespace kvx
