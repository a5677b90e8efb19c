#include "RenderFixture.h"
#include "foundation/Base64Crc.h"

#include <zlib.h>

using previewtest::CountDots;
using previewtest::HasWarning;
using previewtest::InkExtent;
using previewtest::RenderOne;

namespace {

TEST(LabelRender, BoxOutlineAndFilledBoxCoverExactlyTheirDots) {
    const auto result = RenderOne("^XA^PW200^LL200^FO10,20^GB100,50,3^FS^FO120,120^GB30,30,30^FS^XZ");
    const auto& image = result.labels.at(0).image;
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 200);
    // The outline: 100x50 minus the 94x44 inside.
    EXPECT_EQ(CountDots(image, 10, 20, 100, 50), 100 * 50 - 94 * 44);
    EXPECT_EQ(CountDots(image, 13, 23, 94, 44), 0);
    EXPECT_EQ(CountDots(image, 120, 120, 30, 30), 900);
    EXPECT_EQ(CountDots(image, 0, 0, 200, 200), 100 * 50 - 94 * 44 + 900);
    EXPECT_TRUE(result.warnings.empty()) << preview::FormatWarnings(result);
}

// The image store's test print writes the origin "^F00,100" (zero for O): drawn at 0,100 with no
// warning, as the printer takes it.
TEST(LabelRender, FieldOriginWrittenWithAZeroIsTheOrigin) {
    const auto result = RenderOne("^XA^PW200^LL200^F00,100^GB30,30,30^FS^XZ");
    const auto& image = result.labels.at(0).image;
    EXPECT_EQ(CountDots(image, 0, 100, 30, 30), 900);
    EXPECT_EQ(CountDots(image, 0, 0, 200, 200), 900);
    EXPECT_TRUE(result.warnings.empty()) << preview::FormatWarnings(result);
}

TEST(LabelRender, TagoBlockTypesDrawClearAndInvert) {
    const auto result = RenderOne("SW200\rSL200\rBD10,10,110,110,O\rBD30,30,50,50,D\rBD100,100,150,150,E\r"
                                  "BD0,180,199,190,B,2\rP2\r");
    const auto& image = result.labels.at(0).image;
    EXPECT_EQ(result.labels[0].copies, 2);
    EXPECT_EQ(CountDots(image, 30, 30, 20, 20), 0);         // cleared
    EXPECT_EQ(CountDots(image, 100, 100, 10, 10), 0);       // inverted where it was black
    EXPECT_EQ(CountDots(image, 110, 110, 40, 40), 40 * 40); // inverted where it was white
    EXPECT_EQ(CountDots(image, 2, 182, 195, 6), 0);         // inside the box outline
    EXPECT_EQ(CountDots(image, 0, 180, 199, 2), 2 * 199);   // its top edge
}

TEST(LabelRender, ReversedFieldShowsWhiteTextOnInkedGround) {
    // The same text on a black bar, once plain (lost in the bar) and once reversed (white on it).
    const std::string bar = "^FO0,0^GB400,60,60^FS";
    const auto plain = RenderOne("^XA^PW400^LL60" + bar + "^FO10,5^A0N,50,50^FDREVERSED^FS^XZ");
    const auto reversed = RenderOne("^XA^PW400^LL60" + bar + "^FO10,5^A0N,50,50^FR^FDREVERSED^FS^XZ");
    const int area = 400 * 60;
    EXPECT_EQ(CountDots(plain.labels.at(0).image, 0, 0, 400, 60), area);
    const int white = area - CountDots(reversed.labels.at(0).image, 0, 0, 400, 60);
    EXPECT_GT(white, 1000); // the letters' strokes
    // A reversed field on white paper prints black, like a plain one.
    const auto onPaper = RenderOne("^XA^PW400^LL60^FO10,5^A0N,50,50^FR^FDREVERSED^FS^XZ");
    EXPECT_EQ(CountDots(onPaper.labels.at(0).image, 0, 0, 400, 60), white);
}

