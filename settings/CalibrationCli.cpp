/*
 * Runs the calibration page's scan, save and cancel from command-line words and options.
 * CheckCalibrateCommand validates what can be checked without a printer. RunCalibrateCommand
 * repeats that check before dispatching, so Scan and Save take parse results without testing them
 * again. Each command builds its own CalibrationPage, which reads the current printer's bin width
 * and prefix on construction, plus a TrafficWatch whose reason becomes the error when the link
 * fails. Scan prints name/value text or JSON and can also write a PNG chart.
 */
#include "settings/CalibrationCli.h"

#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "settings/CalibrationChart.h"
#include "settings/CalibrationPage.h"
#include "settings/SettingsCliValues.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ostream>

namespace marlinq {

namespace {

// These are the exit codes listed with CalibrateCliOptions; 130 follows the shell convention for
// Ctrl-C.
enum Status { kOk = 0, kFailed = 1, kUsage = 2, kLinkFailed = 3, kInterrupted = 130 };

// The highest threshold any printer takes: 32 bins of 32 levels.
constexpr int kMaxLevelValue = kSensingBins * 32;

// Accepts only a single G or B in either case; on failure type keeps its value.
bool TypeFrom(const std::string& text, SensingType& type) {
    if (text == "G" || text == "g") {
        type = SensingType::Gap;
        return true;
    }
    if (text == "B" || text == "b") {
        type = SensingType::BlackMark;
        return true;
    }
    return false;
}

// {3, 4} gives "[3,4]" in JSON, or "3,4" joined with ",".
std::string List(const std::vector<int>& values, bool json, const char* separator) {
    std::string text = json ? "[" : "";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? (json ? "," : separator) : "") + std::to_string(values[i]);
    return json ? text + "]" : text;
}

void PrintScan(const CalibrationPage& page, const CalibrateCliOptions& options, std::ostream& out) {
    const bool json = options.json;
    // Without an analysis, L, H, b and m print as 0 and no level is enabled.
    const SensingAnalysis a = page.Analysis().value_or(SensingAnalysis{});
    std::vector<int> counts(page.counts.begin(), page.counts.end());
    std::vector<int> enabled;
    for (int i = 0; i < kSensingBins; ++i)
        if (page.LevelEnabled(i))
            enabled.push_back(i);
    cli_values::NamedValues v;
    if (json) {
        v.Add("counts", List(counts, true, ""), false);
    } else {
        std::string shown;
        for (const int c : counts)
            shown += (shown.empty() ? "" : " ") + CountText(c);
        v.Add("counts", shown);
    }
    v.Add("L", std::to_string(a.L), false);
    v.Add("H", std::to_string(a.H), false);
    v.Add("b", std::to_string(a.b), false);
    v.Add("m", std::to_string(a.m), false);
    v.Add("enabledLevels", List(enabled, json, ","), !json);
    v.Add("middleGapValue", std::to_string(page.middleGapValue), false);
    v.Add("binWidth", std::to_string(page.binWidth), false);
    // Only close humps after a successful scan get detail levels: L 10, distance 2, width 8 give
    // 82, 84 … 94.
    if (a.Close() && page.saveEnabled) {
        std::vector<int> levels;
        for (int k = 1; k <= kDetailLevels; ++k)
            levels.push_back(DetailLevelValue(a.L, a.Distance(), page.binWidth, k));
        v.Add("detailLevels", List(levels, json, ","), !json);
    }
    out << v.Text(json);
}

int Scan(const CalibrateCliOptions& options, std::ostream& out, std::string& error) {
    CalibrationPage page;
    // The dereference and the ignored TypeFrom result rely on the check having passed.
    page.labelLengthMm = *ParseScanLength(options.length);
    TypeFrom(options.type, page.type);
    TrafficWatch watch;
    int waited = 0, total = 0;
    // Keeps the latest progress for the stop message and lets the scan go on until a stop is
    // requested.
    const auto tick = [&](int waitedMs, int totalMs) {
        waited = waitedMs;
        total = totalMs;
        return !TrafficWatch::StopRequested();
    };
    const CalibrationPage::ScanOutcome outcome = page.Scan(tick);
    if (outcome == CalibrationPage::ScanOutcome::Stopped) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "stopped after %.1f of %.1f s of the scan; nothing was read or stored", waited / 1000.0,
                      total / 1000.0);
        error = text;
        return kInterrupted;
    }
    // A chart is written whenever counts were decoded, NoHumps included; a failed write ends the
    // command before anything is printed.
    if (!options.plot.empty() && page.Analysis() && !WriteSensingChart(options.plot, page, error))
        return kFailed;
    switch (outcome) {
    case CalibrationPage::ScanOutcome::Stopped:
    case CalibrationPage::ScanOutcome::Done:
    case CalibrationPage::ScanOutcome::CloseHumps:
        PrintScan(page, options, out);
        return kOk;
    // The counts are still printed for inspection, but the status is 1.
    case CalibrationPage::ScanOutcome::NoHumps:
        PrintScan(page, options, out);
        error = "the counts show no two humps to put a level between";
        return kFailed;
    case CalibrationPage::ScanOutcome::BadReply:
        error = "the printer's scan reply was not 64 bytes";
        return kFailed;
    case CalibrationPage::ScanOutcome::NoReply:
        error = "the printer did not answer the scan";
        return kLinkFailed;
    case CalibrationPage::ScanOutcome::Refused:
        error = "--length takes " + std::to_string(kMinScanLengthMm) + " to " +
                std::to_string(kMaxScanLengthMm) + " mm";
        return kUsage;
    case CalibrationPage::ScanOutcome::LinkFailed:
        break;
    }
    // LinkFailed leaves the switch and takes its message from the TrafficWatch opened before the
    // scan.
    error = watch.Reason();
    return kLinkFailed;
}

