// Outside texts of USB discovery and the system helpers: device paths (GetPid, GetVid, GetSerial,
// GetUsbNode and the name resolution over them), sysfs attribute values, os-release text and the
// machine-wide store. Each decodes without reading past its input, and what it returns stays inside it.
#include "device/KVXDeviceList.h"
#include "foundation/CRegHelper.h"
#include "platform/OsRelease.h"
#include "platform/UsbSysfs.h"
#include "ports/PortNames.h"
#include "ports/RegistUsb.h"
#include "ports/UsbDevicePath.h"
#include "ports/UsbNameResolver.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const kvx::XStringW path = kvx::Widen(text);
    const int length = path.GetLength();
    if (kvx::GetPid(path).GetLength() > 4 || kvx::GetVid(path).GetLength() > 4 ||
        kvx::GetSerial(path).GetLength() > length || kvx::GetUsbNode(path).GetLength() > length)
        std::abort();
    kvx::UsbPortName name;
    if (kvx::ParseUsbPortName(path, name)) {
        kvx::CRegistUsb none("/nonexistent", "/nonexistent");
        (void)kvx::ResolveUsbPortName(name, none, kvx::CKVXDeviceList::Instance());
    }

    std::string id;
    if (platform::ParseUsbId(text, id) && id.size() != 4)
        std::abort();
    int value = 0;
    if (platform::ParseInterfaceClass(text, value) && (value < 0 || value > 255))
        std::abort();
    if (platform::CleanUsbSerial(text).size() > platform::kMaxSerialLength)
        std::abort();
    (void)platform::ParseLpName(text, value);

    (void)platform::ParseOsRelease(text);
    int major = 0, minor = 0;
    (void)platform::ParseKernelVersion(text, major, minor);

    kvx::RegValue reg;
    int regSize = 0;
    (void)kvx::ParseRegStore(text, "Key", "Name", reg, regSize);
    return 0;
}
