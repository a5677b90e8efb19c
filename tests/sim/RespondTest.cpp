// What the printer answers and remembers, command by command, without any transport.

#include "sim/Respond.h"

#include "sim/CommandSplitter.h"
#include "sim/Encoding.h"
#include "sim/Responders.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

// Drives Respond directly, with no transport, through streams cut by a CommandSplitter, and checks
// the replies byte for byte along with the state they leave behind. Talk concatenates every reply.
// RunExchanges gives each Exchange a fresh state of one family with the encoder switched on, plays
// the setup, discards its answers and compares the request's answers through EscapeBytes. Other
// tests inspect PrinterState directly: drive free space, stored pictures, fonts and programs, the
// RFID tag, calibration replies and their delay, label records and their bounds, fields set by
// name, and random byte streams that must not crash or hang any family.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) {
        out += static_cast<char>(v);
    }
    return out;
}

// Feeds a stream through the splitter and the printer; returns everything it answered.
std::string Talk(sim::PrinterState& state, const std::string& stream, Clock::time_point now = Clock::now()) {
    sim::CommandSplitter splitter;
    auto commands = splitter.Feed(stream);
    // Flush returns a trailing command the splitter is still holding, so a request without a line
    // end is answered too.
    const auto rest = splitter.Flush();
    commands.insert(commands.end(), rest.begin(), rest.end());
    std::string replies;
    for (const auto& command : commands) {
        // Every command in one call shares the same now, so time-dependent replies see a single
        // instant.
        replies += sim::Respond(state, command, now).bytes;
    }
    return replies;
}

struct Exchange {
    const char* what;
    std::string setup;   // sent first; its answers are ignored
    std::string request; // then this
    std::string reply;   // must give exactly this
};

void RunExchanges(int family, const std::vector<Exchange>& cases) {
    for (const Exchange& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh state per case keeps each case from seeing another's changes.
        sim::PrinterState state = sim::DefaultState(family);
        // The encoder is switched on for every family so that RFID commands get answers; a printer
        // without one stays silent, as the RFID test checks.
        state.rfid = true;
        Talk(state, c.setup);
        EXPECT_EQ(sim::EscapeBytes(Talk(state, c.request)), sim::EscapeBytes(c.reply));
    }
}

TEST(RespondTest, NativeLabelPrinterInformationAndSettings) {
    // Each case runs on a new family 1 state. Counters are addressed by kind and permanence, and
    // an unknown pair or a missing index gets no reply. Signed offsets come back as a sign and
    // three digits, and an offset without a sign is ignored. The power-save pair comes back as two
    // raw bytes and CR LF, and keeps its defaults when the value is out of range.
    RunExchanges(
        1, {
               {"model type", "", "^PI1\r\n", "TAGO LABEL\r\n"},
               {"firmware ends in its date", "", "^PI2\r\n", "V1.52 052919\r\n"},
               {"counters by kind and permanence", "", "^PI3,0,0\r\n^PI3,0,1\r\n^PI3,2,1\r\n",
                "1234\r\n5678\r\n200\r\n"},
               {"counter reset keeps the permanent one", "*MBY" + Bytes({0x0F, 0x0C}),
                "^PI3,0,0\r\n^PI3,0,1\r\n", "0\r\n5678\r\n"},
               {"a counter outside the table gets no answer", "", "^PI3,3,0\r\n^PI3,0\r\n", ""},
               {"head temperature", "", "^PI4,0\r\n", "25\r\n"},
               {"paper width written and read", "^MBU0,812\r", "^PI5,0\r\n", "812\r\n"},
               {"gap and margins by their own numbers", "^MBU5,30\r^MBU3,8\r^MBU4,16\r",
                "^PI5,2\r\n^PI5,3\r\n^PI5,4\r\n", "30\r\n8\r\n16\r\n"},
               {"density", "^MBU1,15\r", "^PI4,1\r\n", "15\r\n"},
               {"user values back to defaults", "^MBU0,400\r^MBU" + Bytes({0x0F}) + ",99\r", "^PI5,0\r\n",
                "832\r\n"},
               {"offset written with its sign", "SA-12\r\n", "^SA\r\n", "-012\r\n"},
               {"tear-off written with its sign", "TA+5\r\n", "^PI4,2\r\n", "+005\r\n"},
               {"an offset without a sign changes nothing", "SA12\r\n", "^SA\r\n", "+000\r\n"},
               {"memory switch written and applied", "^MBS3," + Bytes({0x7B}) + "\r^MBA" + Bytes({3, 0x0D}),
                "^MBR3,1\r\n", "{"},
               {"serial switch without a line end", "^MBS2," + Bytes({0x65}), "^MBR2,1", "e"},
               {"hardware version set and reset", "^MBY0,2.0A\r\n", "^MBX0\r\n", "2.0A\r\n"},
               {"serial number reset to the factory one", "^MBY1,99\r\n^MBY" + Bytes({0x0F}) + ",1\r\n",
                "^MBX1\r", "1234567890123\r\n"},
               {"power save as two bytes and CR LF", "^MBZ1,30\r\n", "^MBP\r\n", Bytes({1, 30, 13, 10})},
               {"power save out of range is ignored", "^MBZ1,300\r\n", "^MBP\r\n", Bytes({0, 30, 13, 10})},
               {"status serial-only error code", "", "^ee\r", "00\r\n"},
           });
}

