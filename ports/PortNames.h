#pragma once

#include "foundation/XString.h"
#include "ports/SerialOptions.h"

#include <cstdint>

namespace kvx {

// Pure parsers of the port-name grammar of every kind. They never touch a device; each returns false
// for a name that does not fit its form and leaves the caller to trace it.

// "a.b.c.d" or "a.b.c.d:port": four decimal parts 0-255, port 1-65535, default 9100.
struct NetPortName {
    XStringW address;
    std::uint32_t hostOrderAddress = 0; // a << 24 | b << 16 | c << 8 | d
    int port = 0;
};
bool ParseNetPortName(const XStringW& name, NetPortName& out);

// "COMn[:baud[:dataBits[:parity[:stopBits[:flow]]]]]", case-insensitive; a device path such as
// "/dev/ttyUSB0" may stand in place of "COMn". A device path that holds ':' itself is taken whole where
// it exists (the one look at the file system these parsers make). Fields present replace the
// values already in options; an empty field keeps them. Flow is read only when all six fields are
// there. On failure options may hold the fields parsed before the bad one.
bool ParseSerialPortName(const XStringW& name, SerialOptions& options);

// Single fields, exposed for the tables of the tests and the settings pages.
bool ParseParity(const XStringW& field, int& parity);
bool ParseStopBits(const XStringW& field, int& stopBits);
bool ParseFlow(const XStringW& field, int& flow);

// USB names: "usb[n][:…]" (n from 1: the n-th printer in the system's order; "usb" is the first),
// "pid_XXXX" or "XXXX" (product id),
// a device path ("\\?\…" or "/…"), anything else a model name.
struct UsbPortName {
    enum class Form { Index, ProductId, DevicePath, ModelName };
    Form form = Form::ModelName;
    int index = 1;      // Form::Index
    XStringW productId; // Form::ProductId: four lower-case hex digits
    XStringW text;      // Form::DevicePath and Form::ModelName: the name unchanged
};
bool ParseUsbPortName(const XStringW& name, UsbPortName& out);

// "LPTn[:…]", case-insensitive: device is "LPT<n>", upper case; or a device path, given back as it is.
bool ParseLptPortName(const XStringW& name, XStringW& device);

} // namespace kvx
