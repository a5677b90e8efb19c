// Faults met by the verbs that print native label lines: test labels, character sets, font finder.
#include "cli/faults/FaultTable.h"

#include <gtest/gtest.h>

namespace clitest {
namespace {

const std::vector<std::string> kTago = {"--family", "1", "--model", "KR-T420"};

// Each of these writes its label in one piece right after the connect; a printer that drops the link
// just then takes the bytes into its socket and loses them, which the verb cannot see (it asks
// nothing afterwards), so only the faults it can see are rows here.
TEST(CliFaultTago, PrintCharsetAndFontFinder) {
    RunFaultTable({kTago, {"tago", "print", "T20,20,3,1,1,0,0,N,N,'x'", "P1,1"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"no-reply", "only:^PI"}, 3, "no answer to the model query"},
                  });
    RunFaultTable({kTago, {"tago", "charset", "all"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                  });
    RunFaultTable({kTago, {"fontfind", "--width", "3", "--height", "3", "--print"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                  });
}

} // namespace
} // namespace clitest
