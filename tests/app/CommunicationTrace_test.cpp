// The communication tool (the window's Send and the command line's terminal) sends a text with a tag
// password line whole, but the port's raw-byte trace log keeps only stars for it: the real port
// manager and a network port against the in-process emulator, with byte logging switched on.
#include "app/CommonPort.h"
#include "app/CommunicationTool.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "foundation/XTraceLog.h"
#include "sim/Printer.h"
#include "support/PromptRecorder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace marlinq {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CommunicationTrace : public ::testing::Test {
protected:
    CommunicationTrace() {
        char pattern[] = "/tmp/marlinq-comm-trace-XXXXXX";
        folder = mkdtemp(pattern);
        std::ofstream(folder + "/trace.bin").put('\n');
        kvx::XTraceLog::SetHomeFolder(folder);
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }
    ~CommunicationTrace() override {
        ClosePrinterPort();
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
        kvx::XTraceLog::CloseAll();
        kvx::XTraceLog::SetHomeFolder(std::string());
        std::filesystem::remove_all(folder);
    }

    std::string folder;
    test::PromptRecorder prompts;
};

TEST_F(CommunicationTrace, APasswordLineLeavesOnlyStarsInTheByteLog) {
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

    CommunicationTool tool;
    const std::string secret = ">rfz,'00000000,00000000,11223344,55667788'\r";
    EXPECT_TRUE(tool.SendRaw({reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size()}));
    EXPECT_TRUE(tool.Send(u">RFZ,'11223344,55667788,99999999,99999999'\r\n"));
    EXPECT_TRUE(tool.Send(u"SD12\r\n")); // logged as sent

    ASSERT_TRUE(kvx::XTraceLog::Exists());
    const std::string log =
        ReadAll(kvx::XTraceLog::CurrentFile(CCommonPort::Instance().portId + kvx::kByteLogOffset));
    EXPECT_NE(log.find(std::string(42, '*') + "\r" + std::string(42, '*') + "\r\nSD12\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("11223344"), std::string::npos);
    EXPECT_EQ(log.find("RFZ"), std::string::npos);
    EXPECT_EQ(log.find("rfz"), std::string::npos);
}

} // namespace
} // namespace marlinq
