// The emulator draws each label it prints (--render-labels): one job as each tool sends it, over a
// socket, each giving one picture with ink on it; what the drawing does not understand is noted in
// the label's record and the printer goes on. The pictures land in MARLINQ_RENDER_DIR when set.
#include "SimClient.h"
#include "content/GraphicStorage.h"
#include "content/ImageConverter.h"
#include "content/PcxStore.h"
#include "content/TwoByteCodePrint.h"
#include "sim/Printer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int Ink(const platform::Image& image) {
    int count = 0;
    for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
        count += image.rgb[i] < 128 ? 1 : 0;
    }
    return count;
}

struct Job {
    const char* tool;
    std::string bytes;
    int labels;          // pictures it makes
    const char* warning; // a warning its record must carry, or ""
};

std::vector<Job> Jobs() {
    std::vector<Job> jobs;
    // TAGO builders' test prints, as the builders write their lines.
    jobs.push_back({"text builder", "T20,20,3,1,1,0,0,N,N,'KORVANE Label Printer'\rP1\r", 1, ""});
    jobs.push_back({"1D barcode builder", "B1100,100,0,2,7,100,0,1,'123456789'\rP1\r", 1, ""});
    jobs.push_back({"2D barcode builder", "B2100,100,Q,1,L,4,0,'ABCDEFGHIJKLMN1234567890'\rP1\r", 1, ""});
    jobs.push_back({"block builder", "BD100,100,800,120,O\rP1\r", 1, ""});
    jobs.push_back(
        {"vector text builder", "V20,20,U,35,35,1,N,N,N,0,L,0,'KORVANE Label Printer'\rP1\r", 1, ""});
    // The font finder's comparison print.
    jobs.push_back({"font finder",
                    "SL600,0,C\rT50,50,0,3,3,0,0,N,N,'TEST148'\rT50,350,5,1,1,0,0,N,N,'TEST148'\rP1\r", 1,
                    ""});
    // The character-set test page of the tester, with its escaped apostrophe and backslash.
    jobs.push_back(
        {"character set page",
         "SW780\rCS0,0\rT20,20,3,1,1,10,0,N,N,'!\"#$%&\\'()*+,-./09:;<=>?@AZ[\\\\]^_`az{|}~'\rP1\rSW830\r", 1,
         ""});
    // A PCX picture stored and recalled once, as the PCX downloader does.
    platform::MonoImage picture = platform::MonoImage::Blank(64, 32);
    for (int i = 0; i < 32; ++i) {
        picture.SetDot(i, i);
        picture.SetDot(63 - i, i);
    }
    const auto pcx = platform::EncodePcx1(picture);
    jobs.push_back({"PCX store",
                    marlinq::PcxStoreHeader(pcx.size(), "CROSS") + std::string(pcx.begin(), pcx.end()) +
                        "\r\r" + marlinq::PcxRecallCommand("100", "100", "CROSS"),
                    1, ""});
    // The image converter's download, then the storage window's test print of it.
    marlinq::ImageConverter converter;
    converter.converted = picture;
    const marlinq::StorageRow row{"R:", "CROSS.GRF", 1};
    jobs.push_back(
        {"image converter",
         converter.DownloadData(marlinq::GraphicFormat::Grf, "R:", "CROSS") + marlinq::TestPrintCommand(row),
         1, ""}); // "^F0" as it writes it is taken as the field origin, as the printers do
    // The two-byte code chart: one label per lead byte.
    marlinq::TwoByteChartFields chart;
    chart.ChooseTable(0);
    chart.start = "B0";
    chart.end = "B1";
    std::vector<std::vector<std::uint8_t>> labels;
    marlinq::PlanChart(chart, labels);
    std::string chartBytes;
    for (const auto& label : labels) {
        chartBytes.append(label.begin(), label.end());
    }
    jobs.push_back({"code chart", chartBytes, static_cast<int>(labels.size()), ""});
    // The communication tool: whatever the operator typed, here a format with an unknown command.
    jobs.push_back({"communication tool", "^XA\r\n^FO50,50^A0N,60,60^FDTyped by hand^FS\r\n^ZZ1\r\n^XZ\r\n",
                    1, "^ZZ not understood"});
    return jobs;
}

TEST(LabelPictures, EachToolsJobIsDrawnAndUnknownCommandsGoToTheRecord) {
    const char* chosen = std::getenv("MARLINQ_RENDER_DIR");
    const std::string dir = chosen != nullptr && *chosen != '\0'
                                ? std::string(chosen) + "/sim-labels"
                                : testing::TempDir() + "sim-labels-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    sim::PrinterOptions options;
    options.state = sim::DefaultState(101);
    options.renderLabelsDir = dir;
    options.recordLabelsPath = dir + ".txt";
    sim::Printer printer(options);
    std::string error;
    ASSERT_TRUE(printer.Start(&error)) << error;
    simtest::SimClient client(printer.Port());
    ASSERT_TRUE(client.Connected());
    int expected = 0;
    const auto jobs = Jobs();
    for (const Job& job : jobs) {
        ASSERT_TRUE(client.Send(job.bytes)) << job.tool;
        expected += job.labels;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (printer.Labels().size() < static_cast<std::size_t>(expected) &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(printer.Labels().size(), static_cast<std::size_t>(expected)) << job.tool;
        const std::vector<sim::LabelRecord> made = printer.Labels();
        const sim::LabelRecord& record = made.back();
        std::string warnings;
        for (const auto& w : record.warnings) {
            warnings += w + "; ";
        }
        if (*job.warning == '\0') {
            EXPECT_TRUE(record.warnings.empty()) << job.tool << ": " << warnings;
        } else {
            EXPECT_NE(warnings.find(job.warning), std::string::npos) << job.tool << ": " << warnings;
        }
    }
    printer.Stop();
    for (int i = 1; i <= expected; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/label-%04d.png", i);
        const std::string png = ReadAll(dir + name);
        const auto image =
            platform::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
        ASSERT_TRUE(image.has_value()) << name;
        EXPECT_GT(Ink(*image), 50) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/label-" + std::to_string(expected + 1) + ".png"));
    const std::string record = ReadAll(dir + ".txt");
    EXPECT_NE(record.find("warning ^ZZ not understood"), std::string::npos);
}

} // namespace
