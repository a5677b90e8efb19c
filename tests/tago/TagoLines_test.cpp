// The native label lines the command builders make, field by field.
#include "tago/TagoLines.h"

#include <gtest/gtest.h>
#include <limits>

namespace marlinq::tago {
namespace {

// The numbers before the quoted data, as the printer counts them.
int ParametersBeforeData(const std::string& line) {
    // Only the text before the first quote is counted, so commas inside the data don't change the
    // result. With no quote, find returns npos and the whole line is counted.
    const std::string head = line.substr(0, line.find('\''));
    int commas = 0;
    for (char c : head)
        commas += c == ',' ? 1 : 0;
    return commas; // "B1x,y,...,'": one comma after each parameter
}

// Values beyond the int range, such as 1e12 and -1e12, and NaN all give 0 instead of overflowing.
// 2147483647.0, the largest int, is kept exactly.
TEST(TagoLines, PositionsAreCutTowardZero) {
    const struct {
        double in;
        int out;
    } cases[] = {{100.9, 100},
                 {-0.5, 0},
                 {-1.5, -1},
                 {999.99, 999},
                 {0.0, 0},
                 {1e12, 0},
                 {-1e12, 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {2147483647.0, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(PositionDots(c.in), c.out) << c.in;

    Barcode1DFields b1;
    b1.x = 100.9;
    b1.y = -0.5;
    // rfind at position 0 tests only the prefix: x 100.9 and y -0.5 appear as 100 and 0.
    EXPECT_EQ(b1.Line().rfind("B1100,0,", 0), 0u) << b1.Line();
}

TEST(TagoLines, OneDimensionalBarcodeWritesTheQuietZoneOnlyWhenTicked) {
    Barcode1DFields f;
    EXPECT_EQ(f.Line(), "B1100,100,0,2,7,100,0,1,'123456789'");
    EXPECT_EQ(ParametersBeforeData(f.Line()), 8);
    f.quiet = 7; // a value without the tick stays out of the line
    EXPECT_EQ(ParametersBeforeData(f.Line()), 8);
    // Once ticked, quiet (7) goes in after the human-readable field, making nine parameters.
    f.quietZone = true;
    f.symbology = 9;
    f.rotation = 3;
    f.hri = 0;
    // The data is written between the quotes unchanged; the inner quote and the backslash gain no
    // escape.
    f.data = "it's \\ raw";
    EXPECT_EQ(f.Line(), "B1100,100,9,2,7,100,3,0,7,'it's \\ raw'");
    EXPECT_EQ(ParametersBeforeData(f.Line()), 9);
}

TEST(TagoLines, TwoDimensionalBarcodesWriteModeAndLevelByType) {
    // By these rows, MaxiCode mode indexes 0 to 3 write modes 0, 2, 3 and 4 and ignore the level.
    // PDF417 writes the level index as a number, and the mode leaves its line unchanged. QR writes
    // the mode index plus one and the level as L, M, Q or H.
    const struct {
        int type;
        int mode;
        int level;
        const char* line;
    } cases[] = {
        {Barcode2DFields::MaxiCode, 0, 0, "B2100,100,M,0,'D'"},
        {Barcode2DFields::MaxiCode, 1, 0, "B2100,100,M,2,'D'"},
        {Barcode2DFields::MaxiCode, 2, 0, "B2100,100,M,3,'D'"},
        {Barcode2DFields::MaxiCode, 3, 5, "B2100,100,M,4,'D'"},
        {Barcode2DFields::Pdf417, 3, 0, "B2100,100,P,30,5,0,0,1,1,3,10,0,'D'"},
        {Barcode2DFields::Pdf417, 0, 8, "B2100,100,P,30,5,8,0,1,1,3,10,0,'D'"},
        {Barcode2DFields::QrCode, 0, 0, "B2100,100,Q,1,L,10,0,'D'"},
        {Barcode2DFields::QrCode, 1, 2, "B2100,100,Q,2,Q,10,0,'D'"},
        {Barcode2DFields::QrCode, 1, 3, "B2100,100,Q,2,H,10,0,'D'"},
        // An index the list does not hold (left over from the other type) takes the first item.
        {Barcode2DFields::QrCode, 0, 8, "B2100,100,Q,1,L,10,0,'D'"},
    };
    for (const auto& c : cases) {
        Barcode2DFields f;
        f.type = c.type;
        f.mode = c.mode;
        f.level = c.level;
        f.data = "D";
        EXPECT_EQ(f.Line(), c.line);
    }
}

TEST(TagoLines, ChoosingATwoDimensionalTypeLoadsItsStartingValues) {
    Barcode2DFields f;
    EXPECT_EQ(f.data, Barcode2DFields::kFirstData);
    // Choosing the type already shown keeps every field. Choosing another type reloads that type's
    // starting values, as the PDF417 line below shows with level 0 after level was set to 4.
    f.ChooseType(Barcode2DFields::MaxiCode); // the type shown: nothing changes
    EXPECT_EQ(f.data, Barcode2DFields::kFirstData);
    f.ChooseMode(1);
    EXPECT_EQ(f.data, "999,840,06810,7317,THIS IS A TEST OF KORVANE LABEL PRINTER. MODE 2 ENCODING.");
    f.ChooseMode(3);
    EXPECT_EQ(f.Line(), "B2100,100,M,4,'THIS IS A 93 CHARACTER CODE SET A MESSAGE THAT FILLS A MODE "
                        "4,UNAPPENDED,MAXICODE SYMBOL...'");

    f.level = 4;
    f.rotation = 2;
    f.barHeight = 50;
    f.ChooseType(Barcode2DFields::Pdf417);
    EXPECT_EQ(f.Line(), "B2100,100,P,30,5,0,0,1,1,3,10,0,'KORVANE Label Printer, This is Test Printing.'");
    f.ChooseType(Barcode2DFields::QrCode);
    EXPECT_EQ(f.Line(), "B2100,100,Q,1,L,4,0,'ABCDEFGHIJKLMN1234567890'");
    // Level 1 survives choosing QR again, since that type was already shown, and reads as M.
    f.level = 1;
    f.ChooseType(Barcode2DFields::QrCode);
    EXPECT_EQ(f.LevelText(), "M");
    f.ChooseMode(1); // the QR model leaves the data alone
    EXPECT_EQ(f.data, "ABCDEFGHIJKLMN1234567890");
    f.ChooseType(Barcode2DFields::MaxiCode);
    EXPECT_EQ(f.Line(),
              "B2100,100,M,0,'999,840,06810,7317,THIS IS A TEST OF MODE 0 STRUCTURED CARRIER MESSAGE "
              "ENCODING.'");
}

TEST(TagoLines, BlockDrawWritesTheOptionalValueOnlyForShadedAndBoxTypes) {
    const struct {
        int type;
        const char* line;
    } cases[] = {{0, "BD100,100,800,120,O"},
                 {1, "BD100,100,800,120,E"},
                 {2, "BD100,100,800,120,D"},
                 {3, "BD100,100,800,120,S,99"},
                 {4, "BD100,100,800,120,B,99"}};
    for (const auto& c : cases) {
        BlockDrawFields f;
        f.type = c.type;
        f.optional = 99;
        EXPECT_EQ(f.Line(), c.line);
    }
    // ChooseType loads per-type starting values: the shaded type brings height 300 and value 10,
    // and the box type brings height 120 and value 20.
    BlockDrawFields f;
    f.ChooseType(3);
    EXPECT_EQ(f.Line(), "BD100,100,800,300,S,10");
    f.ChooseType(4);
    EXPECT_EQ(f.Line(), "BD100,100,800,120,B,20");
}

TEST(TagoLines, BitmapTextChecksItsPositionsAndLeavesTheDataAlone) {
    BitmapTextFields f;
    EXPECT_EQ(f.Line(), "T20,20,3,1,1,0,0,N,N,'KORVANE Label Printer'");
    // The range check works on the value cut toward zero, so -0.5 counts as 0 and 999.9 as 999,
    // while -1, -1.2 and 1000 fall outside 0 to 999.
    const struct {
        double x;
        double y;
        bool ok;
    } cases[] = {{0, 0, true},     {999, 999, true}, {999.9, 0, true}, {-0.5, 0, true},
                 {1000, 0, false}, {0, 1000, false}, {-1, 5, false},   {5, -1.2, false}};
    for (const auto& c : cases) {
        f.x = c.x;
        f.y = c.y;
        EXPECT_EQ(f.PositionsInRange(), c.ok) << c.x << "," << c.y;
    }
    f.x = 12.7;
    f.y = 30;
    f.font = "b";
    f.hMulti = 2;
    f.vMulti = 3;
    f.spaceR = 4;
    f.rotation = 1;
    f.reverse = 'R';
    f.bold = 'B';
    // As with the barcode data, the inner quotes go out unchanged between the outer ones.
    f.data = "O'Neil's";
    EXPECT_EQ(f.Line(), "T12,30,b,2,3,4,1,R,B,'O'Neil's'");
}

TEST(TagoLines, VectorTextAndCopies) {
    VectorTextFields v;
    EXPECT_EQ(v.Line(), "V20,20,U,35,35,1,N,N,N,0,L,0,'KORVANE Label Printer'");
    v.fontSpace = -5;
    v.bold = v.reverse = v.italic = true;
    v.rotation = 2;
    v.justification = 1;
    v.direction = 1;
    v.data = "x";
    EXPECT_EQ(v.Line(), "V20,20,U,35,35,-5,B,R,I,2,C,1,'x'");
    // Justification index 0 writes R and 1 writes C, while the untouched default writes L.
    v.justification = 0;
    EXPECT_EQ(v.Line(), "V20,20,U,35,35,-5,B,R,I,2,R,1,'x'");

    CopiesFields p;
    // The copies line writes its two numbers in field order; zero and 100 pass through unchanged.
    EXPECT_EQ(p.Line(), "P1,1");
    p.first = 0;
    p.second = 100;
    EXPECT_EQ(p.Line(), "P0,100");
}

} // namespace
} // namespace marlinq::tago
