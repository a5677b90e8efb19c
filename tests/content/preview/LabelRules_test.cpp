// What the label language says a printer does with each field, checked on the picture: barcode data by
// an independent reader, widths and heights by counting dots against the rule (module width times
// modules, the ^BY ratio), fields by drawing the same label written two ways.

#include "Decoders.h"
#include "RenderFixture.h"
#include "content/preview/PreviewRaster.h"

namespace {

using previewtest::InkExtent;
using previewtest::ReadSymbol;

// The label size comes through the options rather than ^PW and ^LL, 900 x 500 dots unless a test
// gives others.
preview::RenderResult Render(const std::string& zpl, int width = 900, int length = 500) {
    preview::RenderOptions options;
    options.widthDots = width;
    options.lengthDots = length;
    return preview::RenderLabels(zpl, options);
}

// Equal only when both sides and every bit match, so two renders count as the same only dot for
// dot.
bool SameImage(const platform::MonoImage& a, const platform::MonoImage& b) {
    return a.width == b.width && a.height == b.height && a.bits == b.bits;
}

// Both readers have to be present, even for tests that use only one of them, or those tests are
// skipped.
bool ReadersInstalled() {
    return previewtest::ReaderInstalled("zbarimg") && previewtest::ReaderInstalled("ZXingReader");
}

// Each symbol is 11 modules and the stop 13, at 2 dots a module from ^BY2; for ">;1234567890" that
// is start C, five pairs and the check, 7 symbols, so 2 x (77 + 13) = 180 dots wide.
TEST(LabelRules, Code128FollowsTheSubsetCodesAndModesOfItsData) {
    if (!ReadersInstalled()) {
        GTEST_SKIP() << "zbarimg or ZXingReader is not installed (scripts/setup.sh installs them)";
    }
    struct Case {
        const char* mode;
        const char* data;
        const char* payload;
        int symbols; // start, data and function symbols, check; the stop adds 13 modules
    };
    const Case cases[] = {
        {"N", ">;1234567890", "1234567890", 7},                        // subset C from the start
        {"N", ">:ABC>51234", "ABC1234", 8},                            // B, then a switch to C
        {"N", "1Z999AA10123456784", "1Z999AA10123456784", 20},         // no start code: subset B
        {"N", ">;>800123456789012345675", "00123456789012345675", 13}, // FNC1 first
        {"N", ">9ABC", "ABC", 5},                                      // subset A
        {"N", ">:A><B", "A>B", 5},                                     // a '>' itself
        {"N", ">;12D34", "1234", 4},                                   // a letter first in a pair is skipped
        {"N", ">;123>6X", "12X", 5},                                   // the lone 3 before a switch is lost
        {"U", "0007350012340000001", "00073500123400000018", 13},      // 19 digits and their check digit
        {"A", "ABC12345678", "ABC12345678", 10},                       // the digits go to subset C
        {"D", "(01)09501101530003(10)ABC123", "010950110153000310ABC123", 19},
        {"D", "(00)07350012340000001", "00073500123400000018", 13}, // the check digit added
    };
    // For ">:ABC>51234": start B, A, B, C, the switch to C, 12, 34 and the check make 8 symbols, 2
    // x (88 + 13) = 194 dots.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.data);
        const auto result =
            Render(std::string("^XA^FO20,20^BY2^BCN,80,N,N,N,") + c.mode + "^FD" + c.data + "^FS^XZ");
        ASSERT_EQ(result.labels.size(), 1u);
        EXPECT_TRUE(result.warnings.empty()) << preview::FormatWarnings(result);
        const auto& image = result.labels[0].image;
        const auto ink = InkExtent(image);
        EXPECT_EQ(ink.left, 20);
        EXPECT_EQ(ink.top, 20);
        EXPECT_EQ(ink.Width(), 2 * (11 * c.symbols + 13));
        EXPECT_EQ(ink.Height(), 80);
        // value_or turns a failed read into text that cannot match, so the failure shows as a
        // differing payload.
        EXPECT_EQ(ReadSymbol(image, "zbar").value_or("nothing read"), c.payload);
    }
}

