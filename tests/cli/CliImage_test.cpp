// marlinq-cli's picture conversion, graphic storage and image store commands: offline outputs read
// back independently (and by ImageMagick), and the printer commands against the emulator program.
#include "Subprocess.h"
#include "platform/Image.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

// Runs marlinq-cli as a child process to check its picture commands. Offline GRF, PNG-download and
// PCX-store outputs are parsed by small readers here (ReadGrf, DecodeBase64) or handed to
// ImageMagick, and are compared dot by dot with platform::Dither applied to the same input file.
// Printer commands run against a SimProcess emulator, and the bytes it recorded are searched for
// the expected command text. Tests that build pictures with ImageMagick's convert tool skip
// themselves when convert -version fails. Each Cli call puts the binary path first and passes
// 120000 to Run as its time limit.
const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Takes args by value so the binary path can be inserted at the front without changing the
// caller's vector; that path becomes argv[0] for Run.
RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return Run(args, 120000);
}

std::string P(const TempDir& dir, const std::string& name) {
    return dir.Path() + "/" + name;
}

// Binary mode keeps the CR bytes of printer streams intact. A file that cannot be opened yields an
// empty string, because the stream iterator equals the end iterator at once.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The shell returns 0 only when convert ran and exited normally; its output is discarded so the
// test log stays quiet.
bool HaveImageMagick() {
    return std::system("convert -version >/dev/null 2>&1") == 0;
}

// A picture with a grey ramp and a black bar, made by ImageMagick.
std::string MakePicture(TempDir& dir, const std::string& name, const std::string& size) {
    const std::string path = P(dir, name);
    const std::string command = "convert -size " + size +
                                " gradient:white-black -fill black -draw 'rectangle 0,0 4,4' " +
                                "-type TrueColor " + path;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; the path is returned even when convert failed, and the later load then fails.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return path;
}

// Grey bytes of a file as ImageMagick reads it.
std::string GreyPixels(const std::string& path) {
    // Raw 8-bit grey with no header, one byte per pixel, written next to the input with .gray
    // appended, so its size is width times height.
    const std::string raw = path + ".gray";
    const std::string command = "convert " + path + " -depth 8 gray:" + raw;
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadAll(raw);
}

// The GRF download read back apart from the encoder: width of the padded rows, dots by row.
struct Grf {
    // name is the text between the three-character command prefix and the first comma, e.g.
    // R:RAMP.GRF; total is the data byte count and rowBytes the bytes per row, both as the header
    // states.
    std::string name;
    int total = 0, rowBytes = 0;
    // One vector per row holding rowBytes*8 dots, most significant bit first, so the padding dots
    // past the picture width appear too.
    std::vector<std::vector<bool>> dots;
};
// Parses the download text: three commas separate name, total and row bytes from the hex data,
// which has two characters per byte. For a picture 45 dots wide with 8-byte rows and 20 rows,
// total is 160, so 20 rows of 64 dots are read.
Grf ReadGrf(const std::string& data) {
    Grf g;
    const auto c1 = data.find(','), c2 = data.find(',', c1 + 1), c3 = data.find(',', c2 + 1);
    g.name = data.substr(3, c1 - 3);
    g.total = std::stoi(data.substr(c1 + 1));
    g.rowBytes = std::stoi(data.substr(c2 + 1));
    // Row count is total / rowBytes; any leftover bytes stay unread and then break the trailer
    // check below.
    for (int y = 0; y < g.total / g.rowBytes; ++y) {
        std::vector<bool> row;
        for (int i = 0; i < g.rowBytes; ++i) {
            const int byte = std::stoi(
                data.substr(c3 + 1 + (static_cast<std::size_t>(y) * g.rowBytes + i) * 2, 2), nullptr, 16);
            for (int b = 7; b >= 0; --b)
                row.push_back((byte >> b) & 1);
        }
        g.dots.push_back(row);
    }
    // Exactly total*2 hex characters must be followed by an empty label format and the end of the
    // file, so no extra or lost data can hide behind the parsed rows.
    EXPECT_EQ(data.substr(c3 + 1 + static_cast<std::size_t>(g.total) * 2), "^XA\r\n^XZ\r\n");
    return g;
}

