#pragma once

#include "settings/PageOutcome.h"

#include <string>
#include <vector>

namespace marlinq {

// The sample-label grid of the "Configure Print Quality" window: labels over the printer's speeds
// and a range of darkness values, each marked with a two-letter identifier.

// The label counts of the count choice.
inline constexpr int kLabelCounts[] = {12, 18, 24, 30, 36};
struct DarknessSteps {
    int start, step;
};
// The darkness start and step for a position in the count choice (position 0 for any other).
DarknessSteps DarknessStepsFor(int countPosition);
// "AA", "AB", ... "AZ", "BA", ...: entry j of the identifier choice.
std::string LabelIdentifier(int index);

struct SampleLabel {
    int identifier = -1; // index into the identifiers; -1 in manual mode
    std::string speed;   // the speed text, "3.0"
    int darkness = 0;
};
// The labels automatic mode prints, speed by speed and by rising darkness.
std::vector<SampleLabel> SampleGrid(int countPosition, const std::vector<std::string>& speeds);
// The grid label that carries an identifier; none when that identifier is never printed.
const SampleLabel* LabelWithIdentifier(const std::vector<SampleLabel>& grid, int identifier);

// The 14 lines of one sample label, each followed by CR LF; the identifier text is empty in manual mode.
std::string SampleLabelText(const SampleLabel& label);
// The batch that stores speed and darkness: "~SD%02d", "^XA", "^PR%d,%d", "^XZ", "^XA^JUS^XZ".
std::string QualityBatchText(const std::string& speed, int darkness);
// The batch as the optional file holds it: UTF-16 little-endian after the mark FF FE.
std::string Utf16FileBytes(const std::string& text);

// The window's state and printer traffic.
class PrintQuality {
public:
    PrintQuality(); // speeds from the current printer

    bool manual = false;
    int countPosition = 2;
    int identifier = 0; // the chosen label's identifier index (automatic mode)
    int speed = 0;      // index into speeds (manual)
    int darkness = 8;   // manual
    bool saveToFile = false;
    std::vector<std::string> speeds;

    // The label "Set to Printer" takes its values from; none when the identifier is never printed.
    bool Chosen(SampleLabel& label) const;
    // The identifier indexes the grid prints, in the order it prints them: a choice of one that is never
    // printed would have no values to set.
    std::vector<int> PrintedIdentifiers() const;
    std::vector<std::string> Identifiers() const;
    // "Print Sample label(s)": reads the printer's darkness and speed, prints each label through its
    // own cleared command buffer, then puts the printer's darkness and speed back (the samples leave
    // the last label's). False when a read went unanswered or a write failed.
    bool PrintSamples();
    // The darkness and speed put back after the last PrintSamples (-1 before).
    int restoredDarkness = -1;
    int restoredSpeed = -1;
    // "Set to Printer": writes the file first when saveToFile (Refused with 214 when no file is chosen
    // or it cannot be written; nothing is sent), then the batch.
    PageOutcome SetToPrinter();
};

} // namespace marlinq
