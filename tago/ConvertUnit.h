#pragma once

#include <array>

namespace marlinq::tago {

// The unit calculator of the builders: one value between inch, mm and the printer's dots.
enum class UnitDirection { InchToMm, InchToDots, DotsToInch, DotsToMm, MmToInch, MmToDots };

inline constexpr std::array<const char*, 6> kUnitDirections = {"inch to mm", "inch to dots", "dots to inch",
                                                               "dots to mm", "mm to inch",   "mm to dots"};

// The resolution used when no printer is identified (the printer record's own default) or the
// identified one reports none.
inline constexpr int kFallbackDpi = 203;

// The identified printer's dpi, or the fallback.
int CurrentDpi();

// The unit words beside the input and the result.
const char* InputUnit(UnitDirection direction);
const char* ResultUnit(UnitDirection direction);

// r = 25.4 / dpi millimetres per dot, held in single precision as the calculator always did.
double ConvertValue(UnitDirection direction, double value, int dpi);

} // namespace marlinq::tago
