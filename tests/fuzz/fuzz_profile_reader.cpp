// The profile reader on untrusted files: parse, and for what parses, write and read back, compare and
// fit to another printer.
#include "settings/profiles/Profile.h"
#include "settings/profiles/ProfileCompare.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marlinq::profiles;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto profile = ParseProfile(text, error);
    (void)LineAndColumn(text, size / 2);
    if (!profile)
        return 0;
    // What was read is written back to the same document.
    std::string again;
    const auto back = ParseProfile(ProfileToJson(*profile), again);
    if (!back || back->pages.size() != profile->pages.size())
        std::abort();
    std::vector<std::string> pages;
    SelectPages(*profile, {}, pages, error);
    (void)Compare(*back, *profile, pages);
    FitProfile(*profile, profile->family, 300, true, error);
    return 0;
}
