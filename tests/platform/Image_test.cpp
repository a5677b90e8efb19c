/*
 * Checks the image codecs and operations: writing one-bit pictures to BMP, PCX and PNG and reading
 * them back, decoding hand-built and malformed files, rotating, resampling, reducing colour
 * pictures to one-bit dots by several dithering rules, and choosing a format from a path. Decoded
 * images are packed RGB, three bytes a pixel, and a black dot reads as 0, white as 255. Helpers
 * build patterned mono pictures, uniform colour pictures and raw BMP headers, so expected bytes
 * can be traced by hand. One test needs ImageMagick's convert and skips without it.
 */
#include "platform/Image.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Sets the dots where (7x + 3y) mod 5 is 0 or 1, about two in five: (0,0) is black and (1,0)
// white, since 7 mod 5 is 2.
MonoImage Pattern(int width, int height) {
    MonoImage m = MonoImage::Blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x * 7 + y * 3) % 5 < 2)
                m.SetDot(x, y);
    return m;
}

// Packs width*height pixels of the same r, g, b, three bytes each, with no row padding;
// bitsPerPixel keeps its default.
Image Uniform(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.rgb.insert(image.rgb.end(), {r, g, b});
    return image;
}

// Counts black dots, since Dot is true for black.
int Dots(const MonoImage& m) {
    int n = 0;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            n += m.Dot(x, y);
    return n;
}

// Compares only the red byte of each decoded pixel: a set dot must read 0 and a clear one 255.
// ASSERT here returns from this helper only, not from the calling test.
void ExpectSameDots(const Image& decoded, const MonoImage& expected) {
    ASSERT_EQ(decoded.width, expected.width);
    ASSERT_EQ(decoded.height, expected.height);
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            ASSERT_EQ(decoded.Row(y)[x * 3], expected.Dot(x, y) ? 0 : 255) << x << "," << y;
}

TEST(ImageCodecs, OneBitEncodersReadBackToTheSameDots) {
    // Widths straddle byte and 32-bit boundaries: 7 leaves a partial byte, 10 spills into a second
    // byte, 32 fills exactly four bytes and 33 needs a fifth.
    for (const int width : {1, 7, 10, 32, 33, 100}) {
        SCOPED_TRACE(width);
        const MonoImage m = Pattern(width, 5);
        ExpectSameDots(*DecodeBmp(EncodeBmp1(m)), m);
        ExpectSameDots(*DecodePcx(EncodePcx1(m)), m);
        ExpectSameDots(*DecodePng(EncodePng1(m)), m);
        // BMP and PCX report the one-bit depth they were written with.
        EXPECT_EQ(DecodeBmp(EncodeBmp1(m))->bitsPerPixel, 1);
        EXPECT_EQ(DecodePcx(EncodePcx1(m))->bitsPerPixel, 1);
    }
}

TEST(ImageCodecs, TheBitmapIsBottomUpWithPaddedRowsAndBlackFirst) {
    MonoImage m = MonoImage::Blank(10, 2);
    m.SetDot(0, 0); // top-left black
    const Bytes bmp = EncodeBmp1(m);
    // The file is 62 header bytes (14 file, 40 info, two 4-byte palette entries) plus two rows of
    // 4 bytes each: 10 pixels need 2 bytes, padded to 4.
    ASSERT_EQ(bmp.size(), 62u + 2 * 4);
    EXPECT_EQ(bmp[10], 62); // pixel data offset
    // Palette entry 0 is black and entry 1 white, so a set bit means white.
    EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.begin() + 62), (Bytes{0, 0, 0, 0, 255, 255, 255, 0}));
    // File row 0 is the bottom picture row: all white, the 6 unused bits and the padding 0.
    EXPECT_EQ(Bytes(bmp.begin() + 62, bmp.begin() + 66), (Bytes{0xFF, 0xC0, 0, 0}));
    // The top row is the second file row: its first pixel is black, bit 0, giving 0x7F and then
    // 0xC0.
    EXPECT_EQ(Bytes(bmp.begin() + 66, bmp.begin() + 70), (Bytes{0x7F, 0xC0, 0, 0}));
}