TEST(LabelRules, WideElementsFollowTheRatioOfBy) {
    if (!ReadersInstalled()) {
        GTEST_SKIP() << "zbarimg is not installed (scripts/setup.sh installs it)";
    }
    struct Case {
        std::string zpl;
        const char* payload;
        int width;
    };
    // Interleaved 2 of 5: start 4 narrow, each pair 4 wide and 6 narrow, stop 1 wide and 2 narrow.
    // Code 39: each character 3 wide and 6 narrow, a narrow gap between characters, '*' at both ends.
    const Case cases[] = {
        {"^BY2,2.5^B2N,60,N^FD12345678", "12345678", 4 * 2 + 4 * (4 * 5 + 6 * 2) + 5 + 2 * 2},
        {"^BY3,2.0^B2N,60,N^FD12345678", "12345678", 4 * 3 + 4 * (4 * 6 + 6 * 3) + 6 + 2 * 3},
        {"^BY3^B2N,60,N^FD12345678", "12345678", 4 * 3 + 4 * (4 * 9 + 6 * 3) + 9 + 2 * 3},
        {"^BY2,2.5^B3N,N,60,N^FDAB12", "AB12", 6 * (3 * 5 + 6 * 2) + 5 * 2},
        {"^BY3,3.0^B3N,N,60,N^FDAB12", "AB12", 6 * (3 * 9 + 6 * 3) + 5 * 3},
        {"^BY2,2.2^B3N,N,60,N^FDAB12", "AB12", 6 * (3 * 4 + 6 * 2) + 5 * 2},
    };
    // First case: start 4 x 2 = 8, four pairs of 4 x 5 + 6 x 2 = 32 each, stop 5 + 2 x 2 = 9, so 8
    // + 128 + 9 = 145 dots.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zpl);
        // Code 39 cases count six characters, AB12 between two '*', and five narrow gaps between
        // them.
        const auto result = Render("^XA^FO20,20" + c.zpl + "^FS^XZ");
        ASSERT_EQ(result.labels.size(), 1u);
        EXPECT_TRUE(result.warnings.empty()) << preview::FormatWarnings(result);
        const auto ink = InkExtent(result.labels[0].image);
        EXPECT_EQ(ink.left, 20);
        EXPECT_EQ(ink.Width(), c.width);
        EXPECT_EQ(ink.Height(), 60);
        EXPECT_EQ(ReadSymbol(result.labels[0].image, "zbar").value_or("nothing read"), c.payload);
    }
}

