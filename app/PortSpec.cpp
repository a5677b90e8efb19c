#include "app/PortSpec.h"

#include "app/CommonPort.h"
#include "ports/PortNames.h"

#include <array>
#include <charconv>

namespace marlinq {

namespace {

struct KindEntry {
    std::string_view word;
    int interfaceKind;
    int portType;
};

constexpr std::array<KindEntry, 6> kKinds{{{"net", kInterfaceEthernet, kPortNetwork},
                                           {"wifi", kInterfaceEthernet, kPortWifi},
                                           {"serial", kInterfaceSerial, kPortSerial},
                                           {"bt", kInterfaceBluetooth, kPortBluetooth},
                                           {"usb", kInterfaceUsb, kPortUsb},
                                           {"lpt", kInterfaceParallel, kPortParallel}}};

// A run of 1 to `maxDigits` decimal digits with a value up to `max`.
bool ParseNumber(std::string_view text, int max, std::size_t maxDigits, int& value) {
    if (text.empty() || text.size() > maxDigits)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value <= max;
}

bool ValidNetworkName(std::string_view name) {
    std::string_view address = name;
    const std::size_t colon = name.find(':');
    if (colon != std::string_view::npos) {
        address = name.substr(0, colon);
        int port = 0;
        if (!ParseNumber(name.substr(colon + 1), 65535, 5, port) || port < 1)
            return false;
    }
    int parts = 0;
    while (true) {
        const std::size_t dot = address.find('.');
        int value = 0;
        if (!ParseNumber(address.substr(0, dot), 255, 3, value))
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            break;
        address.remove_prefix(dot + 1);
    }
    return parts == 4;
}

// The name of a serial, Bluetooth, USB or parallel port, checked with the port layer's own grammar
// so a name that cannot be opened is refused before anything is opened. A device path ("/dev/...")
// is the port layer's to judge: whether it exists is only known when it is opened.
bool ValidDeviceName(int portType, std::string_view name, std::string& error) {
    if (name.front() == '/')
        return true;
    const kvx::XStringW wide = kvx::Widen(name);
    bool ok = true;
    const char* form = "";
    if (portType == kPortSerial || portType == kPortBluetooth) {
        kvx::SerialOptions options;
        ok = kvx::ParseSerialPortName(wide, options);
        form = "a serial port is COMn[:baud[:data bits[:parity[:stop bits[:flow]]]]] (n from 1) or a device "
               "path";
    } else if (portType == kPortParallel) {
        kvx::XStringW device;
        ok = kvx::ParseLptPortName(wide, device);
        form = "a parallel port is LPTn (n from 1) or a device path";
    } else if (portType == kPortUsb) {
        kvx::UsbPortName usb;
        ok = kvx::ParseUsbPortName(wide, usb);
        form = "a USB port is usbN, pid_XXXX, a device path or a model name";
    }
    if (!ok)
        error = std::string(form) + ", got \"" + std::string(name) + "\"";
    return ok;
}

} // namespace

bool ParsePortSpec(std::string_view text, PortSpec& out, std::string& error) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        error = "a port is KIND:NAME (KIND one of net, wifi, serial, bt, usb, lpt)";
        return false;
    }
    const std::string_view word = text.substr(0, colon);
    const std::string_view name = text.substr(colon + 1);
    for (const KindEntry& k : kKinds) {
        if (word != k.word)
            continue;
        if (name.empty()) {
            error = "the port name is empty";
            return false;
        }
        if (k.portType == kPortNetwork || k.portType == kPortWifi) {
            if (!ValidNetworkName(name)) {
                error = "a network port is ADDRESS or ADDRESS:PORT with a dotted IPv4 address, got \"" +
                        std::string(name) + "\"";
                return false;
            }
        }
        for (char c : name) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                error = "the port name holds a control character";
                return false;
            }
        }
        if (!ValidDeviceName(k.portType, name, error))
            return false;
        out.interfaceKind = k.interfaceKind;
        out.portType = k.portType;
        out.name = std::string(name);
        return true;
    }
    error = "unknown port kind \"" + std::string(word) + "\" (net, wifi, serial, bt, usb, lpt)";
    return false;
}

} // namespace marlinq