// Writes a 54-byte file and info header, little-endian: data offset at 10, info size 40 at 14,
// width at 18, height at 22, one plane at 26, depth at 28 and palette size at 46. Compression, at
// 30, stays 0 for none.
Bytes BmpHeader(int width, int height, int bpp, std::uint32_t dataOffset, int colours) {
    Bytes b(54, 0);
    b[0] = 'B', b[1] = 'M';
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put(10, dataOffset);
    put(14, 40);
    put(18, static_cast<std::uint32_t>(width));
    put(22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = static_cast<std::uint8_t>(bpp);
    put(46, static_cast<std::uint32_t>(colours));
    return b;
}

TEST(ImageCodecs, BitmapsOfSeveralDepthsAndOrders) {
    // 24-bit, 2 x 2, bottom-up: the first file row is the lower picture row.
    Bytes b24 = BmpHeader(2, 2, 24, 54, 0);
    // Two 24-bit pixels take 6 bytes, padded to 8, each pixel stored blue, green, red.
    b24.insert(b24.end(), {0, 0, 255, 0, 255, 0, 0, 0}); // red, green (BGR) + padding
    b24.insert(b24.end(), {255, 0, 0, 255, 255, 255, 0, 0});
    const auto up = DecodeBmp(b24);
    ASSERT_TRUE(up);
    // The first decoded row is the second file row: blue, then white.
    EXPECT_EQ(Bytes(up->rgb.begin(), up->rgb.begin() + 6), (Bytes{0, 0, 255, 255, 255, 255}));
    EXPECT_EQ(Bytes(up->rgb.begin() + 6, up->rgb.end()), (Bytes{255, 0, 0, 0, 255, 0}));
    // The same with a negative height is top-down.
    Bytes down = b24;
    // This sets the height to -2 in two's complement, 0xFFFFFFFE little-endian.
    down[22] = 0xFE, down[23] = down[24] = down[25] = 0xFF;
    const auto topDown = DecodeBmp(down);
    ASSERT_TRUE(topDown);
    EXPECT_EQ(Bytes(topDown->rgb.begin(), topDown->rgb.begin() + 6), (Bytes{255, 0, 0, 0, 255, 0}));
    // 8-bit with a two-entry palette.
    Bytes b8 = BmpHeader(3, 1, 8, 62, 2);
    b8.insert(b8.end(), {10, 20, 30, 0, 40, 50, 60, 0});
    b8.insert(b8.end(), {1, 0, 1, 0});
    const auto indexed = DecodeBmp(b8);
    ASSERT_TRUE(indexed);
    EXPECT_EQ(indexed->bitsPerPixel, 8);
    // Indices 1, 0, 1 map to entry 1 as (60, 50, 40) and entry 0 as (30, 20, 10), turned from
    // stored order into RGB.
    EXPECT_EQ(indexed->rgb, (Bytes{60, 50, 40, 30, 20, 10, 60, 50, 40}));
}

TEST(ImageCodecs, HostileOrTruncatedFilesFailWithoutAllocating) {
    const MonoImage m = Pattern(40, 40);
    const Bytes bmp = EncodeBmp1(m), pcx = EncodePcx1(m), png = EncodePng1(m);
    const struct {
        const char* what;
        Bytes bytes;
        ImageFormat format;
    } cases[] = {
        {"BMP cut in its rows", Bytes(bmp.begin(), bmp.end() - 3), ImageFormat::Bmp},
        {"BMP claiming 20000 x 20000", BmpHeader(20000, 20000, 24, 54, 0), ImageFormat::Bmp},
        {"BMP claiming 6000 x 6000 on 60 bytes", BmpHeader(6000, 6000, 1, 54, 0), ImageFormat::Bmp},
        {"BMP run-length coded",
         [] {
             Bytes b = BmpHeader(2, 2, 8, 54, 0);
             // Compression field 1 marks 8-bit run-length data, and the body is only zero bytes.
             b[30] = 1;
             b.resize(80);
             return b;
         }(),
         ImageFormat::Bmp},
        {"BMP header only", Bytes(bmp.begin(), bmp.begin() + 20), ImageFormat::Bmp},
        {"PCX cut in its runs", Bytes(pcx.begin(), pcx.begin() + 140), ImageFormat::Pcx},
        {"PCX header only", Bytes(pcx.begin(), pcx.begin() + 128), ImageFormat::Pcx},
        {"PCX claiming 65536 x 65536",
         [&] {
             Bytes b = pcx;
             // PCX bytes 8 to 11 hold the last column and row as little-endian 16-bit values, so
             // 0xFFFF in each claims 65536 x 65536.
             b[8] = b[9] = b[10] = b[11] = 0xFF;
             return b;
         }(),
         ImageFormat::Pcx},
        {"PCX claiming 5000 x 5000 on a few runs",
         [&] {
             Bytes b = pcx;
             b[8] = 0x87, b[9] = 0x13, b[10] = 0x87, b[11] = 0x13, b[66] = 0x72, b[67] = 0x02;
             return b;
         }(),
         ImageFormat::Pcx},
        {"PNG cut", Bytes(png.begin(), png.end() - 20), ImageFormat::Png},
        {"PNG with a broken checksum",
         [&] {
             Bytes b = png;
             // Byte 30 lies in the stored checksum of the header chunk, which follows 8 signature
             // bytes, 8 bytes of length and type and 13 of data.
             b[30] ^= 0xFF;
             return b;
         }(),
         ImageFormat::Png},
        {"JPEG marker only", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16}, ImageFormat::Jpeg},
        {"TIFF header only", Bytes{'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0}, ImageFormat::Tiff},
        {"GIF header only", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, ImageFormat::Gif},
        {"wrong format", png, ImageFormat::Bmp},
        {"empty", Bytes{}, ImageFormat::Png},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeImage(c.bytes, c.format)) << c.what;
}

// A PNG whose header promises a picture far over the limit, with a tiny compressed body: refused at
// the header, before any row is inflated.
TEST(ImageCodecs, APictureBombIsRefusedAtItsHeader) {
    // Writes a PNG chunk: big-endian length, then type and data, then the CRC-32 of type and data.
    auto chunk = [](Bytes& out, const char* type, const Bytes& data) {
        const std::uint32_t n = static_cast<std::uint32_t>(data.size());
        out.insert(out.end(),
                   {std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)});
        Bytes body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        const uLong crc = crc32(0, body.data(), static_cast<uInt>(body.size()));
        out.insert(out.end(), {std::uint8_t(crc >> 24), std::uint8_t(crc >> 16), std::uint8_t(crc >> 8),
                               std::uint8_t(crc)});
    };
    // Each side squared is at least 100 million pixels; bit depth 8 with colour type 0 is
    // greyscale.
    for (const std::uint32_t side : {10000u, 19000u, 100000u}) {
        Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        chunk(png, "IHDR",
              {std::uint8_t(side >> 24), std::uint8_t(side >> 16), std::uint8_t(side >> 8),
               std::uint8_t(side), std::uint8_t(side >> 24), std::uint8_t(side >> 16),
               std::uint8_t(side >> 8), std::uint8_t(side), 8, 0, 0, 0, 0});
        // 64 KiB of zeros compress to a small body, far less than the rows the header promises.
        Bytes zeros(1 << 16, 0);
        uLongf packedSize = compressBound(static_cast<uLong>(zeros.size()));
        Bytes packed(packedSize);
        compress(packed.data(), &packedSize, zeros.data(), static_cast<uLong>(zeros.size()));
        packed.resize(packedSize);
        chunk(png, "IDAT", packed);
        chunk(png, "IEND", {});
        EXPECT_FALSE(DecodePng(png)) << side;
    }
}

TEST(ImageCodecs, PcxOfEveryReadDepth) {
    // Builds a 128-byte PCX header: 0x0A mark, version 5, encoding 1 for run-length, depth at 3,
    // last column at 8, planes at 65 and bytes per line at 66. The last row stays 0, so there is
    // one line.
    auto header = [](int bpp, int planes, int width, int lineBytes) {
        Bytes b(128, 0);
        b[0] = 0x0A, b[1] = 5, b[2] = 1, b[3] = static_cast<std::uint8_t>(bpp);
        b[8] = static_cast<std::uint8_t>(width - 1);
        b[65] = static_cast<std::uint8_t>(planes);
        b[66] = static_cast<std::uint8_t>(lineBytes);
        return b;
    };
    // 24-bit: one line of two pixels, red plane, green plane, blue plane; a run of two in the blue.
    Bytes rgb = header(8, 3, 2, 2);
    // Planes follow one another within the line, 2 bytes each. 0xC2 has its top two bits set, a
    // run marker whose low six bits give a count of 2 for the next byte, 50.
    rgb.insert(rgb.end(), {10, 20, 30, 40, 0xC2, 50});
    EXPECT_EQ(DecodePcx(rgb)->rgb, (Bytes{10, 30, 50, 20, 40, 50}));
    // 256 colours with the palette after the 0x0C mark.
    Bytes indexed = header(8, 1, 2, 2);
    // 0xC5 has its top two bits set, so as a value it is written as a run of one, 0xC1 0xC5,
    // followed by index 2.
    indexed.insert(indexed.end(), {0xC1, 0xC5, 2});
    indexed.push_back(0x0C);
    Bytes palette(768, 0);
    // The 768 bytes after the 0x0C mark are 256 RGB triples; index 0xC5 is (1, 0, 0) and index 2
    // is (0, 0, 9).
    palette[0xC5 * 3] = 1, palette[2 * 3 + 2] = 9;
    indexed.insert(indexed.end(), palette.begin(), palette.end());
    EXPECT_EQ(DecodePcx(indexed)->rgb, (Bytes{1, 0, 0, 0, 0, 9}));
    // 16 colours packed four bits a pixel, colours from the header palette.
    Bytes packed = header(4, 1, 2, 2);
    // The 16-colour palette starts at header byte 16, so this sets entry 3's red to 77.
    packed[16 + 3 * 3] = 77;
    // 0x30 packs index 3 in the high nibble for the first pixel and 0 for the second; the second
    // byte fills out the 2 bytes per line.
    packed.insert(packed.end(), {0x30, 0});
    EXPECT_EQ(DecodePcx(packed)->rgb, (Bytes{77, 0, 0, 0, 0, 0}));
}

TEST(ImageOperations, ResampleAndRotate) {
    Image image;
    image.width = 3, image.height = 2;
    for (std::uint8_t v = 0; v < 6; ++v)
        image.rgb.insert(image.rgb.end(), {v, v, v});
    // Takes each pixel's red byte, enough since all three channels are equal.
    auto values = [](const Image& i) {
        Bytes out;
        for (std::size_t k = 0; k < i.rgb.size(); k += 3)
            out.push_back(i.rgb[k]);
        return out;
    };
    // 0 1 2 / 3 4 5, clockwise.
    EXPECT_EQ(values(Rotate(image, 90)), (Bytes{3, 0, 4, 1, 5, 2}));
    EXPECT_EQ(values(Rotate(image, 180)), (Bytes{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(values(Rotate(image, 270)), (Bytes{2, 5, 1, 4, 0, 3}));
    EXPECT_EQ(Rotate(image, 90).width, 2);
    // Widening to 6 repeats each column twice; going to 2 x 4 keeps columns 0 and 1 and repeats
    // each row twice.
    EXPECT_EQ(values(ResampleNearest(image, 6, 1)), (Bytes{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(values(ResampleNearest(image, 2, 4)), (Bytes{0, 1, 0, 1, 3, 4, 3, 4}));
}

TEST(ImageOperations, DitherMethodsFollowTheirRules) {
    struct Case {
        const char* what;
        DitherMethod method;
        std::uint8_t grey;
        int whiteOf; // white pixels in one matrix tile
        int tile;
    };
    // For example, 4x4 Bayer at grey 100 is white where 100 exceeds entry*16, entries 0 to 6, so 7
    // of 16. At 96, entry 6 gives 96, which is not above, leaving 6.
    const Case cases[] = {
        {"4x4 Bayer: white above entry*16", DitherMethod::Bayer4, 100, 7, 4},
        {"4x4 Bayer at entry value is black", DitherMethod::Bayer4, 96, 6, 4},
        {"8x8 Bayer: white above entry*4", DitherMethod::Bayer8, 100, 25, 8},
        {"ordered: two levels, cell centres", DitherMethod::Ordered, 100, 6, 4},
        {"ordered full white", DitherMethod::Ordered, 255, 16, 4},
        {"ordered full black", DitherMethod::Ordered, 0, 0, 4},
        {"8x8 Bayer full white", DitherMethod::Bayer8, 255, 64, 8},
        {"4x4 Bayer full black", DitherMethod::Bayer4, 0, 0, 4},
    };
    for (const Case& c : cases) {
        const MonoImage m = Dither(Uniform(c.tile, c.tile, c.grey, c.grey, c.grey), c.method);
        // White pixels are the tile area less the dots.
        EXPECT_EQ(c.tile * c.tile - Dots(m), c.whiteOf) << c.what;
    }
}

TEST(ImageOperations, ErrorDiffusionCarriesTheErrorRightAndDown) {
    // 100 is black (below 129) and leaves +100: 7/16 (43) makes the right pixel 143 (white, -112);
    // below, 5/16 of 100 (31) + 3/16 of -112 (-21) make 110: black.
    const MonoImage m = Dither(Uniform(2, 2, 100, 100, 100), DitherMethod::ErrorDiffusion);
    EXPECT_TRUE(m.Dot(0, 0));
    EXPECT_FALSE(m.Dot(1, 0));
    EXPECT_TRUE(m.Dot(0, 1));
    // 128 is black, 129 white: the threshold is 129.
    EXPECT_EQ(Dots(Dither(Uniform(1, 1, 128, 128, 128), DitherMethod::ErrorDiffusion)), 1);
    EXPECT_EQ(Dots(Dither(Uniform(1, 1, 129, 129, 129), DitherMethod::ErrorDiffusion)), 0);
    // On a large grey field the dot share follows the grey value.
    const MonoImage field = Dither(Uniform(64, 64, 64, 64, 64), DitherMethod::ErrorDiffusion);
    // Grey 64 should leave about 1 - 64/255, near 75 %, of the 4096 pixels black, within 2 %.
    EXPECT_NEAR(Dots(field) / 4096.0, 1 - 64 / 255.0, 0.02);
}

TEST(ImageOperations, ErrorDiffusionKeepsTheDarknessOfNearlyWhiteAndNearlyBlackGreys) {
    // Shares rounded toward zero lost errors of a few steps: 252-254 printed nothing, 1-3 solid black.
    constexpr int kSide = 512;
    for (const int grey : {1, 2, 3, 64, 128, 200, 252, 253, 254}) {
        const auto g = static_cast<std::uint8_t>(grey);
        const int dots = Dots(Dither(Uniform(kSide, kSide, g, g, g), DitherMethod::ErrorDiffusion));
        // The rarer of the two colours decides; what runs off the edges and the rows an error takes
        // to build up to a first dot are the only loss.
        const int rare = grey > 127 ? dots : kSide * kSide - dots;
        // For grey 253, the rare black dots should be near 512*512*2/255, about 2056, within 20 %
        // plus 16.
        const double expected = kSide * kSide * std::min(grey, 255 - grey) / 255.0;
        EXPECT_NEAR(rare, expected, expected * 0.2 + 16) << grey;
    }
    // Pure white and pure black carry no error, so they come out exact.
    EXPECT_EQ(Dots(Dither(Uniform(kSide, kSide, 255, 255, 255), DitherMethod::ErrorDiffusion)), 0);
    EXPECT_EQ(Dots(Dither(Uniform(kSide, kSide, 0, 0, 0), DitherMethod::ErrorDiffusion)), kSide * kSide);
}

TEST(ImageOperations, PlainReductionTakesTheNearerColourAndLeavesOneBitPicturesAlone) {
    // These two colours differ by one in one channel yet land on opposite sides.
    EXPECT_EQ(Dots(Dither(Uniform(1, 1, 127, 128, 127), DitherMethod::None)), 1);
    EXPECT_EQ(Dots(Dither(Uniform(1, 1, 128, 128, 127), DitherMethod::None)), 0);
    EXPECT_EQ(Dots(Dither(Uniform(1, 1, 255, 0, 0), DitherMethod::None)), 1); // red is nearer black
    Image oneBit = Uniform(4, 4, 100, 100, 100);
    oneBit.bitsPerPixel = 1;
    // Bayer4 at grey 100 would leave 7 of 16 white, as in the cases above. All 16 black shows that
    // a one-bit picture is not dithered.
    EXPECT_EQ(Dots(Dither(oneBit, DitherMethod::Bayer4)), 16); // not dithered
}

TEST(ImageCodecs, LibraryFormatsMadeByImageMagickDecode) {
    if (std::system("convert -version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    // mkdtemp replaces the XXXXXX in place with a unique name and creates the folder.
    char folder[] = "/tmp/marlinq-image-XXXXXX";
    ASSERT_TRUE(::mkdtemp(folder));
    const std::string base = folder;
    for (const char* ext : {"jpg", "tif", "gif", "png", "bmp", "pcx"}) {
        SCOPED_TRACE(ext);
        const std::string path = base + "/p." + ext;
        // Left half black, right half white, 16 x 8.
        const std::string command =
            "convert -size 16x8 xc:white -fill black -draw 'rectangle 0,0 7,7' -type TrueColor " + path;
        ASSERT_EQ(std::system(command.c_str()), 0);
        const auto image = LoadImageFile(path);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 16);
        EXPECT_EQ(image->height, 8);
        const MonoImage m = Dither(*image, DitherMethod::None);
        // (2, 3) lies in the black left half and (13, 3) in the white right half.
        EXPECT_TRUE(m.Dot(2, 3));
        EXPECT_FALSE(m.Dot(13, 3));
    }
    std::filesystem::remove_all(base);
}

TEST(ImageCodecs, FormatFollowsTheExtension) {
    // The extension is matched regardless of case.
    EXPECT_EQ(FormatForPath("/a/LOGO.PCX"), ImageFormat::Pcx);
    EXPECT_EQ(FormatForPath("x.Jpeg"), ImageFormat::Jpeg);
    EXPECT_EQ(FormatForPath("x.tiff"), ImageFormat::Tiff);
    // Only the final name's extension counts: a directory called dir.png does not make the file a
    // PNG.
    EXPECT_EQ(FormatForPath("dir.png/file"), ImageFormat::Unknown);
    EXPECT_EQ(FormatForPath("x.txt"), ImageFormat::Unknown);
}

} // namespace
} // namespace platform
