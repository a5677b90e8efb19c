// Any bytes as a status reply of each status command: decoding stays within the reply and ticks only
// boxes of that command's page.
#include "app/StatusDecode.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> reply(data, size);
    for (auto command : {marlinq::StatusCommand::Cp, marlinq::StatusCommand::Cu, marlinq::StatusCommand::Ee,
                         marlinq::StatusCommand::Cps}) {
        (void)marlinq::StatusReplyAccepted(command, reply, static_cast<int>(size));
        const auto boxes = marlinq::StatusBoxesOf(command);
        for (const marlinq::StatusBox& b : marlinq::DecodeStatus(command, reply))
            if (std::find(boxes.begin(), boxes.end(), b) == boxes.end())
                std::abort();
    }
    return 0;
}