TEST(RespondTest, QxBinarySettings) {
    // Binary settings on family 201 read back as written; for example the two power-off bytes
    // return in the order they were sent. Codes or items that were never set give no reply. An
    // out-of-range darkness keeps the default 8, while ^MD-3 after ~SD10 leaves 7. A non-numeric
    // width keeps 832, and so does a factory reset after ^PW400.
    RunExchanges(
        201, {
                 {"lock mask in the low bits of bytes 2 and 3",
                  Bytes({0x1B, 0x1C, 0x1F, 1, 1, 0x1B, 0x1C, 0x1F, 1, 3,
                         0x1B, 0x1C, 0x1F, 1, 5, 0x1B, 0x1C, 0x1F, 1, 6}),
                  Bytes({0x1B, 0x1C, 0x2F}), "LK35"},
                 {"unlocking clears one bit",
                  Bytes({0x1B, 0x1C, 0x1F, 1, 8, 0x1B, 0x1C, 0x1F, 1, 2, 0x1B, 0x1C, 0x1F, 0, 2}),
                  Bytes({0x1B, 0x1C, 0x2F, 0x00}), "LK80"},
                 {"16-bit power-off time little-endian", Bytes({0x1B, 0x19, 0x19, 0x14, 0xF0, 0x0F}),
                  Bytes({0x1B, 0x19, 0x1A, 0x14}), Bytes({0xF0, 0x0F})},
                 {"orientation byte", Bytes({0x1B, 0x19, 0x19, '#', 1}), Bytes({0x1B, 0x19, 0x1A, '#'}),
                  Bytes({1})},
                 {"receipt emulation switch", Bytes({0x1B, 0x19, 0x19, 'P', 1}),
                  Bytes({0x1B, 0x19, 0x1A, 'P'}), Bytes({1})},
                 {"label mode again", Bytes({0x1B, 0x19, 0x19, 'P', 1, 0x1B, 0x19, 0x19, 'P', 0}),
                  Bytes({0x1B, 0x19, 0x1A, 'P'}), Bytes({0})},
                 {"a byte code never set gets no answer", "", Bytes({0x1B, 0x19, 0x1A, 0x77}), ""},
                 {"a text item that does not exist gets no answer", "", Bytes({0x1B, 0x1C, 0x3F, 4}), ""},
                 {"letter items reply the bare letter", "^XA^MMP,N^MFN,N^XZ\r\n",
                  Bytes({0x1B, 0x1C, 0x3F, 12, 0x1B, 0x1C, 0x3F, 14}), "PN"},
                 {"an out-of-range darkness is not stored", "~SD31\r\n", Bytes({0x1B, 0x1C, 0x3F, 6}), "8"},
                 {"relative darkness moves the stored one", "~SD10\r\n^XA^MD-3^XZ\r\n",
                  Bytes({0x1B, 0x1C, 0x3F, 6}), "7"},
                 {"a width that is not a number is ignored", "^XA^PWabc^XZ\r\n", Bytes({0x1B, 0x1C, 0x3F, 1}),
                  "832"},
                 {"factory reset restores the table", "^XA^PW400^XZ\r\n^XA^JUF^XZ\r\n",
                  Bytes({0x1B, 0x1C, 0x3F, 1}), "832"},
                 {"Bluetooth link write read back", Bytes({0x1F, 0x1F, 0x70, '0', '3'}) + "4321\rSHOP-1\r0",
                  Bytes({0x1F, 0x1F, 0x69, 'd', 0x1F, 0x1F, 0x69, 'k', 0x1F, 0x1F, 0x69, 's', 0x1F, 0x1F,
                         0x69, 'c'}),
                  "7BdSHOP-17Bk43217Bs07Bc3"},
                 {"Bluetooth pairing and role", Bytes({0x1F, 0x1F, 0x78, '2', 0x0D, 0x1F, 0x1F, 0x6C, '1'}),
                  Bytes({0x1F, 0x1F, 0x69, 'S', 0x1F, 0x1F, 0x69, 'L'}), "7BS27BL1"},
                 {"dongle writes read back",
                  Bytes({0x1B, 0x1C, 0x4A, 1, 3}) + "DNG" + Bytes({0x1B, 0x1C, 0x4A, 3}) + "0" +
                      Bytes({0x1B, 0x1C, 0x4A, 2}) + "7777" + Bytes({0x1B, 0x1C, 0x4A, 4}) + "2",
                  Bytes({0x1B, 0x1C, 0x4F, 1, 0x1B, 0x1C, 0x4F, 3, 0x1B, 0x1C, 0x4F, 2, 0x1B, 0x1C, 0x4F, 4}),
                  "DNG0\r\n77772\r\n"},
                 {"serial parameters as written", "^XA^SC115200,8,N,1,D,N^JUS^XZ\r\n",
                  Bytes({0x1B, 0x1C, 0x3F, 11}), "115200,8,N,1,D,N"},
             });
}

