#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marlinq {

// The unit lengths are shown in. The printer always receives whole dots.
enum class MeasureUnit : int { Dots = 0, Inch = 1, Mm = 2 };

// The unit for a choice index; an index outside 0 to 2 falls back to dots.
MeasureUnit UnitFromIndex(int index);
// "dots", "inch", "mm".
const char* UnitWord(MeasureUnit unit);

// floor(x * 10^decimals + 0.5) / 10^decimals.
double RoundHalfUp(double value, int decimals);
// Decimals a value keeps when shown in the unit: 0 for dots, 2 for inch, 1 for mm.
int UnitDecimals(MeasureUnit unit);

// Converts a shown value into another unit for display, rounded to that unit's decimals.
float ConvertForDisplay(float value, MeasureUnit from, MeasureUnit to, int dpi);
// The value in whole dots for sending (rounded half up).
int ToDots(float value, MeasureUnit from, int dpi);
// The value in dots, not rounded (for range checks before anything is rounded or cut).
double DotsOf(double value, MeasureUnit from, int dpi);

// The caption with the unit word in its " (unit):" part replaced: "Label Width (dots):" becomes
// "Label Width (inch):". A caption without that part gets it appended.
std::string RelabelCaption(std::string_view caption, MeasureUnit from, MeasureUnit to);

// A length typed by a user: "406" or "406dots" (dots), "4in"/"4inch", "50.8mm". None when the text is
// not a plain decimal number with one of those suffixes.
struct TypedLength {
    float value = 0;
    MeasureUnit unit = MeasureUnit::Dots;
};
std::optional<TypedLength> ParseTypedLength(std::string_view text);

} // namespace marlinq
