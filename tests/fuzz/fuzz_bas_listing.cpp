// Any printer reply as a BASIC program listing: split without reading past it, no empty or
// separator-holding names.
#include "content/BasicCommands.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    std::size_t total = 0;
    for (const std::string& name : marlinq::SplitListing(reply)) {
        if (name.empty() || name.find(',') != std::string::npos)
            std::abort();
        total += name.size();
    }
    if (total > size)
        std::abort();
    return 0;
}
