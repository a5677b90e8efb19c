/*
 * Checks GlyphRenderer, which draws characters of a font into monochrome bitmaps of a fixed cell
 * height. It crops them to their ink and packs a code-page range into records of code, width and
 * bitmap. The tests also cover the per-character override editing and BitmapFontBuilder's choice
 * of point size. Each engine is prepared through Ready (font, cell height, kerning, space width)
 * before rendering or building. Art, InkSpan, InkRows and Dots read the resulting bitmaps for
 * golden and shape checks. DejaVu Sans must be installed, while the URW and WenQuanYi tests skip
 * when their fonts are absent.
 */
#include "content/BitmapFontBuilder.h"
#include "content/CharMaps.h"
#include "content/GlyphOverrideEdit.h"
#include "content/GlyphRenderer.h"
#include "platform/FontFace.h"
#include "platform/FontFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>

namespace marlinq {
namespace {

// A face kept with the tests. The tests rely on it having an 'A' with ink and no 'B'.
const std::string kTinyFont = MARLINQ_SOURCE_DIR "/tests/content/data/tiny.ttf";

// Gives an empty path when no face matches. The golden and crop tests turn that into a failure
// before they render anything.
std::string DejaVuSans() {
    const auto face = platform::MatchFace("DejaVu Sans");
    return face ? face->file : std::string();
}

// A glyph as rows of '#' (printed) and '.'.
std::string Art(const GlyphBitmap& glyph) {
    std::string out;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x)
            out += glyph.Dot(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

// Sets up the font and metrics and returns the same engine. A font that fails to load only records
// a test failure; RenderGlyph then returns nothing instead of a bitmap.
GlyphRenderer& Ready(GlyphRenderer& engine, const std::string& file, int height, int kerning = 0,
                     int space = 5) {
    GlyphFontStyle style;
    style.file = file;
    EXPECT_TRUE(engine.SetFont(style)) << file;
    engine.SetCellHeight(height);
    engine.SetKerning(kerning);
    engine.SetSpaceWidth(space);
    return engine;
}

TEST(GlyphRenderer, GoldenCapitalAAndSmallGOfDejaVuSans) {
    const std::string file = DejaVuSans();
    ASSERT_FALSE(file.empty()) << "DejaVu Sans is not installed";
    GlyphRenderer engine;
    // The goldens depend on the installed DejaVu Sans file. Any change to rasterising, centring or
    // cropping shows up as a different picture.
    Ready(engine, file, 20);
    const auto a = engine.RenderGlyph(U'A');
    const auto g = engine.RenderGlyph(U'g');
    ASSERT_TRUE(a && g);
    // 20 dots high: the text cell is centred, the ink cropped to its columns plus one empty column.
    const std::string goldenA = "............\n"
                                "............\n"
                                "............\n"
                                "....###.....\n"
                                "....###.....\n"
                                "....#.#.....\n"
                                "...##.##....\n"
                                "...##.##....\n"
                                "...#...#....\n"
                                "..##...##...\n"
                                "..#....##...\n"
                                ".#########..\n"
                                ".##.....##..\n"
                                ".#.......#..\n"
                                "##.......##.\n"
                                "............\n"
                                "............\n"
                                "............\n"
                                "............\n"
                                "............\n";
    const std::string goldenG = ".........\n"
                                ".........\n"
                                ".........\n"
                                ".........\n"
                                ".........\n"
                                ".........\n"
                                "..###.##.\n"
                                ".#...###.\n"
                                "##....##.\n"
                                "#.....##.\n"
                                "#.....##.\n"
                                "#.....##.\n"
                                "##....##.\n"
                                ".#...###.\n"
                                "..###.##.\n"
                                "......##.\n"
                                ".#...##..\n"
                                "..####...\n"
                                ".........\n"
                                ".........\n";
    EXPECT_EQ(Art(*a), goldenA);
    EXPECT_EQ(Art(*g), goldenG);
}

// The ink of a glyph: its first and last printed column, {-1, -1} when blank.
std::pair<int, int> InkSpan(const GlyphBitmap& glyph) {
    // Scans column by column and leaves each column at its first printed dot. So left ends as the
    // first inked column and right as the last.
    int left = -1, right = -1;
    for (int x = 0; x < glyph.width; ++x)
        for (int y = 0; y < glyph.height; ++y)
            if (glyph.Dot(x, y)) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    return {left, right};
}

// For kerning 0 and 3, the width must equal the last inked column plus 1, plus the kerning, plus
// 1. For example, ink ending at column 10 with kerning 3 gives a width of 15. The first inked
// column must be 0 and the height stays the full cell of 30.
TEST(GlyphRenderer, CropLeavesInkAtTheLeftAndKerningPlusOneEmptyColumns) {
    const std::string file = DejaVuSans();
    ASSERT_FALSE(file.empty());
    for (const int kerning : {0, 3}) {
        GlyphRenderer engine;
        Ready(engine, file, 30, kerning);
        for (const char32_t c : {U'A', U'i', U'W', U'.'}) {
            const auto glyph = engine.RenderGlyph(c);
            ASSERT_TRUE(glyph);
            const auto [left, right] = InkSpan(*glyph);
            EXPECT_EQ(left, 0) << static_cast<char>(c);
            EXPECT_EQ(glyph->width, right + 1 + kerning + 1)
                << static_cast<char>(c) << " kerning " << kerning;
            EXPECT_EQ(glyph->height, 30);
        }
    }
}

// The tiny face lacks 'B', so 'B' renders exactly like a space: a blank of the space width (7) by
// the cell height (24). It is also recorded in Missing(). kEmptyPosition gives the same blank.
TEST(GlyphRenderer, MissingBlankAndTooWideGlyphsFallBackToTheSpaceWidth) {
    GlyphRenderer tiny;
    Ready(tiny, kTinyFont, 24, 0, 7);
    const auto missing = tiny.RenderGlyph(U'B'); // not in the face: drawn as its space
    const auto space = tiny.RenderGlyph(U' ');
    const auto empty = tiny.RenderGlyph(kEmptyPosition);
    ASSERT_TRUE(missing && space && empty);
    EXPECT_EQ(*missing, BlankGlyph(7, 24));
    EXPECT_EQ(*space, BlankGlyph(7, 24));
    EXPECT_EQ(*empty, BlankGlyph(7, 24));
    EXPECT_EQ(tiny.Missing().count(U'B'), 1u);
    const auto a = tiny.RenderGlyph(U'A');
    ASSERT_TRUE(a);
    EXPECT_GT(InkSpan(*a).second, 0);

    GlyphRenderer noSpace;
    Ready(noSpace, kTinyFont, 24, 0, 0);
    EXPECT_EQ(noSpace.RenderGlyph(U' ')->width, GlyphRenderer::kCanvasWidth); // no space width: 200 wide

    // At 255 dots a capital W is wider than 199 dots: drawn uncropped into the space width.
    GlyphRenderer large;
    // Ready gets DejaVuSans() without checking it here; the test relies on the earlier tests'
    // assertion that the face exists.
    Ready(large, DejaVuSans(), 255, 0, 40);
    const auto w = large.RenderGlyph(U'W');
    ASSERT_TRUE(w);
    EXPECT_EQ(w->width, 40);
    EXPECT_EQ(w->height, 255);
    GlyphRenderer largeNoSpace;
    Ready(largeNoSpace, DejaVuSans(), 255, 0, 0);
    EXPECT_LE(largeNoSpace.RenderGlyph(U'W')->width, 201); // still fits its width byte
}

// Builds two code pages with the tiny face at 16 dots. Record i carries code page.first + i, so
// the glyph counts are the sizes of the two rows' code ranges. Each record is 2 bytes (code and
// width) plus RowBytes times the height, and DataLength must equal that sum over all glyphs.
TEST(GlyphRenderer, BuildRecordsEveryCodeOfThePage) {
    GlyphRenderer engine;
    Ready(engine, kTinyFont, 16, 0, 4);
    const struct {
        const char* page;
        int glyphs;
    } cases[] = {{"PC437", 224}, {"VISCII", 255}};
    for (const auto& c : cases) {
        const int row = FindCodePageRow(c.page);
        const CodePageRow& page = CodePageRows()[static_cast<std::size_t>(row)];
        ASSERT_TRUE(engine.Build(page.first, page.last, kCharMaps[static_cast<std::size_t>(row)]));
        EXPECT_EQ(engine.GlyphCount(), c.glyphs);
        ASSERT_EQ(engine.Glyphs().size(), static_cast<std::size_t>(c.glyphs));
        const int length =
            std::accumulate(engine.Glyphs().begin(), engine.Glyphs().end(), 0,
                            [](int sum, const GlyphBitmap& g) { return sum + g.RowBytes() * g.height + 2; });
        EXPECT_EQ(engine.DataLength(), length);
        // The records in code order: code, width, bitmap.
        std::size_t at = 0;
        for (int i = 0; i < c.glyphs; ++i) {
            // The bounds check comes before the code and width are read, so a short FontData fails
            // the test instead of being read past its end.
            ASSERT_LT(at + 1, engine.FontData().size());
            EXPECT_EQ(engine.FontData()[at], page.first + i);
            EXPECT_EQ(engine.FontData()[at + 1], engine.Glyphs()[static_cast<std::size_t>(i)].width);
            // The bitmap size uses 16, the cell height given to Ready for this engine.
            at += 2 + static_cast<std::size_t>(engine.Glyphs()[static_cast<std::size_t>(i)].RowBytes() * 16);
        }
    }
    EXPECT_FALSE(engine.StartBuild(40, 39, kCharMaps[0])); // last before first
}

// Bytes that are not a font fill the error text and leave the engine with no font. Building and
// rendering then both fail.
TEST(GlyphRenderer, RefusedFontAndNothingToBuildWith) {
    GlyphRenderer engine;
    GlyphFontStyle style;
    style.bytes = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'};
    std::string error;
    EXPECT_FALSE(engine.SetFont(style, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine.HasFont());
    EXPECT_FALSE(engine.StartBuild(32, 255, kCharMaps[0]));
    EXPECT_FALSE(engine.RenderGlyph(U'A'));
}

// Counts the printed dots, so ink amounts can be compared between renders of different style or
// height.
int Dots(const GlyphBitmap& glyph) {
    int n = 0;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            n += glyph.Dot(x, y) ? 1 : 0;
    return n;
}

// RenderWith draws one character with the given {height, fit, shift} values but does not store
// them. Afterwards GetOverride still gives {255, true, 0}, and RenderGlyph draws the same W as the
// fitted render.
TEST(GlyphRenderer, PerCharacterValuesAndThePreviewThatLeavesTheTablesAlone) {
    GlyphRenderer engine;
    Ready(engine, DejaVuSans(), 255, 0, 40);
    // Fitted, the W is too wide for a crop and falls back to the space width. Unfitted, it is drawn
    // on the 200-dot canvas at its centred place plus the shift, which cuts off one side or the other.
    const auto fitted = engine.RenderGlyph(U'W');
    const auto left = engine.RenderWith(U'W', {255, false, -20});
    const auto right = engine.RenderWith(U'W', {255, false, 20});
    ASSERT_TRUE(fitted && left && right);
    EXPECT_EQ(fitted->width, 40);
    EXPECT_GT(left->width, 150);
    EXPECT_LE(left->width, 200);
    // Shifts of -20 and +20 move the unfitted W towards opposite sides of the canvas, so the two
    // bitmaps must differ.
    EXPECT_NE(*left, *right);
    EXPECT_EQ(engine.GetOverride(U'W'), (GlyphRenderer::Override{255, true, 0}));
    EXPECT_EQ(*engine.RenderGlyph(U'W'), *fitted);
    // A character of its own, smaller height stays in the cell's height with less ink.
    const auto small = engine.RenderWith(U'i', {60, true, 0});
    const auto full = engine.RenderGlyph(U'i');
    ASSERT_TRUE(small && full);
    EXPECT_EQ(small->height, 255);
    // A 60-dot 'i' drawn in a 255-dot cell must have less than a quarter of the dots of the
    // full-height 'i'.
    EXPECT_LT(Dots(*small) * 4, Dots(*full));
}

// SharedEditValues gives the values common to the chosen codes, or {0, false, 0} when they differ
// or no code is chosen. ApplyGlyphEdit takes the codes, the shared values before the edit and the
// values after it. It returns false when nothing changes. A before-height of 0 leaves each code
// its own height, a shift of -30 is stored as -20, and a height of 300 is stored as 255.
TEST(GlyphOverrideEdit, SharedValuesAndTheWrite) {
    GlyphRenderer engine;
    Ready(engine, kTinyFont, 24);
    engine.SetOverride(U'B', {12, false, 5});
    const struct {
        std::vector<char32_t> codes;
        GlyphEditValues shared;
    } cases[] = {
        {{U'A'}, {24, true, 0}},
        {{U'B'}, {12, false, 5}},
        {{U'A', U'B'}, {0, false, 0}},
        {{}, {0, false, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedEditValues(engine, c.codes), c.shared) << c.codes.size();
    EXPECT_FALSE(ApplyGlyphEdit(engine, {U'A'}, {24, true, 0}, {24, true, 0}));
    // An edit that changes nothing leaves no override in use.
    EXPECT_FALSE(engine.OverridesInUse());
    // Several characters whose heights differ keep their own; the shift turns the fit off.
    ASSERT_TRUE(ApplyGlyphEdit(engine, {U'A', U'B'}, {0, false, 0}, {0, true, -30}));
    EXPECT_TRUE(engine.OverridesInUse());
    EXPECT_EQ(engine.GetOverride(U'A'), (GlyphRenderer::Override{24, false, -20}));
    EXPECT_EQ(engine.GetOverride(U'B'), (GlyphRenderer::Override{12, false, -20}));
    ASSERT_TRUE(ApplyGlyphEdit(engine, {U'A'}, {24, false, -20}, {300, true, 0}));
    EXPECT_EQ(engine.GetOverride(U'A'), (GlyphRenderer::Override{255, true, 0}));
}

// The builder is constructed with 203. ChooseFont returns 0 on success and 285 for an empty or
// unknown face, and a refusal leaves no font chosen, so StartBuild fails. DejaVu Sans at 79 points
// gives a height of 253 dots. In the stream for "A", byte 10 carries that height. Every glyph is
// 253 high and at most 255 wide, and a request for 200 points is stored as 79.
TEST(BitmapFontBuilder, LargestSizeFitsTheHeightByteAndRefusalsChangeNothing) {
    BitmapFontBuilder builder(203);
    EXPECT_EQ(builder.ChooseFont({"", 10}), 285);
    EXPECT_EQ(builder.ChooseFont({"No Such Face 123", 10}), 285);
    EXPECT_FALSE(builder.FontChosen());
    EXPECT_FALSE(builder.StartBuild());
    ASSERT_EQ(builder.ChooseFont({"DejaVu Sans", 79}), 0);
    EXPECT_EQ(builder.PixelHeight(), 253);
    ASSERT_TRUE(builder.BuildNow());
    const auto stream = builder.Stream("A");
    EXPECT_EQ(stream[9], 224);
    EXPECT_EQ(stream[10], 253);
    for (const GlyphBitmap& glyph : builder.Engine().Glyphs()) {
        EXPECT_EQ(glyph.height, 253);
        EXPECT_LE(glyph.width, 255);
    }
    // A bigger size is held to the largest.
    ASSERT_EQ(builder.ChooseFont({"DejaVu Sans", 200}), 0);
    EXPECT_EQ(builder.Choice().points, 79);
}

// Rows from the first to the last with ink; {-1, -1} for a blank glyph.
std::pair<int, int> InkRows(const GlyphBitmap& glyph) {
    int first = -1, last = -1;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (glyph.Dot(x, y)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Builds PC850 in six URW faces at 24 and 40 dots and compares six accented capitals with their
// plain letters. Glyphs are indexed by code minus page.first. Each accented glyph's ink must start
// more than one row above the plain letter's top. Its bottom may sit at most one row higher than
// the plain letter's bottom.
TEST(GlyphRenderer, AccentedCapitalsKeepTheirAccentsInTheCommonLinuxFonts) {
    // These faces' line metrics leave out the accents of capitals; the cell is sized to the ink of
    // every character of the page instead.
    const std::string folder = "/usr/share/fonts/opentype/urw-base35/";
    // The fonts are looked for at this fixed path, and the test is skipped rather than failed when
    // they are not there.
    if (!std::filesystem::exists(folder + "NimbusSans-Regular.otf"))
        GTEST_SKIP() << "fonts-urw-base35 is not installed";
    const int row = FindCodePageRow("PC850");
    const CodePageRow& page = CodePageRows()[static_cast<std::size_t>(row)];
    const auto& map = kCharMaps[static_cast<std::size_t>(row)];
    // Code of the accented capital on the page and of its plain letter.
    const std::pair<int, int> pairs[] = {{0x8E, 'A'}, {0x8F, 'A'}, {0x90, 'E'},
                                         {0x99, 'O'}, {0x9A, 'U'}, {0xA5, 'N'}};
    for (const char* file : {"NimbusSans-Regular.otf", "NimbusRoman-Regular.otf", "C059-Roman.otf",
                             "P052-Roman.otf", "URWBookman-Light.otf", "URWGothic-Book.otf"}) {
        for (const int height : {24, 40}) {
            SCOPED_TRACE(std::string(file) + " " + std::to_string(height));
            GlyphRenderer engine;
            Ready(engine, folder + file, height);
            ASSERT_TRUE(engine.Build(page.first, page.last, map));
            const auto glyph = [&](int code) {
                return engine.Glyphs()[static_cast<std::size_t>(code - page.first)];
            };
            for (const auto& [accented, plain] : pairs) {
                const auto [accentTop, accentBottom] = InkRows(glyph(accented));
                const auto [plainTop, plainBottom] = InkRows(glyph(plain));
                ASSERT_GE(plainTop, 0) << plain;
                // The accent stands above the letter: more rows of ink, starting higher.
                EXPECT_LT(accentTop, plainTop - 1) << std::hex << accented << "\n" << Art(glyph(accented));
                EXPECT_GE(accentBottom, plainBottom - 1) << std::hex << accented;
            }
        }
    }
}

// A style missing from the family must still change the glyph. Bold needs more than 10% more dots
// than regular; for example, 200 regular dots need over 220 bold. Italic needs a different picture
// and a wider bitmap.
TEST(GlyphRenderer, AStyleTheFamilyLacksIsMadeNotIgnored) {
    // WenQuanYi Zen Hei Mono has only a regular face.
    const auto face = platform::MatchFace("WenQuanYi Zen Hei Mono");
    // The family comparison skips the test when the match is some other family.
    if (!face || face->family != "WenQuanYi Zen Hei Mono")
        GTEST_SKIP() << "fonts-wqy-zenhei is not installed";
    const auto render = [&](bool bold, bool italic) {
        GlyphRenderer engine;
        GlyphFontStyle style;
        style.file = face->file;
        style.index = face->index;
        style.bold = bold;
        style.italic = italic;
        EXPECT_TRUE(engine.SetFont(style));
        engine.SetCellHeight(40);
        engine.SetSpaceWidth(5);
        return *engine.RenderGlyph(U'H');
    };
    const GlyphBitmap regular = render(false, false), bold = render(true, false),
                      italic = render(false, true);
    EXPECT_GT(Dots(bold), Dots(regular) * 11 / 10) << Art(bold);
    EXPECT_NE(Art(italic), Art(regular));
    EXPECT_GT(italic.width, regular.width); // slanted: the top leans right
    // A face that has the style is used as it is.
    const auto dejavuBold = platform::MatchFace("DejaVu Sans", true, false);
    ASSERT_TRUE(dejavuBold && dejavuBold->bold);
    const auto dejavu = platform::FontFace::Open(dejavuBold->file, dejavuBold->index);
    ASSERT_TRUE(dejavu);
    EXPECT_TRUE(dejavu->IsBold());
}

} // namespace
} // namespace marlinq
