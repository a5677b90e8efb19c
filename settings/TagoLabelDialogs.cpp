/*
 * Turns the values of two TAGO dialogs into command lines. TagoPrintingSetting makes SS, SD and SO
 * lines for whichever of speed, density and direction are enabled, and builds a test label around
 * them that TestPrint sends inside the label-mode wrap. TagoLabelSetting keeps sizes in inch, mm
 * or dots, converts them between units on request, and converts them to dots for its SW, SL and SM
 * lines.
 */
#include "settings/TagoLabelDialogs.h"

#include "app/CommonPort.h"
#include "foundation/CommandBuffer.h"
#include "foundation/XString.h"
#include "settings/QxSettingExchange.h"

#include <cmath>

namespace marlinq {

std::vector<std::string> TagoPrintingSetting::Lines() const {
    std::vector<std::string> lines;
    // Each value makes a line only when its Apply box is set; with none set the list is empty.
    if (speedApply)
        lines.push_back("SS" + std::to_string(speed));
    if (densityApply)
        lines.push_back("SD" + std::to_string(Density()));
    if (directionApply)
        lines.push_back(direction == 0 ? "SOT" : "SOB");
    return lines;
}

std::vector<std::string> TagoPrintingSetting::TestPrintLines() const {
    const std::string head = "T100,";
    const std::string font = ",3,1,1,0,0,N,N,'";
    const std::string rule = "=============================";
    std::vector<std::string> lines = {head + "100" + font + "Printer Setting Test'",
                                      head + "150" + font + rule + "'"};
    // Skips both the label line and SS for a speed outside 0–4, since the speed indexes kSpeeds.
    if (speedApply && speed >= 0 && speed <= 4) {
        lines.push_back(head + "200" + font + "Printing Speed     : " + kSpeeds[speed] + "'");
        lines.push_back("SS" + std::to_string(speed));
    }
    if (densityApply) {
        lines.push_back(head + "250" + font + "Density(0~20)      : " + std::to_string(Density()) + "'");
        lines.push_back("SD" + std::to_string(Density()));
    }
    if (directionApply) {
        const std::string command = direction == 0 ? "SOT" : "SOB";
        lines.push_back(head + "300" + font + "Printing Direction : " + command + "'");
        lines.push_back(command);
    }
    lines.push_back(head + "350" + font + rule + "'");
    lines.push_back("BD150,500,495,750,B,15");
    lines.push_back("BD200,550,300,700,S,30");
    lines.push_back("BD430,550,330,700,S,30");
    // The empty entry goes out as a bare CR in TestPrint.
    lines.push_back("");
    lines.push_back("P1");
    return lines;
}

bool TagoPrintingSetting::TestPrint() const {
    LabelModeScope wrap;
    kvx::commandBuffer.Clear();
    // Every line gets a CR, is widened and appended. The shared buffer is cleared first, so
    // nothing left from an earlier command goes out.
    for (const std::string& line : TestPrintLines())
        kvx::AppendCommand(kvx::Widen(line + "\r"));
    const int count = static_cast<int>(kvx::commandBuffer.Count());
    // Success needs SendCommandBuffer to report the full buffer count.
    return SendCommandBuffer() == count;
}

const char* TagoLabelSetting::UnitWord(int unit) {
    return unit == Mm ? "mm" : unit == Dots ? "dots" : "inch";
}

void TagoLabelSetting::ChangeUnit(int to) {
    // The factors the dialog always used: 25.4 in single precision, 8 dots per millimetre.
    const float mmPerInch = 25.4f;
    // Example: 4 inch to dots is 4 × 25.4 × 8 = 812.8, and 812.8 dots to mm is 812.8 × 0.125 =
    // 101.6.
    auto convert = [&](float v) {
        if (unit == to)
            return v;
        if (unit == Inch)
            return to == Mm ? v * mmPerInch : v * mmPerInch * 8.0f;
        if (unit == Mm)
            return to == Inch ? v / mmPerInch : v * 8.0f;
        // The remaining case is from Dots, at 1/8 mm per dot.
        return to == Inch ? v * 0.125f / mmPerInch : v * 0.125f;
    };
    width = convert(width);
    length = convert(length);
    marginX = convert(marginX);
    marginY = convert(marginY);
    // `unit` changes only after all four values are converted, because the lambda reads the old
    // unit.
    unit = to;
}

int TagoLabelSetting::ToDots(float value) const {
    const float dots = unit == Inch ? value * 25.4f * 8.0f : unit == Mm ? value * 8.0f : value;
    // NaN, infinities and values beyond ±1e9 give 0 instead of an undefined int conversion.
    if (!(dots > -1e9f && dots < 1e9f))
        return 0;
    // Cuts toward zero: 0.2 inch is 40.64 dots and becomes 40.
    return static_cast<int>(std::trunc(dots));
}

std::vector<std::string> TagoLabelSetting::Lines() const {
    static const char* const kMedia[] = {",24,G", ",0,C", ",24,B"};
    std::vector<std::string> lines;
    if (widthApply)
        lines.push_back("SW" + std::to_string(ToDots(width)));
    if (lengthApply)
        lines.push_back("SL" + std::to_string(ToDots(length)) + kMedia[media >= 0 && media <= 2 ? media : 0]);
    if (marginApply)
        lines.push_back("SM" + std::to_string(ToDots(marginX)) + "," + std::to_string(ToDots(marginY)));
    return lines;
}

} // namespace marlinq