TEST(LabelRender, RotatedTextTurnsItsInk) {
    struct Case {
        const char* field;
        bool tall; // the ink is taller than wide
    };
    const Case cases[] = {{"^FO100,100^A0N,40,40^FDSIDEWAYS^FS", false},
                          {"^FO100,100^A0R,40,40^FDSIDEWAYS^FS", true},
                          {"^FO100,100^A0I,40,40^FDSIDEWAYS^FS", false},
                          {"^FO100,100^A0B,40,40^FDSIDEWAYS^FS", true},
                          {"^FWR^FO100,100^A0,40,40^FDSIDEWAYS^FS", true}};
    std::vector<previewtest::Extent> extents;
    for (const Case& c : cases) {
        const auto result = RenderOne(std::string("^XA^PW600^LL600") + c.field + "^XZ");
        const auto e = InkExtent(result.labels.at(0).image);
        EXPECT_EQ(e.Height() > e.Width(), c.tall) << c.field;
        EXPECT_GE(e.left, 100) << c.field; // ^FO is the turned field's top-left corner
        EXPECT_GE(e.top, 100) << c.field;
        extents.push_back(e);
    }
    // Turning by 90 degrees swaps the sides of the ink.
    EXPECT_NEAR(extents[0].Width(), extents[1].Height(), 2);
    EXPECT_NEAR(extents[0].Height(), extents[1].Width(), 2);
    // TAGO text turns about its position as well.
    const auto tago = RenderOne("SW600\rSL600\rT300,300,3,1,1,0,1,N,N,'SIDEWAYS'\rP1\r");
    const auto t = InkExtent(tago.labels.at(0).image);
    EXPECT_GT(t.Height(), t.Width());
    EXPECT_LE(t.right, 300);
    EXPECT_GE(t.top, 300);
}

// A 16 x 4 dot pattern: rows FF00, 00FF, F0F0, 0F0F.
const char kHex[] = "FF0000FFF0F00F0F";
const unsigned char kBytes[] = {0xFF, 0x00, 0x00, 0xFF, 0xF0, 0xF0, 0x0F, 0x0F};

std::string Zlib(const std::string& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             static_cast<uLong>(bytes.size()));
    out.resize(size);
    return out;
}

std::string Base64Field(const std::string& prefix, const std::string& bytes) {
    const std::string text = kvx::Base64Encode(bytes);
    char crc[8];
    std::snprintf(crc, sizeof crc, "%04X", kvx::Crc16Xmodem(text));
    return prefix + text + ":" + crc;
}

void ExpectPattern(const platform::MonoImage& image, int x0, int y0, const std::string& what) {
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool expected = (kBytes[y * 2 + x / 8] >> (7 - x % 8)) & 1;
            ASSERT_EQ(image.Dot(x0 + x, y0 + y), expected) << what << " at " << x << "," << y;
        }
    }
    EXPECT_EQ(CountDots(image, 0, 0, image.width, image.height), 32) << what;
}

TEST(LabelRender, GraphicFieldInEveryEncodingDrawsTheSameDots) {
    const std::string raw(reinterpret_cast<const char*>(kBytes), sizeof kBytes);
    struct Case {
        const char* name;
        std::string field;
    };
    const Case cases[] = {
        {"hexadecimal", std::string("^GFA,8,8,2,") + kHex},
        {"hexadecimal over lines", "^GFA,8,8,2,FF00\r\n00FF\r\nF0F0\r\n0F0F\r\n"},
        {"compressed hexadecimal", "^GFA,8,8,2,HF,H0!\nF0F00F0F"},
        {"binary", "^GFB,8,8,2," + raw},
        {"Base64", "^GFA,8,8,2," + Base64Field(":B64:", raw)},
        {"Base64 of zlib", "^GFA,8,8,2," + Base64Field(":Z64:", Zlib(raw))},
        {"Base64 in the compressed form", "^GFC,8,8,2," + Base64Field(":B64:", raw)},
    };
    for (const Case& c : cases) {
        const auto result = RenderOne("^XA^PW64^LL32^FO8,4" + c.field + "^FS^XZ");
        ExpectPattern(result.labels.at(0).image, 8, 4, c.name);
        EXPECT_TRUE(result.warnings.empty()) << c.name << ": " << preview::FormatWarnings(result);
    }
}

class OneGraphicStore : public preview::PreviewStore {
public:
    std::optional<preview::StoredGraphic> Graphic(const std::string& path) const override {
        if (path != "E:LOGO.GRF") {
            return std::nullopt;
        }
        return preview::StoredGraphic{std::string(reinterpret_cast<const char*>(kBytes), sizeof kBytes), 2,
                                      "GRF"};
    }
    std::optional<std::string> Picture(const std::string&) const override { return std::nullopt; }
    std::optional<preview::StoredBitmapFont> BitmapFont(const std::string&) const override {
        return std::nullopt;
    }
};

