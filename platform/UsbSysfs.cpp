/*
 * Finds USB printers by listing the usbmisc class in a sysfs tree. ScanUsbPrinters collects the
 * lpN names in number order and hands each one to ScanOne. ScanOne follows the device link to the
 * interface and requires the printer class. It then reads the vendor and product ids and an
 * optional serial from the parent device, and checks the device node, optionally opening it. Every
 * name ends up either in printers or, with a reason, in skipped.
 */
#include "platform/UsbSysfs.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t kMaxAttributeBytes = 256;
constexpr int kPrinterClass = 0x07;

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // Called only after IsHex has passed. The | 0x20 lowers an upper-case letter, so 'B' and 'b'
    // both give 11.
    return (c | 0x20) - 'a' + 10;
}

std::string_view WithoutLineEnd(std::string_view text) {
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    return text;
}

// Reads one attribute. Opened without blocking and checked to be a regular file, so a fake tree with a
// FIFO or a device in place of an attribute cannot stall the scan.
bool ReadAttribute(const std::string& path, std::string& text, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = path + ": not a regular file";
        return false;
    }
    // A single read of at most 256 bytes, so a longer attribute is cut at that length.
    char buffer[kMaxAttributeBytes];
    ssize_t n = 0;
    // Retried only when a signal interrupts the read. EAGAIN from the non-blocking open is
    // reported as a failure.
    do {
        n = ::read(fd, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n < 0) {
        why = path + ": " + std::strerror(errno);
        return false;
    }
    text.assign(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    // At most 32 characters are shown, and any byte outside printable ASCII becomes '?', so a
    // reason string never carries control bytes from the tree.
    for (char c : text.substr(0, 32))
        out += static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F ? c : '?';
    return out + "\"";
}

std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return {};
    return resolved;
}

bool ScanOne(const std::string& sysfsRoot, const std::string& devRoot, const std::string& name, bool tryOpen,
             UsbPrinterEntry& entry, std::string& why) {
    // realpath resolves the device symlink to the interface directory. When it fails, its errno
    // goes into the reason.
    const std::string interface = RealPath(sysfsRoot + "/class/usbmisc/" + name + "/device");
    if (interface.empty()) {
        why = name + ": no device link (" + std::strerror(errno) + ")";
        return false;
    }
    std::string text;
    int interfaceClass = 0;
    if (!ReadAttribute(interface + "/bInterfaceClass", text, why))
        return false;
    if (!ParseInterfaceClass(text, interfaceClass)) {
        why = name + ": bInterfaceClass " + Quoted(text) + " is not two hex digits";
        return false;
    }
    if (interfaceClass != kPrinterClass) {
        why = name + ": interface class " + std::to_string(interfaceClass) + " is not a printer";
        return false;
    }
    // The USB device directory is the interface's parent, that is, the text before the last '/'.
    const std::string device = interface.substr(0, interface.rfind('/'));
    for (const auto& [attribute, target] :
         {std::pair{"idVendor", &entry.vendorId}, std::pair{"idProduct", &entry.productId}}) {
        if (!ReadAttribute(device + "/" + attribute, text, why))
            return false;
        if (!ParseUsbId(text, *target)) {
            why = name + ": " + attribute + " " + Quoted(text) + " is not four hex digits";
            return false;
        }
    }
    // Many devices report no serial number; that is no reason to leave them out.
    std::string ignored;
    entry.serial = ReadAttribute(device + "/serial", text, ignored) ? CleanUsbSerial(text) : std::string();

    entry.name = name;
    entry.node = devRoot + "/usb/" + name;
    struct stat info {};
    if (::stat(entry.node.c_str(), &info) != 0) {
        why = name + ": " + entry.node + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISCHR(info.st_mode)) {
        why = name + ": " + entry.node + " is not a character device";
        return false;
    }
    // A failed test open is stored in openError, but the entry is still kept. A printer the user
    // cannot open yet is therefore listed along with its errno.
    if (tryOpen) {
        const int fd = ::open(entry.node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            entry.openError = errno;
        else
            ::close(fd);
    }
    return true;
}

} // namespace

bool ParseUsbId(std::string_view text, std::string& lowerHex) {
    text = WithoutLineEnd(text);
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), IsHex))
        return false;
    lowerHex.clear();
    for (char c : text)
        lowerHex += static_cast<char>(c >= 'A' && c <= 'F' ? c | 0x20 : c);
    return true;
}

bool ParseInterfaceClass(std::string_view text, int& value) {
    text = WithoutLineEnd(text);
    if (text.size() != 2 || !IsHex(text[0]) || !IsHex(text[1]))
        return false;
    value = HexValue(text[0]) * 16 + HexValue(text[1]);
    return true;
}

std::string CleanUsbSerial(std::string_view text) {
    text = WithoutLineEnd(text);
    std::string out;
    // Characters beyond kMaxSerialLength are dropped. Any character other than letters, digits,
    // '.', '-' and '_' becomes '_', so "AB 12/3" gives "AB_12_3".
    for (char c : text.substr(0, kMaxSerialLength)) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           c == '.' || c == '-' || c == '_';
        out += plain ? c : '_';
    }
    return out;
}

bool ParseLpName(std::string_view name, int& number) {
    // Accepts "lp" followed by 1 to 6 digits, which keeps number well inside int. "lp" alone and
    // "lpx" fail.
    if (name.size() < 3 || name.size() > 8 || name.substr(0, 2) != "lp")
        return false;
    number = 0;
    for (char c : name.substr(2)) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

UsbScanResult ScanUsbPrinters(const std::string& sysfsRoot, const std::string& devRoot, bool tryOpen) {
    UsbScanResult result;
    const std::string folder = sysfsRoot + "/class/usbmisc";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return result; // no usbmisc class: no USB printer driver loaded, nothing attached
    std::vector<std::pair<int, std::string>> names;
    while (const dirent* item = ::readdir(dir)) {
        int number = 0;
        if (ParseLpName(item->d_name, number))
            names.emplace_back(number, item->d_name);
    }
    ::closedir(dir);
    // Sorting the (number, name) pairs puts lp2 before lp10, which plain text order would not.
    std::sort(names.begin(), names.end());
    for (const auto& [number, name] : names) {
        UsbPrinterEntry entry;
        std::string why;
        if (ScanOne(sysfsRoot, devRoot, name, tryOpen, entry, why))
            result.printers.push_back(std::move(entry));
        else
            result.skipped.push_back(std::move(why));
    }
    return result;
}

} // namespace platform