// The check digit is worked out from the data, a wrong one is replaced, short data is padded with
// zeros in front, and characters the symbology cannot carry are dropped with a warning.
TEST(LabelRules, RetailCodesGetTheCheckDigitThePrinterWorksOutAndStrayCharactersAreLeftOut) {
    if (!ReadersInstalled()) {
        GTEST_SKIP() << "zbarimg is not installed (scripts/setup.sh installs it)";
    }
    struct Case {
        std::string field;
        const char* payload;
        const char* warning; // "" for none
    };
    const Case cases[] = {
        {"^BY2^BEN,60,N^FD4006381333932", "4006381333931", ""}, // a wrong check digit is replaced
        {"^BY2^BEN,60,N^FD400638133393", "4006381333931", ""},
        {"^BY2^BEN,60,N^FD6381333931", "0063813339316", ""}, // short: zeros in front
        {"^BY2^B8N,60,N^FD96385070", "96385074", ""},
        {"^BY2^BUN,60,N^FD036000291453", "0036000291452", ""}, // zbar reads UPC-A as EAN-13
        {"^BY2^B2N,60,N^FD1234-5678", "12345678", "1 character(s) it cannot carry left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto result = Render("^XA^FO20,20" + c.field + "^FS^XZ");
        ASSERT_EQ(result.labels.size(), 1u);
        // An empty warning means the label must render with no warnings at all.
        if (*c.warning == '\0') {
            EXPECT_TRUE(result.warnings.empty()) << preview::FormatWarnings(result);
        } else {
            EXPECT_TRUE(previewtest::HasWarning(result, c.warning)) << preview::FormatWarnings(result);
        }
        EXPECT_EQ(ReadSymbol(result.labels[0].image, "zbar").value_or("nothing read"), c.payload);
    }
}

// Each pair draws the same field with a setting placed before and after ^FO; the two pictures must
// match dot for dot and must not be empty.
TEST(LabelRules, FieldSettingsBeforeTheOriginBelongToTheField) {
    struct Pair {
        const char* before;
        const char* after;
    };
    const Pair pairs[] = {
        {"^A0N,40,40^FO50,50^FDHello^FS", "^FO50,50^A0N,40,40^FDHello^FS"},
        {"^FB300,2,0,C^FO50,50^A0N,30,30^FDCentred text in a block^FS",
         "^FO50,50^FB300,2,0,C^A0N,30,30^FDCentred text in a block^FS"},
        {"^FH^FO50,50^A0N,30,30^FD_41BC^FS", "^FO50,50^A0N,30,30^FDABC^FS"},
        {"^FO40,40^GB200,60,60^FS^FR^FO50,50^A0N,40,40^FDINV^FS",
         "^FO40,40^GB200,60,60^FS^FO50,50^FR^A0N,40,40^FDINV^FS"},
        {"^A0N,30,30^FT50,100^FDBase^FS", "^FT50,100^A0N,30,30^FDBase^FS"},
        // A height alone makes the default font's width follow it.
        {"^CF0,30,20^CF0,60^FO10,10^FDWide^FS", "^FO10,10^A0N,60,60^FDWide^FS"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.before);
        const auto a = Render(std::string("^XA") + p.before + "^XZ", 600, 300);
        const auto b = Render(std::string("^XA") + p.after + "^XZ", 600, 300);
        ASSERT_EQ(a.labels.size(), 1u);
        ASSERT_EQ(b.labels.size(), 1u);
        EXPECT_TRUE(a.warnings.empty()) << preview::FormatWarnings(a);
        EXPECT_GT(previewtest::CountDots(a.labels[0].image, 0, 0, 600, 300), 0);
        EXPECT_TRUE(SameImage(a.labels[0].image, b.labels[0].image));
    }
}

// A ^FT with no coordinates puts the next field where the previous one ended: the second field's
// ink must lie to the right of the first field's, on its baseline and within 60 dots.
TEST(LabelRules, FieldTypesetWithoutCoordinatesFollowsThePreviousField) {
    const auto first = Render("^XA^FT50,100^A0N,30,30^FDAB^FS^XZ", 600, 300);
    const auto both = Render("^XA^FT50,100^A0N,30,30^FDAB^FS^FT^A0N,30,30^FDHH^FS^XZ", 600, 300);
    ASSERT_EQ(first.labels.size(), 1u);
    ASSERT_EQ(both.labels.size(), 1u);
    EXPECT_TRUE(both.warnings.empty()) << preview::FormatWarnings(both);
    const auto ab = InkExtent(first.labels[0].image);
    // What the second field drew: everything right of the first one.
    const auto& image = both.labels[0].image;
    // Dots in the columns past the first field's rightmost ink are those the second field drew.
    const int right = previewtest::CountDots(image, ab.right + 1, 0, 600, 300);
    EXPECT_GT(right, 0);
    EXPECT_EQ(previewtest::CountDots(image, 0, 0, 40, 60), 0) << "drawn at the label's corner";
    const auto all = InkExtent(image);
    EXPECT_EQ(all.bottom, ab.bottom); // on the same baseline (no descenders)
    EXPECT_LT(all.right - ab.right, 60);
}

// Each input changes the command prefix, delimiter or count, or carries commands that draw
// nothing, and must draw exactly the label of its plain counterpart.
TEST(LabelRules, LabelsThatChangePrefixesOrCountAreStillDrawn) {
    struct Pair {
        std::string input;
        std::string same;
    };
    const std::string plain = "^XA^FO50,50^A0N,30,30^FDPLUS 1,2^FS^XZ";
    const Pair pairs[] = {
        {"^XA^PQ0^FO50,50^A0N,30,30^FDPLUS 1,2^FS^XZ", plain},
        {"^XA^CC+\r\n+FO50,50+A0N,30,30+FDPLUS 1,2+FS+XZ", plain},
        {"~CC!!XA!FO50,50!A0N,30,30!FDPLUS 1,2!FS!XZ", plain},
        {"^XA^CT#^FO50,50^A0N,30,30^FDPLUS 1,2^FS^XZ", plain},
        {"^XA^CD;^FO50;50^A0N;30;30^FDPLUS 1,2^FS^XZ", plain},
        {"^XA^FO50,50^A0N,30,30^SN0042,1,Y^FS^XZ", "^XA^FO50,50^A0N,30,30^FD0042^FS^XZ"},
        {"^XA^FO50,50^A0N,30,30^FD0042^SF%%%%,1^FS^XZ", "^XA^FO50,50^A0N,30,30^FD0042^FS^XZ"},
        {"# made by the shipping desk\r\n^XA^FO50,50^A0N,30,30^FDPLUS 1,2^FS^XZ\r\n# end\r\n", plain},
        {"^XA^MCY^CVY^FO50,50^A0N,30,30^FDPLUS 1,2^FS^DN^XZ", plain},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.input);
        const auto a = Render(p.input, 600, 300);
        const auto b = Render(p.same, 600, 300);
        ASSERT_EQ(a.labels.size(), 1u);
        ASSERT_EQ(b.labels.size(), 1u);
        // One copy is expected in each case, including the ^PQ0 case.
        EXPECT_EQ(a.labels[0].copies, 1);
        EXPECT_TRUE(a.warnings.empty()) << preview::FormatWarnings(a);
        EXPECT_TRUE(SameImage(a.labels[0].image, b.labels[0].image));
    }
}

