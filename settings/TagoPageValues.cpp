/*
 * Turns what users type and what TAGO printers reply into page values, and page values back into
 * command text. A typed length first passes TypedLengthValue's character check; CheckTypedLength
 * then converts it to dots and tests it against a bound, giving either whole dots or the range
 * message to show. Offset replies, the power-save reply and memory switch 2 each have a decoder
 * here, and switch 2 also has an encoder that packs the six serial choices back into one byte.
 */
#include "settings/TagoPageValues.h"

#include <cmath>
#include <cstdio>

namespace marlinq {

double TypedLengthValue(std::string_view text) {
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-')
        ++i;
    // A lone "-" or an empty text has no characters left to read, so it is refused before the
    // loop.
    if (i == text.size())
        return -1;
    bool point = false;
    bool digit = false;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] == '.') {
            if (point)
                return -1;
            point = true;
        } else if (text[k] >= '0' && text[k] <= '9') {
            digit = true;
        } else {
            return -1;
        }
    }
    // Texts such as "." or "-." pass the character loop but hold no digit, so they are refused
    // here.
    if (!digit)
        return -1;
    // Only the characters checked above: strtod cannot read further than the text.
    const std::string copy(text.substr(0, 64));
    return std::strtod(copy.c_str(), nullptr);
}

std::string LengthRangeMessage(int maxDots, MeasureUnit unit, int dpi) {
    if (dpi <= 0)
        dpi = 203;
    char text[96];
    if (unit == MeasureUnit::Dots) {
        std::snprintf(text, sizeof text, "Please enter a value between %d and %d", 0, maxDots);
    } else {
        // With a bound of 832 dots at 203 dpi, inch shows 832 / 203 = 4.098 as 4.10, and mm shows
        // 832 × 25.4 / 203 = 104.10.
        const double bound = unit == MeasureUnit::Inch ? static_cast<double>(maxDots) / dpi
                                                       : static_cast<double>(maxDots) * 25.4 / dpi;
        std::snprintf(text, sizeof text, "Please enter a value between %.2f and %.2f", 0.0, bound);
    }
    return text;
}

LengthCheck CheckTypedLength(std::string_view text, MeasureUnit unit, int dpi, int maxDots) {
    const double value = TypedLengthValue(text);
    // A refused text's -1 is kept as it is rather than converted, so it always fails the test
    // below; the negated test also refuses a NaN result.
    const double dots = value < 0 ? value : DotsOf(value, unit, dpi);
    if (!(dots >= 0 && dots <= maxDots))
        return {std::nullopt, LengthRangeMessage(maxDots, unit, dpi)};
    // Rounds half up: 12.5 dots become 13 and 12.49 dots become 12.
    return {static_cast<int>(std::floor(dots + 0.5)), {}};
}

std::optional<SignedDots> ParseSignedThreeDigits(std::string_view reply) {
    if (reply.size() < 4)
        return std::nullopt;
    for (std::size_t i = 1; i < 4; ++i)
        if (reply[i] < '0' || reply[i] > '9')
            return std::nullopt;
    // A leading digit counts as a plus sign and its own value is dropped, and characters after the
    // fourth are ignored; "-012" gives magnitude 12, negative.
    if (reply[0] != '-' && reply[0] != '+' && reply[0] != ' ' && (reply[0] < '0' || reply[0] > '9'))
        return std::nullopt;
    return SignedDots{100 * (reply[1] - '0') + 10 * (reply[2] - '0') + (reply[3] - '0'), reply[0] == '-'};
}

std::string SignedSettingCommand(const char* name, SignedDots value) {
    // Magnitude 12, negative, with "SA" gives "SA-12\r\n"; a magnitude of zero is sent as "+0".
    return std::string(name) + (value.negative ? "-" : "+") + std::to_string(value.magnitude) + "\r\n";
}

std::optional<TagoPowerValues> DecodeTagoPower(std::span<const std::uint8_t> reply) {
    // The mode byte must be 0 or 1, but any time byte is taken as 0 to 255 seconds.
    if (reply.size() != 4 || reply[2] != '\r' || reply[3] != '\n' || reply[0] > 1)
        return std::nullopt;
    return TagoPowerValues{reply[0], reply[1]};
}

TagoSerialValues DecodeSerialSwitch(std::uint8_t value) {
    TagoSerialValues v;
    v.handshake = value & 0x01;
    v.stopBits = (value >> 1) & 0x01;
    v.dataBits = (value >> 2) & 0x01;
    v.parity = (value >> 3) & 0x01;
    v.parityKind = (value >> 4) & 0x01;
    // Baud sits in bits 5 and 6: 0x40 matches no entry and gives -1, and bit 7 is not read at all.
    switch (value & 0x60) {
    case 0x00:
        v.baud = 0;
        break;
    case 0x20:
        v.baud = 1;
        break;
    case 0x60:
        v.baud = 2;
        break;
    default:
        v.baud = -1;
    }
    return v;
}

std::uint8_t EncodeSerialSwitch(const TagoSerialValues& v) {
    // Any baud other than 1 or 2, -1 included, encodes as the "By Dip Switch" bits. Software
    // handshake, two stop bits and 57600 give 0x01 | 0x02 | 0x60 = 0x63.
    const int baudBits = v.baud == 1 ? 0x20 : v.baud == 2 ? 0x60 : 0x00;
    return static_cast<std::uint8_t>((v.handshake == 1 ? 0x01 : 0) | (v.stopBits == 1 ? 0x02 : 0) |
                                     (v.dataBits == 1 ? 0x04 : 0) | (v.parity == 1 ? 0x08 : 0) |
                                     (v.parityKind == 1 ? 0x10 : 0) | baudBits);
}

} // namespace marlinq
