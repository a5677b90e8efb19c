// The Code 128 symbols the preview works out itself match libzint's wherever both choose the same
// subsets, bar for bar: the pattern table, the check value and the stop are the standard ones.

#include "content/preview/Code128.h"

#include <gtest/gtest.h>
#include <memory>
#include <zint.h>

namespace {

std::vector<bool> ZintModules(int symbology, const std::string& data) {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = symbology;
    std::vector<bool> modules;
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size())) >= ZINT_ERROR) {
        return modules;
    }
    for (int c = 0; c < symbol->width; ++c) {
        modules.push_back(((symbol->encoded_data[0][c >> 3] >> (c & 7)) & 1) != 0);
    }
    return modules;
}

TEST(Code128, SymbolsMatchLibzintWhereTheSubsetsAgree) {
    const struct {
        std::string zpl; // field data in mode N
        int symbology;
        std::string plain;
    } cases[] = {
        {">:Hello World 42", BARCODE_CODE128B, "Hello World 42"},
        {">:`_[]\\@?{|}", BARCODE_CODE128B, "`_[]\\@?{|}"},
        {">;12345678", BARCODE_CODE128, "12345678"},
        {">;00112233445566778899", BARCODE_CODE128, "00112233445566778899"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zpl);
        const auto ours = preview::Code128Modules(preview::EncodeCode128(c.zpl, 'N').values);
        const auto theirs = ZintModules(c.symbology, c.plain);
        ASSERT_FALSE(theirs.empty());
        EXPECT_EQ(ours, theirs);
    }
}

TEST(Code128, ChecksAndTextOfTheModes) {
    EXPECT_EQ(preview::Mod10CheckDigit("0007350012340000001"), '8');
    EXPECT_EQ(preview::Mod10CheckDigit("0950110153000"), '3');
    const auto ucc = preview::EncodeCode128("0007350012340000001", 'U');
    EXPECT_EQ(ucc.text, "(00) 073500123400000018");
    const auto gs1 = preview::EncodeCode128("(01)09501101530003(10)AB", 'D');
    EXPECT_EQ(gs1.text, "(01)09501101530003(10)AB");
    // Lower case has no place in subset A: left out, as a printer does.
    const auto subsetA = preview::EncodeCode128(">9ABc", 'N');
    EXPECT_EQ(subsetA.text, "AB");
    EXPECT_EQ(subsetA.dropped, 1);
    EXPECT_TRUE(preview::EncodeCode128(">;", 'N').values.empty());
}

} // namespace
