// marlinq-cli bmpfont: a font built to a PRN file and read back, and the printer commands against the
// emulator program, which keeps the downloaded font and lists it.
#include "Subprocess.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";
const std::string kTinyFont = MARLINQ_SOURCE_DIR "/tests/content/data/tiny.ttf";

// Prepends the built command-line program to the arguments and passes 120000 to Run as its limit,
// twice the 60000 the byte tests give it.
RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 120000);
}

// Reads in binary mode so the CR LF pairs and high glyph bytes come back exactly as written; a
// file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Walks the records of a download stream; the number of glyphs whose records fit exactly.
int Records(const std::string& stream, std::size_t at, int height, int& firstCode) {
    // Each record is a code byte, a width byte, then (width + 7) / 8 bytes per row for `height`
    // rows; a glyph 10 dots wide at height 32 takes 2 + 2 * 32 = 66 bytes.
    int count = 0;
    firstCode = -1;
    // Walking stops once fewer than two bytes are left before the closing CR LF, which is not part
    // of any record.
    while (at + 2 <= stream.size() - 2) {
        const int width = static_cast<unsigned char>(stream[at + 1]);
        // Only the first record's code byte is kept, so the caller learns where the font's code
        // range begins.
        if (firstCode < 0)
            firstCode = static_cast<unsigned char>(stream[at]);
        at += 2 + static_cast<std::size_t>((width + 7) / 8 * height);
        ++count;
    }
    // Any overrun or leftover bytes before the CR LF give -1, which can never equal a glyph count,
    // so a wrong width or height fails the test.
    return at == stream.size() - 2 ? count : -1;
}

TEST(CliBitmapFont, BuildWritesTheDownloadStream) {
    TempDir dir;
    const struct {
        const char* codePage;
        int glyphs;
        int first;
    } cases[] = {{"PC850", 224, 32}, {"VISCII", 255, 1}};
    for (const auto& c : cases) {
        const std::string out = dir.Path() + "/f.prn";
        // The --json reply must report the same glyph count that the stream header carries.
        const RunResult r = Cli({"bmpfont", "build", "DejaVu Sans", "--size", "10", "--codepage", c.codePage,
                                 "--name", "F1", "--out", out, "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("\"glyphs\":" + std::to_string(c.glyphs)), std::string::npos) << r.out;
        const std::string stream = ReadAll(out);
        const std::string head = "DD'F1'\r\nDT";
        ASSERT_EQ(stream.substr(0, head.size()), head);
        // After "DT" the header holds a glyph-count byte, a height byte and the quoted name, so
        // records begin six bytes past "DT".
        EXPECT_EQ(static_cast<unsigned char>(stream[head.size()]), c.glyphs);
        const int height = static_cast<unsigned char>(stream[head.size() + 1]);
        EXPECT_EQ(height, 32); // 10 * 231 / 72 = 32.08
        EXPECT_EQ(stream.substr(head.size() + 2, 4), "'F1'");
        int first = 0;
        // Records must fill the stream exactly up to the final CR LF, and their number must match
        // the header count.
        EXPECT_EQ(Records(stream, head.size() + 6, height, first), c.glyphs) << c.codePage;
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(stream.substr(stream.size() - 2), "\r\n");
    }
}

// The glyph table as a picture: 224 glyphs of PC850 make 14 rows of 16 framed cells.
TEST(CliBitmapFont, PreviewWritesTheGlyphTableAsAPicture) {
    TempDir dir;
    const std::string png = dir.Path() + "/table.png";
    const RunResult r =
        Cli({"bmpfont", "preview", "DejaVu Sans", "--size", "12", "--codepage", "PC850", "--png", png});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string bytes = ReadFile(png);
    ASSERT_GT(bytes.size(), 24u);
    // A PNG starts with a byte and then "PNG", so offsets 1 to 3 are checked.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // Reads a big-endian 32-bit value; the IHDR width and height sit at offsets 16 and 20, after
    // the 8-byte signature and the chunk's length and type.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    const unsigned width = be32(16);
    const unsigned height = be32(20);
    // Sixteen equal columns plus one extra frame line make width - 1 a multiple of 16; height - 1
    // is likewise a multiple of the 14 rows.
    EXPECT_EQ((width - 1) % 16, 0u) << width;
    EXPECT_EQ((height - 1) % 14, 0u) << height;
    // A folder that does not exist, and a missing --png, are each usage errors with exit 2.
    EXPECT_EQ(
        Cli({"bmpfont", "preview", "DejaVu Sans", "--size", "12", "--png", dir.Path() + "/no/such/t.png"})
            .status,
        2);
    EXPECT_EQ(Cli({"bmpfont", "preview", "DejaVu Sans", "--size", "12"}).status, 2);
}

