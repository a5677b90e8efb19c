/*
 * Checks font discovery and glyph rendering against the DejaVu faces installed on the test
 * machine. It covers listing scalable faces, matching a family name with or without substitution,
 * opening a face from a path or from bytes, and rendering glyphs. Each test sets a pixel size
 * before asking for metrics or glyphs.
 */
#include "platform/FontFace.h"
#include "platform/FontFiles.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// The test machine installs DejaVu (scripts/setup.sh), so a real face is always there.
std::string DejaVuSans() {
    std::optional<platform::FontFileFace> face = platform::MatchFace("DejaVu Sans");
    return face ? face->file : std::string();
}

TEST(FontFilesTest, FindsInstalledFacesAndRefusesUnknownFamilies) {
    const std::vector<platform::FontFileFace> faces = platform::ScalableFaces();
    ASSERT_FALSE(faces.empty());
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end(),
                               [](const auto& a, const auto& b) { return a.family < b.family; }));
    EXPECT_TRUE(
        std::any_of(faces.begin(), faces.end(), [](const auto& f) { return f.family == "DejaVu Sans"; }));

    // The lower-case name still matches, so family matching ignores case. The true argument asks
    // for the bold face, which lives in a different file from the regular one.
    std::optional<platform::FontFileFace> bold = platform::MatchFace("dejavu sans", true);
    ASSERT_TRUE(bold);
    EXPECT_TRUE(bold->bold);
    EXPECT_NE(bold->file, DejaVuSans());

    // An unknown family finds nothing by itself, yet the substituting lookup still returns some
    // face.
    EXPECT_FALSE(platform::MatchFace("No Such Family 4711"));
    EXPECT_TRUE(platform::MatchFaceOrSubstitute("No Such Family 4711"));
}

TEST(FontFaceTest, RendersGlyphsWithMetrics) {
    std::string error;
    std::optional<platform::FontFace> face = platform::FontFace::Open(DejaVuSans(), 0, &error);
    ASSERT_TRUE(face) << error;
    EXPECT_EQ(face->FamilyName(), "DejaVu Sans");
    ASSERT_TRUE(face->SetPixelSize(40));
    const platform::FontFace::LineMetrics metrics = face->Metrics();
    EXPECT_GT(metrics.ascender, 30);
    // The descender is compared as a positive number, the distance below the baseline.
    EXPECT_GT(metrics.descender, 5);

    std::optional<platform::FontFace::Glyph> capital = face->Render(U'H');
    std::optional<platform::FontFace::Glyph> descender = face->Render(U'g');
    ASSERT_TRUE(capital && descender);
    EXPECT_TRUE(capital->present);
    // grey holds one coverage byte per pixel, width times rows, with no padding.
    EXPECT_EQ(capital->grey.size(), static_cast<std::size_t>(capital->width) * capital->rows);
    EXPECT_GT(capital->top, 20);
    // top counts rows above the baseline, so top below rows means part of the glyph hangs under
    // it.
    EXPECT_LT(descender->top, descender->rows); // reaches below the baseline
    EXPECT_EQ(*std::max_element(capital->grey.begin(), capital->grey.end()), 255);

    // false turns smoothing off: every pixel is then fully on or fully off.
    std::optional<platform::FontFace::Glyph> mono = face->Render(U'H', false);
    ASSERT_TRUE(mono);
    EXPECT_TRUE(
        std::all_of(mono->grey.begin(), mono->grey.end(), [](std::uint8_t v) { return v == 0 || v == 255; }));

    // A code point the face lacks still yields a Glyph, marked not present, rather than nullopt.
    std::optional<platform::FontFace::Glyph> missing = face->Render(U'\U0010FFFD');
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->present);
}

TEST(FontFaceTest, RefusesBadDataAndSizes) {
    std::string error;
    const std::vector<std::uint8_t> garbage(100, 0x41);
    EXPECT_FALSE(platform::FontFace::FromBytes(garbage, 0, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(platform::FontFace::Open("/nonexistent/font.ttf"));

    std::ifstream in(DejaVuSans(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::optional<platform::FontFace> face = platform::FontFace::FromBytes(bytes);
    ASSERT_TRUE(face);
    EXPECT_FALSE(face->SetPixelSize(0));
    EXPECT_FALSE(face->SetPixelSize(1 << 20));
    EXPECT_TRUE(face->SetPixelSize(12));
    // A face without kerning data must give 0 for any pair.
    EXPECT_TRUE(face->HasKerning() || face->Kerning(U'A', U'V') == 0);
}

} // namespace
