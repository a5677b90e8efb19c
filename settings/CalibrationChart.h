#pragma once

#include "platform/Image.h"
#include "settings/CalibrationAnalysis.h"

#include <array>
#include <string>

namespace marlinq {

class CalibrationPage;

// The counts of a sensing scan as a bar chart: what the window draws beside its grid and what
// "calibrate scan --plot" writes, so that the two humps and the level between them are seen at once.
struct SensingChart {
    std::array<double, kSensingBins> heights{}; // each count as a share of the largest (0 to 1)
    int humpL = -1, humpH = -1;                 // the two humps' bins; -1 when the scan found none
    int proposed = -1;                          // the bin of the proposed level
    double threshold = -1;                      // the Middle Gap Value in bins from the left; -1: none
};

SensingChart ChartOf(const CalibrationPage& page);

// One-bit picture of the chart: humps solid, the proposed level's bar hatched, the other bars as
// outlines, the Middle Gap Value a solid line over the whole height with a notch under the axis, a
// tick under every fourth bin.
platform::MonoImage DrawSensingChart(const SensingChart& chart);

// Writes the chart of the page's last scan as a PNG; false with a message when the file cannot be
// written.
bool WriteSensingChart(const std::string& path, const CalibrationPage& page, std::string& error);

} // namespace marlinq
