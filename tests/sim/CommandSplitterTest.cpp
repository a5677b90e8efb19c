// Command boundaries in the byte stream, whatever pieces the bytes arrive in.

#include "sim/CommandSplitter.h"

#include "sim/Encoding.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using sim::Command;
using sim::CommandKind;
using sim::CommandSplitter;

// The command the splitter should produce for one case. data and malformed default to empty and
// false, so most entries give only a name and params.
struct Expected {
    std::string name;
    std::string params;
    std::string data = {};
    bool malformed = false;
};

// what labels failures through SCOPED_TRACE; commands lists the expected output in stream order.
struct Case {
    const char* what;
    std::string stream;
    std::vector<Expected> commands;
};

// Builds a string from byte values. Each int is cast to char, so 0 and values up to 255 go in as
// raw bytes, where a string literal would stop at the first zero.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) {
        out += static_cast<char>(v);
    }
    return out;
}

// Four bytes with the low byte first; for example, Le32(5) gives 05 00 00 00.
std::string Le32(std::uint32_t v) {
    return Bytes({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24)});
}

// Gives four uppercase hex digits of the check value of text. The 8-byte buffer holds the four
// digits and the terminator.
std::string Crc(const std::string& text) {
    char crc[8];
    std::snprintf(crc, sizeof crc, "%04X", sim::Crc16Xmodem(text));
    return crc;
}

