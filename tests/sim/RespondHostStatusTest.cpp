// The host queries other label software sends, the labels it draws with graphics only, and which
// commands the printer does not know.

#include "sim/CommandSplitter.h"
#include "sim/Encoding.h"
#include "sim/Respond.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks the host queries against the state they report from, the labels made only of graphics,
// and the per-command flag that tells whether a command was understood. Talk splits a stream, runs
// Respond on each command, and keeps the concatenated reply bytes together with one understood
// flag per command, in order. Each case builds a fresh family 101 state, applies an optional state
// change and a setup stream whose replies are dropped, then compares the request's replies through
// EscapeBytes so that control bytes stay readable in failure output.
struct Result {
    std::string replies;
    std::vector<bool> understood;
};

Result Talk(sim::PrinterState& state, const std::string& stream) {
    sim::CommandSplitter splitter;
    auto commands = splitter.Feed(stream);
    const auto rest = splitter.Flush();
    commands.insert(commands.end(), rest.begin(), rest.end());
    Result result;
    for (const auto& command : commands) {
        const sim::Reply reply = sim::Respond(state, command, std::chrono::steady_clock::now());
        result.replies += reply.bytes;
        result.understood.push_back(reply.understood);
    }
    return result;
}

// Builds a framed status reply. The flag digit is 1 whenever flag is nonzero, and errors fills the
// first error word exactly as given.
std::string Status(unsigned flag, const char* errors) {
    return std::string("\x02\r\n  PRINTER STATUS\r\n    ERRORS:         ") + (flag != 0 ? "1" : "0") +
           " 00000000 " + errors + "\r\n    WARNINGS:       0 00000000 00000000\r\n\x03\r\n";
}

TEST(RespondHostStatusTest, QueriesAreAnsweredFromThePrinterState) {
    const struct {
        const char* what;
        std::function<void(sim::PrinterState&)> set;
        std::string setup;
        std::string request;
        std::string reply;
    } cases[] = {
        {"a printer at rest", nullptr, "", "~HQES", Status(0, "00000000")},
        {"paper out and head open", [](sim::PrinterState& s) { s.paperOut = s.headOpen = true; }, "", "~HQES",
         Status(1, "00000005")},
        {"ribbon out, cutter and heat",
         [](sim::PrinterState& s) { s.ribbonOut = s.cutterFault = s.headTooHot = true; }, "", "~HQES\r\n",
         Status(1, "0000001A")},
        {"paused by the host", nullptr, "~PP", "~HQES", Status(1, "00010000")},
        {"resumed by the host", nullptr, "~PP~PS", "~HQES", Status(0, "00000000")},
        {"host status at rest", nullptr, "", "~HS",
         "\x02"
         "030,0,0,1218,000,0,0,0,000,0,0,0\x03\r\n\x02"
         "000,0,0,0,0,2,6,0,00000000,1,000\x03\r\n\x02"
         "1234,0\x03\r\n"},
        {"host status of a troubled printer",
         [](sim::PrinterState& s) { s.paperOut = s.headOpen = s.ribbonOut = s.headTooCold = true; },
         "^XA^MTT^MMC^LL800^XZ~DGR:A.GRF,2,1,FFFF~DGE:B.GRF,1,1,00^XA^FO0,0", "~HS",
         "\x02"
         "030,1,0,0800,000,0,0,1,000,0,1,0\x03\r\n\x02"
         "000,0,1,1,1,3,6,0,00000000,1,002\x03\r\n\x02"
         "1234,0\x03\r\n"},
        {"identification", nullptr, "", "~HI", "\x02KR-D420,V2.10,8,1024KB\x03\r\n"},
        {"memory less a stored graphic", nullptr, "~DGR:A.GRF,2048,16," + std::string(4096, 'A'), "~HM",
         "\x02"
         "1024,1024,1022\x03\r\n"},
        {"other host queries get nothing", nullptr, "", "~HQSN~HQHA~HD", ""},
    };
    // The lambda runs before the setup stream, so a state flag and host commands can both shape
    // the same reply.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::PrinterState state = sim::DefaultState(101);
        if (c.set) {
            c.set(state);
        }
        Talk(state, c.setup);
        // Only the request's replies are compared; the setup stream's replies are discarded.
        EXPECT_EQ(sim::EscapeBytes(Talk(state, c.request).replies), sim::EscapeBytes(c.reply));
    }
}

