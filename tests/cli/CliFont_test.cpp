// marlinq-cli's font verb against the emulator program: installed faces stored as CSF and TTF, the
// listing, test prints the emulator records with the font they used, removal, and the refusals.
#include "Subprocess.h"
#include "platform/FontFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

RunResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    // Font runs get 120000 ms, twice the limit of the content tests.
    return Run(args, 120000);
}

// Returns the file of the installed face platform::MatchFace finds for the family, or an empty
// string when none matches.
std::string FaceFile(const char* family) {
    const auto face = platform::MatchFace(family);
    return face ? face->file : std::string();
}

TEST(CliFont, StoresListsPrintsAndRemovesFontsOnAMobilePrinter) {
    const std::string mono = FaceFile("DejaVu Sans Mono");
    const std::string serif = FaceFile("DejaVu Serif");
    ASSERT_FALSE(mono.empty() || serif.empty()) << "the test machine installs DejaVu";
    TempDir dir;
    const std::string labels = dir.Path() + "/labels.txt";
    // The family 201 emulator writes the labels it draws to this file, which is read after the
    // run.
    SimProcess sim({"--family", "201", "--record-labels", labels});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();

    // The stored name is the family with its spaces dropped, upper-cased and cut to eight letters:
    // "DejaVu Sans Mono" gives DEJAVUSA, here kept on D: as a CSF.
    RunResult r = Cli({"--port", port, "font", "download", "--family", "DejaVu Sans Mono", "--ext", "csf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("File download is completed. D:DEJAVUSA.CSF (DejaVu Sans Mono"), std::string::npos)
        << r.out;
    // A font given as a file with --ext TTF and --name SERIF ends up on R:, as the listing below
    // shows.
    r = Cli({"--port", port, "font", "download", serif, "--ext", "TTF", "--name", "SERIF"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The same name again is a question the command line answers with --yes only.
    r = Cli({"--port", port, "font", "download", serif, "--ext", "ttf", "--name", "serif"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Below file name already exists in the storage."), std::string::npos) << r.err;

    r = Cli({"--port", port, "font", "list"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Sizes are whole KB, the file length divided by 1024 and rounded down, e.g. 300000 bytes
    // gives 292.
    const std::string monoKb = std::to_string(ReadFile(mono).size() / 1024);
    const std::string serifKb = std::to_string(ReadFile(serif).size() / 1024);
    EXPECT_NE(r.out.find("D: DEJAVUSA.CSF " + monoKb + " KB\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("R: SERIF.TTF " + serifKb + " KB\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("D: free "), std::string::npos) << r.out;
    r = Cli({"--port", port, "font", "list", "--json"});
    // rfind at position 0 is a starts-with test: the JSON must open with the files array, the R:
    // serif first.
    EXPECT_EQ(r.out.rfind("{\"files\":[{\"drive\":\"R:\",\"file\":\"SERIF.TTF\",\"kb\":" + serifKb + "}", 0),
              0u)
        << r.out;

    // print takes a bare name or a drive-prefixed name in any case.
    EXPECT_EQ(Cli({"--port", port, "font", "print", "DEJAVUSA.CSF", "r:serif.ttf"}).status, 0);
    r = Cli({"--port", port, "font", "remove", "NOPE.TTF"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no such font"), std::string::npos) << r.err;
    // remove takes several names in one run, with or without a drive.
    EXPECT_EQ(Cli({"--port", port, "font", "remove", "D:DEJAVUSA.CSF", "SERIF.TTF"}).status, 0);
    r = Cli({"--port", port, "font", "list"});
    EXPECT_EQ(r.out.find(".CSF"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(".TTF"), std::string::npos) << r.out;

    const std::string wire = sim.StopAndRecord();
    const std::string monoBytes = ReadFile(mono);
    // The font length as four little-endian bytes with the top byte zero, e.g. 0x012345 gives 45
    // 23 01 00.
    const std::string u32 = {static_cast<char>(monoBytes.size() & 0xFF),
                             static_cast<char>((monoBytes.size() >> 8) & 0xFF),
                             static_cast<char>((monoBytes.size() >> 16) & 0xFF), '\0'};
    // The explicit length of 12 keeps the header's bytes whole: four lead bytes and the 8-letter
    // name, then the length, the raw font and an empty ^XA/^XZ format.
    EXPECT_NE(wire.find(std::string("\x1B\x1F\xAA\x55"
                                    "DEJAVUSA",
                                    12) +
                        u32 + monoBytes + "^XA\r\n^XZ\r\n"),
              std::string::npos);
    // The TTF goes as ~DY with its drive and name, its decimal size and then the raw file.
    EXPECT_NE(wire.find("~DYR:SERIF,b,T," + std::to_string(ReadFile(serif).size()) + ",," + ReadFile(serif)),
              std::string::npos);
    // The same header with 0x57 as its fourth byte follows for the CSF font as well.
    EXPECT_NE(wire.find(std::string("\x1B\x1F\xAA\x57"
                                    "DEJAVUSA",
                                    12)),
              std::string::npos);
    EXPECT_NE(wire.find("^XA\r\n^IDR:SERIF.TTF\r\n^XZ\r\n"), std::string::npos);
    // Each sample was drawn with the stored font (KR-M420: 203 dpi, the first line 20 dots high).
    const std::string printed = ReadFile(labels);
    // KR-M420: 4 inches wide, scale 8.
    EXPECT_NE(printed.find("| SCALE-TEXT DEJAVUSA.CSF 8 8 0 10 The quick"), std::string::npos) << printed;
    // Each record names the drive, the file and its size in bytes, so the sample is tied to the
    // stored font.
    EXPECT_NE(printed.find("| font D:DEJAVUSA.CSF " + std::to_string(monoBytes.size())), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("^A@N,20,20,R:SERIF.TTF"), std::string::npos) << printed;
    EXPECT_NE(printed.find("| font R:SERIF.TTF " + std::to_string(ReadFile(serif).size())), std::string::npos)
        << printed;
}

// Firmware dated 081720 takes neither TTF nor CSF fonts, only FNT.
TEST(CliFont, RefusalsSendNothingAndOldFirmwareTakesOnlyFnt) {
    const std::string serif = FaceFile("DejaVu Serif");
    ASSERT_FALSE(serif.empty());
    TempDir dir;
    // The .ttf extension does not make it a font; the content is checked.
    const std::string junk = dir.Write("junk.ttf", "no font in here");
    SimProcess sim({"--family", "101", "--firmware-date", "081720"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const std::string port = sim.PortArg();
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"download", junk}, 2, "not a font file"},
        {{"download", "--family", "No Such Family Anywhere"}, 2, "Please, Select the correct font!"},
        {{"download", serif, "--name", "A.B"}, 2, "Invalid name."},
        {{"download", serif, "--ext", "csf", "--drive", "R:"}, 2, "CSF fonts are kept on D:"},
        {{"download", serif, "--ext", "otf"}, 2, "--ext is"},
        {{"download", serif, "--family", "DejaVu Serif"}, 2, "a font FILE or --family"},
        {{"download", serif, "--ext", "ttf"}, 1, "does not take TTF fonts"},
        {{"download", serif, "--ext", "csf"}, 1, "does not take CSF fonts"},
        {{"remove"}, 2, "usage"},
    };
    // Input errors exit with 2 and fonts this firmware cannot take exit with 1; the message is
    // matched as part of stderr.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--port", port, "font"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Cli(args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // FNT is always taken: the hex form, 64 digits a line.
    const RunResult r = Cli({"--port", port, "font", "download", serif, "--name", "SERIF", "--drive", "e"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string wire = sim.StopAndRecord();
    EXPECT_EQ(wire.find("~DY"), std::string::npos);
    EXPECT_EQ(wire.find("\x1B\x1F\xAA"), std::string::npos);
    // The FNT header gives the drive, name and byte count before the line break.
    const auto head = wire.find("~DUE:SERIF," + std::to_string(ReadFile(serif).size()) + ",\r\n");
    ASSERT_NE(head, std::string::npos);
    // The hex data starts after the header's line break, and its first line must end exactly 64
    // characters later.
    const auto data = wire.find("\r\n", head) + 2;
    EXPECT_EQ(wire.find("\r\n", data), data + 64);
}

// A family 1 printer has no font storage, so even the listing is refused, with status 1.
TEST(CliFont, ATagoPrinterHasNoFontStorage) {
    SimProcess sim({"--family", "1"});
    ASSERT_TRUE(sim.Started()) << sim.StartError();
    const RunResult r = Cli({"--port", sim.PortArg(), "font", "list"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("QX printers only"), std::string::npos) << r.err;
}

} // namespace
} // namespace clitest
