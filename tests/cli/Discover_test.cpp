// Discovery by real broadcast: the emulator program in one network namespace, marlinq-cli in
// another, joined by a veth pair the test makes. Skipped where the machine allows no namespaces.
#include "NetNamespace.h"
#include "Subprocess.h"

#include <chrono>
#include <gtest/gtest.h>
#include <iostream>

namespace clitest {
namespace {

const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";

// Google Test builds a new fixture for each test, so every test gets two fresh namespaces, linked
// in SetUp and deleted with the fixture, which also removes the veth pair.
class DiscoverInNamespaces : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips the test when either namespace could not be made, printing the reasons both of
        // them gave.
        if (!printerSide.Unavailable().empty() || !scannerSide.Unavailable().empty())
            GTEST_SKIP() << "no network namespace: " << printerSide.Unavailable()
                         << scannerSide.Unavailable();
        const std::string linked =
            NetNamespace::Link(printerSide, "10.77.0.1/24", scannerSide, "10.77.0.2/24");
        ASSERT_EQ(linked, "");
    }

    // Runs the program inside the scanner namespace and prints the time of each whole run,
    // including the namespace launcher, so discovery durations show in the test log.
    RunResult Cli(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {kCli};
        argv.insert(argv.end(), args.begin(), args.end());
        const auto start = std::chrono::steady_clock::now();
        RunResult r = clitest::Run(scannerSide.Exec(argv));
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        std::cout << "[ measured ] marlinq-cli";
        for (const std::string& a : args)
            std::cout << " " << a;
        std::cout << ": " << ms << " ms\n";
        return r;
    }

    NetNamespace printerSide;
    NetNamespace scannerSide;
};

TEST_F(DiscoverInNamespaces, FindsTheEmulatorByBothProtocols) {
    // Only --discovery is added to the emulator's default arguments, and it runs inside the
    // printer namespace through that namespace's exec prefix.
    SimProcess printer({"--discovery"}, printerSide.Exec({}));
    ASSERT_TRUE(printer.Started()) << printer.StartError();

    // Both protocols answer under one key: one record, by the protocol that answered last.
    const RunResult both = Cli({"discover", "--json"});
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.err, "");
    EXPECT_NE(both.out.find("\"address\":\"10.77.0.1\",\"mac\":\"02:4D:51:00:00:01\""), std::string::npos)
        << both.out;
    // Searching for a second "address" after the first must fail, so exactly one record was
    // printed.
    EXPECT_EQ(both.out.find("\"address\"", both.out.find("\"address\"") + 1), std::string::npos) << both.out;

    // With one protocol chosen, the record names it and carries the reply and interface fields.
    EXPECT_EQ(Cli({"discover", "--wired", "--json"}).out,
              "[\n{\"address\":\"10.77.0.1\",\"mac\":\"02:4D:51:00:00:01\",\"protocol\":\"wired\","
              "\"reply\":\"IMIN\",\"interface\":0}\n]\n");
    EXPECT_EQ(Cli({"discover", "--wireless"}).out, "10.77.0.1\t02:4D:51:00:00:01\twireless\n");
    // ports prints the kind and the discovered address separated by a tab.
    EXPECT_EQ(Cli({"ports", "--kind", "net"}).out, "net\t10.77.0.1\n");
    EXPECT_EQ(Cli({"ports", "--kind", "wifi"}).out, "wifi\t10.77.0.1\n");
    // The TCP side of the emulator was never touched.
    EXPECT_EQ(printer.StopAndRecord(), "");
}

TEST_F(DiscoverInNamespaces, NoPrinterListsNothing) {
    // With no emulator, status 0 and an empty array: finding no printer is not an error.
    const RunResult r = Cli({"discover", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "[]\n");
    EXPECT_EQ(Cli({"ports", "--kind", "net"}).out, "");
}

TEST(Discover, WithoutAnInterfaceThatCanBroadcastIsALinkFailure) {
    NetNamespace bare; // loopback only
    if (!bare.Unavailable().empty())
        GTEST_SKIP() << "no network namespace: " << bare.Unavailable();
    // A namespace with loopback only has no interface that can broadcast, so discovery fails with
    // the link-failure status 3.
    const RunResult r = clitest::Run(bare.Exec({kCli, "discover"}));
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no network interface"), std::string::npos) << r.err;
}

TEST(Discover, WrongOptionsAreUsageErrors) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"discover", "--bogus"}, std::vector<std::string>{"discover", "extra"},
          std::vector<std::string>{"discover", "--kind", "net"}}) {
        std::vector<std::string> argv = {kCli};
        argv.insert(argv.end(), args.begin(), args.end());
        // These run directly, with no namespace, since each must be refused before any network
        // use.
        const RunResult r = clitest::Run(argv);
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_EQ(r.out, "");
    }
    const RunResult help = clitest::Run({kCli, "discover", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("discover [--wired] [--wireless] [--json]"), std::string::npos) << help.out;
}

} // namespace
} // namespace clitest