TEST(RespondHostStatusTest, ConfigurationListsTheSettingsInItsColumns) {
    sim::PrinterState state = sim::DefaultState(101);
    // ~SD20 sets the darkness, then one format sets the width, print method and media type.
    Talk(state, "~SD20^XA^PW600^MTT^MNM^XZ");
    const std::string reply = Talk(state, "^HH").replies;
    // Five bytes is the shortest reply that has the opening byte, the three closing bytes and at
    // least one byte of body.
    ASSERT_GE(reply.size(), 5u);
    EXPECT_EQ(reply.front(), '\x02');
    EXPECT_EQ(reply.substr(reply.size() - 3), "\x03\r\n");
    for (const char* line : {"  +20.0               DARKNESS\r\n", "  600                 PRINT WIDTH\r\n",
                             "  THERMAL-TRANS.      PRINT METHOD\r\n", "  MARK                MEDIA TYPE\r\n",
                             "  KR-D420             PRINTER MODEL\r\n"}) {
        EXPECT_NE(reply.find(line), std::string::npos) << line << sim::EscapeBytes(reply, 2000);
    }
}

TEST(RespondHostStatusTest, LabelsThatDrawOnlyGraphicsArePrinted) {
    sim::PrinterState state = sim::DefaultState(101);
    // Seven formats are sent: five draw something, one only deletes a graphic, and the last only
    // positions a field.
    Talk(state, "~DGR:LOGO.GRF,4,2,\n,:"
                "^XA^GFA,2,2,1,FF00^FS^XZ"
                "^XA^FO10,10^GC50,2,B^FS^XZ"
                "^XA^GD100,50,3,B,L^FS^XZ"
                "^XA^GE80,40,2^FS^XZ"
                "^XA^FO0,0^XGR:LOGO.GRF,1,1^FS^XGNONE^FS^XZ"
                "^XA^IDR:LOGO.GRF^FS^XZ"
                "^XA^FO0,0^FS^XZ");
    ASSERT_EQ(state.labels.size(), 5u) << "each drawing label counts once; empty ones do not";
    EXPECT_EQ(state.labels[0].graphics, std::vector<std::string>{"^GF 2"});
    // The fifth label records the stored graphic with its byte count, and the recall of an absent
    // graphic with the R: drive and .GRF added to the name.
    EXPECT_EQ(state.labels[4].graphics, (std::vector<std::string>{"R:LOGO.GRF 4", "R:NONE.GRF missing"}));
    // Each label is printed once, so five labels count five.
    EXPECT_EQ(state.LabelCount(), 5);
}

TEST(RespondHostStatusTest, CommandsThePrinterDoesNotKnowAreTold) {
    const struct {
        const char* stream;
        bool understood;
    } cases[] = {
        {"~HQES", true},  {"~HS", true},       {"^HH", true},     {"^XA", true},      {"~MD0\r\n", false},
        {"~HQSN", false}, {"^ZZ1\r\n", false}, {"QQ\r\n", false}, {"^PI0\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stream);
        sim::PrinterState state = sim::DefaultState(101);
        const auto result = Talk(state, c.stream);
        // Each stream must split into exactly one command so that the flag belongs to it.
        ASSERT_EQ(result.understood.size(), 1u);
        EXPECT_EQ(result.understood[0], c.understood);
    }
    // Inside a label the layout commands are known, a made-up one is not.
    sim::PrinterState state = sim::DefaultState(101);
    const auto result = Talk(state, "^XA^FO1,1^A0N,20,20^FDX^FS^QQ9^XZ");
    // The format splits into seven commands, and only ^QQ9 is not understood.
    EXPECT_EQ(result.understood, (std::vector<bool>{true, true, true, true, true, false, true}));
}

} // namespace
