// Any printer reply as one drive's graphic listing: rows of the asked drive with sizes that are not
// negative, and a free-space text of digits or "N/A".
#include "content/GraphicStorage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const marlinq::DriveListing listing = marlinq::ParseDriveReply(reply, "R:", {"GRF", "PNG"});
    for (const marlinq::StorageRow& row : listing.rows) {
        if (row.drive != "R:" || row.sizeKb < 0 || row.file.size() > size)
            std::abort();
    }
    if (listing.freeText != "N/A" && listing.freeText.find_first_not_of("0123456789") != std::string::npos)
        std::abort();
    return 0;
}
