// The setting pages' reply decoders on any printer reply, and the CLI's setting value parsers on any
// text a user types.
#include "settings/MeasureUnit.h"
#include "settings/QxSettingCommands.h"
#include "settings/SettingsCliValues.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> reply(data, size);
    (void)marlinq::ReplyText(reply);
    (void)marlinq::ReplyNumber(reply);
    if (const auto mask = marlinq::DecodeLockMask(reply))
        for (int item = 0; item < 10; ++item)
            (void)marlinq::LockBit(*mask, item);
    (void)marlinq::DecodeWord(reply);

    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto length = marlinq::ParseTypedLength(text))
        (void)marlinq::ToDots(length->value, length->unit, 203);
    int value = 0;
    (void)marlinq::cli_values::ParseIntIn(text, -1000, 1000, value);
    bool flag = false;
    (void)marlinq::cli_values::ParseFlag(text, flag);
    return 0;
}