TEST(RespondTest, StorageDownloadsAndListings) {
    // The picture bytes include CR, LF and high-bit bytes, so they only come through unchanged if
    // the Base64 decoding is exact.
    const std::string png = "\x89PNG\r\n\x1A\nIHDR";
    const std::string b64 = sim::Base64Encode(png);
    char goodCrc[8];
    // The check value is a colon and four lowercase hex digits of the CRC over the Base64 text.
    // The 8-byte buffer leaves room for those five characters and the NUL.
    std::snprintf(goodCrc, sizeof goodCrc, ":%04x", sim::Crc16Xmodem(b64));
    const std::string pngDownload =
        "~DYR:PIC.PNG,p,p," + std::to_string(png.size()) + ",4,:B64:" + b64 + goodCrc + "^XA\r\n^XZ\r\n";
    const std::string listE = "^XA\r\n^HWE:*.TTF\r\n^XZ\r\n";
    // Free space in each listing is the drive capacity less the stored bytes. On E:, 2097150 free
    // after a 2-byte font and 2097149 after a 3-byte one both imply 2097152. R: and D: start from
    // 1048576, so removing A1 and A2 by pattern leaves the 1-byte B1 and 1048575 free.
    RunExchanges(
        201,
        {
            {"font in hexadecimal lines", "~DUE:F1,2,\r\nABCD\r\n^XA\r\n^XZ\r\n",
             "^XA\r\n^HWE:*.FNT\r\n^XZ\r\n",
             "\x02\r\n- DIR E:*.FNT\r\n* E:F1.FNT 2\r\nE:ONBOARD FLASH 2097150 BYTES FREE\r\n\x03"},
            {"TrueType bytes stored as sent", "~DYE:ARIAL,b,T,3,,xyz^XA\r\n^XZ\r\n", listE,
             "\x02\r\n- DIR E:*.TTF\r\n* E:ARIAL.TTF 3\r\nE:ONBOARD FLASH 2097149 BYTES FREE\r\n\x03"},
            {"PNG decoded from Base64", pngDownload, "^XA\r\n^HWR:*.PNG\r\n^XZ\r\n",
             "\x02\r\n- DIR R:*.PNG\r\n* R:PIC.PNG " + std::to_string(png.size()) + "\r\nR:RAM " +
                 std::to_string(1048576 - png.size()) + " BYTES FREE\r\n\x03"},
            {"CSF fonts live on D:",
             Bytes({0x1B, 0x1F, 0xAA, 0x55}) + std::string("AB\0\0\0\0\0\0", 8) + Bytes({2, 0, 0, 0}) + "ok",
             "^XA\r\n^HWD:*.CSF\r\n^XZ\r\n",
             "\x02\r\n- DIR D:*.CSF\r\n* D:AB.CSF 2\r\nD:ONBOARD FLASH 1048574 BYTES FREE\r\n\x03"},
            {"CSF delete",
             Bytes({0x1B, 0x1F, 0xAA, 0x55}) + std::string("AB\0\0\0\0\0\0", 8) + Bytes({2, 0, 0, 0}) + "ok" +
                 Bytes({0x1B, 0x1F, 0xAA, 0x57}) + std::string("AB\0\0\0\0\0\0", 8),
             "^XA\r\n^HWD:*.CSF\r\n^XZ\r\n",
             "\x02\r\n- DIR D:*.CSF\r\nD:ONBOARD FLASH 1048576 BYTES FREE\r\n\x03"},
            {"removal by pattern",
             "~DGR:A1.GRF,1,1,00~DGR:A2.GRF,1,1,00~DGR:B1.GRF,1,1,00^XA^IDR:A*.GRF^XZ\r\n",
             "^XA\r\n^HWR:*.GRF\r\n^XZ\r\n",
             "\x02\r\n- DIR R:*.GRF\r\n* R:B1.GRF 1\r\nR:RAM 1048575 BYTES FREE\r\n\x03"},
            {"a drive the printer lacks is not named", "", "^XA\r\n^HWQ:*.GRF\r\n^XZ\r\n",
             "\x02\r\n\r\n\x03"},
        });
}

