#include "app/PortSpec.h"

#include "app/CommonPort.h"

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
        out.interfaceKind = k.interfaceKind;
        out.portType = k.portType;
        out.name = std::string(name);
        return true;
    }
    error = "unknown port kind \"" + std::string(word) + "\" (net, wifi, serial, bt, usb, lpt)";
    return false;
}

} // namespace marlinq