TEST(LabelRender, StoredGraphicIsRecalledFromTheInputOrThePrinter) {
    // Stored by the same input, with "^XA" glued to the end of the download.
    const auto own =
        RenderOne(std::string("~DGR:LOGO.GRF,8,2,") + kHex + "^XA^PW64^LL32^FO8,4^XGR:LOGO.GRF,1,1^FS^XZ");
    ExpectPattern(own.labels.at(0).image, 8, 4, "~DG");
    EXPECT_TRUE(own.warnings.empty()) << preview::FormatWarnings(own);

    // From the printer's memory, magnified two by two.
    OneGraphicStore store;
    preview::RenderOptions options;
    options.store = &store;
    const auto printer = RenderOne("^XA^PW64^LL32^FO0,0^XGE:LOGO,2,2^FS^XZ", options);
    const auto& image = printer.labels.at(0).image;
    EXPECT_EQ(CountDots(image, 0, 0, 64, 32), 32 * 4);
    EXPECT_TRUE(image.Dot(15, 0) && image.Dot(15, 1) && !image.Dot(16, 0));

    // A graphic that is not there is a warning, and the label is still shown.
    const auto missing = RenderOne("^XA^PW64^LL32^FO0,0^XGR:NONE.GRF^FS^XZ", options);
    EXPECT_TRUE(HasWarning(missing, "R:NONE.GRF is not there"));
}

TEST(LabelRender, TagoStoredPictureAndBitmapFontAreDrawn) {
    platform::MonoImage picture = platform::MonoImage::Blank(16, 8);
    for (int x = 0; x < 16; ++x) {
        picture.SetDot(x, 0);
    }
    const auto pcx = platform::EncodePcx1(picture);
    const std::string pcxBytes(pcx.begin(), pcx.end());
    // A font of one glyph "A" (0x41), 8 dots wide and 2 high: a full row over an empty one.
    const std::string font = std::string("DT\x01\x02'F1'") + std::string("\x41\x08\xFF\x00\r\n", 6);
    const auto result = RenderOne("IS" + std::to_string(pcxBytes.size()) + ",'LOGO'" + pcxBytes + "\r\r" +
                                  font + "SW100\rSL100\rIR10,10,'LOGO'\rT40,50,F1,2,2,0,0,N,N,'AA'\rP1\r");
    const auto& image = result.labels.at(0).image;
    EXPECT_EQ(CountDots(image, 10, 10, 16, 1), 16);
    EXPECT_EQ(CountDots(image, 10, 11, 16, 7), 0);
    // Two glyphs, each 16 dots wide after doubling, their top row two dots high.
    EXPECT_EQ(CountDots(image, 40, 50, 32, 2), 64);
    EXPECT_EQ(CountDots(image, 40, 52, 32, 2), 0);
    EXPECT_TRUE(result.warnings.empty()) << preview::FormatWarnings(result);
}

TEST(LabelRender, BuiltInFontsFillTheirCells) {
    // TAGO font 6 is 40 x 70 dots a character; ZPL font D is 18 x 10 at 203 dpi, doubled here.
    const auto tago = RenderOne("SW400\rSL200\rT10,10,6,1,1,0,0,R,N,'MMMM'\rP1\r");
    const auto t = InkExtent(tago.labels.at(0).image);
    EXPECT_EQ(t.left, 10);
    EXPECT_EQ(t.top, 10);
    EXPECT_EQ(t.Width(), 4 * 40);
    EXPECT_EQ(t.Height(), 70);
    // Ten characters of 20 dots with a gap of 2 x 2 between them; the letters stay inside 36 rows.
    const auto zpl = RenderOne("^XA^PW400^LL200^FO10,10^ADN,36,20^FDMMMMMMMMMM^FS^XZ");
    const auto z = InkExtent(zpl.labels.at(0).image);
    EXPECT_GE(z.Width(), 9 * 24 + 12);
    EXPECT_LE(z.Width(), 10 * 24);
    EXPECT_LE(z.Height(), 36);
    EXPECT_GE(z.Height(), 20);
}

TEST(LabelRender, NotUnderstoodCommandsAreWarnedWithTheirPosition) {
    const std::string input =
        "^XA^FO10,10^A0N,20,20^FDOK^FS^QQ1,2^XZ\r\nZZ9,'what'\r\nT10,10,3,1,1,0,0,N,N,'x'\rP1\r";
    const auto result = preview::RenderLabels(input);
    EXPECT_EQ(result.labels.size(), 2u);
    ASSERT_EQ(result.warnings.size(), 2u) << preview::FormatWarnings(result);
    EXPECT_EQ(result.warnings[0].position, input.find("^QQ"));
    EXPECT_NE(result.warnings[0].text.find("^QQ"), std::string::npos);
    EXPECT_EQ(result.warnings[1].position, input.find("ZZ9"));
}

TEST(LabelRender, StoredFormatIsFilledFromTheRecallingOne) {
    const auto result = RenderOne("^XA^DFR:FORM.ZPL^FS^FO10,10^GB50,50,50^FS^FO100,10^A0N,40,40^FN1^FS^XZ"
                                  "^XA^XFR:FORM.ZPL^FN1^FDFILLED^FS^XZ");
    const auto& image = result.labels.at(0).image;
    EXPECT_EQ(CountDots(image, 10, 10, 50, 50), 2500);
    EXPECT_GT(CountDots(image, 100, 10, 300, 50), 100);
}

} // namespace
