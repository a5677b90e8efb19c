#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cli::monitor {

// The printer conditions the exporter reports, each from every source that speaks of it.
enum Condition { kPaperOut, kRibbonOut, kHeadOpen, kPaused, kCutterFault, kHeadOverheat, kConditionCount };

// "paper_out", "ribbon_out", ... (the metric's name after "marlinq_printer_").
const char* ConditionName(int condition);

// What one poll of one printer found.
struct Reading {
    int status = 3;    // the poll's exit status: 0 the printer answered its status query
    std::string error; // why not, when status is not 0
    std::string model, firmware;
    int family = 0;
    // -1 when no answer spoke of the condition, else 0 or 1.
    std::array<int, kConditionCount> conditions{-1, -1, -1, -1, -1, -1};
    std::optional<double> headTemperature; // degrees Celsius
    // The usage counters of the information page: "motor", "motor.permanent", "tph", "tph.permanent",
    // "cutter", "cutter.permanent" (mobile printers: "label", "label.permanent").
    std::vector<std::pair<std::string, double>> counters;
    double seconds = 0;  // how long the poll took
    double finished = 0; // when it ended, seconds since 1970

    bool Up() const { return status == 0; }
};

// Reads the connected, identified printer: the status command every family answers, the extended
// host status of QX printers, the firmware, the head temperature and (QX) the usage counters.
// False, with the reason, when the printer did not answer the status command.
bool ReadConnectedPrinter(Reading& reading);

// One compact JSON object per reading, and back. FromJson keeps only fields of the right form.
std::string ReadingToJson(const Reading& reading);
bool ReadingFromJson(const std::string& text, Reading& reading);

// The bits of a "^cp" reply and of an extended host status reply that name conditions.
void DecodeCpStatus(unsigned char first, unsigned char second, Reading& reading);
bool DecodeExtendedStatus(const std::string& reply, Reading& reading);

} // namespace cli::monitor
