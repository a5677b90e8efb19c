/*
 * Turns a media-sensor scan into a calibration proposal and builds the printer commands around it.
 * DecodeSensingReply unpacks the reply into 32 counts. AnalyseSensing then finds the two humps,
 * searching upward for gap sensing and downward for black-mark sensing, and places a proposed
 * level between them. Bin width and command prefix depend on the printer model; the commands, scan
 * wait and detail levels are built from them.
 */
#include "settings/CalibrationAnalysis.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"

#include <algorithm>

namespace marlinq {

namespace {

constexpr int kLast = kSensingBins - 1;
// A bin counts as the start of a hump once it holds more than this many samples.
constexpr int kHumpCount = 100;

// Gap sensing: the media gives the lower hump, the gaps the upper one.
SensingAnalysis AnalyseGap(const SensingHistogram& a) {
    // With every bin empty, first, start and L stay at kLast and H at 0, so Distance() is −31 and
    // the caller sees no humps.
    int first = kLast;
    for (int i = 0; i < kSensingBins; ++i)
        if (a[i] > 0) {
            first = i;
            break;
        }
    int start = kLast;
    for (int i = first; i < kSensingBins; ++i)
        if (a[i] > kHumpCount) {
            start = i;
            break;
        }
    int L = kLast;
    // L is the first bin from start whose right neighbour is smaller. Example: counts 50, 300, 200
    // in bins 2–4 and 80, 150, 30 in bins 20–22 give L = 3. H begins at bin 22 and walks down to
    // the peak 21, so b = 12, m = 16 and levels 12 to 20 are enabled.
    for (int i = start; i < kLast; ++i)
        if (a[i] > a[i + 1]) {
            L = i;
            break;
        }
    int H = 0;
    if (L < kLast) {
        H = L + 1;
        for (int i = kLast; i > L; --i)
            if (a[i] > 0) {
                H = i;
                break;
            }
    }
    if (H > L) {
        while (H > L + 1 && a[H] <= a[H - 1])
            --H;
        // A steep step below the upper hump marks where the lower one really ends.
        for (int c = H; c > L; --c)
            if (a[c] > 0 && a[c - 1] > 0 && 4 * a[c] < a[c - 1]) {
                L = c - 1;
                break;
            }
    }
    SensingAnalysis r;
    // b is fixed before L climbs to its hump's peak, so that climb changes only the reported L.
    r.b = (L + H) / 2;
    if (L > first)
        while (L > 0 && L > first + 1 && a[L] <= a[L - 1])
            --L;
    r.L = L;
    r.H = H;
    r.m = (r.b + H) / 2;
    r.firstEnabled = r.b;
    r.lastEnabled = H - 1;
    return r;
}

// Black-mark sensing: the mirror image, searched from the top.
SensingAnalysis AnalyseBlackMark(const SensingHistogram& a) {
    int last = 0;
    for (int i = kLast; i >= 0; --i)
        if (a[i] > 0) {
            last = i;
            break;
        }
    int start = last == 0 ? 0 : 1;
    for (int i = last; i >= 1; --i)
        if (a[i] > kHumpCount) {
            start = i;
            break;
        }
    int H = start;
    // H walks down to the upper hump's peak, stopping at bin 1 so a bin below it remains for L.
    while (H > 1 && a[H] <= a[H - 1])
        --H;
    int L = 0;
    if (H > 0) {
        L = H - 1;
        for (int i = 0; i < H; ++i)
            if (a[i] > 0) {
                L = i;
                break;
            }
    }
    if (L < H) {
        while (L < H - 1 && a[L] <= a[L + 1])
            ++L;
        for (int c = L; c < H; ++c)
            if (a[c] > 0 && a[c + 1] > 0 && 4 * a[c] < a[c + 1]) {
                H = c + 1;
                break;
            }
    }
    SensingAnalysis r;
    r.b = (L + H) / 2;
    if (H < last)
        while (H < last - 1 && a[H] <= a[H + 1])
            ++H;
    r.L = L;
    r.H = H;
    // Mirroring gap sensing, the proposal lies between b and the lower hump, and levels L + 1 to b
    // are enabled.
    r.m = (r.b + L) / 2;
    r.firstEnabled = L + 1;
    r.lastEnabled = r.b;
    return r;
}

} // namespace

SensingAnalysis AnalyseSensing(const SensingHistogram& a, SensingType type) {
    return type == SensingType::BlackMark ? AnalyseBlackMark(a) : AnalyseGap(a);
}

std::optional<SensingHistogram> DecodeSensingReply(std::span<const std::uint8_t> reply) {
    if (reply.size() != static_cast<std::size_t>(kSensingReplyBytes))
        return std::nullopt;
    SensingHistogram counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = static_cast<std::uint16_t>(reply[2 * i] | (reply[2 * i + 1] << 8));
    return counts;
}

int SensingBinWidth(const PrinterModel* printer) {
    if (printer && (printer->qxSettings == 1 || printer->modelName == u"KR-T520"))
        return 32;
    return 8;
}

char SensingCommandPrefix(const PrinterModel* printer) {
    return printer && printer->qxSettings == 1 ? '*' : '^';
}

std::string SensingScanCommand(char prefix, int lengthMm, SensingType type) {
    // The length goes out in dots, 8 per millimetre: 150 mm of gap sensing with '^' gives
    // "^MXd,1200,G\r".
    return std::string(1, prefix) + "MXd," + std::to_string(lengthMm * 8) +
           (type == SensingType::BlackMark ? ",B" : ",G") + "\r";
}

std::string SensingSaveCommand(char prefix, int middleValue, int gapCount) {
    return std::string(1, prefix) + "MXs," + std::to_string(middleValue) + "," + std::to_string(gapCount) +
           "\r";
}

std::string SensingCancelCommand(char prefix) {
    return std::string(1, prefix) + "MXc\r";
}

int SensingScanWaitMs(int lengthMm, int interfaceKind) {
    // 150 mm waits 4800 ms on the serial line, 7200 ms otherwise.
    return lengthMm * 8 * (interfaceKind == kInterfaceSerial ? 4 : 6);
}

int DetailStep(int distance, int binWidth) {
    // Integer division: distance 3 gives step 3 at width 8, 12 at width 32.
    return binWidth * distance / 8;
}

int DetailLevelValue(int L, int distance, int binWidth, int k) {
    return L * binWidth + k * DetailStep(distance, binWidth);
}

std::optional<int> ParseScanLength(const std::string& text) {
    // At most four digits keeps std::stoi in range; "0150" reads as 150, while "1000" fails the
    // bounds.
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < kMinScanLengthMm || value > kMaxScanLengthMm)
        return std::nullopt;
    return value;
}

} // namespace marlinq
