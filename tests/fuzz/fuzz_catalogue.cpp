// The device catalogue loader over a category text of any content: entries that parse are kept,
// the rest dropped, and look-ups over what was kept never fail.
#include "device/KVXDeviceList.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size); // NUL-terminated for the loader
    const kvx::EmbeddedText texts[] = {{"1_label", text.c_str()}, {"4_hubra", text.c_str()}};
    kvx::CKVXDeviceList list(texts);
    list.AddLabelJson();
    list.AddHubraJson();
    for (const auto& entry : list.Entries()) {
        (void)kvx::CKVXDeviceList::DisplayName(*entry);
        (void)list.FindByName(kvx::Widen("KR-D420"), 0);
    }
    (void)list.Find(kvx::Widen("0040"), 1);
    (void)list.TypeText(3);
    return 0;
}
