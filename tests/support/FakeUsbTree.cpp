/*
 * Builds a throw-away sysfs and /dev tree in a fresh temporary folder and edits it to mimic usblp
 * printers being added, unplugged and replugged. The constructor creates the root and the two base
 * folders. AddPrinter writes the device and interface attribute files and links, then calls Plug
 * to create the class/usbmisc link. Unplug and Plug share m_unpluggedNodes, which keeps each
 * removed node link's target so Plug can restore the same /dev node. The destructor clears the
 * environment variables that UseAsRoots set and deletes the whole tree.
 */
#include "FakeUsbTree.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

FakeUsbTree::FakeUsbTree() {
    std::string pattern = (fs::temp_directory_path() / "marlinq-usb-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp rewrites the trailing XXXXXX in place, which is why a mutable NUL-terminated copy is
    // passed.
    if (::mkdtemp(buffer.data()) != nullptr)
        m_root = buffer.data();
    fs::create_directories(SysRoot() + "/class/usbmisc");
    fs::create_directories(DevRoot() + "/usb");
}

FakeUsbTree::~FakeUsbTree() {
    if (m_setRoots) {
        ::unsetenv("MARLINQ_SYSFS_ROOT");
        ::unsetenv("MARLINQ_DEV_ROOT");
    }
    std::error_code ec;
    if (!m_root.empty())
        fs::remove_all(m_root, ec);
}

void FakeUsbTree::UseAsRoots() {
    ::setenv("MARLINQ_SYSFS_ROOT", SysRoot().c_str(), 1);
    ::setenv("MARLINQ_DEV_ROOT", DevRoot().c_str(), 1);
    m_setRoots = true;
}

std::string FakeUsbTree::DeviceFolder(int n) const {
    // USB port numbering starts at 1, so lp0 sits under 1-1 and lp3 under 1-4.
    return SysRoot() + "/devices/pci0000:00/usb1/1-" + std::to_string(n + 1);
}

std::string FakeUsbTree::Node(int n) const {
    return DevRoot() + "/usb/lp" + std::to_string(n);
}

void FakeUsbTree::WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void FakeUsbTree::AddPrinter(int n, const std::string& vendorId, const std::string& productId,
                             const std::string& serial, const std::string& nodeTarget,
                             const std::string& interfaceClass) {
    const std::string lp = "lp" + std::to_string(n);
    const std::string device = DeviceFolder(n);
    const std::string interface = device + "/1-" + std::to_string(n + 1) + ":1.0";
    fs::create_directories(interface + "/usbmisc/" + lp);
    WriteText(device + "/idVendor", vendorId + "\n");
    WriteText(device + "/idProduct", productId + "\n");
    if (!serial.empty())
        WriteText(device + "/serial", serial + "\n");
    WriteText(interface + "/bInterfaceClass", interfaceClass + "\n");
    // The link resolves from interface/usbmisc/lpN/device up two levels to the interface folder
    // itself.
    fs::create_symlink("../..", interface + "/usbmisc/" + lp + "/device");
    if (!nodeTarget.empty())
        fs::create_symlink(nodeTarget, Node(n));
    Plug(n);
}

void FakeUsbTree::Unplug(int n) {
    std::error_code ec;
    fs::remove(SysRoot() + "/class/usbmisc/lp" + std::to_string(n), ec);
    // Only an existing node link is remembered; for a printer added without a node, ec is set and
    // nothing is stored.
    const fs::path target = fs::read_symlink(Node(n), ec);
    if (!ec) {
        m_unpluggedNodes[n] = target.string();
        fs::remove(Node(n), ec);
    }
}

void FakeUsbTree::Plug(int n) {
    const std::string lp = "lp" + std::to_string(n);
    const std::string link = SysRoot() + "/class/usbmisc/" + lp;
    std::error_code ec;
    // Removing any existing link first keeps the unchecked create_symlink below from throwing when
    // Plug runs on a printer that is already plugged in.
    fs::remove(link, ec);
    const auto node = m_unpluggedNodes.find(n);
    if (node != m_unpluggedNodes.end()) {
        fs::create_symlink(node->second, Node(n), ec);
        m_unpluggedNodes.erase(node);
    }
    fs::create_symlink(DeviceFolder(n) + "/1-" + std::to_string(n + 1) + ":1.0/usbmisc/" + lp, link);
}

} // namespace testsupport