int Save(const CalibrateCliOptions& options, std::string& error) {
    CalibrationPage page;
    int value = 0;
    int gaps = 0;
    cli_values::ParseIntIn(options.value, 1, kMaxLevelValue, value);
    cli_values::ParseIntIn(options.gaps, kMinGapCount, kMaxGapCount, gaps);
    // The printer's scale is known only now.
    const int top = kSensingBins * page.binWidth;
    // The check allows up to 1024, but a printer of width 8 tops out at 256, so --value 500 is
    // refused here before anything is sent.
    if (value > top) {
        error = "--value takes 1 to " + std::to_string(top) + " on this printer";
        return kUsage;
    }
    // Stored as an offset from the minimum: --gaps 6 becomes index 2.
    page.gapCountIndex = gaps - kMinGapCount;
    TrafficWatch watch;
    // SaveValue sends the value directly, skipping the level choice that Save needs.
    if (page.SaveValue(value) == PageOutcome::Done)
        return kOk;
    error = watch.Reason();
    return kLinkFailed;
}

} // namespace

int CheckCalibrateCommand(const std::vector<std::string>& words, const CalibrateCliOptions& options,
                          std::string& error) {
    // Exactly one word is accepted; none or several is a usage error.
    if (words.size() != 1 || (words[0] != "scan" && words[0] != "save" && words[0] != "cancel")) {
        error = "calibrate takes one of scan, save or cancel";
        return kUsage;
    }
    // Length and type are checked only for scan; save and cancel ignore them.
    if (words[0] == "scan") {
        SensingType type = SensingType::Gap;
        if (!ParseScanLength(options.length)) {
            error = "--length takes " + std::to_string(kMinScanLengthMm) + " to " +
                    std::to_string(kMaxScanLengthMm) + " mm (whole millimetres)";
            return kUsage;
        }
        if (!TypeFrom(options.type, type)) {
            error = "--type takes G (gap) or B (black mark)";
            return kUsage;
        }
        if (!options.plot.empty()) {
            // Found out before the printer moves any media, not after.
            const std::filesystem::path plot(options.plot);
            // The extension compares case-insensitively, so chart.PNG passes; a bare file name is
            // checked against the current folder.
            std::string extension = plot.extension().string();
            for (char& c : extension)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::error_code ec;
            const std::filesystem::path folder = plot.has_parent_path() ? plot.parent_path() : ".";
            if (extension != ".png" || !std::filesystem::is_directory(folder, ec)) {
                error = "--plot takes a FILE.png in a folder that exists";
                return kUsage;
            }
        }
    } else if (!options.plot.empty()) {
        error = "--plot belongs to calibrate scan";
        return kUsage;
    }
    if (words[0] == "save") {
        int value = 0;
        int gaps = 0;
        if (!cli_values::ParseIntIn(options.value, 1, kMaxLevelValue, value)) {
            error = "save needs --value 1 to " + std::to_string(kMaxLevelValue);
            return kUsage;
        }
        if (!cli_values::ParseIntIn(options.gaps, kMinGapCount, kMaxGapCount, gaps)) {
            error =
                "save needs --gaps " + std::to_string(kMinGapCount) + " to " + std::to_string(kMaxGapCount);
            return kUsage;
        }
    }
    return kOk;
}

int RunCalibrateCommand(const std::vector<std::string>& words, const CalibrateCliOptions& options,
                        std::ostream& out, std::string& error) {
    if (const int status = CheckCalibrateCommand(words, options, error); status != kOk)
        return status;
    // Only cancel remains here; it clears the page and sends the cancel command.
    if (words[0] == "scan")
        return Scan(options, out, error);
    if (words[0] == "save")
        return Save(options, error);
    CalibrationPage page;
    TrafficWatch watch;
    if (page.Cancel() == PageOutcome::Done)
        return kOk;
    error = watch.Reason();
    return kLinkFailed;
}

} // namespace marlinq
