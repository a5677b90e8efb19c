#include "ports/PortNames.h"

#include "ports/PortKind.h"

#include <string_view>
#include <sys/stat.h>

namespace kvx {
namespace {

using View = std::u16string_view;

char16_t Upper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool EqualsNoCase(View a, View b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i]))
            return false;
    }
    return true;
}

bool StartsNoCase(View text, View prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsHex(char16_t c) {
    return IsDigit(c) || (Upper(c) >= u'A' && Upper(c) <= u'F');
}

// Decimal digits only, at most maxDigits of them (so the value always fits an int).
bool ParseDecimal(View text, std::size_t maxDigits, int& value) {
    if (text.empty() || text.size() > maxDigits)
        return false;
    int v = 0;
    for (char16_t c : text) {
        if (!IsDigit(c))
            return false;
        v = v * 10 + (c - u'0');
    }
    value = v;
    return true;
}

// Splits at every ':' keeping empty pieces.
std::size_t SplitFields(View text, View* fields, std::size_t maxFields) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(u':', start);
        const View piece = text.substr(start, colon == View::npos ? View::npos : colon - start);
        if (count < maxFields)
            fields[count] = piece;
        ++count;
        if (colon == View::npos)
            break;
        start = colon + 1;
    }
    return count;
}

// "<prefix><n>" with n = 1..999; gives the canonical upper-case device name.
bool ParseDeviceNumber(View text, View prefix, XStringW& device, int& number) {
    if (!StartsNoCase(text, prefix))
        return false;
    int n = 0;
    if (!ParseDecimal(text.substr(prefix.size()), 3, n) || n < 1)
        return false;
    device = XStringW(prefix);
    device.AppendFormat(u"%d", n);
    number = n;
    return true;
}

struct Word {
    const char16_t* text;
    int value;
};

bool ParseWordOrNumber(View field, const Word* words, std::size_t wordCount, int maxNumber, int& value) {
    for (std::size_t i = 0; i < wordCount; ++i) {
        if (EqualsNoCase(field, words[i].text)) {
            value = words[i].value;
            return true;
        }
    }
    int n = 0;
    if (ParseDecimal(field, 1, n) && n <= maxNumber) {
        value = n;
        return true;
    }
    return false;
}

} // namespace

bool ParseNetPortName(const XStringW& name, NetPortName& out) {
    const View text = name.view();
    const std::size_t colon = text.find(u':');
    const View address = text.substr(0, colon);
    int port = kDefaultNetPort;
    if (colon != View::npos) {
        // Up to five digits keeps the value an int; 0 and anything above 65535 name no TCP port.
        if (!ParseDecimal(text.substr(colon + 1), 5, port) || port < 1 || port > 65535)
            return false;
    }
    View parts[5];
    std::size_t start = 0;
    std::size_t count = 0;
    while (count < 5) {
        const std::size_t dot = address.find(u'.', start);
        parts[count++] = address.substr(start, dot == View::npos ? View::npos : dot - start);
        if (dot == View::npos)
            break;
        start = dot + 1;
    }
    if (count != 4)
        return false;
    std::uint32_t host = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        int value = 0;
        if (!ParseDecimal(parts[i], 3, value) || value > 255)
            return false;
        host = (host << 8) | static_cast<std::uint32_t>(value);
    }
    out.address = XStringW(address);
    out.hostOrderAddress = host;
    out.port = port;
    return true;
}

bool ParseParity(const XStringW& field, int& parity) {
    static constexpr Word kWords[] = {{u"N", kParityNone},     {u"NONE", kParityNone}, {u"O", kParityOdd},
                                      {u"ODD", kParityOdd},    {u"E", kParityEven},    {u"EVEN", kParityEven},
                                      {u"M", kParityMark},     {u"MARK", kParityMark}, {u"S", kParitySpace},
                                      {u"SPACE", kParitySpace}};
    return ParseWordOrNumber(field.view(), kWords, std::size(kWords), kParitySpace, parity);
}

bool ParseStopBits(const XStringW& field, int& stopBits) {
    return ParseWordOrNumber(field.view(), nullptr, 0, kStopTwo, stopBits);
}

