// Each barcode symbology the preview draws is read back by an independent decoder: zbar for the
// linear codes and QR, libdmtx for Data Matrix.
#include "Decoders.h"
#include "RenderFixture.h"

#include <fstream>
#include <unistd.h>

namespace {

// Includes the process id in the name so concurrent test processes don't overwrite each other's
// images, and falls back to /tmp/ when TempDir is empty.
std::string TempPath(const std::string& name) {
    return (testing::TempDir().empty() ? std::string("/tmp/") : testing::TempDir()) + "preview_" +
           std::to_string(::getpid()) + "_" + name;
}

// Encodes the one-bit image as PNG for the command-line decoders; the ofstream is a temporary, so
// the file is flushed and closed before the path is returned.
std::string WritePng(const platform::MonoImage& image, const std::string& name) {
    const std::string path = TempPath(name + ".png");
    const auto png = platform::EncodePng1(image);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return path;
}

struct Case {
    const char* name;
    std::string input;
    const char* decoder; // "zbarimg" or "dmtxread"
    std::string expected;
};

TEST(BarcodeDecode, EverySymbologyReadsBackToItsData) {
    // The ^XA inputs and the SW/SL inputs are the two command sets the preview draws. Expected
    // EAN-13 text includes the check digit the renderer appends, so 400638133393 reads back as
    // 4006381333931.
    const Case cases[] = {
        {"^BC Code 128", "^XA^FO40,40^BY2^BCN,100,Y,N,N^FDMarlinq-128^FS^XZ", "zbarimg", "Marlinq-128"},
        {"^B3 Code 39", "^XA^FO40,40^BY2,3^B3N,N,100,Y,N^FDCODE39 TEST^FS^XZ", "zbarimg", "CODE39 TEST"},
        {"^BE EAN-13", "^XA^FO40,40^BY3^BEN,100,Y,N^FD400638133393^FS^XZ", "zbarimg", "4006381333931"},
        {"^BU UPC-A", "^XA^FO40,40^BY3^BUN,100,Y,N^FD03600029145^FS^XZ", "zbarimg",
         "0036000291452"}, // zbar reads UPC-A as EAN-13
        {"^BC turned", "^XA^FO40,40^BY2^BCR,100,N^FD90DEGREES^FS^XZ", "zbarimg", "90DEGREES"},
        {"^BQ QR Code", "^XA^FO40,40^BQN,2,6^FDMA,https://example.org/label^FS^XZ", "zbarimg",
         "https://example.org/label"},
        {"^BX Data Matrix", "^XA^FO60,60^BXN,8,200^FDMARLINQ DM 42^FS^XZ", "dmtxread", "MARLINQ DM 42"},
        {"B1 Code 39", "SW600\rSL400\rB140,40,0,2,7,100,0,0,'TAGO39'\rP1\r", "zbarimg", "TAGO39"},
        {"B1 Code 128", "SW600\rSL400\rB140,40,1,2,7,100,0,1,'Tago 128'\rP1\r", "zbarimg", "Tago 128"},
        {"B1 EAN-13", "SW600\rSL400\rB140,40,7,3,7,100,0,1,'590123412345'\rP1\r", "zbarimg", "5901234123457"},
        {"B2 QR Code", "SW600\rSL400\rB260,60,Q,2,M,5,0,'ABCDEFGHIJKLMN1234567890'\rP1\r", "zbarimg",
         "ABCDEFGHIJKLMN1234567890"},
    };
    for (const Case& c : cases) {
        preview::RenderOptions options;
        // 600 by 400 dots matches the SW600 and SL400 that the non-^XA inputs set for themselves.
        options.widthDots = 600;
        options.lengthDots = 400;
        const auto result = previewtest::RenderOne(c.input, options);
        ASSERT_EQ(result.labels.size(), 1u) << c.name;
        EXPECT_TRUE(result.warnings.empty()) << c.name << ": " << preview::FormatWarnings(result);
        const std::string path = WritePng(result.labels[0].image, "barcode");
        const auto decoded = std::string(c.decoder) == "zbarimg"
                                 ? previewtest::ProgramOutput({"zbarimg", "--raw", "-q", path})
                                 : previewtest::ProgramOutput({"dmtxread", "-N1", path});
        ::unlink(path.c_str());
        ASSERT_TRUE(decoded.has_value()) << c.name << ": " << c.decoder << " found no symbol";
        std::string text = *decoded;
        // Decoder output ends in a line break, which is stripped before the comparison.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

TEST(BarcodeDecode, SymbolsWithoutAReaderHereAreDrawnAtTheirModuleSize) {
    // PDF417, MaxiCode and Aztec have no decoder among the test tools; their size shows the modules
    // and rows were taken from the command.
    struct Shape {
        const char* name;
        std::string input;
        int minWidth;
        int minHeight;
    };
    // The minimums are lower bounds, so only a symbol drawn too small fails; the ink must also
    // start exactly at the field origin 20,20.
    const Shape shapes[] = {
        {"^B7 PDF417", "^XA^FO20,20^BY2^B7N,8,2,5^FDPDF417 SYMBOL^FS^XZ", 2 * 17 * 7, 8 * 3},
        {"^BD MaxiCode", "^XA^FO20,20^BD4^FDMAXICODE^FS^XZ", 100, 100},
        {"^BO Aztec", "^XA^FO20,20^BON,6^FDAZTEC^FS^XZ", 15 * 6, 15 * 6},
        {"B2 PDF417", "SW600\rSL400\rB220,20,P,30,5,0,0,1,1,3,10,0,'PDF'\rP1\r", 3 * 17 * 7, 10 * 3},
    };
    for (const Shape& s : shapes) {
        preview::RenderOptions options;
        options.widthDots = 600;
        options.lengthDots = 400;
        const auto result = previewtest::RenderOne(s.input, options);
        ASSERT_EQ(result.labels.size(), 1u) << s.name;
        const auto e = previewtest::InkExtent(result.labels[0].image);
        EXPECT_EQ(e.left, 20) << s.name;
        EXPECT_EQ(e.top, 20) << s.name;
        EXPECT_GE(e.Width(), s.minWidth) << s.name;
        EXPECT_GE(e.Height(), s.minHeight) << s.name;
    }
}

TEST(BarcodeDecode, DataTheSymbologyRefusesIsAWarning) {
    // RenderLabels runs with its default options here; letters in an EAN-13 field must produce a
    // warning naming the symbology instead of ink.
    const auto result = preview::RenderLabels("^XA^FO20,20^BEN,100^FDNOT DIGITS^FS^XZ");
    EXPECT_TRUE(previewtest::HasWarning(result, "EAN-13 not drawn")) << preview::FormatWarnings(result);
}

} // namespace
