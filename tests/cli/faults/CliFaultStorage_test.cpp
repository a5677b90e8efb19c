// Faults met by the verbs that list the printer's graphic storage and download into it.
#include "cli/Subprocess.h"
#include "cli/faults/FaultTable.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

namespace clitest {
namespace {

const std::vector<std::string> kQx = {"--family", "101"};
const std::string kTinyFont = MARLINQ_SOURCE_DIR "/tests/content/data/tiny.ttf";
// Error text shared by the rows whose drive listing is cut, reset partway or missing its drive.
const char kListingFailed[] = "Abnormal data has been detected.";

// A striped picture whose graphic is about 20 000 hexadecimal digits long.
std::string Picture(const TempDir& dir) {
    platform::MonoImage m = platform::MonoImage::Blank(400, 200);
    // Every third row gets a dot every fifth column, offset by y % 7 so the rows do not line up.
    for (int y = 0; y < 200; y += 3)
        for (int x = y % 7; x < 400; x += 5)
            m.SetDot(x, y);
    const std::vector<std::uint8_t> bmp = platform::EncodeBmp1(m);
    return dir.Write("logo.bmp", std::string(bmp.begin(), bmp.end()));
}

TEST(CliFaultStorage, ListingTheDrives) {
    // The fifth field free is text stdout must not hold, so a failed listing prints no line with
    // it.
    RunFaultTable({kQx, {"storage", "list"}, ""},
                  {
                      // A listing that never reached its end is no listing.
                      {{"cut", "only:^HW"}, 1, kListingFailed, false, "free"},
                      {{"no-reply", "only:^HW"}, 3, "1 query got no answer", false, "free"},
                      {{"listing-without-drive"}, 1, kListingFailed, false, "free"},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                  });
}

TEST(CliFaultStorage, ImageDownload) {
    TempDir dir;
    const std::string picture = Picture(dir);
    // Cutting the ^HW listing reply fails the download with the listing error. reset-after:9000
    // falls inside the roughly 20 000 digit graphic.
    RunFaultTable({kQx, {"image", "download", picture, "--name", "LOGO"}, ""},
                  {
                      {{"cut", "only:^HW"}, 1, kListingFailed},
                      {{"reset-after:9000"}, 3, kLinkLost},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:7"}, 3, kLinkLost},
                  });
}

TEST(CliFaultStorage, FontDownloadAndList) {
    RunFaultTable({kQx, {"font", "download", kTinyFont, "--name", "TINY"}, ""},
                  {
                      {{"cut", "only:^HW"}, 1, kListingFailed},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:4"}, 3, kLinkLost},
                  });
    // Listing fonts has a single row: a reset in the middle of the ^HW reply exits 1 with the
    // listing error.
    RunFaultTable({kQx, {"font", "list"}, ""}, {
                                                   {{"reset-mid-reply", "only:^HW"}, 1, kListingFailed},
                                               });
}

} // namespace
} // namespace clitest