// A device path in place of "COMn" or "LPTn": absolute, no control characters, of a sane length.
// Whether it is a terminal or a printer device is for the open to find out.
bool ParseDevicePath(View text, XStringW& device) {
    if (text.empty() || text.front() != u'/' || text.size() > 4095)
        return false;
    for (char16_t c : text) {
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    device = XStringW(text);
    return true;
}

bool ParseFlow(const XStringW& field, int& flow) {
    static constexpr Word kWords[] = {{u"H", kFlowHardware}, {u"HARDWARE", kFlowHardware},
                                      {u"D", kFlowHardware}, {u"DTR/DSR", kFlowHardware},
                                      {u"R", kFlowHardware}, {u"RTS/CTS", kFlowHardware},
                                      {u"S", kFlowSoftware}, {u"SOFTWARE", kFlowSoftware},
                                      {u"X", kFlowSoftware}, {u"XON/XOFF", kFlowSoftware},
                                      {u"N", kFlowNone},     {u"NONE", kFlowNone}};
    return ParseWordOrNumber(field.view(), kWords, std::size(kWords), kFlowNone, flow);
}

namespace {

bool PathExists(View path) {
    struct stat info {};
    return ::stat(Narrow(XStringW(path)).c_str(), &info) == 0;
}

// Where the device part of a serial name ends. A device path may hold ':' itself (the names under
// /dev/serial/by-path do): the longest part up to a ':' (or the whole) that exists is the device, and
// the line settings follow it. A path that does not exist ends at its first ':'.
std::size_t DeviceEnd(View text) {
    if (text.empty() || text.front() != u'/')
        return text.find(u':');
    if (text.find(u':') == View::npos || PathExists(text))
        return View::npos;
    for (std::size_t colon = text.rfind(u':'); colon != View::npos && colon > 0;
         colon = text.rfind(u':', colon - 1)) {
        if (PathExists(text.substr(0, colon)))
            return colon;
    }
    return text.find(u':');
}

} // namespace

bool ParseSerialPortName(const XStringW& name, SerialOptions& options) {
    constexpr std::size_t kFields = 6;
    View fields[kFields];
    const View text = name.view();
    const std::size_t deviceEnd = DeviceEnd(text);
    std::size_t count = 1;
    fields[0] = text.substr(0, deviceEnd);
    if (deviceEnd != View::npos)
        count += SplitFields(text.substr(deviceEnd + 1), fields + 1, kFields - 1);
    if (count > kFields)
        return false;
    XStringW device;
    int number = 0;
    if (!ParseDeviceNumber(fields[0], u"COM", device, number) && !ParseDevicePath(fields[0], device))
        return false;
    options.device = device;
    options.comNumber = number;

    auto present = [&](std::size_t i) { return i < count && !fields[i].empty(); };
    if (present(1)) {
        int baud = 0;
        // Nine digits keep the value an int; whether the line can run that fast is the device's answer.
        if (!ParseDecimal(fields[1], 9, baud) || baud < 1)
            return false;
        options.baud = baud;
    }
    if (present(2)) {
        int bits = 0;
        if (!ParseDecimal(fields[2], 1, bits) || bits < 5 || bits > 8)
            return false;
        options.dataBits = bits;
    }
    if (present(3) && !ParseParity(XStringW(fields[3]), options.parity))
        return false;
    if (present(4) && !ParseStopBits(XStringW(fields[4]), options.stopBits))
        return false;
    if (count == kFields && present(5)) {
        if (!ParseFlow(XStringW(fields[5]), options.flow))
            return false;
        const XStringW word(fields[5]);
        if (word.CompareNoCase(u"R") == 0 || word.CompareNoCase(u"RTS/CTS") == 0)
            options.handshake = kHandshakeRtsCts;
        else if (word.CompareNoCase(u"D") == 0 || word.CompareNoCase(u"DTR/DSR") == 0)
            options.handshake = kHandshakeDtrDsr;
    }
    return true;
}

bool ParseUsbPortName(const XStringW& name, UsbPortName& out) {
    const View text = name.view();
    if (text.empty())
        return false;
    out = UsbPortName{};
    if (StartsNoCase(text, u"usb")) {
        // "usb", "usbN", "usbN:", "USB0N:" and "usbN:..." all name the N-th printer ("usb" the first);
        // "usbfoo" names none rather than the first.
        out.form = UsbPortName::Form::Index;
        const std::size_t colon = text.find(u':');
        const View digits = text.substr(3, colon == View::npos ? View::npos : colon - 3);
        int index = 1;
        if (!digits.empty() && (!ParseDecimal(digits, 6, index) || index < 1))
            return false;
        out.index = index;
        return true;
    }
    if (StartsNoCase(text, u"\\\\?\\") || text.front() == u'/') {
        out.form = UsbPortName::Form::DevicePath;
        out.text = name;
        return true;
    }
    View pid = text;
    if (StartsNoCase(text, u"pid_"))
        pid = text.substr(4);
    bool hex = pid.size() == 4;
    for (char16_t c : pid)
        hex = hex && IsHex(c);
    if (hex) {
        out.form = UsbPortName::Form::ProductId;
        out.productId = XStringW(pid);
        out.productId.MakeLower();
        return true;
    }
    if (pid.size() != text.size())
        return false; // "pid_" followed by something other than four hex digits
    out.form = UsbPortName::Form::ModelName;
    out.text = name;
    return true;
}

bool ParseLptPortName(const XStringW& name, XStringW& device) {
    const View text = name.view();
    const View head = text.substr(0, text.find(u':'));
    int number = 0;
    return ParseDeviceNumber(head, u"LPT", device, number) || ParseDevicePath(head, device);
}

} // namespace kvx
