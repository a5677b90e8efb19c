#pragma once

#include "settings/MeasureUnit.h"
#include "settings/PageOutcome.h"
#include "settings/TagoPageValues.h"

#include <array>
#include <string>
#include <vector>

namespace marlinq {

// The message for the values a page never asked for because the link failed before them.
inline constexpr const char* kTagoValuesNotAsked =
    "The remaining values were not read: the printer stopped answering.";

// State and printer traffic of the TAGO "Print && Page" page. Every setting is read and written on its
// own; each read or write adds its message to `messages` (the window shows them in order, the command
// line prints them).

class TagoPrintPage {
public:
    enum Field {
        Width,
        Length,
        Gap,
        HorizontalMargin,
        VerticalMargin,
        Density,
        Strobe,
        Speed,
        Offset,
        TearOff,
        GapPosition,
        kFieldCount
    };
    static constexpr int kLengthFields = 7; // the fields that hold lengths, in caption order

    TagoPrintPage(); // takes dpi, bounds and speeds from the identified printer

    // Reads every setting in the page's order; true when every read was answered.
    bool Get();
    // Writes one setting from the page's state (lengths from their texts). Refused: the value is out
    // of range or unknown, nothing was sent. LinkFailed: the bytes did not all reach the port.
    PageOutcome Set(Field field);
    PageOutcome SetLabelLengthCheck(bool enable);
    PageOutcome Initialize();
    // Converts the shown lengths into another unit.
    void ChangeUnit(MeasureUnit to);

    static bool IsLength(Field field);
    // The seven length fields in caption order, and their captions with the unit part.
    static Field LengthField(int index);
    std::string Caption(Field field) const;
    int Bound(Field field) const; // in dots
    std::string Name(Field field) const;

    MeasureUnit unit = MeasureUnit::Dots;
    int dpi = 203;
    int maxWidth = 0;
    int maxLength = 0;
    std::vector<std::string> speeds; // "Default" and the printer's speeds
    // Lengths as shown in the fields (magnitudes for offset and tear-off).
    std::array<std::string, kFieldCount> text;
    bool offsetNegative = false;
    bool tearOffNegative = false;
    int density = -1;     // 0 to 20
    int strobe = -1;      // "2", "3", "4"
    int speed = -1;       // index into `speeds`
    int gapPosition = -1; // lower, upper
    std::array<bool, kFieldCount> enabled{};

    std::vector<PageMessage> messages;

private:
    bool Read(Field field);
    PageOutcome WriteLength(Field field);
    PageOutcome Written(Field field, bool ok);
    void Say(std::string text, bool failure);
};

} // namespace marlinq
