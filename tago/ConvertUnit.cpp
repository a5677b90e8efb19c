/*
 * Converts one value between inch, millimetres and printer dots, and gives the unit words shown
 * beside the input and the result.
 */
#include "tago/ConvertUnit.h"

#include "app/PrinterModel.h"

namespace marlinq::tago {

int CurrentDpi() {
    // A missing printer, or a dpi of zero or less, gives 203.
    return currentPrinter && currentPrinter->dpi > 0 ? currentPrinter->dpi : kFallbackDpi;
}

const char* InputUnit(UnitDirection direction) {
    switch (direction) {
    case UnitDirection::InchToMm:
    case UnitDirection::InchToDots:
        return "inch";
    case UnitDirection::DotsToInch:
    case UnitDirection::DotsToMm:
        return "dots";
    default:
        return "mm";
    }
}

const char* ResultUnit(UnitDirection direction) {
    switch (direction) {
    case UnitDirection::InchToMm:
    case UnitDirection::DotsToMm:
        return "mm";
    case UnitDirection::InchToDots:
    case UnitDirection::MmToDots:
        return "dots";
    default:
        return "inch";
    }
}

double ConvertValue(UnitDirection direction, double value, int dpi) {
    // The fallback also guards against division by zero. At 203 dpi, r ≈ 0.12512 mm per dot, so 1
    // inch gives about 203 dots, with float rounding carried into the result.
    const float r = 25.4f / static_cast<float>(dpi > 0 ? dpi : kFallbackDpi);
    switch (direction) {
    case UnitDirection::InchToMm:
        return value * 25.4;
    case UnitDirection::InchToDots:
        return value * 25.4 / r;
    case UnitDirection::DotsToInch:
        return value * r / 25.4;
    case UnitDirection::DotsToMm:
        return value * r;
    case UnitDirection::MmToInch:
        return value / 25.4;
    case UnitDirection::MmToDots:
        return value / r;
    }
    return 0;
}

} // namespace marlinq::tago
