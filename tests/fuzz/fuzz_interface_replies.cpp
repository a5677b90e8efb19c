// Any printer reply as the serial parameters or a Bluetooth module reply: every decoded choice stays
// within its list, and a stripped reply never grows.
#include "settings/QxInterfaceCommands.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    marlinq::SerialChoices choices;
    marlinq::DecodeSerialReply(reply, choices);
    if (choices.baud < -1 || choices.baud >= static_cast<int>(marlinq::kBaudRates.size()) ||
        choices.dataLength < -1 || choices.dataLength > 1 || choices.parity < -1 || choices.parity > 2 ||
        choices.stopBits < -1 || choices.stopBits > 1 || choices.protocol < -1 || choices.protocol > 1)
        std::abort();
    const std::string line = marlinq::SerialSetLine(choices);
    if (choices.Complete() == line.empty())
        std::abort();
    for (char item : {'d', 's', 'k', 'c', 'S', 'L', 'm'})
        if (marlinq::StripBtPrefix(reply, item).size() > size)
            std::abort();
    return 0;
}
