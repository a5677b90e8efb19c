// The emulator on a real TCP port, driven by a plain socket client.

#include "SimClient.h"
#include "sim/Printer.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <thread>

namespace {

using simtest::SimClient;
using namespace std::chrono_literals;

// Each test runs a real sim::Printer on a TCP port and drives it through SimClient, checking
// replies on the wire and the printer's recorded state.
class TcpPrinterTest : public ::testing::Test {
protected:
    // Calling Start again replaces the printer; the unique_ptr destroys the previous one. A failed
    // ASSERT here ends only this helper, so tests check Connected() themselves where it matters.
    void Start(int family = 101, sim::FaultConfig faults = {}) {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(family);
        options.faults = faults;
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
        ASSERT_GT(printer->Port(), 0);
    }

    std::unique_ptr<sim::Printer> printer;
};

TEST_F(TcpPrinterTest, ProbeAndModelQueryAnswerForEveryFamily) {
    const struct {
        int family;
        const char* model;
    } cases[] = {{1, "KR-T520"}, {101, "KR-D420"}, {201, "KR-M420"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        Start(c.family);
        SimClient client(printer->Port());
        ASSERT_TRUE(client.Connected());
        // The default state of each family answers the ^cp status query with two zero bytes.
        EXPECT_EQ(client.Exchange("^cp\r\n", 2), std::string("\0\0", 2));
        ASSERT_TRUE(client.Send("^PI0\r\n"));
        EXPECT_EQ(client.ReadUntil("\r\n"), std::string(c.model) + "\r\n");
        printer->Stop();
    }
}

// The state is set before the client connects, so every status reply reflects these values.
TEST_F(TcpPrinterTest, StatusCommandsReportTheStateTheyAreGiven) {
    Start(1);
    printer->UpdateState([](sim::PrinterState& s) {
        s.cpStatus = {0x84, 0x40};
        s.cuStatus = 0x40;
        s.eeCode = "08";
        s.cpsStatus = 0x81;
    });
    SimClient client(printer->Port());
    // The status window sends each command with CR alone.
    const struct {
        const char* request;
        std::string reply;
    } cases[] = {{"^cp\r", std::string("\x84\x40")},
                 {"^cu\r", std::string("\x40")},
                 {"^ee\r", std::string("08\r\n")},
                 {"CPS\r", std::string("\x81")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        // The expected reply's length tells Exchange how many bytes to read, so a reply with extra
        // bytes leaves them in the socket for the check that follows.
        EXPECT_EQ(client.Exchange(c.request, c.reply.size()), c.reply);
    }
    // This works only because Read never takes more than its count; any leftover byte from the
    // four replies would show up here.
    EXPECT_EQ(client.ReadFor(100), "") << "no reply may carry extra bytes";
}

TEST_F(TcpPrinterTest, SettingsWrittenByABatchAreReadBackByTextQuery) {
    Start(101);
    SimClient client(printer->Port());
    // The batch is sent without waiting for the printer. The queries that follow travel on the
    // same link, so they are parsed only after the batch.
    const std::string batch = "~SD08\r\n~TA-12\r\n^XA\r\n^MD0\r\n^PW812\r\n^LL1200\r\n^PON\r\n^PR6,6\r\n"
                              "^MTT\r\n^MNM\r\n^LT20\r\n^MMC,N\r\n^MFL,L\r\n^SC9600,8,N,1,X,N\r\n^XZ\r\n"
                              "^XA^JUS^XZ\r\n";
    ASSERT_TRUE(client.Send(batch));
    const struct {
        int item;
        std::string text;
    } cases[] = {{1, "812"}, {2, "1200"}, {3, "T"},   {5, "6"},   {6, "8"},
                 {7, "T"},   {8, "M"},    {9, "-12"}, {10, "20"}, {11, "9600,8,N,1,X,N"},
                 {12, "C"},  {14, "L"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The query is three fixed bytes followed by the item number as a single byte. For
        // example, item 11 is byte 11 and must read back "9600,8,N,1,X,N", the same parameters as
        // the ^SC line.
        const std::string query = std::string("\x1B\x1C\x3F") + static_cast<char>(c.item);
        EXPECT_EQ(client.Exchange(query, c.text.size()), c.text);
        // After each exchange, 50 ms of silence shows the reply had no trailing bytes.
        EXPECT_EQ(client.ReadFor(50), "");
    }
    // The batch holds exactly one ^XA^JUS^XZ block, so exactly one save is expected.
    EXPECT_EQ(printer->State().saveCount, 1);
}

TEST_F(TcpPrinterTest, GraphicDownloadIsListedWithItsSizeAndCanBeRemoved) {
    Start(101);
    SimClient client(printer->Port());
    // A 3-byte-wide, 2-row graphic: six bytes, twelve hexadecimal digits.
    ASSERT_TRUE(client.Send("~DGR:LOGO.GRF,6,3,FF00AA5501C3^XA\r\n^XZ\r\n"));
    ASSERT_TRUE(client.Send("^XA\r\n^HWR:*.GRF\r\n^XZ\r\n"));
    // The listing starts with "\x02\r\n" and ends with "\r\n\x03", so reading up to that end
    // captures the whole reply.
    const std::string listing = client.ReadUntil("\r\n\x03");
    EXPECT_EQ(listing.substr(0, 3), "\x02\r\n");
    EXPECT_NE(listing.find("* R:LOGO.GRF 6\r\n"), std::string::npos) << listing;
    // The free space shrinks by the file's six bytes: 1048576 - 6 = 1048570.
    EXPECT_NE(listing.find("R:RAM " + std::to_string(1048576 - 6) + " BYTES FREE\r\n\x03"), std::string::npos)
        << listing;

    // The state is copied only after the listing arrived, so the download sent before it has
    // already been stored.
    const auto files = printer->State().drives.at("R:").files;
    ASSERT_EQ(files.count("LOGO.GRF"), 1u);
    EXPECT_EQ(files.at("LOGO.GRF").bytes, std::string("\xFF\x00\xAA\x55\x01\xC3", 6));
    EXPECT_TRUE(files.at("LOGO.GRF").valid);

    ASSERT_TRUE(client.Send("^XA\r\n^IDR:LOGO.GRF\r\n^XZ\r\n^XA\r\n^HWR:*.GRF\r\n^XZ\r\n"));
    const std::string after = client.ReadUntil("\r\n\x03");
    EXPECT_EQ(after.find("LOGO.GRF"), std::string::npos) << after;
    // After ^ID the file is gone from the listing and the free space is back to the full 1048576.
    EXPECT_NE(after.find("R:RAM 1048576 BYTES FREE"), std::string::npos) << after;
}

// Four faults are applied one after another on the same link, and each is checked by what arrives
// within a short window.
TEST_F(TcpPrinterTest, ReplyFaultsChangeOnlyWhatIsSent) {
    Start(101);
    SimClient client(printer->Port());
    const std::string model = "KR-D420\r\n";

    sim::FaultConfig none;
    none.noReply = true;
    printer->SetFault(none);
    ASSERT_TRUE(client.Send("^PI0\r\n"));
    EXPECT_EQ(client.ReadFor(300), "");

    sim::FaultConfig cut;
    cut.cutReply = true;
    printer->SetFault(cut);
    ASSERT_TRUE(client.Send("^PI0\r\n"));
    // The model reply is 9 bytes, so the cut reply carries only its first 9 / 2 = 4.
    EXPECT_EQ(client.ReadFor(300), model.substr(0, model.size() / 2));

    sim::FaultConfig garbage;
    garbage.garbage = true;
    printer->SetFault(garbage);
    ASSERT_TRUE(client.Send("^PI0\r\n"));
    const std::string noise = client.ReadFor(300);
    // Garbage keeps the reply length but changes its bytes.
    EXPECT_EQ(noise.size(), model.size());
    EXPECT_NE(noise, model);

    sim::FaultConfig late;
    late.delayMs = 400;
    printer->SetFault(late);
    ASSERT_TRUE(client.Send("^PI0\r\n"));
    // With a 400 ms delay, nothing may appear in the first 100 ms, and the full reply must still
    // arrive within 3 s.
    EXPECT_EQ(client.ReadFor(100), "") << "the reply came before its delay";
    EXPECT_EQ(client.Read(model.size(), 3000), model);

    // Every command was recorded, answered or not.
    EXPECT_EQ(printer->Commands().size(), 4u);
    printer->SetFault({});
    EXPECT_EQ(client.Exchange("^PI0\r\n", model.size()), model);
}

TEST_F(TcpPrinterTest, OnlyTheNamedCommandSuffersTheFault) {
    sim::FaultConfig faults;
    faults.noReply = true;
    // onlyCommand limits noReply to ^PI, so the ^cp exchange after it must still be answered.
    faults.onlyCommand = "^PI";
    Start(101, faults);
    SimClient client(printer->Port());
    ASSERT_TRUE(client.Send("^PI0\r\n"));
    EXPECT_EQ(client.ReadFor(200), "");
    EXPECT_EQ(client.Exchange("^cp\r\n", 2), std::string("\0\0", 2));
}

TEST_F(TcpPrinterTest, CloseOnAcceptEndsEveryLinkAtOnce) {
    sim::FaultConfig faults;
    faults.closeOnAccept = true;
    Start(101, faults);
    for (int i = 0; i < 2; ++i) {
        SimClient client(printer->Port());
        ASSERT_TRUE(client.Connected());
        // Each loop pass makes a new client that must see its link closed; the client is destroyed
        // before the next pass.
        EXPECT_TRUE(client.WaitClosed(3000));
    }
    EXPECT_TRUE(printer->WaitForConnections(2, 3s));
    // The printer counted both links but recorded no commands, since nothing was sent on either.
    EXPECT_TRUE(printer->Commands().empty());
}

TEST_F(TcpPrinterTest, ResetMidReplySendsHalfAndResets) {
    sim::FaultConfig faults;
    faults.resetMidReply = true;
    Start(101, faults);
    SimClient client(printer->Port());
    ASSERT_TRUE(client.Send("^PI0\r\n"));
    const std::string part = client.Read(4, 3000);
    // Half of the 9-byte model reply, rounded down, is 4 bytes.
    EXPECT_EQ(part, "KR-D");
    bool reset = false;
    EXPECT_TRUE(client.WaitClosed(3000, &reset));
    // The reset flag is true only when recv failed with ECONNRESET, not on an orderly close.
    EXPECT_TRUE(reset);
}

TEST_F(TcpPrinterTest, OfflineAfterAnsweringStopsAndDropsTheLink) {
    sim::FaultConfig faults;
    faults.offlineAfter = 2;
    Start(101, faults);
    {
        SimClient client(printer->Port());
        EXPECT_EQ(client.Exchange("^cp\r\n", 2), std::string("\0\0", 2));
        EXPECT_EQ(client.Exchange("^cp\r\n", 2), std::string("\0\0", 2));
        // With offlineAfter 2, the link is dropped after the second answered command. The inner
        // scope closes this client before the next one connects.
        EXPECT_TRUE(client.WaitClosed(3000));
    }
    EXPECT_TRUE(printer->Offline());
    SimClient later(printer->Port());
    // While offline, each new link is closed without being served.
    EXPECT_TRUE(later.WaitClosed(3000)) << "an off-line printer keeps refusing links";

    // Clearing the faults brings the printer back, so a fresh link is answered again.
    printer->SetFault({});
    SimClient back(printer->Port());
    EXPECT_EQ(back.Exchange("^cp\r\n", 2), std::string("\0\0", 2));
}

TEST_F(TcpPrinterTest, ANewClientIsServedAfterTheFirstLeaves) {
    Start(201);
    {
        SimClient first(printer->Port());
        // The unterminated "^PI0" is sent and the client is destroyed; the second link must still
        // get a full answer, so the half command does not spill into it.
        ASSERT_TRUE(first.Send("^PI0")); // half a command, then gone
    }
    SimClient second(printer->Port());
    ASSERT_TRUE(second.Send("^PI0\r\n"));
    EXPECT_EQ(second.ReadUntil("\r\n"), "KR-M420\r\n");
    EXPECT_EQ(printer->Connections(), 2);
}

TEST_F(TcpPrinterTest, RecordsBytesAndCommandsInArrivalOrder) {
    Start(101);
    SimClient client(printer->Port());
    const std::string sent =
        std::string("^cp\r\n\x1B\x19\x1A\x50", 9) + "T100,100,3,1,1,0,0,N,N,'Hi'\rP1\r\x07junk\r\n";
    ASSERT_TRUE(client.Send(sent));
    ASSERT_TRUE(printer->WaitForCommands(6, 3s));
    EXPECT_EQ(printer->Received(), sent);
    std::vector<std::string> names;
    for (const auto& command : printer->Commands()) {
        names.push_back(command.name);
    }
    // Six command names are expected in the order the bytes were sent; Received must match the raw
    // bytes exactly.
    EXPECT_EQ(names, (std::vector<std::string>{"^cp", "ByteQuery", "T", "P", "?", "ju"}));
    ASSERT_EQ(printer->LabelCount(), 1);
    // The one label holds only the T line; the P1 line is not among its lines.
    EXPECT_EQ(printer->Labels()[0].lines, std::vector<std::string>{"T100,100,3,1,1,0,0,N,N,'Hi'"});
}

TEST_F(TcpPrinterTest, CalibrationAndListingFaultsBreakTheirOwnReplies) {
    sim::FaultConfig faults;
    faults.badCalibration = true;
    faults.listingWithoutDrive = true;
    Start(101, faults);
    // A 10 ms calibration delay lets the faulty calibration reply arrive well inside the 500 ms
    // read window.
    printer->UpdateState([](sim::PrinterState& s) { s.calibrationDelayMs = 10; });
    SimClient client(printer->Port());
    ASSERT_TRUE(client.Send("*MXd,1200,G\r"));
    // With badCalibration set, the reply is expected to be exactly 63 bytes.
    EXPECT_EQ(client.ReadFor(500).size(), 63u);
    ASSERT_TRUE(client.Send("^XA\r\n^HWE:*.GRF\r\n^XZ\r\n"));
    const std::string listing = client.ReadUntil("\r\n\x03");
    EXPECT_NE(listing.find("BYTES FREE"), std::string::npos);
    // With listingWithoutDrive, the E: listing still reports free bytes but names no drive.
    EXPECT_EQ(listing.find("E:"), std::string::npos) << listing;
}

} // namespace

namespace {

using simtest::SimClient;
using namespace std::chrono_literals;

TEST_F(TcpPrinterTest, ASlowReaderLetsTheSendersWindowFill) {
    sim::FaultConfig faults;
    // A rate of 0 means the printer does not read, so the kernel buffers between the two ends fill
    // up.
    faults.slowReaderBytesPerSecond = 0;
    Start(101, faults);
    SimClient client(printer->Port());
    ASSERT_TRUE(client.Connected());
    // Waiting for the accept first ensures the writes go into a served link and not a pending one.
    ASSERT_TRUE(printer->WaitForConnections(1, 3s));
    const int fd = client.Fd();
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    const std::string chunk(4096, 'A');
    std::size_t accepted = 0;
    bool full = false;
    // The loop is capped at 20000 chunks of 4096 bytes (about 80 MB), so a printer that reads
    // everything ends the loop instead of spinning.
    for (int i = 0; i < 20000 && !full; ++i) {
        const ssize_t n = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (n < 0) {
            // Any other send error leaves full false, and the expectation below then fails with
            // the byte count.
            full = errno == EAGAIN || errno == EWOULDBLOCK;
            break;
        }
        accepted += static_cast<std::size_t>(n);
    }
    EXPECT_TRUE(full) << "the printer read everything: " << accepted << " bytes";
    // Fewer bytes reached the printer than send accepted; the difference sits in the socket
    // buffers.
    EXPECT_LT(printer->Received().size(), accepted);

    // Reading again drains what the window held.
    printer->SetFault({});
    // Clearing the fault lets the printer read again. The test polls every 10 ms for up to 10 s
    // until every accepted byte has been received.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (printer->Received().size() < accepted && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(printer->Received().size(), accepted);
}

TEST_F(TcpPrinterTest, CommandsRememberWhetherTheReceiptEmulationWasOn) {
    Start(201);
    printer->UpdateState([](sim::PrinterState& s) { s.receiptEmulation = true; });
    SimClient client(printer->Port());
    const std::string wrapped =
        std::string("\x1B\x19\x19\x50\x00", 5) + "^cp\r\n" + "\x1B\x19\x19\x50\x01" + "^cp\r\n";
    ASSERT_TRUE(client.Send(wrapped));
    ASSERT_TRUE(printer->WaitForCommands(4, 3s));
    const auto commands = printer->Commands();
    ASSERT_EQ(commands.size(), 4u);
    // Each command keeps the receipt mode in force when it arrived. The first switch is recorded
    // while still in receipt mode, both commands after it in label mode, and the final ^cp after
    // the second switch in receipt mode again.
    EXPECT_TRUE(commands[0].receiptMode);
    EXPECT_FALSE(commands[1].receiptMode) << "the status query was sent in label mode";
    EXPECT_FALSE(commands[2].receiptMode);
    EXPECT_TRUE(commands[3].receiptMode) << "the second query came after the switch back";
    EXPECT_TRUE(printer->State().receiptEmulation);
}

} // namespace

namespace {

TEST_F(TcpPrinterTest, AWriteEndedOnlyByQuietIsTakenAfterAPause) {
    Start(101);
    SimClient client(printer->Port());
    // The dongle PIN write has no end mark; the printer takes it once the line goes quiet.
    ASSERT_TRUE(client.Send(std::string("\x1B\x1C\x4A\x02", 4) + "8642"));
    // The PIN write carries no end mark, so WaitForCommands succeeds only after the printer treats
    // the silence that follows as its end.
    ASSERT_TRUE(printer->WaitForCommands(1, std::chrono::seconds(3)));
    EXPECT_EQ(printer->State().dongle.pin, "8642");
}

} // namespace
