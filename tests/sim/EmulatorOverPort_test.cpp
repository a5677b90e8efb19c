// The emulator reached the way the program reaches a network printer: the shared connection over the
// port manager's TCP port, and the request/reply exchange every tool's query goes through.

#include "app/CommonPort.h"
#include "app/Connection.h"
#include "ports/PortListMng.h"
#include "ports/PortNet.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"
#include "sim/Printer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kStx = "\x02";
const std::string kCrLf = "\r\n";
const std::string kListingEnd = "\r\n\x03";

bool WaitUntil(std::chrono::milliseconds limit, const std::function<bool()>& done) {
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

const std::uint8_t* Bytes(const std::string& text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// `count` bytes that are not all alike, for a download whose every byte can be checked.
std::string Pattern(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(static_cast<std::uint8_t>(i * 37 + 11));
    return bytes;
}

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0x0F];
    }
    return hex;
}

class EmulatorOverPort : public ::testing::Test {
protected:
    EmulatorOverPort() {
        marlinq::CCommonPort::Instance().Reset();
        marlinq::replyTimeout = 2000;
    }
    ~EmulatorOverPort() override {
        marlinq::ClosePrinterPort();
        marlinq::CCommonPort::Instance().Reset();
    }

    void Start(int family = 101, sim::FaultConfig faults = {}) {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(family);
        options.faults = faults;
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
    }

    // Opens the network port as the connect sequence does: read thread on, no idle null bytes, and
    // no echo check on a network printer.
    bool Open() {
        const kvx::XStringW name = kvx::Widen("127.0.0.1:" + std::to_string(printer->Port()));
        if (!marlinq::OpenPrinterPort(name, marlinq::kPortNetwork, true, false, false))
            return false;
        marlinq::CurrentConnection().SetUsePing(PortId());
        return true;
    }

    static int PortId() { return marlinq::CCommonPort::Instance().portId; }
    static bool Connected() { return marlinq::CurrentConnection().IsConnected(PortId()); }

    // One request and its reply through the shared exchange: complete at the terminator, or at
    // minCount bytes when there is none, or whatever came when the time is up.
    static std::string Exchange(const std::string& request, const std::string& terminator, int minCount = -1,
                                int timeoutMs = 2000, const std::string& header = {}) {
        std::uint8_t reply[4096] = {};
        const int n = marlinq::ExchangeReply(
            Bytes(request), static_cast<int>(request.size()), timeoutMs, minCount,
            header.empty() ? nullptr : Bytes(header), static_cast<int>(header.size()),
            terminator.empty() ? nullptr : Bytes(terminator), static_cast<int>(terminator.size()), reply,
            static_cast<int>(sizeof reply));
        return n > 0 ? std::string(reinterpret_cast<const char*>(reply), static_cast<std::size_t>(n)) : "";
    }

    static int Send(const std::string& bytes) {
        return marlinq::SendBytes(Bytes(bytes), static_cast<int>(bytes.size()));
    }

    std::unique_ptr<sim::Printer> printer;
};

TEST_F(EmulatorOverPort, TheProgramsNetworkPortIsTheOneInUse) {
    Start();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Connected());
    auto* net = dynamic_cast<kvx::CPortNet*>(kvx::CPortListMng::Instance().Find(PortId()));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->GetPortNumber(), printer->Port());
    EXPECT_TRUE(printer->WaitForConnections(1, 3s));
    EXPECT_EQ(printer->Connections(), 1); // opened at the first attempt
    marlinq::ClosePrinterPort();
    EXPECT_EQ(kvx::CPortListMng::Instance().Find(PortId()), nullptr);
    EXPECT_TRUE(WaitUntil(3s, [&] { return !printer->Connected(); }));
}

