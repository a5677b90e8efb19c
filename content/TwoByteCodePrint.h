#pragma once

#include "content/TwoByteCodes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace marlinq {

// What the chart windows hold: the same fields in the native and in the QX window.
struct TwoByteChartFields {
    int table = 0;
    std::string start = "A1";
    std::string end = "F7";
    bool printAll = false;
    std::string width = "35";
    std::string height = "35";
    bool vectorFont = false;    // native window only
    std::string fontName = "d"; // native window only, bitmap font
    bool qx = false;            // which command family the labels are written in

    // Choosing a table puts its first and last block and its chosen font into the fields.
    void ChooseTable(int index);
};

enum class ChartOutcome {
    Printed,
    BadStart,   // message 229, nothing sent
    BadEnd,     // message 230, nothing sent
    BadSize,    // vector width or height not a number, nothing sent
    LinkFailed, // a label did not reach the printer
};

// The labels the fields print, one per lead byte (none when the start is above the end).
ChartOutcome PlanChart(const TwoByteChartFields& fields, std::vector<std::vector<std::uint8_t>>& labels);

// Prints the chart: checks the fields (messages 229 and 230), opens the label-mode wrap where the
// printer needs it, writes each label and closes the wrap. `printed` receives the labels written.
ChartOutcome PrintChart(const TwoByteChartFields& fields, int* printed = nullptr);

// Two upper-case hexadecimal digits, as the block boxes show a value.
std::string BlockText(std::uint8_t value);

} // namespace marlinq
