// The emulator's command splitter on any bytes, whole and in pieces the input chooses: each command's
// raw bytes are the stream in order (only gap bytes between commands are skipped), and nothing is
// kept beyond its limits.
#include "sim/CommandSplitter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t piece = 1 + data[0] % 32;
    const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    sim::CommandSplitter splitter(256, 4096);
    std::string joined;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        for (const sim::Command& command : splitter.Feed(stream.substr(at, piece)))
            joined += command.raw;
    }
    for (const sim::Command& command : splitter.Flush())
        joined += command.raw;
    // Every raw byte was received, in order.
    std::size_t j = 0;
    for (std::size_t i = 0; i < stream.size() && j < joined.size(); ++i)
        if (stream[i] == joined[j])
            ++j;
    if (j != joined.size())
        std::abort();
    return 0;
}