TEST_F(EmulatorOverPort, StatusAndInformationQueriesGetTheirRepliesAndNothingMore) {
    Start(101);
    printer->UpdateState([](sim::PrinterState& s) {
        s.model = "KR-X520";
        s.cpStatus = {0x84, 0x40};
        s.cuStatus = 0x40;
        s.eeCode = "08";
        s.cpsStatus = 0x81;
    });
    ASSERT_TRUE(Open());
    // Binary status replies are read by count; text replies up to their line end.
    const struct {
        const char* request;
        int minCount;
        std::string terminator;
        std::string reply;
    } cases[] = {
        {"^cp\r\n", 2, "", "\x84\x40"},
        {"^cu\r", 1, "", "\x40"},
        {"CPS\r", 1, "", "\x81"},
        {"^ee\r", -1, kCrLf, "08\r\n"},
        {"^PI0\r\n", -1, kCrLf, "KR-X520\r\n"},
        {"^PI2\r\n", -1, kCrLf, "V2.10 121520\r\n"},
        {"^cp\r\n", 2, "", "\x84\x40"}, // the same again: nothing was left over from the text replies
    };
    std::string sent;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(Exchange(c.request, c.terminator, c.minCount), c.reply);
        sent += c.request;
    }
    // The port added nothing of its own to the line.
    EXPECT_EQ(printer->Received(), sent);
    EXPECT_TRUE(Connected());
}

TEST_F(EmulatorOverPort, BatchSettingsAreReadBackByTextQuery) {
    Start(101);
    ASSERT_TRUE(Open());
    const std::string batch = "^XA\r\n^PW812\r\n^LL1200\r\n^PR6,6\r\n~SD08\r\n^MNM\r\n^XZ\r\n^XA^JUS^XZ\r\n";
    ASSERT_EQ(Send(batch), static_cast<int>(batch.size()));
    const struct {
        std::uint8_t item;
        const char* text;
    } cases[] = {
        {marlinq::kTextLabelWidth, "812"}, {marlinq::kTextLabelHeight, "1200"}, {marlinq::kTextSpeed, "6"},
        {marlinq::kTextDarkness, "8"},     {marlinq::kTextMediaType, "M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        EXPECT_EQ(marlinq::QxTextQuery(c.item), c.text);
    }
    EXPECT_EQ(marlinq::QxTextNumber(marlinq::kTextLabelWidth), 812);
    EXPECT_EQ(printer->State().saveCount, 1);
    // The query went out as the binary command the settings pages build.
    const auto query = marlinq::TextQuery(marlinq::kTextLabelWidth);
    EXPECT_NE(printer->Received().find(std::string(query.begin(), query.end())), std::string::npos);
}

TEST_F(EmulatorOverPort, DownloadedGraphicsAreListedWithTheirSizes) {
    Start(101);
    ASSERT_TRUE(Open());
    // The large one is many times what one socket read takes on either side.
    const struct {
        const char* name;
        int size;
        int widthBytes;
    } graphics[] = {{"LOGO.GRF", 6, 3}, {"PHOTO.GRF", 4000, 40}};
    int stored = 0;
    for (const auto& g : graphics) {
        const std::string download = "~DGR:" + std::string(g.name) + "," + std::to_string(g.size) + "," +
                                     std::to_string(g.widthBytes) + "," + Hex(Pattern(g.size)) + "\r\n";
        ASSERT_EQ(Send(download), static_cast<int>(download.size()));
        stored += g.size;
    }
    const std::string listing = Exchange("^XA\r\n^HWR:*.GRF\r\n^XZ\r\n", kListingEnd, -1, 3000, kStx);
    EXPECT_EQ(listing.substr(0, 3), "\x02\r\n") << listing;
    for (const auto& g : graphics) {
        SCOPED_TRACE(g.name);
        EXPECT_NE(listing.find("* R:" + std::string(g.name) + " " + std::to_string(g.size) + "\r\n"),
                  std::string::npos)
            << listing;
    }
    const std::string free = "R:RAM " + std::to_string(1048576 - stored) + " BYTES FREE" + kListingEnd;
    EXPECT_EQ(listing.size() >= free.size() ? listing.substr(listing.size() - free.size()) : listing, free);
    const auto files = printer->State().drives.at("R:").files;
    for (const auto& g : graphics) {
        SCOPED_TRACE(g.name);
        ASSERT_EQ(files.count(g.name), 1u);
        EXPECT_EQ(files.at(g.name).bytes, Pattern(g.size)); // nothing lost or doubled on the way
    }
}

TEST_F(EmulatorOverPort, RepliesThatFailToComeEndAtTheTimeOutAndTheLinkStaysUsable) {
    Start(101);
    ASSERT_TRUE(Open());
    const std::string model = "KR-D420\r\n";
    auto fault = [](auto set) {
        sim::FaultConfig f;
        set(f);
        return f;
    };
    const struct {
        const char* name;
        sim::FaultConfig faults;
        std::string reply;
    } cases[] = {
        {"no-reply", fault([](sim::FaultConfig& f) { f.noReply = true; }), ""},
        {"cut", fault([](sim::FaultConfig& f) { f.cutReply = true; }), model.substr(0, model.size() / 2)},
        {"delay within the time-out", fault([](sim::FaultConfig& f) { f.delayMs = 300; }), model},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        printer->SetFault(c.faults);
        const auto start = Clock::now();
        EXPECT_EQ(Exchange("^PI0\r\n", kCrLf, -1, 1000), c.reply);
        EXPECT_LT(Clock::now() - start, 10s);
        EXPECT_TRUE(Connected());
        printer->SetFault({});
        EXPECT_EQ(Exchange("^cp\r\n", "", 2), std::string("\0\0", 2));
    }
    EXPECT_EQ(printer->Commands().size(), 2 * std::size(cases));
}

TEST_F(EmulatorOverPort, APrinterThatResetsMidReplyGoesOffLineAndIsReconnected) {
    sim::FaultConfig faults;
    faults.resetMidReply = true;
    Start(101, faults);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Exchange("^PI0\r\n", kCrLf, -1, 1000), "KR-D");
    // The reset takes the port off-line; it connects again by itself after a pause.
    EXPECT_TRUE(WaitUntil(10s, [] { return !Connected(); }));
    printer->SetFault({});
    ASSERT_TRUE(WaitUntil(20s, [] { return Connected(); }));
    EXPECT_TRUE(printer->WaitForConnections(2, 3s));
    EXPECT_EQ(Exchange("^PI0\r\n", kCrLf), "KR-D420\r\n");
}

