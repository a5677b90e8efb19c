// Faults met by the verbs that send files and command text as they are.
#include "cli/Subprocess.h"
#include "cli/faults/FaultTable.h"

#include <gtest/gtest.h>

namespace clitest {
namespace {

const std::vector<std::string> kQx = {"--family", "101"};
const std::vector<std::string> kTago = {"--family", "1", "--model", "KR-T420"};

// Comment lines the printer takes and ignores, `bytes` long in all.
std::string Comments(std::size_t bytes) {
    std::string text;
    for (int line = 0; text.size() < bytes; ++line)
        text += "^FX line " + std::to_string(line) + " of a long download, kept by nobody\r\n";
    return text;
}

TEST(CliFaultTransfer, FileTransfer) {
    TempDir dir;
    const std::string file = dir.Write("job.prn", Comments(300000));
    RunFaultTable({kQx, {"transfer", file}, ""},
                  {
                      {{"reset-after:20000"}, 3, "the printer link failed during the transfer"},
                      {{"close-on-accept"}, 3, "the printer link failed during the transfer"},
                      {{"offline-after:2"}, 3, "the printer link failed during the transfer"},
                      // A printer that reads slowly fills the send window; it still gets everything once.
                      {{"slow-reader:60000"}, 0, "sent 30"},
                  });
}

TEST(CliFaultTransfer, RawSend) {
    TempDir dir;
    const std::string file = dir.Write("job.prn", Comments(300000));
    RunFaultTable({kTago, {"send", file}, ""}, {
                                                   {{"reset-after:20000"}, 3, "of 30"},
                                                   {{"close-on-accept"}, 3, "sent 0 of"},
                                                   {{"offline-after:2"}, 3, "the link to the printer failed"},
                                                   {{"slow-reader:200000"}, 0, "sent 30"},
                                               });
}

TEST(CliFaultTransfer, TesterMultiSend) {
    TempDir dir;
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "T 10," + std::to_string(10 + i % 500) + ",0,3,pt9;line " + std::to_string(i) + "\n";
    const std::string file = dir.Write("TAGO.txt", text + "P1\n");
    RunFaultTable({kTago, {"tester", "send", file, "--repeat", "2"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:2"}, 3, "stopped after 0 of 2 passes"},
                      {{"reset-after:30000"}, 3, "stopped after"},
                  });
}

TEST(CliFaultTransfer, TerminalSend) {
    TempDir dir;
    const std::string file = dir.Write("text.txt", "~HI\r\n");
    RunFaultTable({kQx, {"terminal", "--send", file, "--wait", "500"}, ""},
                  {
                      // The reply is what the terminal shows; none or a late one is no failure of its own.
                      {{"no-reply"}, 0, ""},
                      {{"garbage"}, 0, ""},
                      {{"close-on-accept"}, 3, "the bytes could not all be sent"},
                  });
}

} // namespace
} // namespace clitest
