// The connect sequence over the real port manager and a network port, against the in-process emulator.
#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "sim/Faults.h"
#include "sim/Printer.h"
#include "support/PromptRecorder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace marlinq {
namespace {

class ConnectOverTcp : public ::testing::Test {
protected:
    ConnectOverTcp() {
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }
    ~ConnectOverTcp() override {
        ClosePrinterPort();
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }

    bool StartPrinter(int family, const std::string& model) {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(family);
        options.state.model = model;
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        const bool ok = printer->Start(&error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    kvx::XStringW PortName() const { return kvx::Widen("127.0.0.1:" + std::to_string(printer->Port())); }

    test::PromptRecorder prompts;
    std::unique_ptr<sim::Printer> printer;
    CPrinterIdentifier identifier;
};

TEST_F(ConnectOverTcp, QxPrinterIsIdentifiedAndAnswersTheBasicQuery) {
    ASSERT_TRUE(StartPrinter(101, "KR-X520"));
    ASSERT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, PortName()), ConnectOutcome::Connected);
    FinishBasicQuery(identifier);
    ASSERT_NE(currentPrinter, nullptr);
    EXPECT_EQ(currentPrinter->family, 101);
    EXPECT_EQ(kvx::Narrow(currentPrinter->modelName), "KR-X520");
    EXPECT_EQ(currentPrinter->hasBasic, 1);
    EXPECT_EQ(printer->Received(), "^cp\r\n^PI0\r\n\x1b\\\xc5\x01");
    EXPECT_TRUE(prompts.Messages().empty());

    // Later exchanges on the same connection see only their own reply.
    std::uint8_t reply[64] = {};
    const int n = QueryPrinter(reinterpret_cast<const std::uint8_t*>("^PI0\r\n"), 6, -1, reply, 64);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reply), static_cast<std::size_t>(std::max(n, 0))),
              "KR-X520\r\n");
}

// A tool that sends while the background BASIC-support query still waits for its answer must neither
// put its bytes ahead of the answer nor let the query's bytes fall into its job: its send waits.
TEST_F(ConnectOverTcp, NothingIsSentWhileTheBasicQueryIsInFlight) {
    sim::PrinterOptions options;
    options.state = sim::DefaultState(101);
    options.state.model = "KR-X520";
    std::string error;
    ASSERT_TRUE(sim::ParseFault("delay:700", options.faults, error)) << error;
    ASSERT_TRUE(sim::ParseFault("only:BasicQuery", options.faults, error)) << error;
    printer = std::make_unique<sim::Printer>(options);
    ASSERT_TRUE(printer->Start(&error)) << error;
    ASSERT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, PortName()), ConnectOutcome::Connected);

    const std::string job = "^XA^FO10,10^FDone^FS^XZ";
    EXPECT_EQ(SendBytes(reinterpret_cast<const std::uint8_t*>(job.data()), static_cast<int>(job.size())),
              static_cast<int>(job.size()));
    EXPECT_FALSE(identifier.BasicQueryBusy());
    FinishBasicQuery(identifier);
    EXPECT_EQ(currentPrinter->hasBasic, 1); // the answer reached the query, not the tool

    for (int waited = 0; waited < 5000 && printer->Received().find("^XZ") == std::string::npos; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(printer->Received(), "^cp\r\n^PI0\r\n\x1b\\\xc5\x01" + job);
}

TEST_F(ConnectOverTcp, PrinterThatGoesAwayIsReportedOnce) {
    ASSERT_TRUE(StartPrinter(1, "KR-T520"));
    ASSERT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, PortName()), ConnectOutcome::Connected);
    int lost = 0;
    CCommonPort::Instance().onConnectionLost = [&lost] {
        ++lost;
        ClosePrinterPort();
    };
    printer->Stop();
    // The port notices the dropped link on its next read or write; every call stays bounded.
    const auto start = std::chrono::steady_clock::now();
    const std::uint8_t probe[] = {'^', 'c', 'p', '\r', '\n'};
    std::uint8_t reply[16] = {};
    // The port tries to reconnect for a while before it calls the printer off-line.
    while (lost == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        QueryPrinter(probe, 5, 2, reply, 16);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{111}));
    EXPECT_EQ(SendBytes(probe, 5), 0);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{111}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(45));
}

TEST_F(ConnectOverTcp, NothingListeningFailsAfterTheRetry) {
    ASSERT_TRUE(StartPrinter(1, "KR-T520"));
    const kvx::XStringW name = PortName();
    printer->Stop();
    EXPECT_EQ(ConnectPrinter(identifier, kInterfaceEthernet, name), ConnectOutcome::OpenFailed);
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{216}));
    EXPECT_FALSE(CCommonPort::Instance().isOpen);
}

} // namespace
} // namespace marlinq
