// The picture converter reading row by row gives the dots of the converter that holds the picture
// whole (limit, resample, turn, dither), for every format and choice.
#include "content/GraphicData.h"
#include "content/ImageConverter.h"
#include "content/PictureStream.h"
#include "platform/ImageRows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace marlinq {
namespace {

// MARLINQ_SOURCE_DIR is a string literal that joins with the folder path at compile time.
const std::string kPictures = MARLINQ_SOURCE_DIR "/tests/content/data/pictures/";

// A picture made up row by row, never held: a pattern with every grey and some colour.
class PatternRows final : public platform::RowReader {
public:
    // The sizes go into the RowReader base members. Next never reads the bit depth.
    PatternRows(int width, int height, int bits) {
        m_width = width;
        m_height = height;
        m_bits = bits;
    }
    // Fills one row of width * 3 RGB bytes and returns false once every row has been given. Red is
    // (x*7 + row*3) & 0xFF, green is x ^ row, and blue is (x + row) % 251. For example, x 2 on row
    // 1 gives 17, 3, 3.
    bool Next(std::uint8_t* rgb) override {
        if (m_row >= m_height)
            return false;
        for (int x = 0; x < m_width; ++x) {
            rgb[x * 3] = static_cast<std::uint8_t>((x * 7 + m_row * 3) & 0xFF);
            rgb[x * 3 + 1] = static_cast<std::uint8_t>((x ^ m_row) & 0xFF);
            rgb[x * 3 + 2] = static_cast<std::uint8_t>((x + m_row) % 251);
        }
        ++m_row;
        return true;
    }

private:
    int m_row = 0;
};

// The converter as it was built before rows: the picture whole, limited, then converted.
platform::MonoImage WholeConversion(platform::Image picture, const PictureChoices& c) {
    // The steps go in a fixed order: size limit, optional resize, rotation, dither. The streamed
    // converter must give the same dots, so changing the order would change the expected result.
    const LimitedSize limited = LimitGraphicSize(picture.width, picture.height);
    if (limited.limited)
        picture = platform::ResampleNearest(picture, limited.width, limited.height);
    // A resize happens only when both requested sides are positive and at least one differs from
    // the current size. A zero side leaves the picture as it is.
    const bool resize =
        c.width > 0 && c.height > 0 && (c.width != picture.width || c.height != picture.height);
    if (resize)
        picture = platform::ResampleNearest(picture, c.width, c.height);
    if (c.rotation)
        picture = platform::Rotate(picture, c.rotation);
    return platform::Dither(picture, c.dither);
}

// Six choice sets, each applied to every format file and every pattern size below. They mix dither
// methods and turns of 0, 90, 180 and 270.
const std::vector<PictureChoices> kChoices = {
    {0, 0, 0, platform::DitherMethod::None},
    {0, 0, 0, platform::DitherMethod::ErrorDiffusion},
    {50, 31, 90, platform::DitherMethod::ErrorDiffusion},
    {77, 41, 180, platform::DitherMethod::Bayer4},
    {20, 333, 270, platform::DitherMethod::Ordered},
    {1, 1, 0, platform::DitherMethod::Bayer8},
};

void ExpectSame(const platform::MonoImage& streamed, const platform::MonoImage& whole,
                const std::string& what) {
    ASSERT_EQ(streamed.width, whole.width) << what;
    ASSERT_EQ(streamed.height, whole.height) << what;
    // The whole bit container is compared, so every dot must match, not only the size.
    EXPECT_TRUE(streamed.bits == whole.bits) << what;
}

// Each file is loaded whole once, but its rows are opened again for each choice because a row
// reader advances as it is read.
TEST(PictureStream, EveryFormatConvertsRowByRowToTheDotsOfTheWholePicture) {
    for (const char* name : {"ramp.png", "photo.jpg", "progressive.jpg", "pal.bmp", "rgb.bmp", "mono.bmp",
                             "strips.tif", "tiled.tif", "anim.gif", "pic.pcx", "inter.png", "grey16.png",
                             "wide.png", "rle8.bmp", "cmyk.jpg"}) {
        const std::optional<platform::Image> whole = platform::LoadImageFile(kPictures + name);
        ASSERT_TRUE(whole) << name;
        for (std::size_t i = 0; i < kChoices.size(); ++i) {
            const auto rows = platform::OpenImageRows(kPictures + name);
            ASSERT_TRUE(rows) << name;
            const auto streamed = ConvertPictureRows(*rows, kChoices[i]);
            ASSERT_TRUE(streamed) << name;
            ExpectSame(*streamed, WholeConversion(*whole, kChoices[i]),
                       std::string(name) + " #" + std::to_string(i));
        }
    }
}

TEST(PictureStream, PicturesOverThePrinterSizeAreLimitedOnTheWay) {
    // Over the side limit in one and in both directions, and a one-bit picture (never dithered).
    const struct {
        // The sizes go past the side limit in width only, in height only and in both. The last one
        // has one bit per pixel.
        int width, height, bits;
    } sizes[] = {{3001, 40, 24}, {37, 2600, 8}, {2700, 2497, 24}, {2600, 30, 1}};
    for (const auto& s : sizes) {
        for (const PictureChoices& c : kChoices) {
            // Two readers of the same pattern are needed: one is used up by ReadWhole and the
            // other by the streamed conversion.
            PatternRows whole(s.width, s.height, s.bits);
            const std::optional<platform::Image> picture = platform::ReadWhole(whole);
            ASSERT_TRUE(picture);
            PatternRows rows(s.width, s.height, s.bits);
            const auto streamed = ConvertPictureRows(rows, c);
            ASSERT_TRUE(streamed);
            ExpectSame(*streamed, WholeConversion(*picture, c),
                       std::to_string(s.width) + "x" + std::to_string(s.height) + " turn " +
                           std::to_string(c.rotation));
        }
    }
    // The converter window keeps the limited picture: the same as limiting the whole one.
    PatternRows big(5000, 2600, 24), reference(5000, 2600, 24);
    // A 5000 x 2600 source comes out at 2496 x 2496, and its RGB must equal a nearest-neighbour
    // resample of the whole picture to that size.
    const auto limited = LimitedPicture(big);
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->width, 2496);
    EXPECT_EQ(limited->height, 2496);
    EXPECT_TRUE(limited->rgb == platform::ResampleNearest(*platform::ReadWhole(reference), 2496, 2496).rgb);
}

