// marlinq-cli render: a file of label commands to PNG pictures, offline, with the usage errors.
#include "Subprocess.h"
#include "platform/Image.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Path of the command-line program under test, joined at compile time from the build directory
// macro.
const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Reads the file and hands its bytes to the PNG decoder; the tests treat an empty optional as "not
// a readable picture".
std::optional<platform::Image> Png(const std::string& path) {
    const std::string bytes = clitest::ReadFile(path);
    return platform::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TEST(CliRender, WritesOnePicturePerLabelAtTheAskedSize) {
    clitest::TempDir dir;
    // Two labels: the first carries an unknown ^QQ that starts at offset 25 (^XA 3 + ^FO10,10 8 +
    // ^GB50,50,50 11 + ^FS 3 characters), and the second, in line form, ends with P3 for three
    // copies.
    const std::string input = dir.Write("two.txt", "^XA^FO10,10^GB50,50,50^FS^QQ^XZ\r\nBD0,0,20,20,O\rP3\r");
    // At 300 dpi a 2in width is 600 dots; the length 100 has no unit and comes out as 100 dots
    // high, as checked below.
    const auto run = clitest::Run({kCli, "render", input, "--dpi", "300", "--width", "2in", "--length", "100",
                                   "--out", dir.Path() + "/out", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"copies\":3"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("position 25: ^QQ not understood"), std::string::npos) << run.err;
    for (const char* name : {"/out/label-001.png", "/out/label-002.png"}) {
        const auto image = Png(dir.Path() + name);
        ASSERT_TRUE(image.has_value()) << name;
        EXPECT_EQ(image->width, 600) << name;
        EXPECT_EQ(image->height, 100) << name;
    }
    // Copies are reported in the JSON but add no pictures, so no third file exists.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/out/label-003.png"));
    // With a .png target the first label goes to one.png and the second to one-002.png.
    const auto single = clitest::Run({kCli, "render", input, "--out", dir.Path() + "/one.png"});
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_TRUE(Png(dir.Path() + "/one.png").has_value());
    EXPECT_TRUE(Png(dir.Path() + "/one-002.png").has_value());
}

TEST(CliRender, RefusesBadOptionsAndInputThatPrintsNothing) {
    clitest::TempDir dir;
    const std::string input = dir.Write("label.txt", "^XA^FO0,0^GB9,9,9^FS^XZ");
    const std::string empty = dir.Write("empty.txt", "^XA^PW400^XZ");
    const std::string out = dir.Path() + "/x.png";
    // Refused: dpi 250, a width of 0, a 99in length, no --out, a missing input, and a label that
    // only sets ^PW and draws nothing.
    const std::vector<std::vector<std::string>> cases = {
        {kCli, "render", input, "--dpi", "250", "--out", out},
        {kCli, "render", input, "--width", "0", "--out", out},
        {kCli, "render", input, "--length", "99in", "--out", out},
        {kCli, "render", input},
        {kCli, "render", dir.Path() + "/missing.txt", "--out", out},
        {kCli, "render", empty, "--out", out},
    };
    for (const auto& args : cases) {
        const auto run = clitest::Run(args);
        EXPECT_EQ(run.status, 2) << args[2] << " " << (args.size() > 3 ? args[3] : "") << ": " << run.err;
    }
    // None of the refused runs created the output file.
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