TEST(RespondTest, DownloadsThatAreBrokenOrTooBigAreMarkedOrRefused) {
    sim::PrinterState state = sim::DefaultState(101);
    // Shrinking R: to four bytes makes a five-byte graphic too large to keep.
    state.drives["R:"].capacity = 4;
    Talk(state, "~DGR:BIG.GRF,5,5,0011223344^XA\r\n^XZ\r\n");
    EXPECT_EQ(state.drives["R:"].files.count("BIG.GRF"), 0u)
        << "a graphic larger than the free space was kept";

    // Three bytes are declared but only two are sent, so the file is kept yet marked invalid.
    Talk(state, "~DGR:SHORT.GRF,3,3,0011^XA\r\n^XZ\r\n");
    ASSERT_EQ(state.drives["R:"].files.count("SHORT.GRF"), 1u);
    EXPECT_FALSE(state.drives["R:"].files["SHORT.GRF"].valid);

    // The Base64 decodes to the three declared bytes, but the :0000 check value does not match
    // them.
    Talk(state, "~DYE:P.PNG,p,p,3,4,:B64:QUJD:0000^XA\r\n^XZ\r\n");
    ASSERT_EQ(state.drives["E:"].files.count("P.PNG"), 1u);
    EXPECT_EQ(state.drives["E:"].files["P.PNG"].bytes, "ABC");
    EXPECT_FALSE(state.drives["E:"].files["P.PNG"].valid) << "a wrong check value went unnoticed";
}

TEST(RespondTest, PicturesFontsAndBasicPrograms) {
    // Family 101 has the program interpreter. Stored names are joined with commas, an empty drive
    // answers a bare line end, and the A*.BAS pattern removes A.BAS but not b.bas. The support
    // query answers 1 only while a stored program runs.
    RunExchanges(
        101, {
                 {"program listing joins names with commas",
                  "XS'E:A.BAS'\r\n10 END\r\n\r\nXE\r\nXS'E:B.BAS'\r\n20 END\r\nXE\r\n", "XN'E:'\r\n",
                  "A.BAS,B.BAS\r\n"},
                 {"an empty storage lists nothing", "", "XN'A:'\r\n", "\r\n"},
                 {"delete by pattern", "XS'A:A.BAS'\r\n1\r\nXE\r\nXS'A:b.bas'\r\n1\r\nXE\r\nXD'A:*.BAS'\r\n",
                  "XN'A:'\r\n", "b.bas\r\n"},
                 {"running program seen by the support query",
                  "XS'E:RUN.BAS'\r\n1\r\nXE\r\nZB'E:RUN.BAS'\r\n", Bytes({0x1B, 0x5C, 0xC5, 1}), "1"},
                 {"stopped program", "XS'E:RUN.BAS'\r\n1\r\nXE\r\nZB'E:RUN.BAS'\r\nXQ\r\n",
                  Bytes({0x1B, 0x5C, 0xC5, 1}), "0"},
                 {"running a missing program changes nothing", "ZB'E:NONE.BAS'\r\n",
                  Bytes({0x1B, 0x5C, 0xC5, 1}), "0"},
             });
    // Family 1 has no interpreter and answers neither query.
    RunExchanges(1, {{"no interpreter, no answer", "", Bytes({0x1B, 0x5C, 0xC5, 1}), ""},
                     {"no interpreter, no listing", "", "XN'E:'\r\n", ""}});

    sim::PrinterState state = sim::DefaultState(1);
    // IS takes exactly the declared count of raw bytes after the quoted name, so the CR and NUL
    // inside the picture do not end it. X is stored and then deleted, and II lists what is left as
    // one label.
    Talk(state, "IS4,'LOGO'" + std::string("\x0A\x0D\x00\xFF", 4) + "\r\rIS2,'X'ab\r\rID'X'\r\nII\r\n");
    ASSERT_EQ(state.pcxImages.size(), 1u);
    EXPECT_EQ(state.pcxImages["LOGO"], std::string("\x0A\x0D\x00\xFF", 4));
    ASSERT_EQ(state.labels.size(), 1u);
    EXPECT_EQ(state.labels[0].lines, std::vector<std::string>{"LOGO"});

    // DD on a font not yet defined changes nothing. F is defined with header bytes 1 and 3, which
    // the checks below read back as one glyph of height 3. G is defined and then deleted.
    Talk(state, "DD'F'\r\nDT" + Bytes({1, 3}) + "'F'" + Bytes({0x41, 8, 1, 2, 3}) + "\r\nDT" + Bytes({1, 1}) +
                    "'G'" + Bytes({0x41, 8, 9}) + "\r\nDD'G'\r\n");
    ASSERT_EQ(state.bitmapFonts.size(), 1u);
    EXPECT_EQ(state.bitmapFonts["F"].glyphCount, 1);
    EXPECT_EQ(state.bitmapFonts["F"].height, 3);
    // The glyph records are kept exactly as sent after the header.
    EXPECT_EQ(state.bitmapFonts["F"].records, Bytes({0x41, 8, 1, 2, 3}));
}