// The cases show several boundary rules. Commands end at CR, CR LF, LF, or where the next command
// starts. Download commands split into params and decoded data, and data shorter than declared is
// flagged malformed while later commands still parse. Binary and unknown bytes map to the names
// listed.
std::vector<Case> Cases() {
    const std::string png = "\x89PNG\r\n\x1a\n-data";
    // The PNG case embeds this text and its check value, computed at run time, so the stream
    // matches what the splitter verifies.
    const std::string b64 = sim::Base64Encode(png);
    char crc[8];
    // Unlike Crc, this form is lowercase and carries its leading colon, because it is appended
    // right after the Base64 text.
    std::snprintf(crc, sizeof crc, ":%04x", sim::Crc16Xmodem(b64));
    return {
        {"probe and model query", "^cp\r\n^PI0\r\n", {{"^cp", ""}, {"^PI", "0"}}},
        {"status with CR alone",
         "^cp\r^cu\r^ee\rCPS\r",
         {{"^cp", ""}, {"^cu", ""}, {"^ee", ""}, {"CPS", ""}}},
        {"binary setting commands",
         Bytes({0x1B, 0x1C, 0x3F, 1,    0x1B, 0x1C, 0x1F, 0,    3,    0x1B, 0x1C,
                0x2F, 0,    0x1B, 0x19, 0x1A, 0x50, 0x1B, 0x19, 0x19, 0x50, 0,
                0x1B, 0x19, 0x19, 0x14, 0xF0, 0x0F, 0x1B, 0x5C, 0xC5, 1}),
         {{"TextQuery", Bytes({1})},
          {"LockSet", Bytes({0, 3})},
          {"LockQuery", ""},
          {"ByteQuery", "P"},
          {"ByteSet", Bytes({0x50, 0})},
          {"ByteSet", Bytes({0x14, 0xF0, 0x0F})},
          {"BasicQuery", Bytes({0xC5, 1})}}},
        {"memory switches without line ends",
         "*MBR1,1*MBR3,1^MBR3,1\r\n^MBS2," + Bytes({0x0D}) + "^MBS3," + Bytes({0x7B}) + "\r^MBA" +
             Bytes({3, 0x0D}) + "*MBY" + Bytes({0x0F, 0x0C}) + "^MBY" + Bytes({0x0F}) + ",1\r\n^MBU" +
             Bytes({0x0F}) + ",99\r",
         {{"*MBR", "1,1"},
          {"*MBR", "3,1"},
          {"^MBR", "3,1"},
          {"^MBS", "2,\r"},
          {"^MBS", "3,{"},
          {"^MBA", Bytes({3, 0x0D})},
          {"*MBY", Bytes({0x0F, 0x0C})},
          {"^MBY", Bytes({0x0F}) + ",1"},
          {"^MBU", Bytes({0x0F}) + ",99"}}},
        {"a QX batch",
         "~SD08\r\n^XA\r\n^MD0\r\n^PW812\r\n^XZ\r\n^XA^JUS^XZ\r\n",
         {{"~SD", "08"},
          {"^XA", ""},
          {"^MD", "0"},
          {"^PW", "812"},
          {"^XZ", ""},
          {"^XA", ""},
          {"^JU", "S"},
          {"^XZ", ""}}},
        {"graphic download with its hexadecimal data",
         "~DGR:LOGO.GRF,3,3,FF00A5^XA\r\n^XZ\r\n",
         {{"~DG", "R:LOGO.GRF,3,3", Bytes({0xFF, 0x00, 0xA5})}, {"^XA", ""}, {"^XZ", ""}}},
        {"graphic download with fewer digits than declared",
         "~DGR:A.GRF,4,2,FF00^XA\r\n^XZ\r\n",
         {{"~DG", "R:A.GRF,4,2", Bytes({0xFF, 0x00}), true}, {"^XA", ""}, {"^XZ", ""}}},
        {"compressed graphic with a label glued to its end",
         "~DGR:PIC.GRF,8,2,\n,:IF0H5,^XA^FO0,0^XGR:PIC.GRF,1,1^FS^XZ\r\n",
         {{"~DG", "R:PIC.GRF,8,2", Bytes({0, 0, 0, 0, 0xFF, 0xF0, 0x55, 0})},
          {"^XA", ""},
          {"^FO", "0,0"},
          {"^XG", "R:PIC.GRF,1,1"},
          {"^FS", ""},
          {"^XZ", ""}}},
        {"compressed graphic that stops short of its size",
         "~DGR:PIC.GRF,8,2,H5,:^XA^XZ",
         {{"~DG", "R:PIC.GRF,8,2", Bytes({0x55, 0, 0x55, 0}), true}, {"^XA", ""}, {"^XZ", ""}}},
        {"graphic fields in every form",
         "^XA^GFA,4,4,2,F,:^GFB,2,2,1,^~^GFA,2,2,1,:B64:/wA=:" + Crc("/wA=") + "^FS^XZ\r\n",
         {{"^XA", ""},
          {"^GF", "A,4,4,2", Bytes({0xF0, 0, 0xF0, 0})},
          {"^GF", "B,2,2,1", "^~"},
          {"^GF", "A,2,2,1", Bytes({0xFF, 0})},
          {"^FS", ""},
          {"^XZ", ""}}},
        {"host queries without a line end",
         "~HS~HQES~HI~HM^HH~PP~HQ^XA~HQE",
         {{"~HS", ""},
          {"~HQ", "ES"},
          {"~HI", ""},
          {"~HM", ""},
          {"^HH", ""},
          {"~PP", ""},
          {"~HQ", ""},
          {"^XA", ""},
          {"~HQ", "E"}}},
        {"a command at the very end runs once the line is quiet",
         "^XA^FDA^FS^XZ~JSB",
         {{"^XA", ""}, {"^FD", "A"}, {"^FS", ""}, {"^XZ", ""}, {"~JS", "B"}}},
        {"font download with line breaks in the data",
         "~DUR:F1,3,\r\nABCD\r\nEF^XA\r\n^XZ\r\n",
         {{"~DU", "R:F1,3", Bytes({0xAB, 0xCD, 0xEF})}, {"^XA", ""}, {"^XZ", ""}}},
        {"TrueType download of raw bytes",
         "~DYE:ARIAL,b,T,4,," + std::string("\0\r^X", 4) + "^XA\r\n^XZ\r\n",
         {{"~DY", "E:ARIAL,b,T,4,", std::string("\x00\r^X", 4)}, {"^XA", ""}, {"^XZ", ""}}},
        {"PNG download as Base64 with its check value",
         "~DYR:PIC.PNG,p,p," + std::to_string(png.size()) + ",8,:B64:" + b64 + crc + "^XA\r\n^XZ\r\n",
         {{"~DY", "R:PIC.PNG,p,p," + std::to_string(png.size()) + ",8", png}, {"^XA", ""}, {"^XZ", ""}}},
        {"CSF store and delete",
         Bytes({0x1B, 0x1F, 0xAA, 0x55}) + std::string("AB\0\0\0\0\0\0", 8) + Le32(3) + "xyz" +
             Bytes({0x1B, 0x1F, 0xAA, 0x57}) + std::string("AB\0\0\0\0\0\0", 8),
         {{"CsfStore", "AB", "xyz"}, {"CsfDelete", "AB"}}},
        {"sound clip packet",
         Bytes({0x1B, 0x1B, 0x1C, 0x53, 0x50, 2}) + Le32(5) + "ID3\r\n^PI0\r\n",
         {{"SoundClip", "2", "ID3\r\n"}, {"^PI", "0"}}},
        {"PCX store: size, name and the picture bytes, then two CRs",
         "IS5,'LOGO'\n\r'ab\r\rIR100,100,'LOGO'\rP1\r",
         {{"IS", "5,'LOGO'", "\n\r'ab"}, {"IR", "100,100,'LOGO'"}, {"P", "1"}}},
        {"BASIC program between store-begin and store-end",
         "XS'E:HELLO.BAS'\r\n10 PRINT 1\r\n20 END\r\nXE\r\nXN'E:'\r\n",
         {{"XS", "'E:HELLO.BAS'", "10 PRINT 1\r\n20 END"}, {"XN", "'E:'"}}},
        {"BASIC program: an empty program ends at once",
         "XS'E:EMPTY.BAS'\r\nXE\r\n^PI0\r\n",
         {{"XS", "'E:EMPTY.BAS'", ""}, {"^PI", "0"}}},
        {"BASIC program: LF-only lines",
         "XS'E:UNIX.BAS'\n10 PRINT \"XE\"\n20 END\nXE\n^PI0\n",
         {{"XS", "'E:UNIX.BAS'", "10 PRINT \"XE\"\n20 END"}, {"^PI", "0"}}},
        {"BASIC program: CR-only lines, XE inside a line is program text",
         "XS'E:MAC.BAS'\r10 REM XE\r20 END\rXE\rXN'E:'\r",
         {{"XS", "'E:MAC.BAS'", "10 REM XE\r20 END"}, {"XN", "'E:'"}}},
        {"bitmap font: delete, then glyph records of declared height",
         "DD'F'\r\nDT" + Bytes({2, 2}) + "'F'" + Bytes({0x41, 9, 1, 2, 3, 4, 0x42, 0}) + "\r\nDI\r\n",
         {{"DD", "'F'"}, {"DT", "F", Bytes({0x41, 9, 1, 2, 3, 4, 0x42, 0})}, {"DI", ""}}},
        {"label lines",
         "SW812\r\nSL1219,24,G\r\nT100,100,3,1,1,0,0,N,N,'A^B~C'\r\nB1 10\r\nBD1,2,3,4,B,15\r\nSOT\r\nP1\r\n",
         {{"SW", "812"},
          {"SL", "1219,24,G"},
          {"T", "100,100,3,1,1,0,0,N,N,'A^B~C'"},
          {"B1", " 10"},
          {"BD", "1,2,3,4,B,15"},
          {"SO", "T"},
          {"P", "1"}}},
        {"offsets and tear-off", "SA-12\r\nTA+5\r\n^SA\r\n", {{"SA", "-12"}, {"TA", "+5"}, {"^SA", ""}}},
        {"RFID family",
         ">RFS,5,3,1,15\r\n>RFTP,12\r\n>RFW,H,4,2,'A01F'\r>RFR,H,4,12,S\r>RFLK\r\n",
         {{">RFS", ",5,3,1,15"},
          {">RFTP", ",12"},
          {">RFW", ",H,4,2,'A01F'"},
          {">RFR", ",H,4,12,S"},
          {">RFLK", ""}}},
        {"calibration",
         "*MXd,1200,G\r^MXs,320,7\r*MXc\r",
         {{"*MXd", ",1200,G"}, {"^MXs", ",320,7"}, {"*MXc", ""}}},
        {"Bluetooth module writes and queries",
         Bytes({0x1F, 0x1F, 0x69, 'd', 0x1F, 0x1F, 0x70, '1', '2'}) + "1234\rMY PRN\r0" +
             Bytes({0x1F, 0x1F, 0x78, '1', 0x0D, 0x1F, 0x1F, 0x6C, '1'}),
         {{"BtQuery", "d"}, {"BtSetLink", "121234\rMY PRN\r0"}, {"BtSetPairing", "1"}, {"BtSetRole", "1"}}},
        {"dongle writes end where the next command begins",
         Bytes({0x1B, 0x1C, 0x4A, 1, 4}) + "NAME" + Bytes({0x1B, 0x1C, 0x4A, 3}) + "1" +
             Bytes({0x1B, 0x1C, 0x4A, 2}) + "9999" + Bytes({0x1B, 0x1C, 0x4F, 2}),
         {{"DongleSet", Bytes({1}) + "NAME"},
          {"DongleSet", Bytes({3}) + "1"},
          {"DongleSet", Bytes({2}) + "9999"},
          {"DongleQuery", Bytes({2})}}},
        {"USB serial number",
         Bytes({0x1B, 0x1C, 0x1D}) + "1234567890123\r\n",
         {{"UsbSerial", "1234567890123"}}},
        {"noise between commands is its own unknown command",
         Bytes({0x07, 0x80, 0xFF}) + "^PI0\r\n" + Bytes({0x1B, 0x7F}) + "zz\r\n",
         {{"?", ""}, {"^PI", "0"}, {"ESC", ""}, {"zz", ""}}},
    };
}

