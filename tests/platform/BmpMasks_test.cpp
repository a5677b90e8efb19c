// 16- and 32-bit bitmaps: the default 5-5-5 layout of 16-bit files and the masks a bit-field file
// names. A wrong mask turns mid grey into near black, which the printer then prints solid.
#include "platform/Image.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& b, std::size_t at, std::uint32_t v, int size = 4) {
    for (int i = 0; i < size; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A one-row bitmap of the given pixel values; `masks` (red, green, blue) make it a bit-field file.
Bytes OneRow(int bpp, const std::vector<std::uint32_t>& pixels,
             const std::vector<std::uint32_t>& masks = {}) {
    const std::size_t header = 54 + 4 * masks.size();
    Bytes b(header, 0);
    b[0] = 'B', b[1] = 'M';
    Put(b, 10, static_cast<std::uint32_t>(header));
    Put(b, 14, 40);
    Put(b, 18, static_cast<std::uint32_t>(pixels.size()));
    Put(b, 22, 1);
    b[26] = 1;
    b[28] = static_cast<std::uint8_t>(bpp);
    Put(b, 30, masks.empty() ? 0 : 3);
    for (std::size_t i = 0; i < masks.size(); ++i)
        Put(b, 54 + 4 * i, masks[i]);
    for (const std::uint32_t p : pixels) {
        const std::size_t at = b.size();
        b.resize(at + static_cast<std::size_t>(bpp / 8));
        Put(b, at, p, bpp / 8);
    }
    while ((b.size() - header) % 4 != 0)
        b.push_back(0);
    return b;
}

TEST(BmpMasks, SixteenBitFilesWithoutMasksAreFiveFiveFive) {
    // Mid grey (16 of 31 in each channel), white, pure red, pure green, pure blue.
    const auto image = DecodeBmp(OneRow(16, {0x4210, 0x7FFF, 0x7C00, 0x03E0, 0x001F}));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 5);
    EXPECT_EQ(image->rgb, (Bytes{131, 131, 131, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255}));
}

TEST(BmpMasks, BitFieldFilesUseTheMasksTheyName) {
    // 5-6-5: mid grey is 16, 32, 16; the top bit of a 5-5-5 layout is green here.
    const auto rgb565 =
        DecodeBmp(OneRow(16, {0x8410, 0xF800, 0x07E0, 0x001F, 0xFFFF}, {0xF800, 0x07E0, 0x001F}));
    ASSERT_TRUE(rgb565);
    EXPECT_EQ(rgb565->rgb, (Bytes{131, 129, 131, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}));
    // 32 bits with red in the lowest byte, as some programs write them.
    const auto rgba = DecodeBmp(OneRow(32, {0x00302010, 0x00FF0000}, {0x000000FF, 0x0000FF00, 0x00FF0000}));
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->rgb, (Bytes{0x10, 0x20, 0x30, 0, 0, 255}));
    // Without masks a 32-bit file is blue, green, red in its low three bytes.
    const auto plain = DecodeBmp(OneRow(32, {0x00302010}));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->rgb, (Bytes{0x30, 0x20, 0x10}));
}

} // namespace
} // namespace platform