TEST(PictureStream, ACutFileIsRefusedAlsoWhenItsLastRowsAreNotUsed) {
    const std::optional<platform::Image> whole = platform::LoadImageFile(kPictures + "rgb.bmp");
    ASSERT_TRUE(whole);
    // 121 x 81, 24 bits: rows of 364 bytes stored bottom first; cut the file inside the top row.
    const auto source = platform::FileSource(kPictures + "rgb.bmp");
    // The whole file is read into memory so that it can be cut.
    std::vector<std::uint8_t> bytes(source->Size());
    ASSERT_EQ(source->ReadAt(0, bytes.data(), bytes.size()), bytes.size());
    // Ten bytes off the end fall inside the top row, which is stored last. The decoder must refuse
    // the file rather than return a partly filled picture.
    bytes.resize(bytes.size() - 10);
    EXPECT_FALSE(platform::DecodeBmp(bytes));
    std::vector<std::uint8_t> png;
    {
        const auto file = platform::FileSource(kPictures + "ramp.png");
        png.resize(file->Size());
        file->ReadAt(0, png.data(), png.size());
    }
    png.resize(png.size() / 2); // the compressed rows cut in the middle
    const auto rows = platform::ImageRows(platform::MemorySource(png), platform::ImageFormat::Png);
    // Opening may still succeed from the header. A 2 x 2 conversion then needs rows from the cut
    // part and must fail.
    if (rows) { // the header may still be read; the rows are not
        EXPECT_FALSE(ConvertPictureRows(*rows, {2, 2, 0, platform::DitherMethod::None}));
    }
}

TEST(PictureStream, TheConverterReadsOnlyTheHeaderUntilItConverts) {
    ImageConverter converter;
    bool limited = false;
    // Inspect gives the limited size, 2496 x 300 for wide.png, without loading the pixels, as
    // Loaded() shows.
    ASSERT_TRUE(converter.Inspect(kPictures + "wide.png", limited));
    EXPECT_TRUE(limited);
    EXPECT_FALSE(converter.Loaded());
    EXPECT_EQ(converter.width, 2496);
    EXPECT_EQ(converter.height, 300);
    converter.rotation = 90;
    converter.dither = platform::DitherMethod::Bayer8;
    converter.TypeWidth(1000, false);
    // Converting after a header-only inspection must give the same dots as converting after Open,
    // with the same rotation, dither and typed width.
    converter.Convert();
    ImageConverter window;
    ASSERT_TRUE(window.Open(kPictures + "wide.png", limited));
    window.rotation = 90;
    window.dither = platform::DitherMethod::Bayer8;
    window.TypeWidth(1000, false);
    window.Convert();
    EXPECT_FALSE(converter.converted.Empty());
    EXPECT_EQ(converter.converted.width, window.converted.width);
    EXPECT_EQ(converter.converted.height, window.converted.height);
    EXPECT_TRUE(converter.converted.bits == window.converted.bits);
    // Inspect reports failure for a file that does not exist.
    EXPECT_FALSE(converter.Inspect(kPictures + "missing.png", limited));
}

} // namespace
} // namespace marlinq