// Stops a case at a count mismatch, since indexing the shorter vector would go out of range. The
// ASSERT returns only from this helper, so the caller's loop moves on to the next case.
void ExpectCommands(const std::vector<Command>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Tags each failure with the index of the command that differs.
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].params, want[i].params);
        EXPECT_EQ(got[i].data, want[i].data);
        EXPECT_EQ(got[i].malformed, want[i].malformed);
    }
}

// One Feed, then Flush, so commands that end only when the line goes quiet are included, such as a
// trailing ~JSB or ~HQE.
std::vector<Command> FeedWhole(const std::string& stream) {
    CommandSplitter splitter;
    auto commands = splitter.Feed(stream);
    auto rest = splitter.Flush();
    commands.insert(commands.end(), rest.begin(), rest.end());
    return commands;
}

// One byte per Feed, the finest split. Each boundary must be found with nothing buffered past the
// current byte.
std::vector<Command> FeedBytewise(const std::string& stream) {
    CommandSplitter splitter;
    std::vector<Command> commands;
    for (const char c : stream) {
        auto some = splitter.Feed(std::string_view(&c, 1));
        commands.insert(commands.end(), some.begin(), some.end());
    }
    auto rest = splitter.Flush();
    commands.insert(commands.end(), rest.begin(), rest.end());
    return commands;
}

