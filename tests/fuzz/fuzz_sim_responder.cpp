// The emulator's responders behind its splitter, for every family: any bytes leave it standing,
// with its stores and label list within their bounds.
#include "sim/CommandSplitter.h"
#include "sim/PrinterState.h"
#include "sim/Respond.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Builds a printer of one of three families from the first byte, cuts the remaining bytes into
// commands, and answers them in order against that one state; every command shares the same state
// and time point, so the limits are checked once, after all of them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const int families[] = {1, 101, 201};
    // Example: a first byte of 0x85 is 133, and 133 % 3 is 1, which picks family 101; its top bit
    // is set, so RFID is on.
    sim::PrinterState state = sim::DefaultState(families[data[0] % 3]);
    state.rfid = (data[0] & 0x80) != 0;
    state.soundStoreMs = 0;
    state.calibrationDelayMs = 0;
    sim::CommandSplitter splitter(1024, 65536);
    auto commands = splitter.Feed(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    // Commands still held after the last byte are appended so they are answered too.
    const auto rest = splitter.Flush();
    commands.insert(commands.end(), rest.begin(), rest.end());
    const auto now = std::chrono::steady_clock::now();
    for (const sim::Command& command : commands)
        (void)sim::Respond(state, command, now);
    if (state.storeUsed > sim::PrinterState::kStoreCapacity ||
        state.labelMemory > sim::PrinterState::kMaxLabelMemory ||
        state.labels.size() > sim::PrinterState::kMaxLabelRecords)
        std::abort();
    return 0;
}
