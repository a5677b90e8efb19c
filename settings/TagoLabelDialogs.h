#pragma once

#include <string>
#include <vector>

namespace marlinq {

// The values of the command tester's "Printing Setting" dialog and the TAGO lines they make. The
// tester keeps one object while it runs, so reopening the dialog shows the last choice.
struct TagoPrintingSetting {
    static constexpr const char* kSpeeds[] = {"2.5 ips", "3.0 ips", "4.0 ips", "5.0 ips", "6.0 ips"};

    int speed = 3;
    bool speedApply = true;
    int sliderPosition = 0; // the density is 20 minus this
    bool densityApply = true;
    int direction = 0; // 0 "Top", 1 "Bottom"
    bool directionApply = true;
    bool inserted = false;

    int Density() const { return 20 - sliderPosition; }
    // "SS3", "SD20", "SOT": the lines inserted into the tester, without line ends.
    std::vector<std::string> Lines() const;
    // The test label, one line per entry (each sent with CR).
    std::vector<std::string> TestPrintLines() const;
    // Sends the test label inside the label-mode wrap; false when it did not all reach the port.
    bool TestPrint() const;
};

// The values of the "Label Setting" dialog. Lengths are in the chosen unit and go out in dots at a
// fixed 8 dots per millimetre, cut toward zero.
struct TagoLabelSetting {
    enum Unit { Inch, Mm, Dots };
    enum Media { Gap, Continuous, BlackMark };

    int unit = Inch;
    int media = Gap;
    bool widthApply = true;
    float width = 4.0f;
    bool lengthApply = true;
    float length = 6.0f;
    bool marginApply = true;
    float marginX = 0.2f;
    float marginY = 0.2f;
    bool inserted = false;

    // Converts the four numbers into another unit and makes it the shown one.
    void ChangeUnit(int to);
    static const char* UnitWord(int unit);
    int ToDots(float value) const;
    std::vector<std::string> Lines() const;
};

} // namespace marlinq
