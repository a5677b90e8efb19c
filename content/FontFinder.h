#pragma once

#include <array>
#include <optional>
#include <string>

namespace marlinq {

// Finds the built-in bitmap font and magnification closest to a character size in millimetres.
struct FontProposal {
    int font = 0;
    int x = 1; // horizontal multiplier
    int y = 1; // vertical multiplier
    double distance = 0;

    bool operator==(const FontProposal&) const = default;
};

struct FontCell {
    int width;
    int height;
};

// Fonts 0 to 6 in dots.
inline constexpr std::array<FontCell, 7> kFontCells = {
    {{8, 13}, {10, 18}, {14, 22}, {17, 26}, {20, 35}, {28, 44}, {40, 70}}};
inline constexpr int kMaxMultiplier = 4;
// A proposal further than this (squared dots: 100 dots away) is none.
inline constexpr double kDistanceLimit = 10000;

// The closest combination; none when nothing lies within the limit. Of equal distances the last
// one in search order (font, then X, then Y multiplier) wins.
std::optional<FontProposal> MostSimilar(double widthMm, double heightMm);
// The closest combination of a larger font with both multipliers below those of the most similar
// one: the same look with less magnification. None when nothing qualifies.
std::optional<FontProposal> SimilarAndRound(double widthMm, double heightMm);

// The comparison label: both proposals at (50,50) and (50,350) with "TEST148", then one print. A
// row without a proposal is left out.
std::string ComparisonText(const std::optional<FontProposal>& mostSimilar,
                           const std::optional<FontProposal>& similarRound);
// Prints it inside the label-mode wrap; false when not every byte reached the port.
bool PrintComparison(const std::optional<FontProposal>& mostSimilar,
                     const std::optional<FontProposal>& similarRound);

} // namespace marlinq