TEST(RespondTest, RfidConfigurationTagMemoryAndPasswords) {
    // RFID on family 101 with the encoder on: configuration is read back by item number,
    // out-of-range settings are ignored, and tag data is written and read per bank in hexadecimal
    // or ASCII. Locks and payload locks refuse writes until an unlock, and a killed tag stays
    // silent.
    RunExchanges(
        101,
        {
            {"configuration read back", ">RFS,2,4,1,20\r\n>RFTP,7\r\n",
             ">RFI,1\r\n>RFI,2\r\n>RFI,3\r\n>RFI,4\r\n>RFI,5\r\n", "ISO 18000-6C\r\n20\r\n7\r\n4\r\n1\r\n"},
            {"out-of-range configuration is ignored", ">RFS,5,11,1,15\r\n", ">RFI,4\r\n", "3\r\n"},
            {"hexadecimal write and read", ">RFW,H,4,2,'A01F'\r", ">RFR,H,4,3,S\r", "A01F00\r\n"},
            {"ASCII data may hold commas", ">RFW,A,0,3,'A,B'\r", ">RFR,A,0,3,S\r", "A,B\r\n"},
            {"user bank apart from EPC", ">RFW,U,0,1,'7E'\r", ">RFR,H,0,1,S\r>RFR,U,0,1,S\r", "00\r\n7E\r\n"},
            {"locked tag refuses writes", ">RFLK\r>RFW,H,0,1,'11'\r", ">RFR,H,0,1,S\r", "00\r\n"},
            {"a payload lock on the EPC bank refuses writes there only",
             ">RFLP,L,'08,02,00'\r>RFW,H,0,1,'22'\r>RFW,U,0,1,'33'\r", ">RFR,H,0,1,S\r>RFR,U,0,1,S\r",
             "00\r\n33\r\n"},
            {"an unlock payload or unlock-all opens the bank again",
             ">RFLP,L,'08,02,00'\r>RFLP,U,'08,00,00'\r>RFW,H,0,1,'22'\r>RFLP,L,'08,02,00'\r>RFUL\r"
             ">RFW,H,1,1,'44'\r",
             ">RFR,H,0,2,S\r", "2244\r\n"},
            {"a mask without an action leaves the bank open", ">RFLP,L,'08,00,00'\r>RFW,H,0,1,'22'\r",
             ">RFR,H,0,1,S\r", "22\r\n"},
            {"a malformed payload changes nothing",
             ">RFLP,L,'0Z,02,00'\r>RFLP,X,'08,02,00'\r>RFW,H,0,1,'22'\r", ">RFR,H,0,1,S\r", "22\r\n"},
            {"killed tag stays silent", ">RFKL\r\n", ">RFR,H,0,1,S\r", ""},
            {"password change needs the old pair",
             ">RFZ,'00000000,00000000,11223344,55667788'\r>RFZ,'00000000,00000000,99999999,99999999'\r",
             ">RFI,1\r\n", "GEN2\r\n"},
        });
    sim::PrinterState state = sim::DefaultState(101);
    // The family 101 defaults have no encoder, so no RFID command gets an answer.
    EXPECT_EQ(Talk(state, ">RFI,1\r\n"), "") << "a printer without an encoder answered";
    state.rfid = true;
    // The new access and kill passwords are stored as the eight-character text that was given.
    Talk(state, ">RFZ,'00000000,00000000,11223344,55667788'\r");
    EXPECT_EQ(state.rfidState.accessPassword, "11223344");
    EXPECT_EQ(state.rfidState.killPassword, "55667788");
}

