#pragma once

#include "settings/MeasureUnit.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace marlinq {

// A message a TAGO setting page shows: a numbered text of the string table, or (number 0) a text of
// the page's own, shown as it stands in the user's language.
struct PageMessage {
    int number = 0;
    std::string text;
    bool failure = false;
    bool operator==(const PageMessage&) const = default;
};

// A length as typed into a page field: an optional leading "-", digits and at most one decimal point.
// Anything else (also an empty text) reads as -1, which every range check refuses.
double TypedLengthValue(std::string_view text);

// The range message of a length field whose bound is `maxDots`: whole dots, or two decimals in inch
// and mm ("Please enter a value between 0.00 and 4.10").
std::string LengthRangeMessage(int maxDots, MeasureUnit unit, int dpi);

// A typed length in whole dots, rounded half up; none (with the range message) when it is below 0
// or above the bound.
struct LengthCheck {
    std::optional<int> dots;
    std::string rangeMessage;
};
LengthCheck CheckTypedLength(std::string_view text, MeasureUnit unit, int dpi, int maxDots);

// An offset reply: a sign character and three decimal digits ("-012"). None for any other form.
struct SignedDots {
    int magnitude = 0;
    bool negative = false;
};
std::optional<SignedDots> ParseSignedThreeDigits(std::string_view reply);
// "SA" or "TA", the sign, the magnitude without leading zeros, CR LF.
std::string SignedSettingCommand(const char* name, SignedDots value);

// The power-save reply: exactly the mode byte (0 or 1), the time byte, CR and LF.
struct TagoPowerValues {
    int mode = 0;    // 0 "Disable", 1 "Enable"
    int seconds = 0; // 0 to 255
};
std::optional<TagoPowerValues> DecodeTagoPower(std::span<const std::uint8_t> reply);

// The serial settings in switch 2, as indexes of the page's six choices. -1: the bits match no entry.
struct TagoSerialValues {
    int handshake = 0;  // "Hardware", "Software"
    int stopBits = 0;   // "1", "2"
    int dataBits = 0;   // "8", "7"
    int parity = 0;     // "No Parity", "Parity"
    int parityKind = 0; // "Even", "Odd"
    int baud = 0;       // "By Dip Switch", "38400", "57600"
};
TagoSerialValues DecodeSerialSwitch(std::uint8_t value);
std::uint8_t EncodeSerialSwitch(const TagoSerialValues& values);

} // namespace marlinq
