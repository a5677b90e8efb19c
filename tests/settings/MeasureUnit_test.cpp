/*
 * Checks the unit helpers that the settings pages use: display conversion between dots, inch and
 * mm, rounding to whole dots for sending, mapping a choice index to a unit, swapping the unit word
 * in a caption, and parsing typed lengths that may carry a unit suffix. The table-driven tests
 * print each row's inputs on failure, so a bad row can be found directly.
 */
#include "settings/MeasureUnit.h"

#include <gtest/gtest.h>

namespace marlinq {
namespace {

// Display results round half up to a step set by the target unit. The rows show mm kept to one
// decimal (0.0847 and 0.127 both give 0.1), inch kept to two decimals and dots kept whole.
// Converting a unit to itself returns the value unchanged.
TEST(MeasureUnit, DisplayConversionRoundsHalfUpPerUnit) {
    struct Case {
        float value;
        MeasureUnit from, to;
        int dpi;
        float expected;
    };
    const Case cases[] = {
        {406, MeasureUnit::Dots, MeasureUnit::Mm, 203, 50.8f},
        {406, MeasureUnit::Dots, MeasureUnit::Inch, 203, 2.0f},
        {2, MeasureUnit::Inch, MeasureUnit::Dots, 203, 406},
        {50.8f, MeasureUnit::Mm, MeasureUnit::Dots, 203, 406},
        {50.8f, MeasureUnit::Mm, MeasureUnit::Inch, 203, 2.0f},
        {2, MeasureUnit::Inch, MeasureUnit::Mm, 203, 50.8f},
        {100, MeasureUnit::Dots, MeasureUnit::Inch, 203, 0.49f},  // 0.4926 -> 0.49
        {101, MeasureUnit::Dots, MeasureUnit::Inch, 203, 0.50f},  // 0.4975 -> 0.50
        {1, MeasureUnit::Dots, MeasureUnit::Mm, 300, 0.1f},       // 0.0847 -> 0.1
        {3, MeasureUnit::Dots, MeasureUnit::Mm, 600, 0.1f},       // 0.127 -> 0.1
        {-24, MeasureUnit::Dots, MeasureUnit::Mm, 203, -3.0f},    // -3.0029 -> -3.0
        {1.005f, MeasureUnit::Inch, MeasureUnit::Dots, 203, 204}, // 204.015 -> 204
        {7, MeasureUnit::Dots, MeasureUnit::Dots, 203, 7},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ConvertForDisplay(c.value, c.from, c.to, c.dpi), c.expected)
            << c.value << " " << UnitWord(c.from) << " -> " << UnitWord(c.to) << " at " << c.dpi;
}

TEST(MeasureUnit, SendingRoundsToWholeDots) {
    EXPECT_EQ(ToDots(2, MeasureUnit::Inch, 203), 406);
    EXPECT_EQ(ToDots(4, MeasureUnit::Inch, 203), 812);
    EXPECT_EQ(ToDots(50.8f, MeasureUnit::Mm, 203), 406);
    EXPECT_EQ(ToDots(0.25f, MeasureUnit::Mm, 203), 2);  // 1.998 -> 2
    EXPECT_EQ(ToDots(2.5f, MeasureUnit::Dots, 203), 3); // half up
    EXPECT_EQ(ToDots(-2.5f, MeasureUnit::Dots, 203), -2);
    EXPECT_EQ(ToDots(1, MeasureUnit::Inch, 300), 300);
    EXPECT_EQ(ToDots(1e20f, MeasureUnit::Inch, 203), 0); // nothing absurd reaches the printer
}

// Only indices 0, 1 and 2 name a unit; any other index, including a negative one, falls back to
// dots.
TEST(MeasureUnit, UnitIndexOutsideTheChoiceMeansDots) {
    EXPECT_EQ(UnitFromIndex(0), MeasureUnit::Dots);
    EXPECT_EQ(UnitFromIndex(1), MeasureUnit::Inch);
    EXPECT_EQ(UnitFromIndex(2), MeasureUnit::Mm);
    EXPECT_EQ(UnitFromIndex(3), MeasureUnit::Dots);
    EXPECT_EQ(UnitFromIndex(-1), MeasureUnit::Dots);
}

TEST(MeasureUnit, CaptionsSwapTheirUnitWord) {
    EXPECT_EQ(RelabelCaption("Label Width (dots):", MeasureUnit::Dots, MeasureUnit::Inch),
              "Label Width (inch):");
    EXPECT_EQ(RelabelCaption("Print Offset (inch):", MeasureUnit::Inch, MeasureUnit::Mm),
              "Print Offset (mm):");
    // A caption with no unit part gains one at its end.
    EXPECT_EQ(RelabelCaption("Label Height", MeasureUnit::Dots, MeasureUnit::Dots), "Label Height (dots):");
    // A name that happens to contain a unit word keeps it.
    EXPECT_EQ(RelabelCaption("mm dots (mm):", MeasureUnit::Mm, MeasureUnit::Dots), "mm dots (dots):");
}

// A number without a suffix counts as whole dots, so "1.5" is refused. The suffix must follow the
// digits with no space. Exponents and numbers too large to fit are refused, while an explicit sign
// is accepted. The unit is checked only on rows that parse.
TEST(MeasureUnit, TypedLengthsTakeAUnitSuffix) {
    struct Case {
        const char* text;
        bool ok;
        float value;
        MeasureUnit unit;
    };
    const Case cases[] = {
        {"406", true, 406, MeasureUnit::Dots},    {"406dots", true, 406, MeasureUnit::Dots},
        {"4in", true, 4, MeasureUnit::Inch},      {"4inch", true, 4, MeasureUnit::Inch},
        {"50.8mm", true, 50.8f, MeasureUnit::Mm}, {"-24", true, -24, MeasureUnit::Dots},
        {"+8", true, 8, MeasureUnit::Dots},       {"1.5", false, 0, MeasureUnit::Dots},
        {"mm", false, 0, MeasureUnit::Mm},        {"", false, 0, MeasureUnit::Dots},
        {"4 in", false, 0, MeasureUnit::Inch},    {"4ft", false, 0, MeasureUnit::Dots},
        {"1e3", false, 0, MeasureUnit::Dots},     {"12345678901234567890", false, 0, MeasureUnit::Dots},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseTypedLength(c.text);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(parsed->value, c.value) << c.text;
            EXPECT_EQ(parsed->unit, c.unit) << c.text;
        }
    }
}

} // namespace
} // namespace marlinq