TEST(CliBitmapFont, RefusedInputSendsNothing) {
    TempDir dir;
    const std::string out = dir.Path() + "/f.prn";
    const std::string junk = dir.Write("junk.ttf", "not a font");
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"a file FreeType refuses",
         {"bmpfont", "build", junk, "--size", "10", "--out", out},
         "Select the correct font"},
        {"no such face",
         {"bmpfont", "build", "No Such Face 123", "--size", "10", "--out", out},
         "correct font"},
        {"over the largest size",
         {"bmpfont", "build", "DejaVu Sans", "--size", "80", "--out", out},
         "79 points"},
        {"a forbidden byte",
         {"bmpfont", "build", "DejaVu Sans", "--size", "9", "--name", "A*", "--out", out},
         "invalid name"},
        {"a name too long",
         {"bmpfont", "build", "DejaVu Sans", "--size", "9", "--name", std::string(256, 'N'), "--out", out},
         "invalid name"},
        {"an unknown code page",
         {"bmpfont", "build", "DejaVu Sans", "--size", "9", "--codepage", "PC999", "--out", out},
         "--codepage"},
        {"kerning out of range",
         {"bmpfont", "build", "DejaVu Sans", "--size", "9", "--kerning", "51", "--out", out},
         "--kerning"},
        {"chart without --yes",
         {"bmpfont", "chart", "F1", "--height", "20", "--port", "net:127.0.0.1:1"},
         "--yes"},
        // The label would be cut to 30 dots.
        {"chart without --height",
         {"bmpfont", "chart", "F1", "--yes", "--port", "net:127.0.0.1:1"},
         "--height"},
    };
    // Every case must be refused with exit 2, and the expected phrase must appear on standard
    // error.
    for (const auto& c : cases) {
        const RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    }
    // None of the refused builds may leave the output file behind.
    std::ifstream none(out);
    EXPECT_FALSE(none.good());
}

TEST(CliBitmapFont, DownloadListPrintChartAndRemoveOnTheEmulator) {
    TempDir dir;
    const std::string labels = dir.Path() + "/labels.txt";
    // --record-labels makes the emulator write what it prints to a text file, which is read once
    // it stops.
    SimProcess sim({"--family", "101", "--record-labels", labels});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    RunResult r = Cli({"bmpfont", "download", kTinyFont, "--size", "6", "--name", "TINY", "--port", port});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("File download is completed."), std::string::npos) << r.out;
    r = Cli({"bmpfont", "list", "--port", port});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Cli({"bmpfont", "print", "TINY", "--test", "AB", "--port", port});
    ASSERT_EQ(r.status, 0) << r.err;
    // A page this computer has no converter for still spells the test text.
    r = Cli({"bmpfont", "print", "TINY", "--codepage", "PC860", "--test", "ABC \xC3\x83", "--port", port});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Cli({"bmpfont", "chart", "TINY", "--height", "6", "--yes", "--port", port});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Cli({"bmpfont", "remove", "TINY", "--port", port});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Cli({"bmpfont", "list", "--port", port});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string record = sim.StopAndRecord();
    // 0xE0 is 224, the same glyph count the PC850 build gave, following the download header.
    EXPECT_NE(record.find("DD'TINY'\r\nDT\xE0"), std::string::npos);
    EXPECT_NE(record.find("T25,10,TINY,1,1,0,0,N,N,'AB'\r\nP1\r\n"), std::string::npos);
    // The two-byte UTF-8 Ã reaches the printer as the single byte 0x8E.
    EXPECT_NE(record.find("T25,10,TINY,1,1,0,0,N,N,'ABC \x8E'\r\nP1\r\n"), std::string::npos);
    // The removal is told apart from the download's opening "DD'TINY'" by the CR LF that comes
    // before it.
    EXPECT_NE(record.find("\r\nDD'TINY'\r\n"), std::string::npos);
    const std::string printed = ReadAll(labels);
    // The first listing still names TINY, and the last one, made after the removal, must not.
    const auto firstList = printed.find("listing");
    ASSERT_NE(firstList, std::string::npos) << printed;
    const std::string firstLine = printed.substr(firstList, printed.find('\n', firstList) - firstList);
    EXPECT_NE(firstLine.find("TINY"), std::string::npos) << printed;
    const auto lastList = printed.rfind("listing");
    const std::string lastLine = printed.substr(lastList, printed.find('\n', lastList) - lastList);
    EXPECT_EQ(lastLine.find("TINY"), std::string::npos) << printed;

    // The link gone: exit 3.
    r = Cli({"bmpfont", "list", "--port", port});
    // Once StopAndRecord has ended the emulator, the same port fails to connect, which the program
    // reports with exit 3, distinct from the usage exit 2.
    EXPECT_EQ(r.status, 3) << r.err;
}

} // namespace
} // namespace clitest
