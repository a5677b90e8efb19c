// Faults met by the verbs that store programs, clips, pictures and fonts and print code charts.
#include "cli/Subprocess.h"
#include "cli/faults/FaultTable.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

namespace clitest {
namespace {

const std::vector<std::string> kQx = {"--family", "101", "--basic", "on"};
const std::vector<std::string> kTago = {"--family", "1", "--model", "KR-T420"};
// A small TrueType font from the source tree, used by the bitmap font download.
const std::string kTinyFont = MARLINQ_SOURCE_DIR "/tests/content/data/tiny.ttf";

TEST(CliFaultBasic, StoreAndList) {
    TempDir dir;
    std::string program;
    for (int line = 10; program.size() < 30000; line += 10)
        program += std::to_string(line) + " PRINT \"LINE " + std::to_string(line) + "\"\r\n";
    const std::string file = dir.Write("prog.bas", program);
    // Going offline early and resetting mid-transfer both report the transfer failure with exit 3.
    RunFaultTable({kQx, {"bas", "store", file}, ""},
                  {
                      // Without the interpreter's answer the printer counts as one without BASIC.
                      {{"no-reply", "only:BasicQuery"}, 1, "this printer has no BASIC interpreter"},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:3"}, 3, "the printer link failed during the transfer"},
                      {{"reset-after:15000"}, 3, "the printer link failed during the transfer"},
                  });
    RunFaultTable({kQx, {"bas", "list"}, ""},
                  {
                      {{"no-reply", "only:XN"}, 3, "query got no answer"},
                      {{"cut", "only:XN"}, 1, "the program listing came without its line end"},
                      {{"offline-after:4"}, 3, kLinkLost},
                  });
}

TEST(CliFaultSound, ClipDownload) {
    TempDir dir;
    // 60 000 bytes of one value, long enough that reset-after:20000 cuts the clip partway.
    const std::string clip = dir.Write("beep.mp3", std::string(60000, '\x55'));
    RunFaultTable({{"--family", "101", "--model", "KR-M710_LABEL", "--set", "sound-store-ms=200"},
                   {"sound", "download", clip, "--category", "1"},
                   ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:3"}, 3, "the clip did not reach the printer"},
                      {{"reset-after:20000"}, 3, "the clip did not reach the printer"},
                  });
}

TEST(CliFaultTagoContent, PcxStoreAndBitmapFontDownload) {
    TempDir dir;
    platform::MonoImage m = platform::MonoImage::Blank(300, 120);
    // One dot in every second column, at row x % 120, so the picture is not blank.
    for (int x = 0; x < 300; x += 2)
        m.SetDot(x, x % 120);
    const std::vector<std::uint8_t> bmp = platform::EncodeBmp1(m);
    const std::string picture = dir.Write("logo.bmp", std::string(bmp.begin(), bmp.end()));
    // The 300 by 120 picture, written as a one-bit BMP, is stored under the name LOGO.
    RunFaultTable({kTago, {"pcx", "store", picture, "--name", "LOGO"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:2"}, 3, kLinkLost},
                  });
    RunFaultTable({kTago, {"bmpfont", "download", kTinyFont, "--size", "6", "--name", "TINY"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:2"}, 3, kLinkLost},
                      {{"reset-after:200"}, 3, kLinkLost},
                  });
}

TEST(CliFaultCodes, ChartPrint) {
    // B0 to B3 spans four codes, which the offline row expects to see as "of 4 labels".
    RunFaultTable({kQx, {"codes", "print", "KS5601", "--start", "B0", "--end", "B3", "--qx"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:3"}, 3, "of 4 labels"},
                  });
}

} // namespace
} // namespace clitest
