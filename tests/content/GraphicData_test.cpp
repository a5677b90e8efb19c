/*
 * Checks building graphic downloads for the printer and managing its graphic storage. GrfData
 * writes a ~DG command with hex or Z64 text. PngData writes a ~DY command with base64 text and a
 * CRC, and both end in ^XA/^XZ. ParseDriveReply turns a listing reply into rows and free space.
 * GraphicStorage uses those listings for two drives, removing or test-printing files through the
 * scripted connection, and it refuses both once a reply was abnormal. SendGraphic sends a download
 * in 4096-byte pieces with pauses and progress, and it stops when asked.
 */
#include "ContentFixture.h"
#include "content/GraphicData.h"
#include "content/GraphicStorage.h"
#include "content/ImageConverter.h"
#include "foundation/GraphicData.h"

namespace marlinq::test {
namespace {

using platform::MonoImage;

// Rows are padded to whole 4-byte groups, so 10 dots take 4 bytes per row and 8 bytes for 2 rows,
// as in the header. The top row is FF C0 followed by zeros: 10 set bits, then blank padding. The
// bottom row's one dot at x = 9 is bit 0x40 of its second byte.
TEST(GraphicData, GrfRowsArePaddedTopFirstWithUnusedBitsBlank) {
    MonoImage m = MonoImage::Blank(10, 2);
    for (int x = 0; x < 10; ++x)
        m.SetDot(x, 0); // top row all black, bottom row white but for its last dot
    m.SetDot(9, 1);
    const std::string data = GrfData(m, "R:", "LOGO");
    EXPECT_EQ(data, "~DGR:LOGO.GRF,8,4,FFC00000"
                    "00400000"
                    "^XA\r\n^XZ\r\n");
    // A width of 32 has no padding: every byte is picture.
    MonoImage full = MonoImage::Blank(32, 1);
    for (int x = 0; x < 32; ++x)
        full.SetDot(x, 0);
    EXPECT_EQ(GrfData(full, "E:", "A"), "~DGE:A.GRF,4,4,FFFFFFFF^XA\r\n^XZ\r\n");
}

// 600 dots are 75 bytes, padded to 76 per row, and 300 rows give the 22800 bytes in the header.
// The Z64 text must be less than a fifth of the hex text, and both must decode to the same bytes.
TEST(GraphicData, CompressedGrfCarriesTheSameBytesInAFractionOfTheText) {
    // A label-like picture: a frame, a bar and a dotted field, 600 x 300.
    platform::MonoImage m = platform::MonoImage::Blank(600, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x)
            if (x < 4 || y < 4 || x > 595 || y > 295 || (y > 100 && y < 140) || (y > 200 && (x + y) % 5 == 0))
                m.SetDot(x, y);
    const std::string hex = GrfData(m, "R:", "PIC");
    const std::string z64 = GrfData(m, "R:", "PIC", GraphicEncoding::Z64);
    const std::string head = "~DGR:PIC.GRF,22800,76,";
    ASSERT_EQ(hex.rfind(head, 0), 0u);
    ASSERT_EQ(z64.rfind(head + ":Z64:", 0), 0u);
    ASSERT_EQ(z64.substr(z64.size() - 10), "^XA\r\n^XZ\r\n");
    EXPECT_LT(z64.size() * 5, hex.size());
    // Both read back through the decoder the emulator and the preview use.
    const auto decode = [&](const std::string& data) {
        return kvx::DecodeGraphicText(std::string_view(data).substr(head.size()), 22800, 76);
    };
    const kvx::GraphicResult plain = decode(hex), packed = decode(z64);
    ASSERT_TRUE(plain.complete && plain.error.empty()) << plain.error;
    ASSERT_TRUE(packed.complete && packed.error.empty()) << packed.error;
    EXPECT_EQ(packed.bytes, plain.bytes);
    // The decoder's used count must end exactly where the 10 trailing characters ^XA\r\n^XZ\r\n
    // begin.
    EXPECT_EQ(head.size() + packed.used + 10, z64.size());
}

// PngStoredWidth rounds to the nearest multiple of 8, with halves going up and never below 8: 100
// gives 104, 99 gives 96, 3 and 1 give 8. The CRC vectors include the standard check value 0x31C3
// for "123456789". Base64 pads with '=' to whole groups of four.
TEST(GraphicData, PngWidthsBase64AndCrc) {
    const struct {
        int in, out;
    } widths[] = {{100, 104}, {99, 96}, {96, 96},     {101, 104},  {97, 96},
                  {3, 8},     {1, 8},   {2496, 2496}, {2495, 2496}};
    for (const auto& w : widths)
        EXPECT_EQ(PngStoredWidth(w.in), w.out) << w.in;
    EXPECT_EQ(Crc16Xmodem("abc"), 0x9DD6);
    EXPECT_EQ(Crc16Xmodem("123456789"), 0x31C3);
    const struct {
        std::string in, out;
    } b64[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
               {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFF\xFE", "//4="}};
    for (const auto& c : b64)
        EXPECT_EQ(Base64({reinterpret_cast<const std::uint8_t*>(c.in.data()), c.in.size()}), c.out);
}

// The base64 text lies between ",:B64:" and the last ':'. The last ':' is followed by its CRC as
// four lowercase hex digits, then ^XA/^XZ.
TEST(GraphicData, PngDownloadCarriesLengthRowBytesTextAndCrc) {
    MonoImage m = MonoImage::Blank(100, 3);
    m.SetDot(0, 0);
    const std::string data = PngData(m, "R:", "AB_1");
    ASSERT_EQ(data.rfind("~DYR:AB_1.PNG,p,p,", 0), 0u);
    const auto b64 = data.find(",:B64:");
    const auto crcAt = data.rfind(':');
    const std::string text = data.substr(b64 + 6, crcAt - b64 - 6);
    char crc[8];
    std::snprintf(crc, sizeof crc, "%04x", Crc16Xmodem(text));
    EXPECT_EQ(data.substr(crcAt), std::string(":") + crc + "^XA\r\n^XZ\r\n");
    // Row bytes of the width before rounding: 100 dots are 16 bytes.
    EXPECT_NE(data.find(",16,:B64:"), std::string::npos);
    // The PNG inside is 104 dots wide, its length the one announced.
    const auto png = platform::DecodePng([&] {
        std::vector<std::uint8_t> bytes;
        const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        int bits = 0, value = 0;
        for (char c : text) {
            if (c == '=')
                break;
            value = (value << 6) | static_cast<int>(alphabet.find(c));
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                bytes.push_back(static_cast<std::uint8_t>(value >> bits));
                value &= (1 << bits) - 1;
            }
        }
        return bytes;
    }());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 104);
    // The dot set at (0, 0) reads back as 0 in the PNG's first row.
    EXPECT_EQ(png->Row(0)[0], 0);
}

// LimitGraphicSize caps the width at 2496 and flags that it did. CheckDownloadSize compares a byte
// count with the free space given as KB text. 1023 KB fits in "1024" but 1024 KB does not, and
// "N/A" never fits. The maximum reported is 5120 KB even when more is free.
TEST(GraphicData, SizeNameAndFirmwareChecks) {
    const LimitedSize big = LimitGraphicSize(3000, 1000);
    EXPECT_EQ(big.width, 2496);
    EXPECT_EQ(big.height, 1000);
    EXPECT_TRUE(big.limited);
    EXPECT_FALSE(LimitGraphicSize(2496, 2496).limited);

    const SizeCheck tooBig = CheckDownloadSize(6000u * 1024, "6000");
    EXPECT_FALSE(tooBig.fits);
    EXPECT_EQ(tooBig.maxKb, 5120u);
    EXPECT_EQ(SizeWarningText(tooBig), "The file size is too large to save.\nThe file size : 6000 "
                                       "KB\nDownloadable file size : 0 KB ~ 5120 KB");
    EXPECT_TRUE(CheckDownloadSize(1023u * 1024, "1024").fits);
    EXPECT_FALSE(CheckDownloadSize(1024u * 1024, "1024").fits); // S/1024 must be below F
    EXPECT_FALSE(CheckDownloadSize(100, "N/A").fits);
    EXPECT_EQ(BitmapBytes(10, 2), 40u + 8u + 8u);

    // Names of 1 to 8 characters pass. An empty name, nine characters, or any of . , / : < > ^ ~
    // CR LF fails.
    for (const char* good : {"AB_1", "LOGO", "a-b", "12345678", "X"})
        EXPECT_TRUE(ValidGraphicName(good)) << good;
    for (const char* bad :
         {"", "123456789", "A.B", "A,B", "A/B", "A:B", "A<B", "A>B", "A^B", "A~B", "A\r\nB"})
        EXPECT_FALSE(ValidGraphicName(bad)) << bad;

    // Only the listed families and models can pass. The six digits after the version are not
    // compared as one number: 010120 passes for family 101 where 052319 fails. A reply with no
    // version fails.
    const struct {
        int family;
        const char* model;
        const char* reply;
        bool allowed;
    } dates[] = {
        {101, "KR-Q410", "V1.00 052419\r\n", true},        {101, "KR-Q410", "V1.00 052319\r\n", false},
        {101, "KR-Q410", "V1.00 010120\r\n", true},        {201, "KR-M410", "V1.00 120220\r\n", true},
        {201, "KR-M410", "V1.00 120120\r\n", false},       {1, "KR-T410", "V1.00 010199\r\n", false},
        {101, "KR-M710_LABEL", "V1.00 010125\r\n", false}, {101, "KR-Q410", "\r\n", false},
    };
    for (const auto& d : dates)
        EXPECT_EQ(PngDownloadAllowed(d.family, d.model, d.reply), d.allowed) << d.family << " " << d.reply;
}

// Each "* drive:NAME.EXT size" line becomes a row sized in whole KB, rounded down: 1234 gives 1,
// 204800 gives 200. The "BYTES FREE" line gives the free text in KB: 1048576 gives "1024" and 2048
// gives "2". Without such a line the free text is "N/A".
TEST(GraphicStorageParse, ListingRepliesBecomeRowsAndFreeSpace) {
    const std::vector<std::string> both = {"GRF", "PNG"};
    const std::string grf = "\x02\r\n- DIR R:*.GRF\r\n* R:LOGO.GRF 1234\r\n* R:BIG.GRF 204800\r\nR:RAM "
                            "1048576 BYTES FREE\r\n\x03";
    const std::string png = "\x02\r\n- DIR R:*.PNG\r\n* R:PIC.PNG 4096\r\nR:RAM 1048576 BYTES FREE\r\n\x03";
    const DriveListing listing = ParseDriveReply(grf + png, "R:", both);
    EXPECT_EQ(listing.rows,
              (std::vector<StorageRow>{{"R:", "LOGO.GRF", 1}, {"R:", "BIG.GRF", 200}, {"R:", "PIC.PNG", 4}}));
    EXPECT_EQ(listing.freeText, "1024");

    const DriveListing empty =
        ParseDriveReply("\x02\r\n- DIR E:*.GRF\r\nE:ONBOARD FLASH 2048 BYTES FREE\r\n\x03", "E:", both);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.freeText, "2");

