/*
 * Checks the PCX store helpers: the default name taken from a file title, the store and recall
 * text sent over a scripted connection, the receipt-emulation wrapping, and the bytes stored for a
 * picture file. Each send test sets the interface kind on the common port before sending, and the
 * expected writes show the data split into pieces by that kind. The fixture supplies the fake
 * connection, the temporary folder and the printer choice.
 */
#include "ContentFixture.h"
#include "content/PcxStore.h"

namespace marlinq::test {
namespace {

class PcxStoreTest : public ContentFixture {};

// The expectations match dropping the last four characters of the title, then keeping at most 10
// characters when the second argument is non-zero and 8 when it is zero. For example "A.JPEG"
// loses "JPEG" and leaves "A.", and "X.P" is shorter than four characters, so it leaves "".
TEST_F(PcxStoreTest, NamesComeFromTheFileTitle) {
    const struct {
        const char* title;
        int qx;
        const char* name;
    } cases[] = {
        {"LOGO.BMP", 1, "LOGO"},
        {"LOGO.BMP", 0, "LOGO"},
        {"VERYLONGNAME12.PCX", 1, "VERYLONGNA"},
        {"VERYLONGNAME12.PCX", 0, "VERYLONG"},
        {"A.JPEG", 1, "A."},
        {"X.P", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PcxDefaultName(c.title, c.qx), c.name) << c.title;
    // The name is written between single quotes in the IS and IR commands, and the commands end in
    // a carriage return. A quote, a carriage return or an empty name is refused.
    EXPECT_TRUE(ValidPcxName("LOGO"));
    EXPECT_FALSE(ValidPcxName("A'B"));
    EXPECT_FALSE(ValidPcxName("A\rP1"));
    EXPECT_FALSE(ValidPcxName(""));
}

TEST_F(PcxStoreTest, StoreAnnouncesTheSizeAndSendsPiecesThenRecallsAndPrints) {
    // 10000 bytes make a store larger than one 4096-byte piece, so the serial case must split it.
    const std::vector<std::uint8_t> bytes(10000, 0x55);
    const std::string body(bytes.begin(), bytes.end());
    // The serial pieces add up to the whole body: 4096 + 4096 + 1808 = 10000. Ethernet takes the
    // body in one write.
    const struct {
        int kind;
        std::vector<std::size_t> pieces;
    } cases[] = {
        {kInterfaceSerial, {4096, 4096, 1808}},
        {kInterfaceEthernet, {10000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ScriptedConnection local;
        ScopedConnection scope(local);
        CCommonPort::Instance().interfaceKind = c.kind;
        // The header gives the byte count and the quoted name, then the raw bytes follow in the
        // pieces queued below.
        local.ExpectWrite("IS10000,'LOGO'");
        std::size_t at = 0;
        for (const std::size_t n : c.pieces) {
            local.ExpectWrite(body.substr(at, n));
            at += n;
        }
        // Two carriage returns close the stored data. The recall then places the picture at
        // 100,100, and P1 prints it.
        local.ExpectWrite("\r\r");
        local.ExpectWrite("IR100,100,'LOGO'\rP1\r");
        EXPECT_EQ(SendPcxStore(bytes, "LOGO", {}), SendResult::Done);
        EXPECT_TRUE(local.ScriptDone());
    }
}

TEST_F(PcxStoreTest, ReceiptEmulationWrapsTheStoreAndThePrnFile) {
    // Family 201 with receipt emulation on is the case where the label wrap applies.
    // ExpectSwitch(0) and ExpectSwitch(1) bracket the whole store and recall.
    UsePrinter(201, u"KR-M410").posEmulation = true;
    ASSERT_TRUE(LabelWrapApplies());
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    ExpectSwitch(0);
    fake.ExpectWrite("IS3,'A'");
    fake.ExpectWrite(std::string("\x01\x02\x03"));
    fake.ExpectWrite("\r\r");
    fake.ExpectWrite("IR100,100,'A'\rP1\r");
    ExpectSwitch(1);
    EXPECT_EQ(SendPcxStore(bytes, "A", {}), SendResult::Done);
    // The wrapped PRN file is 22 bytes: a 5-byte switch sequence, "IS3,'A'" (7), the 3 data bytes,
    // "\r\r" (2) and a closing 5-byte switch. The length is given explicitly because the string
    // holds zero bytes. Neither form of the PRN file holds the recall.
    EXPECT_EQ(PcxPrnFile(bytes, "A", true),
              std::string("\x1B\x19\x19P\x00IS3,'A'\x01\x02\x03\r\r\x1B\x19\x19P\x01", 22));
    EXPECT_EQ(PcxPrnFile(bytes, "A", false), "IS3,'A'\x01\x02\x03\r\r");
}

TEST_F(PcxStoreTest, CommandsAndStoredBytes) {
    // Delete commands end their lines in "\r\n", while the recall uses a bare "\r".
    EXPECT_EQ(PcxDeleteCommand("LOGO"), "ID'LOGO'\r\nII\r\n");
    EXPECT_EQ(kPcxDeleteAll, "ID*\r\nII\r\n");
    EXPECT_EQ(PcxRecallCommand("10", "20", "LOGO"), "IR10,20,'LOGO'\rP1\r");
    // A picture is stored as a one-bit PCX; a file the kit cannot decode goes unchanged.
    const std::string bmp = [] {
        // A 9 x 3 blank picture with a single dot set at x 4, row 1, encoded as a one-bit BMP.
        platform::MonoImage m = platform::MonoImage::Blank(9, 3);
        m.SetDot(4, 1);
        const auto b = platform::EncodeBmp1(m);
        return std::string(b.begin(), b.end());
    }();
    const auto stored = PcxStoreBytes(folder.Write("p.bmp", bmp), platform::DitherMethod::Bayer8);
    ASSERT_TRUE(stored);
    const auto back = platform::DecodePcx(*stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 9);
    // Decoded rows hold three bytes per pixel, so x * 3 indexes a pixel. The set dot reads 0 and
    // its neighbour at x 3 reads 255.
    EXPECT_EQ(back->Row(1)[4 * 3], 0);
    EXPECT_EQ(back->Row(1)[3 * 3], 255);
    // A file that cannot be decoded as a picture is stored byte for byte, and a missing file gives
    // no result at all.
    const auto raw = PcxStoreBytes(folder.Write("q.pcx", "not a picture"), platform::DitherMethod::None);
    EXPECT_EQ(std::string(raw->begin(), raw->end()), "not a picture");
    EXPECT_FALSE(PcxStoreBytes(folder.Path("missing.pcx"), platform::DitherMethod::None));
}

} // namespace
} // namespace marlinq::test
