#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace marlinq {

struct PrinterModel;

// The media sensor's scan comes back as 32 counts, one per range of sensor levels, bin 0 first.
inline constexpr int kSensingBins = 32;
inline constexpr int kSensingReplyBytes = 2 * kSensingBins;
using SensingHistogram = std::array<std::uint16_t, kSensingBins>;

enum class SensingType { Gap = 0, BlackMark = 1 };

// The label lengths a scan takes, in whole millimetres. A metre of media is more than any label; the
// bound also keeps the wait for the scan (length × 8 × 6 ms) under a minute.
inline constexpr int kMinScanLengthMm = 1;
inline constexpr int kMaxScanLengthMm = 999;
inline constexpr int kDefaultScanLengthMm = 150;

// The gap-count choice runs from 4 to 10; the printer gets the number itself.
inline constexpr int kMinGapCount = 4;
inline constexpr int kMaxGapCount = 10;

// Where the two humps of a scan lie: L the lower hump's bin, H the upper one's, b the bin between
// them, m the proposed level. The level buttons the operator may choose from run from firstEnabled
// to lastEnabled (none when firstEnabled > lastEnabled).
struct SensingAnalysis {
    int L = 0;
    int H = 0;
    int b = 0;
    int m = 0;
    int firstEnabled = 0;
    int lastEnabled = -1;

    int Distance() const { return H - L; }
    bool Enabled(int bin) const { return bin >= firstEnabled && bin <= lastEnabled; }
    // Two humps far enough apart to take the proposal as it is.
    bool Separated() const { return Distance() > 3; }
    // Humps one to three bins apart: a finer choice between them is offered.
    bool Close() const { return Distance() >= 1 && Distance() <= 3; }
};

SensingAnalysis AnalyseSensing(const SensingHistogram& a, SensingType type);

// The 32 counts of a scan reply (16-bit little-endian); none unless it is exactly 64 bytes.
std::optional<SensingHistogram> DecodeSensingReply(std::span<const std::uint8_t> reply);

// How many sensor levels one bin spans on this printer (8, or 32 on QX printers and the KR-T520).
int SensingBinWidth(const PrinterModel* printer);
// "*" for QX printers, "^" otherwise.
char SensingCommandPrefix(const PrinterModel* printer);
// The threshold of a level button: the top of its bin.
inline int LevelValue(int bin, int binWidth) {
    return (bin + 1) * binWidth;
}

std::string SensingScanCommand(char prefix, int lengthMm, SensingType type);
std::string SensingSaveCommand(char prefix, int middleValue, int gapCount);
std::string SensingCancelCommand(char prefix);

// How long the printer takes to scan `lengthMm` of media: 4 ms per dot on the serial line, 6 ms on
// every other attachment.
int SensingScanWaitMs(int lengthMm, int interfaceKind);

// The finer levels between two close humps: seven levels k = 1..7 at L × w + k × step, where the
// step is an eighth of the distance between the humps (4 × d on a 32-level scale).
inline constexpr int kDetailLevels = 7;
inline constexpr int kDefaultDetailLevel = 4;
int DetailStep(int distance, int binWidth);
int DetailLevelValue(int L, int distance, int binWidth, int k);

// A whole number of millimetres within the scan's bounds; none for anything else.
std::optional<int> ParseScanLength(const std::string& text);

} // namespace marlinq
