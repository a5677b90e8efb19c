// Faults met by the clock, print quality, maintenance, calibration and RFID verbs.
#include "cli/faults/FaultTable.h"

#include <gtest/gtest.h>

namespace clitest {
namespace {

const std::vector<std::string> kQx = {"--family", "101", "--rfid", "on"};
// The default model of the family has no encoder; the RFID verbs need one that has.
const std::vector<std::string> kQxRfid = {"--family", "101", "--model", "KR-P420R", "--rfid", "on"};

// These write their commands in one piece after the connect and ask nothing afterwards: a link the
// printer drops just then is not theirs to see, so their rows are the faults they can see.
TEST(CliFaultQxTools, ClockQualityAndMaintenance) {
    RunFaultTable({kQx, {"clock", "set", "2026-01-02T03:04:05"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                  });
    RunFaultTable({kQx, {"quality", "print", "--count", "12"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                  });
    RunFaultTable({kQx, {"maintenance", "config"}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                  });
}

TEST(CliFaultCalibrate, SensorScan) {
    const std::string histogram =
        "histogram=0,0,0,500,900,200,0,0,0,0,0,0,0,0,0,0,0,0,0,0,150,400,50,0,0,0,0,0,0,0,0,0";
    RunFaultTable(
        {{"--family", "1", "--model", "KR-T420", "--set", histogram, "--set", "calibration-delay=0"},
         {"calibrate", "scan"},
         ""},
        {
            {{"no-reply", "only:^MX"}, 3, "the printer did not answer the scan", false, "counts="},
            {{"cut", "only:^MX"}, 1, "the printer's scan reply was not 64 bytes"},
            {{"close-on-accept"}, 3, "no answer to the status probe"},
            {{"offline-after:2"}, 3, kLinkLost, false, "counts="},
        });
}

TEST(CliFaultRfid, ReadAndSettings) {
    RunFaultTable({kQxRfid, {"rfid", "read"}, ""},
                  {
                      {{"no-reply", "only:>RFR"}, 3, "1 query got no answer"},
                      {{"delay:1500", "only:>RFR"}, 0, ""},
                      {{"delay:2600", "only:>RFR"}, 3, "1 query got no answer"},
                      // Bytes that are not tag data are not shown as the tag's.
                      {{"garbage", "only:>RFR"}, 1, "not the tag's data"},
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"offline-after:3"}, 3, kLinkLost},
                  });
    RunFaultTable({kQxRfid, {"rfid", "config", "get"}, ""},
                  {
                      {{"no-reply", "only:>RFI"}, 3, "1 query got no answer"},
                      {{"garbage", "only:>RFI"}, 1, "Get RFID setting is failed"},
                      {{"offline-after:5"}, 3, kLinkLost},
                  });
}

} // namespace
} // namespace clitest