    const DriveListing noFree = ParseDriveReply("\x02\r\n* R:LOGO.GRF 1234\r\n\x03", "R:", both);
    EXPECT_EQ(noFree.freeText, "N/A");
    EXPECT_FALSE(CheckDownloadSize(10, noFree.freeText).fits);

    // A four-letter extension is cut after three; its fourth letter starts the size text (size 0).
    const DriveListing four =
        ParseDriveReply("* R:LOGO.GRFX 1234\r\nR:RAM 10 BYTES FREE\r\n\x03", "R:", both);
    ASSERT_EQ(four.rows.size(), 1u);
    EXPECT_EQ(four.rows[0], (StorageRow{"R:", "LOGO.GRF", 0}));
    // Pieces without a full stop, or with it first, are no files.
    EXPECT_TRUE(ParseDriveReply("* R:.GRF 12\r\nR:NOFILE 1\r\n", "R:", both).rows.empty());
    // Remove uses ^ID and a test print uses ^IM at position 0,100, each wrapped in ^XA/^XZ.
    EXPECT_EQ(RemoveCommand({"R:", "LOGO.GRF", 0}), "^XA\r\n^IDR:LOGO.GRF\r\n^XZ\r\n");
    EXPECT_EQ(TestPrintCommand({"R:", "LOGO.GRF", 0}), "^XA\r\n^F00,100^IMR:LOGO.GRF^FS\r\n^XZ\r\n");
    EXPECT_EQ(StorageQueryText("R:", "GRF"), "^XA\r\n^HWR:*.GRF\r\n^XZ\r\n");
}

class GraphicStorageTest : public ContentFixture {
protected:
    // Scripts one storage query for a drive and extension, answered with the given reply.
    void ExpectListing(const std::string& drive, const std::string& ext, const std::string& reply) {
        fake.ExpectWrite(StorageQueryText(drive, ext)).Reply(reply);
    }
};

// ReadStorages queries R: and then E:, once for each extension. The first two writes must be at
// least 50 apart in WriteTimes' units. Exists ignores case and looks only at the selected drive.
// The second round's listings are scripted before Remove, so Remove must send its three ^ID
// commands and then read both drives again.
TEST_F(GraphicStorageTest, ListsTwoDrivesWithPausesThenRemovesAndListsAgain) {
    GraphicStorage storage;
    storage.extensions = {"GRF", "PNG"};
    const std::string r = "\x02\r\n* R:LOGO.GRF 2048\r\nR:RAM 1048576 BYTES FREE\r\n\x03";
    const std::string e = "\x02\r\nE:ONBOARDFLASH 4096 BYTES FREE\r\n\x03";
    for (int round = 0; round < 2; ++round) {
        ExpectListing("R:", "GRF", r);
        ExpectListing("R:", "PNG", "\x02\r\nR:RAM 1048576 BYTES FREE\r\n\x03");
        ExpectListing("E:", "GRF", e);
        ExpectListing("E:", "PNG", e);
        if (round == 0) {
            ASSERT_TRUE(storage.ReadStorages());
            EXPECT_FALSE(storage.abnormal);
            EXPECT_EQ(storage.Shown().rows, (std::vector<StorageRow>{{"R:", "LOGO.GRF", 2}}));
            EXPECT_TRUE(storage.Exists("logo.grf"));
            storage.selectedDrive = 1;
            EXPECT_EQ(storage.Shown().freeText, "4");
            EXPECT_FALSE(storage.Exists("LOGO.GRF"));
            storage.selectedDrive = 0;
            const auto writes = WriteTimes();
            ASSERT_EQ(writes.size(), 4u);
            EXPECT_GE(writes[1] - writes[0], 50u);
            fake.ExpectWrite("^XA\r\n^IDR:LOGO.GRF\r\n^XZ\r\n");
            fake.ExpectWrite("^XA\r\n^IDR:A.GRF\r\n^XZ\r\n");
            fake.ExpectWrite("^XA\r\n^IDR:B.PNG\r\n^XZ\r\n");
        }
    }
    EXPECT_TRUE(storage.Remove({{"R:", "LOGO.GRF", 2}, {"R:", "A.GRF", 0}, {"R:", "B.PNG", 0}}));
    EXPECT_TRUE(fake.ScriptDone());
}

// The E: reply lacks the drive name, so the whole listing is dropped. Even R:, which answered
// normally, shows no rows and "N/A".
TEST_F(GraphicStorageTest, AReplyWithoutTheDriveNameAbortsTheListing) {
    GraphicStorage storage;
    ExpectListing("R:", "GRF", "\x02\r\nR:RAM 10 BYTES FREE\r\n\x03");
    ExpectListing("E:", "GRF", "\x02\r\ngarbage\r\n\x03");
    EXPECT_FALSE(storage.ReadStorages());
    EXPECT_TRUE(storage.abnormal);
    EXPECT_TRUE(storage.Shown().rows.empty());
    EXPECT_EQ(storage.Shown().freeText, "N/A");
    // While abnormal nothing is removed or printed.
    EXPECT_FALSE(storage.Remove({{"R:", "A.GRF", 0}}));
    EXPECT_FALSE(storage.TestPrint({{"R:", "A.GRF", 0}}));
    EXPECT_EQ(ListingErrorText(),
              "Abnormal data has been detected.\n"
              "Please reboot the printer and wait for a while, and then try to read storage again.");
}

// 8292 bytes go as two 4096-byte pieces and a 100-byte rest, with 2 steps. The pause between the
// first two pieces must be exactly 50.
TEST_F(GraphicStorageTest, DownloadGoesInPiecesWithPausesAndProgress) {
    const std::string data(4096 * 2 + 100, 'x');
    fake.ExpectWrite(std::string(4096, 'x'));
    fake.ExpectWrite(std::string(4096, 'x'));
    fake.ExpectWrite(std::string(100, 'x'));
    std::vector<std::pair<int, int>> progress;
    EXPECT_EQ(SendGraphic(
                  data,
                  [&](int p, int s) {
                      progress.push_back({p, s});
                  },
                  nullptr),
              SendResult::Done);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {2, 2}}));
    const auto times = WriteTimes();
    EXPECT_EQ(times[1] - times[0], 50u);
    // A stop between pieces sends nothing more.
    std::atomic<bool> stop{true};
    // A stop flag that is already set makes the send end without Done.
    EXPECT_NE(SendGraphic(data, {}, &stop), SendResult::Done);
}

} // namespace
} // namespace marlinq::test