TEST(CommandSplitterTest, FindsEachCommandAndItsData) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        ExpectCommands(FeedWhole(c.stream), c.commands);
    }
}

// Compares whole and bytewise feeding after dropping Unknown commands. Raw is compared without a
// trailing LF; params and data must match exactly.
TEST(CommandSplitterTest, PiecesOfAnySizeGiveTheSameCommands) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Runs of noise may be cut differently; every real command must come out the same.
        const auto known = [](std::vector<Command> commands) {
            // Unknown commands are removed from both runs before the counts are compared.
            std::erase_if(commands,
                          [](const Command& command) { return command.kind == CommandKind::Unknown; });
            return commands;
        };
        const auto whole = known(FeedWhole(c.stream));
        const auto bytewise = known(FeedBytewise(c.stream));
        // If the counts differ, indexing below would be meaningless, so the case stops here.
        ASSERT_EQ(whole.size(), bytewise.size());
        // A line's LF belongs to it only when it came with the CR; otherwise it is a gap.
        const auto withoutLf = [](std::string raw) {
            if (!raw.empty() && raw.back() == '\n') {
                raw.pop_back();
            }
            return raw;
        };
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(withoutLf(whole[i].raw), withoutLf(bytewise[i].raw)) << i;
            EXPECT_EQ(whole[i].params, bytewise[i].params) << i;
            EXPECT_EQ(whole[i].data, bytewise[i].data) << i;
        }
    }
}

TEST(CommandSplitterTest, RawBytesOfTheCommandsAreTheStreamLessTheGaps) {
    // Only the LF after the store-end's CR falls between commands.
    const std::string stream = "XS'E:HELLO.BAS'\r\n10 PRINT 1\r\nXE\r\nXN'E:'\r\n";
    std::string joined;
    for (const Command& command : FeedWhole(stream)) {
        joined += command.raw;
    }
    // Program text stays in the XS command's raw bytes. Only the LF after "XE\r" is missing, so XN
    // follows the CR directly.
    EXPECT_EQ(joined, "XS'E:HELLO.BAS'\r\n10 PRINT 1\r\nXE\rXN'E:'\r\n");
}

