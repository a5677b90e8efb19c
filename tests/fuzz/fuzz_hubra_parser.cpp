// The gateway parser fed in chunks the input chooses: whole or cut, the packets delivered are the
// same, and what it keeps for an unfinished packet stays within its bound.
#include "device/KVXParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// packets joins the payloads of every delivered packet in order; devices holds each device queue's
// contents after the run.
struct Seen {
    Bytes packets;
    std::vector<Bytes> devices;
};

void OnPacket(void* context, const std::uint8_t* payload, std::size_t count) {
    auto* seen = static_cast<Seen*>(context);
    seen->packets.insert(seen->packets.end(), payload, payload + count);
}

// Feeds the stream in pieces of 1 to 256 bytes, taken in turn from the cut bytes; with no cut
// bytes there is one whole piece. For example, cuts {3, 0} give pieces 4, 1, 4, 1 and so on.
Seen Run(const std::uint8_t* data, std::size_t size, const std::uint8_t* cuts, std::size_t cutCount) {
    Seen seen;
    kvx::CHubraParser parser;
    parser.SetPacketReceiver(OnPacket, &seen);
    // Devices 0 to 19 are all used, and status recognition is on only for 10 to 19.
    for (int device = 0; device < 20; ++device) {
        parser.SetUseDevice(device, true);
        parser.SetStatusRecognition(device, device >= 10);
    }
    std::size_t at = 0;
    for (std::size_t c = 0; at < size; ++c) {
        const std::size_t piece = cutCount == 0 ? size : 1 + cuts[c % cutCount];
        const std::size_t n = piece < size - at ? piece : size - at;
        parser.Input(data + at, n);
        at += n;
        // The bound on held bytes is checked after every piece, not only at the end.
        if (parser.PendingCount() > kvx::CHubraParser::kMaxPending)
            std::abort();
    }
    for (int device = 0; device < 20; ++device) {
        const kvx::CKVXQueue* q = parser.DataQueue(device);
        seen.devices.emplace_back(q->Data(), q->Data() + q->Count());
    }
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte mod 8 is the number of cut bytes after it. For example, 10 gives two cut
    // bytes, data[1] and data[2], and the stream starts at data[3].
    const std::size_t cutCount = size > 0 ? data[0] % 8 : 0;
    if (size < 1 + cutCount)
        return 0;
    const std::uint8_t* stream = data + 1 + cutCount;
    const std::size_t length = size - 1 - cutCount;
    const Seen whole = Run(stream, length, nullptr, 0);
    const Seen chunked = Run(stream, length, data + 1, cutCount);
    if (whole.packets != chunked.packets)
        std::abort();
    return 0;
}