TEST(RespondTest, CalibrationHistogramComesLateAndWhole) {
    sim::PrinterState state = sim::DefaultState(1);
    state.calibrationDelayMs = 1234;
    sim::CommandSplitter splitter;
    // All four commands end with CR, so Feed returns them without a Flush.
    const auto commands = splitter.Feed("^MXd,800,G\r^MXd,800,X\r^MXs,320,7\r^MXc\r");
    ASSERT_EQ(commands.size(), 4u);
    const sim::Reply scan = sim::Respond(state, commands[0], Clock::now());
    // The 64 bytes hold 32 sixteen-bit entries.
    ASSERT_EQ(scan.bytes.size(), 64u);
    // The configured delay is handed back in the reply's delayMs, tagged as a calibration reply.
    EXPECT_EQ(scan.delayMs, 1234);
    EXPECT_EQ(scan.tag, sim::ReplyTag::Calibration);
    // Entry i sits little-endian at bytes 2i and 2i+1, so entry 5 is at bytes 10 and 11.
    EXPECT_EQ(static_cast<unsigned char>(scan.bytes[10]) | static_cast<unsigned char>(scan.bytes[11]) << 8,
              state.histogram[5]);
    // An unknown sensing letter gives an empty reply.
    EXPECT_TRUE(sim::Respond(state, commands[1], Clock::now()).bytes.empty()) << "unknown sensing type";
    sim::Respond(state, commands[2], Clock::now());
    EXPECT_EQ(state.calibrationThreshold, 320);
    EXPECT_EQ(state.calibrationGapCount, 7);
    sim::Respond(state, commands[3], Clock::now());
    EXPECT_TRUE(state.calibrationCancelled);
}

TEST(RespondTest, ModelQueryWaitsWhileASoundClipIsStored) {
    sim::PrinterState state = sim::DefaultState(101);
    // Storing a clip keeps the printer busy for soundStoreMs after the time the packet was
    // handled.
    state.soundStoreMs = 1000;
    const auto start = Clock::now();
    // The header is followed by the four clip bytes, which end up in slot 3.
    const std::string packet = Bytes({0x1B, 0x1B, 0x1C, 0x53, 0x50, 3, 4, 0, 0, 0}) + "ID3!";
    Talk(state, packet, start);
    EXPECT_EQ(state.soundClips[3], "ID3!");
    // 500 ms after the store the model query gets nothing; at 1001 ms, past the 1000 ms, it is
    // answered.
    EXPECT_EQ(Talk(state, "^PI0\r\n", start + std::chrono::milliseconds(500)), "");
    EXPECT_EQ(Talk(state, "^PI0\r\n", start + std::chrono::milliseconds(1001)), "KR-D420\r\n");
}

TEST(RespondTest, LabelsAreCountedWithTheirLines) {
    sim::PrinterState state = sim::DefaultState(201);
    // The counter is read first so that only this stream's labels are measured.
    const long before = state.counters[2][0];
    // The stream holds a tago label printed twice, a zpl label printed three times, a
    // settings-only format, a directory listing, a P0, and a line-print form. The settings format
    // and the P0 add no label.
    Talk(state, "SW812\r\nT10,10,3,1,1,0,0,N,N,'A'\r\nP2\r\n"
                "^XA^FO10,10^FDHello^FS^PQ3,0,1,Y^XZ\r\n"
                "^XA^JUS^XZ\r\n"
                "^XA^WD*:*.*^XZ\r\n"
                "P0\r\n"
                "! 0 200 200 300 1\r\nSCALE-TEXT AB.CSF 10 10 0 10 Hi\r\nFORM\r\nPRINT\r\n");
    ASSERT_EQ(state.labels.size(), 4u);
    EXPECT_EQ(state.labels[0].language, "tago");
    EXPECT_EQ(state.labels[0].copies, 2);
    EXPECT_EQ(state.labels[0].lines, (std::vector<std::string>{"SW812", "T10,10,3,1,1,0,0,N,N,'A'"}));
    EXPECT_EQ(state.labels[1].language, "zpl");
    EXPECT_EQ(state.labels[1].copies, 3);
    EXPECT_EQ(state.labels[2].language, "listing");
    EXPECT_EQ(state.labels[3].language, "lineprint");
    EXPECT_EQ(state.labels[3].lines.size(), 3u);
    // The copies add up: 2 + 3 + 1 + 1 = 7.
    EXPECT_EQ(state.LabelCount(), 7);
    // The family 201 counter grows by the same 7 copies.
    EXPECT_EQ(state.counters[2][0], before + 7) << "a mobile printer counts its labels";
}