// ^POI must give the normal label turned by two quarter turns, that is upside down.
TEST(LabelRules, InvertedPrintingGraphicSymbolsAndCaptionFonts) {
    const std::string body = "^FO50,50^A0N,30,30^FDUP^FS^FO300,200^GB100,40,40^FS";
    const auto normal = Render("^XA" + body + "^XZ", 600, 300);
    const auto inverted = Render("^XA^POI" + body + "^XZ", 600, 300);
    ASSERT_EQ(inverted.labels.size(), 1u);
    EXPECT_TRUE(inverted.warnings.empty()) << preview::FormatWarnings(inverted);
    EXPECT_TRUE(SameImage(inverted.labels[0].image, preview::RotateQuarter(normal.labels[0].image, 2)));

    // ^GS draws a graphic symbol whose ink must be more than 20 dots tall.
    const auto symbol = Render("^XA^FO50,50^GSN,40,40^FDA^FS^XZ", 600, 300);
    ASSERT_EQ(symbol.labels.size(), 1u);
    EXPECT_TRUE(symbol.warnings.empty()) << preview::FormatWarnings(symbol);
    EXPECT_GT(InkExtent(symbol.labels[0].image).Height(), 20);

    // The interpretation line is written in the field's font.
    const auto small = Render("^XA^FO20,20^A0N,20,20^BY2^BCN,60,Y,N^FDCAPTION^FS^XZ", 600, 300);
    const auto large = Render("^XA^FO20,20^A0N,50,50^BY2^BCN,60,Y,N^FDCAPTION^FS^XZ", 600, 300);
    // The caption font grows from 20 to 50 dots high, so the symbol with its interpretation line
    // must grow by 20 to 35 dots.
    const int grown = InkExtent(large.labels[0].image).Height() - InkExtent(small.labels[0].image).Height();
    EXPECT_GE(grown, 20);
    EXPECT_LE(grown, 35);
}

