/*
 * Proposes which built-in bitmap font, with which horizontal and vertical multipliers, comes
 * closest to a character size given in millimetres, and prints both proposals on a test label.
 * MostSimilar searches every font and multiplier. SimilarAndRound reruns the same search from the
 * next font on, with both multipliers strictly below the winner's. ComparisonText builds the
 * command text that PrintComparison sends.
 */
#include "content/FontFinder.h"

#include "app/CommonPort.h"
#include "foundation/CommandBuffer.h"
#include "foundation/XString.h"
#include "settings/QxSettingExchange.h"

namespace marlinq {

namespace {

// Millimetres become dots here: 2 mm is 16 dots.
constexpr double kDotsPerMm = 8;

// Scores each font cell times its multipliers by squared dot distance to w by h, and the limit
// shrinks to each accepted distance. Example 2 by 3 mm, so w 16 and h 24: font 0 at 2 by 2 scores
// 0 + 4 = 4 and wins. SimilarAndRound then allows only 1 by 1 from font 1 on, where font 3 (17 by
// 26) scores 1 + 4 = 5.
std::optional<FontProposal> Search(double w, double h, int firstFont, int belowX, int belowY) {
    std::optional<FontProposal> best;
    double limit = kDistanceLimit;
    for (int font = firstFont; font < static_cast<int>(kFontCells.size()); ++font)
        for (int x = 1; x <= kMaxMultiplier && x < belowX; ++x)
            for (int y = 1; y <= kMaxMultiplier && y < belowY; ++y) {
                const double dx = w - x * kFontCells[font].width;
                const double dy = h - y * kFontCells[font].height;
                const double d = dx * dx + dy * dy;
                if (d <= limit) {
                    limit = d;
                    best = FontProposal{font, x, y, d};
                }
            }
    return best;
}

std::string Row(int y, const FontProposal& p) {
    return "T50," + std::to_string(y) + "," + std::to_string(p.font) + "," + std::to_string(p.x) + "," +
           std::to_string(p.y) + ",0,0,N,N,'TEST148'\r";
}

} // namespace

std::optional<FontProposal> MostSimilar(double widthMm, double heightMm) {
    return Search(widthMm * kDotsPerMm, heightMm * kDotsPerMm, 0, kMaxMultiplier + 1, kMaxMultiplier + 1);
}

std::optional<FontProposal> SimilarAndRound(double widthMm, double heightMm) {
    const auto best = MostSimilar(widthMm, heightMm);
    if (!best)
        return std::nullopt;
    return Search(widthMm * kDotsPerMm, heightMm * kDotsPerMm, best->font + 1, best->x, best->y);
}

std::string ComparisonText(const std::optional<FontProposal>& mostSimilar,
                           const std::optional<FontProposal>& similarRound) {
    std::string text = "SL600,0,C\r";
    if (mostSimilar)
        text += Row(50, *mostSimilar);
    if (similarRound)
        text += Row(350, *similarRound);
    return text + "P1\r";
}

bool PrintComparison(const std::optional<FontProposal>& mostSimilar,
                     const std::optional<FontProposal>& similarRound) {
    LabelModeScope wrap;
    kvx::commandBuffer.Clear();
    kvx::AppendCommand(kvx::Widen(ComparisonText(mostSimilar, similarRound)));
    const int count = static_cast<int>(kvx::commandBuffer.Count());
    // True only when SendCommandBuffer reports exactly as many as the buffer held after the
    // append.
    return SendCommandBuffer() == count;
}

} // namespace marlinq
