#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace marlinq {

// The calibration window driven from a command line: "scan", "save" or "cancel". The caller connects
// and identifies the printer between the check and the run. Results: 0 done, 1 the printer's reply
// was unusable, 2 the command line is wrong (nothing was sent), 3 the printer was not reached, 130 the
// scan was stopped (Ctrl-C: TrafficWatch::StopRequested).
struct CalibrateCliOptions {
    bool json = false;
    std::string length = "150"; // scan: millimetres of media
    std::string type = "G";     // scan: G (gap) or B (black mark)
    std::string value;          // save: the threshold
    std::string gaps;           // save: the gap count, 4 to 10
    std::string plot;           // scan: a PNG file for the counts as a bar chart
};

int CheckCalibrateCommand(const std::vector<std::string>& words, const CalibrateCliOptions& options,
                          std::string& error);
int RunCalibrateCommand(const std::vector<std::string>& words, const CalibrateCliOptions& options,
                        std::ostream& out, std::string& error);

} // namespace marlinq