// Each stream is a command cut before its end. Examples: ^PI0 with no line end; a graphic that
// declares 4 bytes but has only FF; IS10 with 3 of its 10 bytes; a program with no XE; a sound
// clip with id 1 and only two of its four length bytes.
TEST(CommandSplitterTest, WaitsForTheRestOfAnUnfinishedCommand) {
    const std::vector<std::string> partial = {"^PI0",
                                              "\x1B\x1C\x3F",
                                              "~DGR:A.GRF,4,2,FF",
                                              "IS10,'X'abc",
                                              "XS'E:A.BAS'\r\n10 END\r\n",
                                              "\x1B\x1B\x1C\x53\x50\x01\x05\x00"};
    for (const std::string& stream : partial) {
        SCOPED_TRACE(sim::EscapeBytes(stream));
        CommandSplitter splitter;
        EXPECT_TRUE(splitter.Feed(stream).empty());
        EXPECT_TRUE(splitter.Flush().empty()) << "a quiet line does not finish these";
        // The bytes stay buffered, so a later Feed can still complete the command.
        EXPECT_TRUE(splitter.HasPending());
    }
}

TEST(CommandSplitterTest, OversizedDeclarationsAreMalformedNotAllocated) {
    // Small limits are used so that the declared 99999999-byte graphic and the 99999-byte IS are
    // rejected as malformed rather than buffered.
    CommandSplitter splitter(1024, 4096);
    const auto commands = splitter.Feed("~DGR:BIG.GRF,99999999,3,FF^XA\r\nIS99999,'X'\r\n^PI0\r\n");
    // How the stream right after the malformed head splits is not pinned down; only the first and
    // last commands are checked.
    ASSERT_GE(commands.size(), 3u);
    EXPECT_TRUE(commands[0].malformed);
    EXPECT_EQ(commands[0].name, "~DG");
    EXPECT_EQ(commands.back().name, "^PI");
}

// An unfinished download head (no commas) arriving in 10-byte pieces: cut off as malformed once it
// is longer than any real head, instead of being searched again from its start on every read.
TEST(CommandSplitterTest, AnUnfinishedHeadIsCutOffEarly) {
    // One unfinished head to feed, with whether the splitter must cut it off.
    struct Head {
        std::string bytes;
        bool cutOff; // false: a name that may be long, searched once, ended by the line end
    };
    // The three heads marked true have no comma-ended params. The IS and DT heads open a quoted
    // name, which is allowed to run long until the line end.
    for (const Head& h : {Head{"~DG", true}, Head{"~DY", true}, Head{"\x1F\x1F\x70\x01\x02", true},
                          Head{"IS12,'", false}, Head{"DT" + Bytes({1, 1}) + "'", false}}) {
        const std::string& head = h.bytes;
        SCOPED_TRACE(sim::EscapeBytes(head));
        CommandSplitter splitter;
        std::vector<Command> commands;
        // 80 << 10 = 81920 filler bytes, sent in 10-byte pieces, so roughly 8200 Feed calls follow
        // the head.
        const std::string stream = head + std::string(80 << 10, 'A');
        for (std::size_t at = 0; at < stream.size(); at += 10) {
            auto some = splitter.Feed(std::string_view(stream).substr(at, 10));
            commands.insert(commands.end(), some.begin(), some.end());
        }
        // The line end and ^PI0 must still come out last, showing that the splitter recovered from
        // the endless head.
        auto rest = splitter.Feed("\r\n^PI0\r\n");
        commands.insert(commands.end(), rest.begin(), rest.end());
        ASSERT_FALSE(commands.empty());
        if (h.cutOff) {
            EXPECT_TRUE(commands[0].malformed);
            // The default limit keeps the cut-off command's raw bytes within 1024.
            EXPECT_LE(commands[0].raw.size(), 1024u) << commands[0].name;
        }
        EXPECT_EQ(commands.back().name, "^PI");
    }
}

TEST(CommandSplitterTest, AnEndlessLineIsCutAtTheLimit) {
    // A 1000-byte line with no end exceeds the 256 limit, so it must come out as malformed instead
    // of growing the buffer.
    CommandSplitter splitter(256, 4096);
    auto commands = splitter.Feed(std::string(1000, 'T'));
    const auto rest = splitter.Feed("\r\n^PI0\r\n");
    commands.insert(commands.end(), rest.begin(), rest.end());
    ASSERT_FALSE(commands.empty());
    EXPECT_TRUE(commands[0].malformed);
    EXPECT_EQ(commands.back().name, "^PI");
}

