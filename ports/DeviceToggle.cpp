/*
 * Switches a USB serial device off and on again through its sysfs "authorized" file. Switching off
 * resolves the COMn name with a CDeviceNameMap over the given roots, then climbs from the tty's
 * device link to the USB device folder. It notes that folder in the state folder and then writes
 * 0. Switching on reads the note back, checks that it still points inside sysfs and writes 1.
 */
#include "ports/DeviceToggle.h"

#include "foundation/XString.h"
#include "ports/DeviceNameMap.h"

#include <filesystem>
#include <fstream>

namespace kvx {
namespace {

namespace fs = std::filesystem;

bool ValidComName(const std::string& name) {
    // Accepts COM1 to COM999 only: 4 to 6 characters, all digits after "COM", and a first digit
    // that is not 0.
    if (name.size() < 4 || name.size() > 6 || name.compare(0, 3, "COM") != 0 || name[3] == '0')
        return false;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
    }
    return true;
}

bool Inside(const fs::path& path, const fs::path& root) {
    const std::string p = path.string();
    const std::string r = root.string();
    // The character after the root must be '/', so "/sys2/x" is not inside "/sys" and the root is
    // not inside itself.
    return p.size() > r.size() && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/';
}

bool WriteSwitch(const fs::path& folder, const char* value) {
    std::ofstream out(folder / "authorized");
    out << value;
    out.flush();
    // The flush makes a write error show in the stream state before that state is returned.
    return static_cast<bool>(out);
}

} // namespace

int ToggleSerialDevice(const std::string& portName, bool enable, const ToggleRoots& roots,
                       std::string& message) {
    if (!ValidComName(portName)) {
        message = "the port is COMn, got \"" + portName + "\"";
        return 2;
    }
    std::error_code ec;
    const fs::path sysfs = fs::weakly_canonical(roots.sysfsRoot, ec);
    const fs::path note = fs::path(roots.stateFolder) / portName;
    if (enable) {
        std::ifstream in(note);
        std::string folder;
        if (!std::getline(in, folder)) {
            CDeviceNameMap map(roots.devRoot, roots.sysfsRoot);
            // Without a note, the port counts as on when its name still resolves (0); otherwise
            // there is nothing to switch on (1).
            const bool there = !map.Resolve(Widen(portName)).empty();
            message = there ? "already on" : "no note of " + portName + " being switched off";
            return there ? 0 : 1;
        }
        // The note is ours, but it is checked as if it were not: only a USB switch under sysfs is written.
        const fs::path device = fs::weakly_canonical(folder, ec);
        if (ec || !Inside(device, sysfs) || !fs::exists(device / "authorized") || !WriteSwitch(device, "1")) {
            message = "cannot switch on " + folder;
            return 1;
        }
        fs::remove(note, ec);
        message = "switched on";
        return 0;
    }
    CDeviceNameMap map(roots.devRoot, roots.sysfsRoot);
    const std::string node = map.Resolve(Widen(portName));
    if (node.empty()) {
        message = portName + " names no device";
        return 1;
    }
    const std::string base = fs::path(node).filename().string();
    fs::path device = fs::canonical(sysfs / "class/tty" / base / "device", ec);
    // Up from the serial interface to the USB device that carries it.
    while (!ec && Inside(device, sysfs) &&
           !(fs::exists(device / "authorized") && fs::exists(device / "idVendor")))
        device = device.parent_path();
    if (ec || !Inside(device, sysfs)) {
        message = portName + " is not a USB device and cannot be switched";
        return 1;
    }
    // The note is written before the switch, because once the device is off its node is gone and
    // the name can no longer be resolved.
    fs::create_directories(roots.stateFolder, ec);
    std::ofstream out(note);
    out << device.string() << "\n";
    out.close();
    if (!out || !WriteSwitch(device, "0")) {
        message = "cannot switch off " + device.string();
        return 1;
    }
    message = "switched off";
    return 0;
}

} // namespace kvx
