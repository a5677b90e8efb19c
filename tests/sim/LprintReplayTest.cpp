// Jobs captured from a real lprint run (its 4-inch 203 dpi driver: a picture and its test page),
// replayed byte for byte, so what that software sends is checked even where it is not installed.

#include "SimClient.h"
#include "sim/Printer.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using simtest::SimClient;

std::string Fixture(const char* name) {
    std::ifstream in(std::string(MARLINQ_SOURCE_DIR "/tests/sim/fixtures/") + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(LprintReplayTest, EachCapturedJobPrintsOneLabelWithItsWholeGraphic) {
    for (const char* name : {"picture-job.zpl", "test-page.zpl"}) {
        SCOPED_TRACE(name);
        const std::string job = Fixture(name);
        ASSERT_FALSE(job.empty());
        // The download declares its name and size: "~DGR:LPRINT.GRF,124236,102," and then the rows.
        const auto head = job.find("~DG");
        ASSERT_NE(head, std::string::npos);
        const auto comma = job.find(',', head);
        const std::string graphic = job.substr(head + 3, comma - head - 3);
        const std::size_t declared = std::stoul(job.substr(comma + 1));

        sim::PrinterOptions options;
        options.recordCommandsPath = ::testing::TempDir() + "lprint-replay-commands.txt";
        sim::Printer printer(options);
        ASSERT_TRUE(printer.Start());
        SimClient client(printer.Port());
        ASSERT_TRUE(client.Connected());
        // In the pieces a socket writer hands over, then the status request that follows a job.
        for (std::size_t at = 0; at < job.size(); at += 4096) {
            ASSERT_TRUE(client.Send(std::string_view(job).substr(at, 4096)));
        }
        ASSERT_TRUE(client.Send("~HQES\n"));
        const std::string status = client.ReadUntil("\x03\r\n");
        EXPECT_NE(status.find("ERRORS:         0 00000000 00000000"), std::string::npos) << status;

        ASSERT_EQ(printer.LabelCount(), 1);
        EXPECT_EQ(printer.Labels()[0].graphics,
                  std::vector<std::string>{graphic + " " + std::to_string(declared)});
        bool downloaded = false;
        for (const sim::Command& command : printer.Commands()) {
            EXPECT_FALSE(command.malformed) << command.name;
            EXPECT_NE(command.kind, sim::CommandKind::Unknown) << sim::DescribeCommand(command);
            if (command.name == "~DG") {
                downloaded = true;
                EXPECT_EQ(command.data.size(), declared);
                EXPECT_TRUE(std::any_of(command.data.begin(), command.data.end(), [](char c) {
                    return c != 0;
                })) << "the picture has black dots";
            }
        }
        EXPECT_TRUE(downloaded);
        // The job deletes its graphic once printed, as it found it.
        EXPECT_TRUE(printer.State().drives["R:"].files.empty());
        // Of all it sends, the printer does not know only the driver's own "~MD" line.
        printer.Stop();
        std::ifstream record(options.recordCommandsPath);
        std::vector<std::string> unanswered;
        for (std::string line; std::getline(record, line);) {
            if (line.find(" unanswered ") != std::string::npos) {
                unanswered.push_back(line);
            }
        }
        EXPECT_EQ(unanswered, std::vector<std::string>{"zpl ~MD unanswered ~MD0"});
    }
}

} // namespace