// Standard base64: six bits are added per character and a byte is emitted whenever eight or more
// are held; the first '=' ends decoding. For example, "TWE=" gives 'M' after T and W (12 bits
// held) and 'a' after E (10 bits held, 2 left over).
std::string DecodeBase64(const std::string& text) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0, value = 0;
    for (const char c : text) {
        if (c == '=')
            break;
        value = (value << 6) | static_cast<int>(alphabet.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return out;
}

TEST(CliImage, ConvertedGrfDecodesBackToTheDitheredPicture) {
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    const std::string in = MakePicture(dir, "ramp.png", "45x20");
    // Every dither mode goes through the same checks, and SCOPED_TRACE labels any failure with the
    // mode.
    for (const char* dither : {"none", "diffusion", "ordered", "bayer4", "bayer8"}) {
        SCOPED_TRACE(dither);
        const std::string out = P(dir, std::string(dither) + ".grf");
        const RunResult r = Cli({"image", "convert", in, "--dither", dither, "--name", "RAMP", "--out", out});
        ASSERT_EQ(r.status, 0) << r.err;
        const Grf g = ReadGrf(ReadAll(out));
        EXPECT_EQ(g.name, "R:RAMP.GRF");
        ASSERT_EQ(g.rowBytes, 8); // 45 dots in 32-bit rows
        ASSERT_EQ(g.dots.size(), 20u);
        // The expected dots come from the library's own loader and ditherer run on the same file,
        // so this checks the CLI's option mapping and GRF packing rather than the dither
        // arithmetic; the ternary maps each --dither word to its DitherMethod.
        const platform::MonoImage expected =
            platform::Dither(*platform::LoadImageFile(in),
                             std::string(dither) == "none"        ? platform::DitherMethod::None
                             : std::string(dither) == "diffusion" ? platform::DitherMethod::ErrorDiffusion
                             : std::string(dither) == "ordered"   ? platform::DitherMethod::Ordered
                             : std::string(dither) == "bayer4"    ? platform::DitherMethod::Bayer4
                                                                  : platform::DitherMethod::Bayer8);
        // All 64 dots of each row are checked, so the 19 padding dots from x=45 to x=63 must be
        // clear.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(g.dots[y][x], x < 45 && expected.Dot(x, y)) << x << "," << y;
        EXPECT_TRUE(g.dots[0][0]); // the black bar at the top left is printed
    }
}

TEST(CliImage, PngAndPcxOutputsReadBackWithImageMagick) {
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    const std::string in = MakePicture(dir, "ramp.bmp", "100x12");
    const platform::MonoImage expected =
        platform::Dither(*platform::LoadImageFile(in), platform::DitherMethod::Bayer8);

    // With --format png the output is a ~DY download carrying PNG data; the .dy file name is only
    // where it is written.
    const std::string out = P(dir, "p.dy");
    RunResult r =
        Cli({"image", "convert", in, "--dither", "bayer8", "--format", "png", "--name", "P1", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string data = ReadAll(out);
    // rfind at position 0 checks only the prefix.
    ASSERT_EQ(data.rfind("~DYR:P1.PNG,p,p,", 0), 0u);
    const auto b64 = data.find(":B64:");
    // The base64 payload is the text between ":B64:" and the last colon in the file.
    const std::string png = DecodeBase64(data.substr(b64 + 5, data.rfind(':') - b64 - 5));
    // The byte count in the header must equal the decoded PNG size, and the field after it must
    // read 16.
    EXPECT_NE(data.find("," + std::to_string(png.size()) + ",16,:B64:"), std::string::npos);
    std::ofstream(P(dir, "p.png"), std::ios::binary) << png;
    const std::string grey = GreyPixels(P(dir, "p.png"));
    ASSERT_EQ(grey.size(), 104u * 12); // 100 rounds up to 104
    // Output column x maps back to source column x*100/104 (e.g. x=103 reads column 99), so the
    // PNG holds the dithered picture stretched to 104 columns, with 0 for a black dot and 255 for
    // a white one.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 104; ++x)
            ASSERT_EQ(static_cast<unsigned char>(grey[y * 104 + x]), expected.Dot(x * 100 / 104, y) ? 0 : 255)
                << x << "," << y;

    const std::string prn = P(dir, "p.prn");
    // With --prn the printer stream goes to a file instead of a port.
    r = Cli({"pcx", "store", in, "--dither", "bayer8", "--prn", prn});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string stream = ReadAll(prn);
    // The stream is IS<size>,'<title>', then size bytes of PCX, then two CRs; quote and end locate
    // the quoted title.
    const auto quote = stream.find("'", 0);
    const auto end = stream.find("'", quote + 1);
    EXPECT_EQ(stream.substr(quote, end - quote + 1), "'ramp'"); // the file title as it is
    // stoul stops at the comma, so this reads the size that follows "IS".
    const std::size_t size = std::stoul(stream.substr(2));
    EXPECT_EQ(stream.substr(0, quote), "IS" + std::to_string(size) + ",");
    // Total length is the header up to the closing quote, the PCX bytes and the two trailing CRs.
    EXPECT_EQ(stream.size(), end + 1 + size + 2);
    EXPECT_EQ(stream.substr(stream.size() - 2), "\r\r");
    // Only the PCX bytes are written, so ImageMagick can read them as a file of their own.
    std::ofstream(P(dir, "p.pcx"), std::ios::binary) << stream.substr(end + 1, size);
    const std::string pcxGrey = GreyPixels(P(dir, "p.pcx"));
    ASSERT_EQ(pcxGrey.size(), 100u * 12);
    // The file keeps black as palette entry 0 (a clear bit), as its header's palette says; this
    // ImageMagick reads one-bit PCX files without their palette, a set bit as black, so it sees the
    // same dots with the two colours exchanged. Our own reader, which takes the palette, agrees.
    const auto first = stream.begin() + static_cast<std::ptrdiff_t>(end + 1);
    const platform::Image ours =
        *platform::DecodePcx(std::vector<std::uint8_t>(first, first + static_cast<std::ptrdiff_t>(size)));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(static_cast<unsigned char>(pcxGrey[y * 100 + x]), expected.Dot(x, y) ? 255 : 0)
                << x << "," << y;
            // x*3 indexes the first of three bytes per pixel in the decoded row.
            ASSERT_EQ(ours.Row(y)[x * 3], expected.Dot(x, y) ? 0 : 255) << x << "," << y;
        }
}

TEST(CliImage, OversizedPicturesAreLimitedAndBadInputRefused) {
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    const std::string big = P(dir, "big.png");
    // A 3000x1000 white picture exceeds the size limit, so the CLI shrinks it and warns on stderr
    // while still exiting 0.
    ASSERT_EQ(std::system(("convert -size 3000x1000 xc:white " + big).c_str()), 0);
    const std::string out = P(dir, "big.grf");
    // With --rotate 90 the limited 2496x1000 picture becomes 1000 dots wide; rounded up to 32-bit
    // rows that is 1024 dots, or 128 bytes, and 128 times 2496 rows gives 319488.
    RunResult r = Cli({"image", "convert", big, "--name", "BIG", "--out", out, "--rotate", "90"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("As image size too big, the image resized to maximum size."), std::string::npos);
    // 2496 x 1000 turned: 1000 dots wide (128-byte rows), 2496 rows.
    EXPECT_EQ(ReadAll(out).substr(0, 27), "~DGR:BIG.GRF,319488,128,000");

    const std::string small = MakePicture(dir, "s.png", "10x10");
    // A short file named .png whose bytes are not a full picture, so it reaches the decoder's
    // failure path rather than the missing-file one.
    const std::string junk = dir.Write("junk.png", "\x89PNG\r\n\x1a\n-not really");
    // Each case names the refusal, the command line and a fragment expected on stderr; every one
    // of them must exit with status 2.
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"nine characters",
         {"image", "convert", small, "--name", "ABCDEFGHI", "--out", out},
         "Invalid name."},
        {"a full stop", {"image", "convert", small, "--name", "A.B", "--out", out}, "Invalid name."},
        {"nine characters, one of them a multi-byte one",
         {"image", "convert", small, "--name",
          "\xC3\x84"
          "BCDEFGHI",
          "--out", out},
         "Invalid name."},
        {"a character no single-byte page holds",
         {"image", "convert", small, "--name", "\xE6\x97\xA5", "--out", out},
         "Invalid name."},
        {"both sides with the aspect kept",
         {"image", "convert", small, "--name", "A", "--rotate", "90", "--keep-aspect", "--width", "300",
          "--height", "20", "--out", out},
         "not both"},
        {"a caret", {"image", "convert", small, "--name", "A^B", "--out", out}, "Invalid name."},
        {"a corrupt picture", {"image", "convert", junk, "--name", "A", "--out", out}, "not a picture"},
        {"a missing picture",
         {"image", "convert", P(dir, "none.bmp"), "--name", "A", "--out", out},
         "not a picture"},
        {"a wrong rotation",
         {"image", "convert", small, "--name", "A", "--rotate", "45", "--out", out},
         "--rotate"},
        {"a wrong drive",
         {"image", "convert", small, "--name", "A", "--drive", "B:", "--out", out},
         "--drive"},
        {"a wrong dither",
         {"image", "convert", small, "--name", "A", "--dither", "x", "--out", out},
         "--dither"},
        {"a quote in a PCX name", {"pcx", "store", small, "--name", "A'B", "--prn", out}, "quote"},
    };
    for (const auto& c : cases) {
        r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    }
    // Five characters are five, also when each takes two bytes in UTF-8; they go out in the system
    // code page (Western European here).
    r = Cli({"image", "convert", small, "--name", "\xC3\x84\xC3\x96\xC3\x9C\xC3\x84\xC3\x96", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err;
    // The prefix check ends at the comma, so only the converted name bytes and the header start
    // are compared.
    EXPECT_EQ(ReadAll(out).rfind("~DGR:\xC4\xD6\xDC\xC4\xD6.GRF,", 0), 0u);
}

TEST(CliImage, DownloadListPrintAndRemoveOnTheEmulator) {
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    const std::string in = MakePicture(dir, "logo.jpg", "300x200");
    // Family 101 emulator; PortArg gives the value the CLI expects after --port.
    SimProcess sim({"--family", "101"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();

    RunResult r = Cli({"--port", port, "image", "download", in, "--name", "LOGO", "--dither", "diffusion"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("File download is completed. R:LOGO.GRF"), std::string::npos) << r.out;
    r = Cli({"--port", port, "image", "download", in, "--name", "PIC", "--format", "png", "--drive", "E:"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The same name again is a question the command line answers with --yes only.
    r = Cli({"--port", port, "image", "download", in, "--name", "logo"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Below file name already exists in the storage."), std::string::npos) << r.err;
    EXPECT_EQ(Cli({"--port", port, "image", "download", in, "--name", "logo", "--yes"}).status, 0);
    // The compressed text at line speed stores the same graphic.
    r = Cli(
        {"--port", port, "image", "download", in, "--name", "LOGOZ", "--encoding", "z64", "--pace", "off"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The z64 encoding combined with the png format is refused as a bad command line (status 2).
    EXPECT_EQ(
        Cli({"--port", port, "image", "download", in, "--name", "P", "--format", "png", "--encoding", "z64"})
            .status,
        2);

    r = Cli({"--port", port, "storage", "list"});
    ASSERT_EQ(r.status, 0) << r.err;
    // 300 x 200 dots: 40-byte rows, 8000 bytes, 7 KB.
    EXPECT_NE(r.out.find("R: LOGO.GRF 7 KB\n"), std::string::npos) << r.out;
    // LOGOZ is the same picture, so its stored size matches LOGO despite the compressed transfer;
    // 8000 bytes over 1024 is 7.8, and the listing shows it rounded down to 7 KB.
    EXPECT_NE(r.out.find("R: LOGOZ.GRF 7 KB\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("E: PIC.PNG "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("R: free "), std::string::npos) << r.out;
    r = Cli({"--port", port, "storage", "list", "--json"});
    // In the JSON listing, R:LOGO.GRF comes first and kb is a number rather than a string.
    EXPECT_EQ(r.out.rfind("{\"files\":[{\"drive\":\"R:\",\"file\":\"LOGO.GRF\",\"kb\":7}", 0), 0u) << r.out;

    // A name the printer lacks is refused before anything is removed or printed, also among real ones.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"storage", "remove", "R:NOSUCH.GRF"},
          std::vector<std::string>{"storage", "remove", "R:LOGO.GRF", "R:NOSUCH.GRF"},
          std::vector<std::string>{"storage", "remove", "R:PIC.PNG"},
          std::vector<std::string>{"storage", "print", "E:LOGO.GRF"}}) {
        // Each case lists only the subcommand, so the port options are put in front here.
        std::vector<std::string> full{"--port", port};
        full.insert(full.end(), args.begin(), args.end());
        r = Cli(full);
        // Status 1 marks a file that is not on the printer, unlike 2 for a bad command line.
        EXPECT_EQ(r.status, 1) << args.back();
        EXPECT_NE(r.err.find("no such file on the printer"), std::string::npos) << r.err;
    }
    // LOGO.GRF is still listed after the mixed remove, so nothing was removed when one name was
    // unknown.
    r = Cli({"--port", port, "storage", "list"});
    EXPECT_NE(r.out.find("R: LOGO.GRF 7 KB\n"), std::string::npos) << r.out;

    EXPECT_EQ(Cli({"--port", port, "storage", "print", "R:LOGO.GRF"}).status, 0);
    // The lower-case r:logo.grf still matches the stored R:LOGO.GRF.
    EXPECT_EQ(Cli({"--port", port, "storage", "remove", "r:logo.grf", "E:PIC.PNG", "R:LOGOZ.GRF"}).status, 0);
    r = Cli({"--port", port, "storage", "list", "--json"});
    EXPECT_EQ(r.out.rfind("{\"files\":[],", 0), 0u) << r.out;
    // A caret in a file name is refused with status 2.
    EXPECT_EQ(Cli({"--port", port, "storage", "remove", "R:A^XA"}).status, 2);

    const std::string wire = sim.StopAndRecord();
    // NOSUCH never reached the wire, so the refusals above were decided from the listing replies.
    EXPECT_EQ(wire.find("NOSUCH"), std::string::npos);
    EXPECT_EQ(wire.find("^IMELOGO.GRF"), std::string::npos);
    // Expected command text includes the downloads, the ^HW listing queries for each drive and
    // extension, the ^IM print and the ^ID deletes; ^IMELOGO.GRF must be absent because printing
    // E:LOGO.GRF was refused.
    for (const char* sent : {"~DGR:LOGO.GRF,8000,40,", "~DGR:LOGOZ.GRF,8000,40,:Z64:", "~DYE:PIC.PNG,p,p,",
                             "^XA\r\n^HWR:*.GRF\r\n^XZ\r\n", "^XA\r\n^HWE:*.PNG\r\n^XZ\r\n",
                             "^XA\r\n^F00,100^IMR:LOGO.GRF^FS\r\n^XZ\r\n", "^XA\r\n^IDR:LOGO.GRF\r\n^XZ\r\n",
                             "^XA\r\n^IDE:PIC.PNG\r\n^XZ\r\n"})
        EXPECT_NE(wire.find(sent), std::string::npos) << sent;
}

TEST(CliImage, PcxStoreRecallAndDeleteOnATagoPrinter) {
    TempDir dir;
    // No ImageMagick is needed here: the input is a 20x10 one-bit BMP built by the library, with
    // one dot set.
    platform::MonoImage m = platform::MonoImage::Blank(20, 10);
    m.SetDot(3, 3);
    const std::vector<std::uint8_t> bmp = platform::EncodeBmp1(m);
    // The long file name is cut to the eight characters VERYLONG, as both the output message and
    // the wire show.
    const std::string in = dir.Write("VERYLONGNAME12.BMP", std::string(bmp.begin(), bmp.end()));
    SimProcess sim({"--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    RunResult r = Cli({"--port", port, "pcx", "store", in});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("PCX file download is completed. VERYLONG"), std::string::npos) << r.out;
    EXPECT_EQ(Cli({"--port", port, "pcx", "recall", "VERYLONG", "--x", "10", "--y", "20"}).status, 0);
    EXPECT_EQ(Cli({"--port", port, "pcx", "info"}).status, 0);
    EXPECT_EQ(Cli({"--port", port, "pcx", "delete", "VERYLONG"}).status, 0);
    EXPECT_EQ(Cli({"--port", port, "pcx", "delete", "--all"}).status, 0);
    const std::string wire = sim.StopAndRecord();
    // The expected PCX bytes come from the library encoder applied to the same image, so the store
    // must send exactly those bytes.
    const std::string pcx = [&] {
        const auto bytes = platform::EncodePcx1(m);
        return std::string(bytes.begin(), bytes.end());
    }();
    // Store sends IS with size and quoted name, the PCX bytes and two CRs, then a recall at
    // 100,100 followed by P1. Recall uses the given 10,20. Each delete, of one name or of *, is
    // followed by II.
    for (const std::string& sent :
         {"IS" + std::to_string(pcx.size()) + ",'VERYLONG'" + pcx + "\r\rIR100,100,'VERYLONG'\rP1\r",
          std::string("IR10,20,'VERYLONG'\rP1\r"), std::string("ID'VERYLONG'\r\nII\r\n"),
          std::string("ID*\r\nII\r\n")})
        EXPECT_NE(wire.find(sent), std::string::npos) << sent;
}

} // namespace
} // namespace clitest
