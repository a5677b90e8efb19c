#pragma once

#include <map>
#include <string>

namespace testsupport {

// A sysfs and /dev tree in a private temporary folder, laid out as the usblp driver lays out its
// printers: class/usbmisc/lpN links to the interface's usbmisc/lpN folder, whose "device" link is the
// interface (bInterfaceClass), whose parent is the USB device (idVendor, idProduct, serial); the node is
// dev/usb/lpN, a link to whatever stands in for the printer (a pseudo-terminal in the tests).
class FakeUsbTree {
public:
    FakeUsbTree();
    ~FakeUsbTree(); // removes the tree and, when UseAsRoots was called, the environment variables
    FakeUsbTree(const FakeUsbTree&) = delete;
    FakeUsbTree& operator=(const FakeUsbTree&) = delete;

    std::string SysRoot() const { return m_root + "/sys"; }
    std::string DevRoot() const { return m_root + "/dev"; }
    // Sets MARLINQ_SYSFS_ROOT and MARLINQ_DEV_ROOT to this tree (for code that reads them).
    void UseAsRoots();

    // Printer lpN. Empty nodeTarget: no node.
    void AddPrinter(int n, const std::string& vendorId, const std::string& productId,
                    const std::string& serial, const std::string& nodeTarget,
                    const std::string& interfaceClass = "07");
    void Unplug(int n); // the class link and the node go, as when the cable is pulled
    void Plug(int n);   // and come back
    std::string DeviceFolder(int n) const;
    std::string Node(int n) const;
    static void WriteText(const std::string& path, const std::string& text);

private:
    std::string m_root;
    std::map<int, std::string> m_unpluggedNodes; // node link targets while unplugged
    bool m_setRoots = false;
};

} // namespace testsupport
