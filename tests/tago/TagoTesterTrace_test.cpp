// A command text with a tag password line goes to the printer whole from the tester's send loop, but
// the port's raw-byte trace log keeps only stars for it: the real port manager and a network port
// against the in-process emulator, with byte logging switched on by its marker file.
#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "foundation/XTraceLog.h"
#include "sim/Printer.h"
#include "support/PromptRecorder.h"
#include "tago/TagoTester.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>

namespace marlinq {
namespace {

// Reads the file in binary so the stars and CR LF pairs come back byte for byte. A file that
// cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TagoTesterTrace : public ::testing::Test {
protected:
    TagoTesterTrace() {
        // mkdtemp fills in the X's in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/marlinq-tester-trace-XXXXXX";
        folder = mkdtemp(pattern);
        // The marker file goes into the fresh folder before that folder becomes the trace home.
        std::ofstream(folder + "/trace.bin").put('\n');
        kvx::XTraceLog::SetHomeFolder(folder);
        // Resets the shared port singleton and the current printer so that no connection from
        // another test carries over.
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }
    ~TagoTesterTrace() override {
        // The port is closed and reset before the logs are closed and the folder is removed, so no
        // file in it is still open.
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

TEST_F(TagoTesterTrace, APasswordLineLeavesOnlyStarsInTheByteLog) {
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

    const std::u16string secret = u"SS3\r\n>RFZ,'00000000,00000000,11223344,55667788'\r\n";
    // Repeat 2 sends the secret twice, so the starred block appears twice before the plain SD12
    // pass.
    EXPECT_TRUE(tago::TagoTester::MultiSend(secret, 2, {}).ok);
    EXPECT_TRUE(tago::TagoTester::MultiSend(u"SD12\r\nP1\r\n", 1, {}).ok); // logged as sent

    ASSERT_TRUE(kvx::XTraceLog::Exists());
    const std::string log =
        ReadAll(kvx::XTraceLog::CurrentFile(CCommonPort::Instance().portId + kvx::kByteLogOffset));
    // The SD12 text has no password line, so it must follow the two starred blocks unmasked.
    const std::string starred = "***\r\n" + std::string(42, '*') + "\r\n";
    EXPECT_NE(log.find(starred + starred + "SD12\r\nP1\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("11223344"), std::string::npos);
    EXPECT_EQ(log.find(">RFZ"), std::string::npos);

    // Polls for up to 5000 ms in 10 ms steps until the emulator has received the last P1, since
    // arrival over the network is not tied to MultiSend returning.
    for (int waited = 0; waited < 5000 && printer.Received().find("P1\r\n") == std::string::npos;
         waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The printer side must receive both password passes whole, with nothing starred.
    const std::string whole = "SS3\r\n>RFZ,'00000000,00000000,11223344,55667788'\r\n";
    EXPECT_NE(printer.Received().find(whole + whole + "SD12\r\nP1\r\n"), std::string::npos)
        << printer.Received();
}

} // namespace
} // namespace marlinq
