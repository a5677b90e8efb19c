// The unit calculator at the identified printer's resolution.
#include "app/PrinterModel.h"
#include "tago/ConvertUnit.h"

#include <gtest/gtest.h>

namespace marlinq::tago {
namespace {

TEST(ConvertUnit, EveryDirectionAtTwoResolutions) {
    const struct {
        UnitDirection direction;
        double value;
        int dpi;
        double result;
    } cases[] = {
        {UnitDirection::InchToMm, 2, 203, 50.8},      {UnitDirection::InchToDots, 1, 203, 203},
        {UnitDirection::InchToDots, 2, 300, 600},     {UnitDirection::DotsToInch, 406, 203, 2},
        {UnitDirection::DotsToMm, 8, 203, 1.000985},  {UnitDirection::DotsToMm, 300, 300, 25.4},
        {UnitDirection::MmToInch, 25.4, 300, 1},      {UnitDirection::MmToDots, 25.4, 203, 203},
        {UnitDirection::MmToDots, 10, 300, 118.1102},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ConvertValue(c.direction, c.value, c.dpi), c.result, 1e-4)
            << kUnitDirections[static_cast<int>(c.direction)] << " at " << c.dpi;
    EXPECT_STREQ(InputUnit(UnitDirection::DotsToMm), "dots");
    EXPECT_STREQ(ResultUnit(UnitDirection::DotsToMm), "mm");
    EXPECT_STREQ(InputUnit(UnitDirection::MmToInch), "mm");
    EXPECT_STREQ(ResultUnit(UnitDirection::MmToInch), "inch");
}

TEST(ConvertUnit, WithoutAPrinterTheDotsAre203PerInch) {
    currentPrinter.reset();
    EXPECT_EQ(CurrentDpi(), kFallbackDpi);
    currentPrinter = std::make_unique<PrinterModel>();
    currentPrinter->dpi = 300;
    EXPECT_EQ(CurrentDpi(), 300);
    currentPrinter->dpi = 0; // a catalogue entry without a resolution divides by nothing
    EXPECT_EQ(CurrentDpi(), kFallbackDpi);
    EXPECT_NEAR(ConvertValue(UnitDirection::InchToDots, 1, 0), 203, 1e-3);
    currentPrinter.reset();
}

} // namespace
} // namespace marlinq::tago
