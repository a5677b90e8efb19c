#pragma once

#include "settings/MeasureUnit.h"

#include <array>
#include <string>
#include <vector>

namespace marlinq {

// State and printer traffic of the QX "Basic" page: label size and orientation, speed, darkness, media
// and the front-panel locks. Lengths are held in the shown unit; choices as indexes (-1 = none).
class QxBasicPage {
public:
    enum Item { Width, Height, Orientation, Speed, Darkness, PrintMode, MediaType, TearOff, PrintOffset };
    static constexpr int kItemCount = 9;
    // Lock boxes by lock item (1 speed, 2 darkness, 3 label parameters, 5 print offset, 6 tear-off,
    // 7 media type); index 0, 4 and 8 are unused.
    static constexpr std::array<int, 6> kLockItems = {3, 1, 2, 7, 6, 5};

    // Choice entries (indexes into these).
    static constexpr int kTopToBottom = 0, kBottomToTop = 1;
    static constexpr int kTransfer = 0, kDirect = 1;
    static constexpr int kWebSensing = 0, kContinuous = 1, kMarkSensing = 2;

    // Speed entries from the current printer's speed list.
    QxBasicPage();

    // "Get From Printer": ticks every apply box, reads every value and the locks. False, with every
    // value cleared, when a query got no answer or the link failed.
    bool Read();
    // "Set to Printer": unlocks, writes the ticked values as one batch, locks, orientation byte. False
    // when a write did not reach the printer or the printer stopped answering.
    bool Write();
    // Back to the values of a page that was never read.
    void ClearValues();
    // The batch text for the ticked values (empty when nothing is ticked).
    std::string BatchText() const;
    // Switches the shown unit and converts the four lengths; an index outside 0-2 means dots.
    void SetUnit(int index);

    float width = 0, height = 0, tearOff = 0, printOffset = 0; // in `unit`
    int orientation = -1, speed = -1, darkness = -1, printMode = -1, mediaType = -1;
    std::array<bool, kItemCount> apply{};
    std::array<bool, 9> lock{}; // by lock item
    MeasureUnit unit = MeasureUnit::Dots;
    MeasureUnit previousUnit = MeasureUnit::Dots;
    std::vector<std::string> speeds;

    bool AnyTicked() const;
    int Dpi() const;

private:
    void ReadValues();
    void ReadOrientation();
};

// Splits at a separator; empty parts are kept except a trailing one.
std::vector<std::string> SplitList(std::string_view text, char separator);

} // namespace marlinq
