// Faults met by the verbs that identify, query and read or write settings and status.
#include "cli/faults/FaultTable.h"

#include <gtest/gtest.h>

namespace clitest {
namespace {

// Emulator options for a family 101 printer with BASIC on; RunFaultTable hands them to the
// emulator, not to the command line program.
const std::vector<std::string> kQx = {"--family", "101", "--basic", "on"};
// Emulator options for a family 1 printer of model KR-T420.
const std::vector<std::string> kTago = {"--family", "1", "--model", "KR-T420"};

TEST(CliFaultIdentify, EveryFaultOfTheConnectSequence) {
    // The trailing ^cp\r\n in the first row is the query whose back-to-back copies count as one
    // when the bytes are compared, so three probes match a clean run's single one. A 1500 ms delay
    // on ^PI still succeeds while 2600 ms fails, so the model query's wait lies between the two. A
    // cut or reset reply leaves "KR-D", which exits 1, not 3.
    RunFaultTable({kQx, {"identify"}, ""},
                  {
                      // The probe is asked up to three times before the connect gives up.
                      {{"no-reply", "only:^cp"}, 3, "no answer to the status probe", false, "", "^cp\r\n"},
                      {{"no-reply", "only:^PI"}, 3, "no answer to the model query"},
                      {{"delay:1500", "only:^PI"}, 0, "KR-D420"},
                      {{"delay:2600", "only:^PI"}, 3, "no answer to the model query"},
                      {{"garbage", "only:^PI"}, 1, "which is no model this program serves"},
                      {{"cut", "only:^PI"}, 1, "answered \"KR-D\", which is no model"},
                      {{"reset-mid-reply", "only:^PI"}, 1, "answered \"KR-D\", which is no model"},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"slow-reader:0"}, 3, "no answer to the status probe", false, "", "^cp\r\n"},
                      {{"offline-after:1"}, 3, "no answer to the model query"},
                  });
}

TEST(CliFaultQuery, RawQueryWithATerminator) {
    // The request and terminator are typed with backslash escapes, and the reply is shown escaped
    // the same way. Against the 2000 ms reply wait, 1500 ms passes and 2600 ms fails. A link
    // closed on accept fails at the write with exit 3, while a missing or incomplete reply exits
    // 1.
    RunFaultTable({kQx, {"query", "^PI2\\r\\n", "--term", "\\r\\n"}, ""},
                  {
                      {{"no-reply"}, 1, "no reply within 2000 ms"},
                      {{"delay:1500"}, 0, "V2.10 121520\\r\\n"},
                      {{"delay:2600"}, 1, "no reply within 2000 ms"},
                      {{"garbage"}, 1, "the reply was not complete within 2000 ms"},
                      {{"cut"}, 1, "the reply was not complete within 2000 ms"},
                      {{"close-on-accept"}, 3, "the request could not be written"},
                      {{"slow-reader:0"}, 1, "no reply within 2000 ms"},
                  });
}

// Faults are aimed at single queries with only:. Rows that give width= or lock.speed= as their
// fifth field check that stdout holds no such text when the read fails.
TEST(CliFaultSettings, QxBasicPageRead) {
    RunFaultTable({kQx, {"settings", "get", "basic"}, ""},
                  {
                      {{"no-reply", "only:TextQuery"}, 3, "1 query got no answer", false, "width="},
                      {{"delay:1500", "only:LockQuery"}, 0, "lock.speed="},
                      {{"delay:2600", "only:LockQuery"}, 3, "1 query got no answer", false, "lock.speed="},
                      // The page takes the leading digits of whatever text comes back.
                      {{"garbage", "only:TextQuery"}, 0, "width=0"},
                      {{"reset-mid-reply", "only:TextQuery"}, 3, kLinkLost},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:3"}, 3, kLinkLost, false, "width="},
                      {{"offline-after:8"}, 3, kLinkLost, false, "width="},
                  });
}

TEST(CliFaultSettings, QxBasicPageWriteKeepsTheLocks) {
    std::vector<std::string> locked = kQx;
    // The emulator starts with lock bits set to 0x35, so the write has real locks to carry over.
    locked.insert(locked.end(), {"--set", "locks=0x35"});
    RunFaultTable({locked, {"settings", "set", "basic", "darkness=9"}, ""},
                  {
                      {{"no-reply", "only:LockQuery"}, 3, "1 query got no answer"},
                      {{"delay:1500", "only:LockQuery"}, 0, ""},
                      // Two bytes where four carry the locks: writing on would unlock them all.
                      {{"cut", "only:LockQuery"}, 1, "the printer's lock reply was too short"},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:3"}, 3, kLinkLost},
                      // Writes the printer dropped are found out by the closing status probe.
                      {{"offline-after:10"}, 3, kLinkLost},
                      {{"reset-after:70"}, 3, kLinkLost},
                  });
}

// These rows set the fourth field to true, so RunFaultTable checks that the decoded commands
// follow a clean run's in order instead of requiring a byte prefix. offline-after:2 must also keep
// width=8 off stdout.
TEST(CliFaultSettings, TagoPageRead) {
    RunFaultTable({kTago, {"settings", "get", "page"}, ""},
                  {
                      {{"no-reply", "only:^MBR"}, 3, "Getting strobe is failed", true},
                      {{"cut", "only:^SA"}, 3, "Getting offset is failed", true},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:2"}, 3, "Getting paper width is failed", true, "width=8"},
                      {{"offline-after:5"}, 3, "Getting paper horizontal margin is failed", true},
                  });
}

// A missing or late status reply exits 3 and keeps Status OK off stdout, while a reply of the
// wrong size exits 1.
TEST(CliFaultStatus, StatusQuery) {
    RunFaultTable({kQx, {"status", "cu"}, ""},
                  {
                      {{"no-reply", "only:^cu"}, 3, "Status Data Read Fail!", false, "Status OK"},
                      {{"delay:1500", "only:^cu"}, 0, "Status OK"},
                      {{"delay:2600", "only:^cu"}, 3, "Status Data Read Fail!", false, "Status OK"},
                      // A reply of the wrong size is shown as decoded, and flagged.
                      {{"garbage", "only:^cu"}, 1, "Status Data Read Fail!"},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:3"}, 3, "Status Data Read Fail!", false, "Status OK"},
                  });
}

// Going offline after the third or sixth command exits 3 with the link-lost text and prints no
// firmware= line.
TEST(CliFaultInfo, InformationPage) {
    RunFaultTable({kQx, {"info"}, ""}, {
                                           {{"cut", "only:^PI"}, 1, "which is no model this program serves"},
                                           {{"close-on-accept"}, 3, "no answer to the status probe"},
                                           {{"offline-after:3"}, 3, kLinkLost, false, "firmware="},
                                           {{"offline-after:6"}, 3, kLinkLost, false, "firmware="},
                                       });
}

} // namespace
} // namespace clitest
