// Inputs built to exhaust memory or time render with a warning and stay within the limits.
#include "RenderFixture.h"

namespace {

// Adds up the bytes of every label's bit buffer, so the checks below bound the memory the pictures
// hold rather than their sides alone; a result with no labels gives 0.
std::size_t PictureBytes(const preview::RenderResult& result) {
    std::size_t total = 0;
    for (const auto& label : result.labels) {
        total += label.image.bits.size();
    }
    return total;
}

// Each case is rendered once and checked against the same size, count and warning limits; its
// warning is looked for only when the case names one.
TEST(HostileInput, FailsWithAWarningAndBoundedMemory) {
    std::string manyFormats;
    // Two thousand formats are opened with ^XA and never closed, so each ^XA falls inside the
    // format before it, which the expected warning names.
    for (int i = 0; i < 2000; ++i) {
        manyFormats += "^XA^FO1,1^GB5,5,5^FS";
    }
    // The format stored as R:LOOP.ZPL recalls itself with ^XF, so only a limit on recall depth
    // ends it; the "deeper than" warning shows that limit was hit.
    std::string selfRecall = "^XA^DFR:LOOP.ZPL^FS^XFR:LOOP.ZPL^FO0,0^GB9,9,9^FS^XZ^XA^XFR:LOOP.ZPL^XZ";
    struct Case {
        const char* name;
        std::string input;
        // A piece of text looked for among the warnings; an empty string means the case checks the
        // limits only.
        const char* warning;
    };
    const Case cases[] = {
        {"huge label", "^XA^PW999999^LL999999^FO0,0^GB10,10,10^FS^XZ", "limited"},
        {"huge TAGO label", "SW2000000000\rSL2000000000\rBD0,0,10,10,O\rP1\r", "limited"},
        {"graphic claims more than given", "^XA^FO0,0^GFA,4000,4000,40,FFFF^FS^XZ", "^GF"},
        {"binary graphic claims more than given", "^XA^FO0,0^GFB,4000,4000,40,\xFF\xFF", "claims 4000 bytes"},
        {"graphic beyond any label", "^XA^FO0,0^GFA,2000000000,2000000000,1,::::::::^FS^XZ", "outside"},
        {"graphic rows repeated beyond any label",
         "^XA^FO0,0^GFA,9000000,9000000,1," + std::string(5000, ':') + "^XZ", "outside"},
        {"download claims more than given", "~DGR:BIG.GRF,99999999999,10,FFFF^XA^XGR:BIG.GRF^FS^XZ",
         "not stored"},
        {"picture claims a gigabyte", "IS1000000000,'BIG'\x0A\x05\x01", "claims 1000000000"},
        {"formats nested without end", manyFormats, "^XA inside a format"},
        {"stored format recalls itself", selfRecall, "deeper than"},
        {"endless field block", "^XA^FO0,0^FB100,99999,0^A0N,20,20^FD" + std::string(100000, 'W') + "^FS^XZ",
         ""},
        {"giant font", "^XA^FO0,0^A0N,999999,999999^FDBIG^FS^XZ", ""},
        {"thick line across", "^XA^FO0,0^GD999999,999999,999999^FS^XZ", ""},
        {"huge barcode", "^XA^BY10^FO0,0^BCN,999999^FD" + std::string(3000, '7') + "^FS^XZ", ""},
        {"many labels",
         [] {
             // Builds 500 complete labels, more than the 200 the loop below allows, so the render
             // has to stop early and warn about the rest.
             std::string s;
             for (int i = 0; i < 500; ++i) {
                 s += "^XA^FO0,0^GB5,5,5^FS^XZ";
             }
             return s;
         }(),
         "labels: the rest"},
    };
    for (const Case& c : cases) {
        const auto result = preview::RenderLabels(c.input);
        // 400u << 20 is 400 MiB of picture bits over all labels together.
        EXPECT_LE(PictureBytes(result), 400u << 20) << c.name;
        for (const auto& label : result.labels) {
            // Each label must also keep within the side and area limits, with the area worked out
            // in size_t so the product of two large sides cannot overflow int.
            EXPECT_LE(label.image.width, preview::kMaxLabelSide) << c.name;
            EXPECT_LE(static_cast<std::size_t>(label.image.width) * label.image.height,
                      preview::kMaxLabelDots)
                << c.name;
        }
        EXPECT_LE(result.labels.size(), 200u) << c.name;
        // The list may hold at most one warning beyond kMaxWarnings.
        EXPECT_LE(result.warnings.size(), preview::kMaxWarnings + 1) << c.name;
        if (*c.warning != '\0') {
            EXPECT_TRUE(previewtest::HasWarning(result, c.warning)) << c.name << ":\n"
                                                                    << preview::FormatWarnings(result);
        }
    }
}

// Input that ends early still yields the label drawn so far, with a warning about what was
// missing.
TEST(HostileInput, CutShortInputStillShowsWhatWasDrawn) {
    const auto open = preview::RenderLabels("^XA^FO0,0^GB20,20,20^FS");
    ASSERT_EQ(open.labels.size(), 1u);
    EXPECT_TRUE(previewtest::HasWarning(open, "no ^XZ"));
    const auto tago = preview::RenderLabels("BD0,0,20,20,O\r");
    ASSERT_EQ(tago.labels.size(), 1u);
    EXPECT_TRUE(previewtest::HasWarning(tago, "no P line"));
    // Empty input gives no labels, and a lone caret gives exactly one warning.
    EXPECT_TRUE(preview::RenderLabels("").labels.empty());
    EXPECT_TRUE(preview::RenderLabels("^").warnings.size() == 1);
}

// Malformed barcode data, NaN or huge ^BY ratios, bad escape sequences, broken font downloads and
// odd prefix commands must each render without stopping.
TEST(HostileInput, BrokenBarcodeFontAndPrefixCommandsNeverStopTheRender) {
    const std::string inputs[] = {
        "^XA^FO10,10^BCN,50,N,N,N,N^FD>^FS^XZ",
        "^XA^FO10,10^BCN,50,N,N,N,N^FD>;>^FS^XZ",
        "^XA^FO10,10^BCN,50,N,N,N,N^FD>4^FS^XZ",
        "^XA^FO10,10^BCN,50,N,N,N,U^FD^FS^XZ",
        "^XA^FO10,10^BCN,50,N,N,N,D^FD(((()^FS^XZ",
        "^XA^FO10,10^BCN,50,N,N,N,D^FD(01^FS^XZ",
        "^XA^FO10,10^BY10^BCN,50,N,N,N,N^FD" + std::string(3000, 'W') + "^FS^XZ",
        "^XA^FO10,10^BY10,9.9e300^B2N,50^FD123456^FS^XZ",
        "^XA^FO10,10^BY2,nan^B3N,N,50^FDAB^FS^XZ",
        "^XA^FO10,10^BXN,5,200,,,,_^FD_^FS^XZ",
        "^XA^FO10,10^BXN,5,200,,,,_^FD_1^FS^XZ",
        "^XA^FO10,10^BXN,5,200,,,,_^FD_d9^FS^XZ",
        "^XA^FO10,10^BXN,5,200,999,999^FDX^FS^XZ",
        "^XA^FO10,10^BD2^FD^FS^XZ",
        "^XA^FO10,10^BD3^FD123456^FS^XZ",
        "^XA^FO10,10^B0N,5,N,999^FDX^FS^XZ",
        "^XA^FO10,10^BKN,N,50,Y,N,,^FDX^FS^XZ",
        "^XA^CC^XZ",
        "^XA^CC^^CT~^CD,^FO1,1^GB5,5,5^FS^XZ",
        "^CC\r^XA^XZ",
        "~DUR:X.TTF,99999999999,AB^XA^XZ",
        "~DUR:X.TTF,4,0001000000^XA^CWZ,R:X.TTF^FO1,1^AZN,20,20^FDT^FS^XZ",
        "^XA^CW^CWZ^CWZ,^FO1,1^AZ^FDT^FS^XZ",
        "^XA^FT,^FDT^FS^FT^FDT^FS^XZ",
        "^XA^SN^FS^SN,,^FS^XZ",
        "^XA^POI^FO0,0^GB5,5,5^FS^XZ^XA^PON^XZ",
        "^XA^GS^FD^FS^GSN,0,0^FDABCDEFG^FS^XZ",
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 80));
        const auto result = preview::RenderLabels(input);
        // At most two labels, since the ^POI input holds two formats, and no more than 64 MiB of
        // picture bits.
        EXPECT_LE(result.labels.size(), 2u);
        EXPECT_LE(PictureBytes(result), 64u * 1024 * 1024);
    }
}

} // namespace
