// Pictures read row by row: transparency on white, run-length bitmaps, ink (CMYK) JPEG pictures and
// pictures far over the whole-picture limit.
#include "content/PictureStream.h"
#include "platform/ImageRows.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string kPictures = MARLINQ_SOURCE_DIR "/tests/content/data/pictures/";

void Put(Bytes& out, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(i < 8 ? value >> (8 * i) : 0));
}

void PutBig(Bytes& out, std::uint32_t value) {
    out.insert(out.end(), {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                           std::uint8_t(value)});
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
    PutBig(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBig(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

class TempFile {
public:
    explicit TempFile(const std::string& name)
        : m_path(
              (std::filesystem::temp_directory_path() / ("marlinq-rows-" + std::to_string(::getpid()) + name))
                  .string()) {}
    ~TempFile() { std::filesystem::remove(m_path); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

TEST(ImageRows, TransparentPartsGoOnWhiteByTheirCoverageWhateverTheGammaChunk) {
    // 60 % black: 40 % of white shows through, grey 102, in a PNG with a gamma chunk and in a TIFF.
    for (const char* name : {"alpha60.png", "alpha60.tif"}) {
        const auto image = LoadImageFile(kPictures + name);
        ASSERT_TRUE(image) << name;
        ASSERT_EQ(image->width, 8);
        for (std::size_t i = 0; i < image->rgb.size(); ++i)
            ASSERT_NEAR(image->rgb[i], 102, 1) << name << " byte " << i;
        // Printed without dithering it is nearer black: every dot set.
        const MonoImage m = Dither(*image, DitherMethod::None);
        EXPECT_EQ(std::count(m.bits.begin(), m.bits.end(), 0xFF), 4) << name;
    }
}

TEST(ImageRows, RunLengthBitmapsOfFourAndEightBitsDecode) {
    // Eight bits: the same picture as the plain palette bitmap made from the same colours.
    const auto runs = LoadImageFile(kPictures + "rle8.bmp");
    const auto plain = LoadImageFile(kPictures + "pal.bmp");
    ASSERT_TRUE(runs);
    ASSERT_TRUE(plain);
    EXPECT_EQ(runs->bitsPerPixel, 8);
    EXPECT_TRUE(runs->rgb == plain->rgb);

    // Four bits, 5 x 2, bottom row first: a run of 1 2 1 2, three literal pixels (two fit), end of
    // line; the top row jumps two right, a run of one 7, end of picture.
    Bytes data = {4, 0x12, 0, 3, 0x34, 0x50, 0, 0, 0, 2, 2, 0, 1, 0x70, 0, 1};
    Bytes bmp = {'B', 'M'};
    const std::uint32_t offset = 14 + 40 + 16 * 4;
    Put(bmp, offset + static_cast<std::uint32_t>(data.size()), 4);
    Put(bmp, 0, 4);
    Put(bmp, offset, 4);
    Put(bmp, 40, 4);
    Put(bmp, 5, 4);
    Put(bmp, 2, 4);
    Put(bmp, 1, 2);
    Put(bmp, 4, 2);
    Put(bmp, 2, 4); // run-length, four bits
    Put(bmp, static_cast<std::uint32_t>(data.size()), 4);
    Put(bmp, 0, 16);
    for (std::uint32_t i = 0; i < 16; ++i)
        Put(bmp, i * 10 * 0x010101u, 4);
    bmp.insert(bmp.end(), data.begin(), data.end());
    const auto image = DecodeBmp(bmp);
    ASSERT_TRUE(image);
    const std::uint8_t top[] = {0, 0, 70, 0, 0}, bottom[] = {10, 20, 10, 20, 30};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(image->Row(0)[x * 3], top[x]) << x;
        EXPECT_EQ(image->Row(1)[x * 3], bottom[x]) << x;
    }
    // Cut inside a literal run: refused.
    bmp.resize(bmp.size() - data.size() + 5);
    EXPECT_FALSE(DecodeBmp(bmp));
}

TEST(ImageRows, InkJpegPicturesDecodeToTheirColours) {
    if (std::system("convert -version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const auto image = LoadImageFile(kPictures + "cmyk.jpg");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bitsPerPixel, 32);
    TempFile raw(".rgb");
    const std::string command =
        "convert " + kPictures + "cmyk.jpg -colorspace sRGB -depth 8 rgb:" + raw.Path();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(raw.Path(), std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(expected.size(), image->rgb.size());
    long long difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        difference += std::abs(static_cast<int>(static_cast<std::uint8_t>(expected[i])) - image->rgb[i]);
    EXPECT_LT(difference / static_cast<long long>(expected.size()), 3);
}

TEST(ImageRows, ALargeJpegIsDecodedReducedByTheLibrary) {
    // 300 x 200 is 60000 pixels: above 1000 it comes at 1/8 (38 x 25), above 20000 at 1/2.
    for (const auto& [limit, width, height] :
         {std::tuple{1000ull, 38, 25}, std::tuple{20000ull, 150, 100}, std::tuple{0ull, 300, 200}}) {
        const auto rows = ImageRows(FileSource(kPictures + "photo.jpg"), ImageFormat::Jpeg, limit);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->Width(), width) << limit;
        EXPECT_EQ(rows->Height(), height) << limit;
        EXPECT_TRUE(ReadWhole(*rows)) << limit;
    }
}

TEST(ImageRows, APictureOverTheWholePictureLimitIsConvertedRowByRow) {
    // 6000 x 6000 grey (36 megapixels, over the 32 held whole): the top half black.
    constexpr std::uint32_t kSide = 6000;
    Bytes raw;
    raw.reserve(static_cast<std::size_t>(kSide + 1) * kSide);
    for (std::uint32_t y = 0; y < kSide; ++y) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), kSide, y < kSide / 2 ? 0 : 255);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    ASSERT_EQ(compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 1), Z_OK);
    packed.resize(packedSize);
    raw = {};
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBig(header, kSide);
    PutBig(header, kSide);
    header.insert(header.end(), {8, 0, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    TempFile file(".png");
    std::ofstream(file.Path(), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_FALSE(LoadImageFile(file.Path())); // too large to hold whole
    const auto rows = OpenImageRows(file.Path());
    ASSERT_TRUE(rows);
    const auto mono = marlinq::ConvertPictureRows(*rows, {});
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->width, 2496);
    EXPECT_EQ(mono->height, 2496);
    EXPECT_TRUE(mono->Dot(0, 0));
    EXPECT_TRUE(mono->Dot(2495, 1247));
    EXPECT_FALSE(mono->Dot(0, 1248));
    EXPECT_FALSE(mono->Dot(2495, 2495));
}

} // namespace
} // namespace platform