// MaxiCode is drawn at a fixed physical size, so at 203 dpi the ink is about 225 x 214 dots and at
// 300 dpi about 333 x 316.
TEST(LabelRules, MaxiCodeHasItsFixedSizeAndCarriesThePostalMessageOfModesTwoAndThree) {
    if (!ReadersInstalled()) {
        GTEST_SKIP() << "ZXingReader is not installed (scripts/setup.sh installs it)";
    }
    struct Case {
        std::string field;
        int dpi;
        const char* payload;
    };
    // In modes 2 and 3 the postal code, country and class at the start of the data must come back
    // inside the message after "01<GS>96", as the expected payloads show.
    const Case cases[] = {
        {"^BD2^FH^FD002840100011234[)>_1E01_1D96PARCEL_1E_04", 203,
         "[)><RS>01<GS>96100011234<GS>840<GS>002<GS>PARCEL<RS><EOT>"},
        {"^BD3^FH^FD066826W1A1AA[)>_1E01_1D96PARCEL_1E_04", 203,
         "[)><RS>01<GS>96W1A1AA<GS>826<GS>066<GS>PARCEL<RS><EOT>"},
        {"^BD4^FDPLAIN MESSAGE 42", 203, "PLAIN MESSAGE 42"},
        {"^BD4^FDPLAIN MESSAGE 42", 300, "PLAIN MESSAGE 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + " at " + std::to_string(c.dpi));
        preview::RenderOptions options;
        options.dpi = c.dpi;
        options.widthDots = 600;
        options.lengthDots = 600;
        const auto result = preview::RenderLabels("^XA^FO20,20" + c.field + "^FS^XZ", options);
        ASSERT_EQ(result.labels.size(), 1u);
        EXPECT_TRUE(result.warnings.empty()) << preview::FormatWarnings(result);
        const auto ink = InkExtent(result.labels[0].image);
        // 1.11 x 1.054 inches.
        EXPECT_NEAR(ink.Width(), c.dpi * 1.11, 2.0);
        EXPECT_NEAR(ink.Height(), c.dpi * 1.054, 2.0);
        // The symbol is cut out onto a white margin before ZXing reads it.
        const auto symbol =
            previewtest::Cropped(result.labels[0].image, ink.left, ink.top, ink.right, ink.bottom);
        EXPECT_EQ(ReadSymbol(symbol, "zxing").value_or("nothing read"), c.payload);
    }
    // Five digits are too few for a mode 2 postal message, so the symbol falls back to mode 4 with
    // a warning.
    const auto tooShort = Render("^XA^FO20,20^BD2^FD12345^FS^XZ");
    EXPECT_TRUE(previewtest::HasWarning(tooShort, "drawn as mode 4")) << preview::FormatWarnings(tooShort);
}

// A given size of 32 x 32 modules at 4 dots must measure 128 dots; a height of -1 asks only that
// the symbol be a rectangle less than half as tall as it is wide.
TEST(LabelRules, DataMatrixTakesItsSizeShapeAndEscapeCharacter) {
    if (!ReadersInstalled()) {
        GTEST_SKIP() << "ZXingReader is not installed (scripts/setup.sh installs it)";
    }
    struct Case {
        std::string field;
        const char* payload;
        int width;  // dots; 0 any
        int height; // dots; 0 the same as the width (square)
    };
    const Case cases[] = {
        {"^BXN,4,200,32,32^FDSHORT", "SHORT", 32 * 4, 0},
        {"^BXN,5,200^FDA LONGER MESSAGE FOR A SQUARE SYMBOL 1234567890",
         "A LONGER MESSAGE FOR A SQUARE SYMBOL 1234567890", 0, 0},
        {"^BXN,5,200,,,,,2^FDRECTANGLE 42", "RECTANGLE 42", 0, -1},
        // GS1: the escape character and 1 are FNC1, first and as the separator after a variable field.
        {"^BXN,5,200,,,,_^FD_10109501101530003_121ABC_117270131", "010950110153000321ABC<GS>17270131", 0, 0},
        {"^BXN,5,200^FD~10109501101530003", "0109501101530003", 0, 0},
        {"^BXN,5,200,,,,#^FDA#d066C", "ABC", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto result = Render("^XA^FO20,20" + c.field + "^FS^XZ", 600, 400);
        ASSERT_EQ(result.labels.size(), 1u);
        EXPECT_TRUE(result.warnings.empty()) << preview::FormatWarnings(result);
        const auto ink = InkExtent(result.labels[0].image);
        EXPECT_EQ(ink.left, 20);
        EXPECT_EQ(ink.top, 20);
        if (c.width > 0) {
            EXPECT_EQ(ink.Width(), c.width);
        }
        if (c.height == 0) {
            EXPECT_EQ(ink.Height(), ink.Width());
        } else {
            // Reached only by the rectangle case, whose height is -1.
            EXPECT_LT(ink.Height() * 2, ink.Width());
        }
        const auto symbol =
            previewtest::Cropped(result.labels[0].image, ink.left, ink.top, ink.right, ink.bottom);
        EXPECT_EQ(ReadSymbol(symbol, "zxing").value_or("nothing read"), c.payload);
    }
}

// Control values 101, 103 and 205 fix the symbol at 15, 23 and 37 modules, 4 dots each; 10 and 50
// are error correction levels, only compared with each other.
TEST(LabelRules, AztecTakesItsErrorCorrectionAndSize) {
    if (!ReadersInstalled()) {
        GTEST_SKIP() << "ZXingReader is not installed (scripts/setup.sh installs it)";
    }
    struct Case {
        const char* control;
        int modules; // 0: only compared
    };
    const Case cases[] = {{"10", 0}, {"50", 0}, {"101", 15}, {"103", 23}, {"205", 37}};
    // Set by the "10" case and read by the "50" case, so "10" has to come first in the table.
    int low = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const auto result =
            Render(std::string("^XA^FO20,20^B0N,4,N,") + c.control + "^FDLOCKER 17^FS^XZ", 600, 400);
        ASSERT_EQ(result.labels.size(), 1u);
        EXPECT_TRUE(result.warnings.empty()) << preview::FormatWarnings(result);
        const auto ink = InkExtent(result.labels[0].image);
        if (c.modules > 0) {
            EXPECT_EQ(ink.Width(), 4 * c.modules);
        }
        if (std::string(c.control) == "10") {
            low = ink.Width();
        } else if (std::string(c.control) == "50") {
            EXPECT_GT(ink.Width(), low); // more error correction, a larger symbol
        }
        const auto symbol =
            previewtest::Cropped(result.labels[0].image, ink.left, ink.top, ink.right, ink.bottom);
        EXPECT_EQ(ReadSymbol(symbol, "zxing").value_or("nothing read"), "LOCKER 17");
    }
}

// A font file sent with ~DU and called by its ^CW letter or by name with ^A@ must give the same
// picture, inking less than half of what font 0 inks for the same text.
TEST(LabelRules, ADownloadedTrueTypeFontIsDrawnInItsOwnFace) {
    // A real font file from a Debian package, sent as a label program would.
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf", std::ios::binary);
    if (!in) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed (scripts/setup.sh installs it)";
    }
    const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string hex;
    static const char* const kDigits = "0123456789ABCDEF";
    for (std::size_t i = 0; i < font.size(); ++i) {
        const auto byte = static_cast<unsigned char>(font[i]);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
        // After every 64 bytes, 128 hex digits, a CRLF ends the line, since downloads come in
        // lines.
        if (i % 64 == 63) {
            hex += "\r\n"; // downloads come in lines
        }
    }
    // The size field is the font's byte count, not the length of its hex text.
    const std::string download = "~DUR:LIGHT.TTF," + std::to_string(font.size()) + "," + hex + "\r\n";
    const auto byLetter =
        Render(download + "^XA^CWZ,R:LIGHT.TTF^FO20,20^AZN,60,60^FDLight 42^FS^XZ", 600, 200);
    const auto byName = Render(download + "^XA^FO20,20^A@N,60,60,R:LIGHT.TTF^FDLight 42^FS^XZ", 600, 200);
    const auto standIn = Render("^XA^FO20,20^A0N,60,60^FDLight 42^FS^XZ", 600, 200);
    ASSERT_EQ(byLetter.labels.size(), 1u);
    ASSERT_EQ(byName.labels.size(), 1u);
    EXPECT_TRUE(byLetter.warnings.empty()) << preview::FormatWarnings(byLetter);
    EXPECT_TRUE(byName.warnings.empty()) << preview::FormatWarnings(byName);
    EXPECT_TRUE(SameImage(byLetter.labels[0].image, byName.labels[0].image));
    // The extra-light face inks far less than the bold stand-in.
    const int light = previewtest::CountDots(byLetter.labels[0].image, 0, 0, 600, 200);
    const int bold = previewtest::CountDots(standIn.labels[0].image, 0, 0, 600, 200);
    EXPECT_GT(light, 0);
    EXPECT_LT(light * 2, bold);

    const auto missing = Render("^XA^FO20,20^A@N,60,60,R:NOWHERE.TTF^FDText^FS^XZ", 600, 200);
    EXPECT_TRUE(previewtest::HasWarning(missing, "drawn with the stand-in scalable face"));
}

} // namespace