TEST_F(EmulatorOverPort, APrinterThatDropsEveryLinkAtOnceLeavesEveryQueryUnanswered) {
    sim::FaultConfig faults;
    faults.closeOnAccept = true;
    Start(101, faults);
    // The first link closes at once; the port tries a second time and takes that one without a check.
    const auto start = Clock::now();
    ASSERT_TRUE(Open());
    EXPECT_LT(Clock::now() - start, 20s);
    EXPECT_GE(printer->Connections(), 2);
    // An orderly close is a link to make again, not a printer gone away: the port stays on-line while
    // it reconnects in the background, and every query simply ends at its time-out with nothing.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto asked = Clock::now();
        EXPECT_EQ(Exchange("^cp\r\n", "", 2, 1000), "");
        EXPECT_LT(Clock::now() - asked, 10s);
        EXPECT_TRUE(Connected());
    }
    EXPECT_TRUE(printer->WaitForConnections(3, 10s));
    EXPECT_TRUE(printer->Commands().empty());
    // Once the printer keeps its links again, the reconnected port is answered.
    printer->SetFault({});
    EXPECT_TRUE(WaitUntil(20s, [&] { return Exchange("^cp\r\n", "", 2, 500).size() == 2; }));
}

} // namespace

namespace {

TEST_F(EmulatorOverPort, AWriteToAPrinterThatStopsReadingFailsAtTheStallLimitAndSendsNothingTwice) {
    sim::FaultConfig faults;
    faults.slowReaderBytesPerSecond = 0;
    Start(101, faults);
    ASSERT_TRUE(Open());
    auto* port = kvx::CPortListMng::Instance().Find(PortId());
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetStallLimit(), kvx::CPortInterface::kDefaultStallLimitMs);
    port->SetStallLimit(600);
    // A short pause after each piece, so that filling the socket buffers does not take half a minute.
    port->SetDefaultWritePause(1);
    // Far more than the socket buffers hold, so the printer's silence stalls the write.
    const std::string data = "~DGR:BIG.GRF,4000000,100," + Hex(Pattern(2000000)) + "\r\n";
    const auto start = Clock::now();
    const int sent = Send(data);
    EXPECT_LT(Clock::now() - start, 20s);
    ASSERT_GT(sent, 0);
    ASSERT_LT(sent, static_cast<int>(data.size()));
    // Once the printer reads again, exactly the bytes that were taken arrive, each once.
    printer->SetFault({});
    EXPECT_TRUE(WaitUntil(20s, [&] { return printer->Received().size() >= static_cast<std::size_t>(sent); }));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(printer->Received(), data.substr(0, static_cast<std::size_t>(sent)));
}

} // namespace
