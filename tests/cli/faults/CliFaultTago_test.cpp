// Faults met by the verbs that print native label lines: test labels, character sets, font finder.
#include "cli/faults/FaultTable.h"

#include <gtest/gtest.h>

namespace clitest {
namespace {

const std::vector<std::string> kTago = {"--family", "1", "--model", "KR-T420"};

TEST(CliFaultTago, PrintCharsetAndFontFinder) {
    RunFaultTable({kTago, {"tago", "print", "T20,20,3,1,1,0,0,N,N,'x'", "P1,1"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"no-reply", "only:^PI"}, 3, "no answer to the model query"},
                      {{"offline-after:2"}, 3, "the test label did not reach the printer"},
                  });
    RunFaultTable({kTago, {"tago", "charset", "all"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:2"}, 3, "the test did not reach the printer"},
                  });
    RunFaultTable({kTago, {"fontfind", "--width", "3", "--height", "3", "--print"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:2"}, 3, "the comparison label did not reach the printer"},
                  });
}

} // namespace
} // namespace clitest
