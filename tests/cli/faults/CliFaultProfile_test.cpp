// Faults met by saving a printer's settings to a file and putting them back.
#include "cli/Subprocess.h"
#include "cli/faults/FaultTable.h"

#include <gtest/gtest.h>

namespace clitest {
namespace {

const std::vector<std::string> kQx = {"--family", "101"};

TEST(CliFaultProfile, SaveKeepsTheOldFileAndApplyStops) {
    TempDir dir;
    const std::string file = dir.Path() + "/printer.json";
    // The profile file is the verb's kept file, so each failing row must leave its old text in
    // place and add no file beside it.
    RunFaultTable(
        {kQx, {"profile", "save", file}, file},
        {
            {{"close-on-accept"}, 3, "no answer to the status probe"},
            {{"no-reply", "only:BtQuery"}, 3, "the interface page: the Bluetooth module did not answer"},
            {{"reset-mid-reply", "only:TextQuery"}, 3, "the basic page"},
            {{"offline-after:12"}, 3, "the basic page"},
            {{"offline-after:20"}, 3, kLinkLost},
        });
    // A profile of the emulator with a darker print, so that applying it writes one setting.
    const std::string taken = dir.Path() + "/apply.json";
    {
        // A clean emulator in its own scope, stopped before the next table runs, from which the
        // profile to apply is saved.
        SimProcess sim(kQx);
        ASSERT_TRUE(sim.Started()) << sim.StartError();
        const RunResult saved = clitest::Run(
            {MARLINQ_BINARY_DIR "/cli/marlinq-cli", "--port", sim.PortArg(), "profile", "save", taken});
        ASSERT_EQ(saved.status, 0) << saved.err;
    }
    std::string profile = ReadFile(taken);
    const std::string was = "\"darkness\": \"8\"";
    const auto at = profile.find(was);
    // The test stops if the saved profile does not hold darkness 8 in exactly this spacing.
    ASSERT_NE(at, std::string::npos) << profile;
    profile.replace(at, was.size(), "\"darkness\": \"17\"");
    // Writes over taken itself, since both name apply.json in the same folder.
    dir.Write("apply.json", profile);
    RunFaultTable({kQx, {"profile", "apply", taken}, ""},
                  {
                      {{"close-on-accept"}, 3, "no answer to the status probe"},
                      {{"no-reply", "only:LockQuery"}, 3, "query got no answer"},
                      {{"offline-after:30"}, 3, kLinkLost},
                  });
}

} // namespace
} // namespace clitest
