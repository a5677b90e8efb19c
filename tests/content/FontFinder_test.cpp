// The font finder's two searches and its comparison label.
#include "content/FontFinder.h"
#include "settings/SettingsFixture.h"

namespace marlinq::test {
namespace {

struct Expected {
    int font, x, y;
    double distance;
};

void ExpectProposal(const std::optional<FontProposal>& p, const std::optional<Expected>& e,
                    const char* what) {
    ASSERT_EQ(p.has_value(), e.has_value()) << what;
    if (!e)
        return;
    EXPECT_EQ(p->font, e->font) << what;
    EXPECT_EQ(p->x, e->x) << what;
    EXPECT_EQ(p->y, e->y) << what;
    EXPECT_DOUBLE_EQ(p->distance, e->distance) << what;
}

TEST(FontFinder, MostSimilarAndSimilarAndRound) {
    const struct {
        double width, height;
        std::optional<Expected> most, round;
    } cases[] = {
        {3, 5, Expected{0, 3, 3, 1}, Expected{5, 1, 1, 32}},
        {5, 8.75, Expected{6, 1, 1, 0}, std::nullopt},
        {2, 3.25, Expected{0, 2, 2, 0}, Expected{3, 1, 1, 1}},
        // Beyond 100 dots from every combination: nothing, and so nothing round either.
        {40, 60, std::nullopt, std::nullopt},
        // A size for which a multiplier of 1 is best leaves nothing below it.
        {1, 1.625, Expected{0, 1, 1, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        ExpectProposal(MostSimilar(c.width, c.height), c.most, "most similar");
        ExpectProposal(SimilarAndRound(c.width, c.height), c.round, "similar and round");
    }
}

TEST(FontFinder, OfEqualDistancesTheLastInSearchOrderWins) {
    // 12 x 13 dots lies 16 from font 0 at 1 x 1 (8 x 13) and 16 from font 0 at 2 x 1 (16 x 13).
    const auto p = MostSimilar(12.0 / 8, 13.0 / 8);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (FontProposal{0, 2, 1, 16}));
}

TEST(FontFinder, ComparisonLabelTakesTheShownProposals) {
    const FontProposal shown{3, 1, 1, 0};
    EXPECT_EQ(ComparisonText(shown, shown), "SL600,0,C\rT50,50,3,1,1,0,0,N,N,'TEST148'\r"
                                            "T50,350,3,1,1,0,0,N,N,'TEST148'\rP1\r");
    EXPECT_EQ(ComparisonText(FontProposal{6, 1, 1, 0}, std::nullopt),
              "SL600,0,C\rT50,50,6,1,1,0,0,N,N,'TEST148'\rP1\r");
}

using FontFinderPrintTest = SettingsFixture;

TEST_F(FontFinderPrintTest, AReceiptPrinterIsSwitchedAroundTheComparison) {
    UsePrinter(201, u"KR-M710").posEmulation = 1;
    const auto most = MostSimilar(3, 5);
    const auto round = SimilarAndRound(3, 5);
    ExpectSwitch(0);
    fake.ExpectWrite("SL600,0,C\rT50,50,0,3,3,0,0,N,N,'TEST148'\rT50,350,5,1,1,0,0,N,N,'TEST148'\rP1\r");
    ExpectSwitch(1);
    EXPECT_TRUE(PrintComparison(most, round));
    EXPECT_TRUE(fake.ScriptDone());
    UsePrinter(1, u"KR-T520");
    fake.ExpectWrite("SL600,0,C\rP1\r").FailWrite();
    EXPECT_FALSE(PrintComparison(std::nullopt, std::nullopt));
}

} // namespace
} // namespace marlinq::test
