#pragma once

#include "settings/CalibrationAnalysis.h"
#include "settings/PageOutcome.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace marlinq {

// Numbered texts of the calibration window.
inline constexpr int kSensingReadFailText = 5501;    // "Sensing Data Read Fail!"
inline constexpr int kSelectSensingLevelText = 5502; // "Select the Sensing Level."

// State and printer traffic of the sensing page of the calibration window: scan the media, propose a
// level between the two humps of the counts, let the operator choose another, store it with the gap
// count, or abandon the calibration.
class CalibrationPage {
public:
    enum class ScanOutcome {
        Done,       // two humps far apart: a level is proposed
        CloseHumps, // a level is proposed; the humps are close, a finer choice is offered (Extra)
        NoHumps,    // counts shown, no two humps to choose between ("Sensing Data Read Fail!")
        BadReply,   // the reply was not 64 bytes ("Sensing Data Read Fail!"), page cleared
        NoReply,    // nothing came back ("Sensing Data Read Fail!"), page cleared
        Refused,    // the label length is not one a scan takes: nothing was sent
        LinkFailed, // the scan command did not reach the printer: report the port error
        Stopped,    // the operator stopped the wait for the printer: page cleared, nothing analysed
    };

    // Told while the printer scans: the time waited and the time the scan takes, in milliseconds.
    // False stops the wait (safe to call from a worker thread; it runs there).
    using ScanTick = std::function<bool(int waitedMs, int totalMs)>;

    CalibrationPage();

    // Scans labelLengthMm of media as `type`, waits for the printer and analyses the counts. Meant
    // to run on a worker: everything it shows goes through the prompts.
    ScanOutcome Scan(const ScanTick& tick = {});
    // The level buttons the last scan enabled.
    bool LevelEnabled(int bin) const;
    // Chooses an enabled level; false (nothing changes) for another one.
    bool ChooseLevel(int bin);
    // Sends the threshold and the gap count, then clears the page. Without a selected level only
    // "Select the Sensing Level." is shown (Refused).
    PageOutcome Save();
    // Sends a threshold found earlier (a scan of another session) with the gap count, then clears.
    PageOutcome SaveValue(int middleValue);
    // Clears the page, then tells the printer to abandon the calibration.
    PageOutcome Cancel();
    // Back to the state before a scan: no marks, no selection, counts 0, controls disabled.
    void Clear();

    int GapCount() const { return kMinGapCount + gapCountIndex; }
    // After the finer choice between close humps ended with OK.
    void TakeDetailValue(int middle) { middleGapValue = middle; }

    // What the last scan found (none after a clear or a failed scan).
    const std::optional<SensingAnalysis>& Analysis() const { return m_analysis; }

    int labelLengthMm = kDefaultScanLengthMm;
    SensingType type = SensingType::Gap;
    int gapCountIndex = 3; // "7"
    SensingHistogram counts{};
    std::array<bool, kSensingBins> marks{};
    int selectedLevel = -1;
    int middleGapValue = 0;
    bool saveEnabled = false; // Middle Gap Value, Gap Count and "Save Calibration"
    const int binWidth;
    const char prefix;

private:
    std::optional<SensingAnalysis> m_analysis;
};

// The finer choice between two close humps ("Calibration Extra"): seven levels between them, the
// middle one chosen at first.
class CalibrationDetail {
public:
    CalibrationDetail(const SensingAnalysis& analysis, const SensingHistogram& counts, int gapCount,
                      int binWidth, char prefix);

    int L() const { return m_L; }
    int H() const { return m_H; }
    int CountL() const { return m_countL; }
    int CountH() const { return m_countH; }
    int Step() const { return DetailStep(m_distance, m_binWidth); }
    // The level of button k (1..7).
    int Level(int k) const { return DetailLevelValue(m_L, m_distance, m_binWidth, k); }
    // The hump levels as the window shows them: the top of each hump's bin.
    int LowLevel() const { return LevelValue(m_L, m_binWidth); }
    int HighLevel() const { return LevelValue(m_H, m_binWidth); }
    // The chosen level's value, 0 without a choice.
    int MiddleValue() const { return selected >= 1 && selected <= kDetailLevels ? Level(selected) : 0; }
    // Stores the chosen level with the gap count; "Select the Sensing Level." without a choice.
    PageOutcome Save();

    int selected = kDefaultDetailLevel;

private:
    int m_L;
    int m_H;
    int m_distance;
    int m_countL;
    int m_countH;
    int m_gapCount;
    int m_binWidth;
    char m_prefix;
};

// "%4.4d" of a count, as the level rows show it.
std::string CountText(int count);

} // namespace marlinq
