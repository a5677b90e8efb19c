#pragma once

#include "foundation/XString.h"
#include "foundation/XStringList.h"
#include "ports/DeviceNameMap.h"

namespace kvx {

// Bluetooth serial ports and switching a serial device off and on.

// The COMn names of the RFCOMM serial devices, by number.
XStringWList GetBluetoothPortList(const CDeviceNameMap& map);
XStringWList GetBluetoothPortList();

// There is one Bluetooth stack on Linux: always 0 ("other").
int GetBluetoothStack(const XStringW& portName);

// 1 when the device behind the name is there and switched on, 0 when it is not, -1 when the device
// folder cannot be read.
int IsPortEnabled(const XStringW& portName);
int IsPortEnabled(const XStringW& portName, const CDeviceNameMap& map);

// Switches the device behind a COMn name on or off through the helper program, run with pkexec so
// the user is asked for the right to do it. The helper's path: beside the executable.
bool SetUsage(const XStringW& portName, bool enable);

// The argument vector SetUsage runs: pkexec, the helper, the port name, "1" or "0".
std::vector<std::string> DeviceToggleCommand(const std::string& helperPath, const XStringW& portName,
                                             bool enable);

} // namespace kvx
