// Any bytes as a reply to the TAGO setting pages' queries (offset, power save, a "^PI" number, a
// memory switch): each decoder takes or refuses it without reading past it.
#include "settings/TagoPageValues.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto offset = marlinq::ParseSignedThreeDigits(text))
        if (offset->magnitude < 0 || offset->magnitude > 999)
            std::abort();
    if (const auto power = marlinq::DecodeTagoPower(std::span(data, size)))
        if (power->mode < 0 || power->mode > 1 || power->seconds < 0 || power->seconds > 255)
            std::abort();
    const double value = marlinq::TypedLengthValue(text);
    (void)marlinq::CheckTypedLength(text, marlinq::MeasureUnit::Mm, 203, 832);
    if (value != value)
        std::abort(); // never NaN
    if (size > 0) {
        const auto serial = marlinq::DecodeSerialSwitch(data[0]);
        if (serial.baud >= 0 && (marlinq::EncodeSerialSwitch(serial) & 0x7F) != (data[0] & 0x7F))
            std::abort();
    }
    return 0;
}