// "P100000" over and over: the count passes what an int holds and stays exact; the label list keeps
// only the newest labels, dropped in batches, with its memory bounded.
TEST(RespondTest, LabelCountAndListStayBoundedAndExact) {
    sim::PrinterState state = sim::DefaultState(1);
    std::string stream;
    for (int i = 0; i < 1000; ++i) {
        stream += "P100000\r\n";
    }
    sim::CommandSplitter splitter;
    const auto commands = splitter.Feed(stream);
    for (int round = 0; round < 30; ++round) { // 30 000 labels of 100 000 copies
        for (const auto& command : commands) {
            sim::Respond(state, command, Clock::now());
        }
    }
    // 30000 labels of 100000 copies give 3000000000, above what a 32-bit int holds, while
    // labelsMade counts labels, not copies.
    EXPECT_EQ(state.LabelCount(), 3000000000LL);
    EXPECT_EQ(state.labelsMade, 30000u);

    const std::string longLine = "T10,10,3,1,1,0,0,N,N,'" + std::string(5000, 'x') + "'\r\n";
    Talk(state, longLine + "P1\r\n");
    ASSERT_FALSE(state.labels.empty());
    ASSERT_EQ(state.labels.back().lines.size(), 1u);
    // The 5000-letter line is cut to kMaxLabelLine.
    EXPECT_EQ(state.labels.back().lines[0].size(), sim::PrinterState::kMaxLabelLine);

    for (int i = 0; i < 4; ++i) { // each one a label of 10 000 lines cut to 1 KiB, 10 MB
        std::vector<std::string> lines(12000, std::string(2000, 'y'));
        // AddLabel is called directly so that each label's lines can be far larger than a command
        // would carry. Label memory must stay within its cap after every call.
        sim::detail::AddLabel(state, "listing", std::move(lines), 1);
        ASSERT_LE(state.labelMemory, sim::PrinterState::kMaxLabelMemory);
    }
    EXPECT_LE(state.labels.size(), sim::PrinterState::kMaxLabelRecords);
    // 30000 from the loop, one from the long line and four direct calls give 30005, even though
    // older entries have been dropped from the list.
    EXPECT_EQ(state.labelsMade, 30005u);
    // The 12000 lines given are cut to kMaxLabelLines.
    EXPECT_EQ(state.labels.back().lines.size(), sim::PrinterState::kMaxLabelLines);
}

// Pictures, fonts and programs share one memory counted in bytes (names included): stores past it
// are refused, erasing frees it again, and a listing of long names stays a bounded label.
TEST(RespondTest, PictureFontAndProgramMemoryIsBounded) {
    sim::PrinterState state = sim::DefaultState(101);
    const std::string name(50000, 'N');
    const std::string data(100000, '\x55');
    std::string stream;
    // Each store holds 100000 bytes under a name of about 50000, so a hundred of them far exceed
    // the shared capacity.
    for (int i = 0; i < 100; ++i) {
        stream += "IS" + std::to_string(data.size()) + ",'" + name + std::to_string(i) + "'" + data;
    }
    Talk(state, stream);
    EXPECT_LE(state.storeUsed, sim::PrinterState::kStoreCapacity);
    const std::size_t stored = state.pcxImages.size();
    // Some stores succeed before the memory fills, and the rest are refused.
    EXPECT_GT(stored, 10u);
    EXPECT_LT(stored, 100u);

    // A program as large as the whole capacity cannot fit next to the stored pictures.
    Talk(state, "XS'E:P.BAS'\r\n" + std::string(sim::PrinterState::kStoreCapacity, 'z') + "\r\nXE\r\n");
    EXPECT_TRUE(state.basicPrograms["E:"].empty()) << "a program that does not fit is refused";

    for (int i = 0; i < 100; ++i) {
        Talk(state, "II\r\n");
    }
    EXPECT_LE(state.labelMemory, sim::PrinterState::kMaxLabelMemory);
    // The newest listing still names every stored picture, one line each, while label memory stays
    // capped.
    EXPECT_EQ(state.labels.back().lines.size(), stored);

    // The '*' pattern erases every picture and brings the counted bytes back to zero.
    Talk(state, "ID'*'\r\n");
    EXPECT_TRUE(state.pcxImages.empty());
    EXPECT_EQ(state.storeUsed, 0u);
    Talk(state, "XS'E:P.BAS'\r\n10 END\r\nXE\r\n");
    EXPECT_EQ(state.basicPrograms["E:"].count("P.BAS"), 1u) << "freed memory takes programs again";
}