TEST(CommandSplitterTest, RandomBytesNeverBreakIt) {
    // Random bytes mixed with pieces of real commands, in random piece sizes.
    const std::vector<std::string> pieces = {"^XA",
                                             "^XZ",
                                             "\r\n",
                                             "~DGR:A.GRF,",
                                             "3,",
                                             "IS",
                                             "'",
                                             "XS'E:",
                                             "XE",
                                             "\x1B\x19",
                                             "\x1B",
                                             "\x1F\x1F",
                                             "DT",
                                             "\x1C",
                                             ">RF",
                                             "*MB",
                                             "^MBS",
                                             "~DY",
                                             ",b,",
                                             ":B64:",
                                             "\x1B\x1B\x1C\x53\x50",
                                             "\x1B\x1F\xAA\x55"};
    // The fixed seed makes every failing round repeat exactly.
    std::mt19937 random(1234);
    for (int round = 0; round < 200; ++round) {
        std::string stream;
        while (stream.size() < 2000) {
            // About one step in three adds a real command fragment; the others add a single random
            // byte. The loop stops once the stream reaches 2000 bytes.
            if (random() % 3 == 0) {
                stream += pieces[random() % pieces.size()];
            } else {
                stream += static_cast<char>(random() % 256);
            }
        }
        CommandSplitter splitter(512, 8192);
        std::size_t rawTotal = 0;
        for (std::size_t at = 0; at < stream.size();) {
            // Piece sizes run from 1 to 64 bytes, so fragments are often split across calls.
            const std::size_t n = 1 + random() % 64;
            for (const Command& command : splitter.Feed(std::string_view(stream).substr(at, n))) {
                rawTotal += command.raw.size();
            }
            at += n;
        }
        for (const Command& command : splitter.Flush()) {
            rawTotal += command.raw.size();
        }
        // The emitted raw bytes may not exceed the input, so no byte is emitted twice. The round
        // also must not crash or hang.
        EXPECT_LE(rawTotal, stream.size());
    }
}

} // namespace

namespace {

TEST(CommandSplitterTest, LongStreamsInSmallPiecesLoseNothing) {
    // Long lines and many short ones, cut at random places, across the buffer's compaction.
    std::string stream;
    std::size_t expected = 0;
    // Each of the 3000 steps adds one line: a 5000-byte T line every 100th step, else ^PI0. Every
    // 7th step also adds a four-command label. That gives 3000 + 4 × 429 = 4716 commands in all.
    for (int i = 0; i < 3000; ++i) {
        stream += i % 100 == 0 ? "T" + std::string(5000, 'x') + "\r\n" : "^PI0\r\n";
        stream += i % 7 == 0 ? "^XA^FD" + std::string(300, 'y') + "^FS^XZ" : "";
        expected += i % 7 == 0 ? 5 : 1;
    }
    std::mt19937 random(7);
    sim::CommandSplitter splitter;
    std::size_t count = 0;
    std::size_t longLines = 0;
    for (std::size_t at = 0; at < stream.size();) {
        // Pieces of 1 to 700 bytes split the 5000-byte lines across many Feed calls.
        const std::size_t n = 1 + random() % 700;
        for (const auto& command : splitter.Feed(std::string_view(stream).substr(at, n))) {
            ++count;
            // A T line counts only if all 5000 bytes arrive in its params, which shows that the
            // line survived the buffer compaction intact.
            longLines += command.name == "T" && command.params.size() == 5000 ? 1 : 0;
        }
        at += n;
    }
    // Commands released by Flush count as well, so none left buffered at the end is lost.
    count += splitter.Flush().size();
    EXPECT_EQ(count, expected);
    // One long line per 100 steps: 3000 / 100 = 30.
    EXPECT_EQ(longLines, 30u);
}

} // namespace

namespace {

TEST(CommandSplitterTest, AQuietLineFinishesWritesWithoutAnEndMark) {
    // Dongle values and the Bluetooth link block have no end mark of their own. Feed holds them,
    // and Flush must release exactly one command whose raw is the whole stream, leaving nothing
    // pending.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string("\x1B\x1C\x4A\x02", 4) + "1234", "DongleSet"},
        {std::string("\x1B\x1C\x4A\x04", 4) + "2", "DongleSet"},
        {std::string("\x1F\x1F\x70\x31\x32", 5) + "0000\rNAME\r", "BtSetLink"},
    };
    for (const auto& [stream, name] : cases) {
        SCOPED_TRACE(name);
        sim::CommandSplitter splitter;
        EXPECT_TRUE(splitter.Feed(stream).empty()) << "more value bytes may still come";
        const auto flushed = splitter.Flush();
        ASSERT_EQ(flushed.size(), 1u);
        EXPECT_EQ(flushed[0].name, name);
        EXPECT_EQ(flushed[0].raw, stream);
        EXPECT_FALSE(splitter.HasPending());
    }
}

} // namespace
