#pragma once

#include <array>
#include <string>

namespace marlinq {

// State and printer traffic of the QX "Advanced" page: media handling, feed action, and the backfeed
// and mirror options the printer takes no command for (backfeed) or only through the batch (mirror).
class QxAdvancedPage {
public:
    enum Item { MediaHandling, MediaFeed, Backfeed, Mirror };
    static constexpr int kTearOff = 0, kCutter = 1, kPeelOff = 2;
    static constexpr int kFeedNext = 0, kCalibrate = 1, kSetLength = 2, kNoFeed = 3;
    static constexpr int kDefaultBackfeed = 1;

    QxAdvancedPage();

    // Reads media handling and feed action; ticks their apply boxes. False, with the choices back to
    // their defaults, when the printer did not answer.
    bool Read();
    // Always sends a batch, even with nothing ticked. False when it did not reach the printer.
    bool Write();
    std::string BatchText() const;

    bool peelOffOffered = false; // "Peel Off" is a choice only on printers that can peel
    int mediaHandling = kTearOff;
    int mediaFeed = kNoFeed;
    int backfeed = kDefaultBackfeed;
    bool mirror = false;
    std::array<bool, 4> apply{false, false, true, false};

private:
    void ReadValues();
};

} // namespace marlinq
