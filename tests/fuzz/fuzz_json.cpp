// The JSON wrapper on untrusted text: parse, search and turn values back to text.
#include "foundation/KVXJson.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    kvx::CKVXJson json;
    if (json.ParseNarrow(text)) {
        for (const char* narrow : {"Model", "Name", "items", "a", ""}) {
            const kvx::XStringW key = kvx::Widen(narrow);
            int value = 0;
            json.GetInt(key, value);
            json.GetString(0, key);
            json.GetObjectText(0, key);
            json.GetKeys(0, key);
        }
    }
    (void)kvx::CKVXJson::Quote(text);
    return 0;
}
