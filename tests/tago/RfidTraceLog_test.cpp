// A password command travels to the printer whole, but the raw-byte trace log of the port keeps only
// stars in its place: the real port manager and a network port against the in-process emulator, with
// byte logging switched on by its marker file.
#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "foundation/XTraceLog.h"
#include "sim/Printer.h"
#include "support/PromptRecorder.h"
#include "tago/RfidWriteRead.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>

namespace marlinq {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RfidTraceLog : public ::testing::Test {
protected:
    RfidTraceLog() {
        char pattern[] = "/tmp/marlinq-rfid-trace-XXXXXX";
        folder = mkdtemp(pattern);
        std::ofstream(folder + "/trace.bin").put('\n');
        kvx::XTraceLog::SetHomeFolder(folder);
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }
    ~RfidTraceLog() override {
        ClosePrinterPort();
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
        kvx::XTraceLog::CloseAll();
        kvx::XTraceLog::SetHomeFolder(std::string());
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    std::string folder;
    test::PromptRecorder prompts;
};

TEST_F(RfidTraceLog, ThePasswordLineIsStarredInTheByteLogOnly) {
    sim::PrinterOptions options;
    options.state = sim::DefaultState(1);
    options.state.model = "KR-P420R";
    options.state.rfid = true;
    sim::Printer printer(options);
    std::string error;
    ASSERT_TRUE(printer.Start(&error)) << error;
    CPrinterIdentifier identifier;
    ASSERT_EQ(ConnectPrinter(identifier, kInterfaceEthernet,
                             kvx::Widen("127.0.0.1:" + std::to_string(printer.Port()))),
              ConnectOutcome::Connected);

    rfid::RfidWriteRead tool("00000000");
    tool.accessField = "11.22.33.44";
    tool.killField = "55667788";
    EXPECT_TRUE(tool.Password().Ok());
    tool.unlock = true;
    EXPECT_TRUE(tool.Write().Ok()); // an ordinary command after it is logged as sent

    ASSERT_TRUE(kvx::XTraceLog::Exists());
    const std::string log =
        ReadAll(kvx::XTraceLog::CurrentFile(CCommonPort::Instance().portId + kvx::kByteLogOffset));
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.find("^cp\r\n"), std::string::npos);
    EXPECT_NE(log.find(">RFUL\rP1\r"), std::string::npos);
    EXPECT_NE(log.find(std::string(42, '*') + "\r"), std::string::npos) << log;
    EXPECT_EQ(log.find("11223344"), std::string::npos);
    EXPECT_EQ(log.find("55667788"), std::string::npos);
    EXPECT_EQ(log.find(">RFZ"), std::string::npos);

    // The printer got it whole and took the new pair (its reader may still be on the last bytes).
    for (int waited = 0; waited < 5000 && printer.Received().find("P1\r") == std::string::npos; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(printer.Received().find(">RFZ,'00000000,00000000,11223344,55667788'\r"), std::string::npos)
        << printer.Received();
    EXPECT_EQ(printer.State().rfidState.accessPassword, "11223344");
}

} // namespace
} // namespace marlinq
