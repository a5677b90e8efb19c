#include "app/PortSpec.h"

#include "app/CommonPort.h"
#include "ports/PortNames.h"

#include <array>
#include <charconv>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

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

// A host name as DNS writes them: letters, digits, '-' and '.', not starting with '-' or '.', and with a
// letter somewhere (digits and dots alone are an address, judged by the address grammar only).
bool LooksLikeHostName(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.')
        return false;
    if (host.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos)
        return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '.'))
            return false;
    return true;
}

// Printers are usually known by name on Linux networks: "HOST[:PORT]" becomes the dotted IPv4 address
// it resolves to (the first one), once, so that everything after sees the address form.
bool ResolveHost(std::string_view name, std::string& out, std::string& error) {
    const std::size_t colon = name.find(':');
    const std::string_view host = name.substr(0, colon);
    std::string_view port;
    if (colon != std::string_view::npos)
        port = name.substr(colon + 1);
    if (!LooksLikeHostName(host))
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string hostText(host);
    // Numbers in forms the address grammar refused ("0x7f.1") are not names to look up.
    hints.ai_flags = AI_NUMERICHOST;
    if (::getaddrinfo(hostText.c_str(), nullptr, &hints, &found) == 0) {
        ::freeaddrinfo(found);
        return false;
    }
    hints.ai_flags = 0;
    found = nullptr;
    if (::getaddrinfo(hostText.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        error = "the printer name \"" + hostText + "\" has no IPv4 address";
        return false;
    }
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const std::uint32_t a = ntohl(address->sin_addr.s_addr);
    ::freeaddrinfo(found);
    out = std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 0xFF) + "." +
          std::to_string((a >> 8) & 0xFF) + "." + std::to_string(a & 0xFF);
    if (colon != std::string_view::npos)
        out += ":" + std::string(port);
    return true;
}

// The name of a serial, Bluetooth, USB or parallel port, checked with the port layer's own grammar
// so a name that cannot be opened is refused before anything is opened. A device path ("/dev/...")
// is the port layer's to judge: whether it exists is only known when it is opened.
bool ValidDeviceName(int portType, std::string_view name, std::string& error) {
    // A serial path's line settings are checked here like those after COMn.
    if (name.front() == '/' && portType != kPortSerial && portType != kPortBluetooth)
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
        std::string resolved;
        if ((k.portType == kPortNetwork || k.portType == kPortWifi) && !ValidNetworkName(name)) {
            std::string lookupError;
            if (!ResolveHost(name, resolved, lookupError) || !ValidNetworkName(resolved)) {
                error = !lookupError.empty() ? lookupError
                                             : "a network port is ADDRESS or ADDRESS:PORT with a dotted IPv4 "
                                               "address or a host name, got \"" +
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
        out.name = resolved.empty() ? std::string(name) : resolved;
        return true;
    }
    error = "unknown port kind \"" + std::string(word) + "\" (net, wifi, serial, bt, usb, lpt)";
    return false;
}

} // namespace marlinq