TEST(RespondTest, FieldsCanBeSetByName) {
    sim::PrinterState state = sim::DefaultState(101);
    std::string error;
    // byte.0x14 takes a hex index, rfid.epc takes hex digits that become bytes, and histogram
    // needs all 32 values.
    const std::pair<const char*, const char*> good[] = {
        {"model", "KR-X5"},
        {"firmware-date", "010121"},
        {"status.cp", "0x84,0x40"},
        {"byte.0x14", "600"},
        {"text.5", "3"},
        {"switch.4", "96"},
        {"counter.1.1", "42"},
        {"drive.D", "4096"},
        {"file.D:X.CSF", "10"},
        {"rfid.epc", "A0B1"},
        {"bt.name", "PRN"},
        {"receipt-emulation", "on"},
        {"histogram",
         "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32"}};
    for (const auto& [key, value] : good) {
        EXPECT_TRUE(sim::SetField(state, key, value, error)) << key << ": " << error;
    }
    EXPECT_EQ(state.model, "KR-X5");
    EXPECT_EQ(state.cpStatus[0], 0x84);
    EXPECT_EQ(state.byteSettings[0x14], 600);
    EXPECT_EQ(state.counters[1][1], 42);
    EXPECT_EQ(state.drives["D:"].files["X.CSF"].bytes.size(), 10u);
    EXPECT_EQ(state.rfidState.epc.substr(0, 2), "\xA0\xB1");
    EXPECT_EQ(state.histogram[31], 32);
    EXPECT_TRUE(state.receiptEmulation);

    // Each entry fails on one point: an unknown key, a non-number, a date of the wrong form, a
    // status byte of 300, a byte index of 256, counter kind 3, the Q: drive the printer lacks,
    // non-hex EPC digits, two histogram values instead of 32, or a switch value of 256.
    const std::pair<const char*, const char*> bad[] = {
        {"nonsense", "1"},    {"dpi", "fast"},      {"firmware-date", "2020-01"}, {"status.cp", "300,0"},
        {"byte.256", "1"},    {"counter.3.0", "1"}, {"file.Q:X.GRF", "1"},        {"rfid.epc", "XYZ"},
        {"histogram", "1,2"}, {"switch.1", "256"}};
    for (const auto& [key, value] : bad) {
        // error is cleared so that each case has to write its own message.
        error.clear();
        EXPECT_FALSE(sim::SetField(state, key, value, error)) << key;
        EXPECT_FALSE(error.empty()) << key;
    }
}

} // namespace

namespace {

TEST(RespondTest, AnyBytesLeaveEveryFamilyStanding) {
    // Real command heads glued to random bytes, for every family; nothing may crash or hang.
    const std::vector<std::string> heads = {"^PI",
                                            "^PI3,",
                                            "^MBS",
                                            "^MBR",
                                            "^MBY",
                                            "^MBU",
                                            "^MBZ",
                                            "~DG",
                                            "~DU",
                                            "~DY",
                                            "^HW",
                                            "^ID",
                                            "IS",
                                            "ID'",
                                            "XS'",
                                            "XN'",
                                            "XD'",
                                            "ZB'",
                                            "DT",
                                            "DD'",
                                            ">RFW,",
                                            ">RFR,",
                                            ">RFZ,'",
                                            ">RFS,",
                                            ">RFI,",
                                            "*MXd,",
                                            "^MXs,",
                                            "SA",
                                            "TA",
                                            "P",
                                            "^XA",
                                            "^XZ",
                                            "^PQ",
                                            "~SD",
                                            "^SC",
                                            "^ST",
                                            "\x1B\x19\x19",
                                            "\x1B\x1C\x1F",
                                            "\x1B\x1C\x4A",
                                            "\x1F\x1F\x70",
                                            "\x1B\x1B\x1C\x53\x50",
                                            "\x1B\x1F\xAA\x55",
                                            "\r\n",
                                            "'",
                                            ","};
    // A fixed seed makes the streams the same on every run, so a crash can be reproduced.
    std::mt19937 random(99);
    for (const int family : {1, 101, 201}) {
        // One state per family is kept across all 300 rounds, so whatever one round leaves behind
        // carries into the next.
        sim::PrinterState state = sim::DefaultState(family);
        state.rfid = true;
        for (int round = 0; round < 300; ++round) {
            std::string stream;
            while (stream.size() < 300) {
                // Each piece is either a real command head or a single random byte, chosen at
                // random, until the stream reaches at least 300 bytes.
                if (random() % 2 == 0) {
                    stream += heads[random() % heads.size()];
                } else {
                    stream += static_cast<char>(random() % 256);
                }
            }
            Talk(state, stream);
        }
        // After all the random streams, the state must still report a model.
        EXPECT_FALSE(state.model.empty());
    }
}

} // namespace
