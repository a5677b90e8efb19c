// The font download: the bytes of each printer format, what a printer takes by family, model and
// firmware date, the CSF/D: rule, removal and test prints, over the scripted connection.
#include "content/ContentFixture.h"
#include "content/ImageConverter.h"
#include "content/TtfDownload.h"
#include "foundation/CommandBuffer.h"
#include "platform/CodePage.h"
#include "platform/FontFace.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace marlinq::test {
namespace {

// The trailer that every download form shown here ends with.
const std::string kEnd = "^XA\r\n^XZ\r\n";

// Bytes follow i * 37 + 11, cut to 8 bits, so they cover many values without being all the same.
// For example, i 0 gives 11 and i 1 gives 48.
std::vector<std::uint8_t> FontBytes(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return bytes;
}

// Counts the recorded pauses of exactly ms milliseconds.
long Count(const std::vector<int>& pauses, int ms) {
    return std::count(pauses.begin(), pauses.end(), ms);
}

// Empty pieces are kept, a trailing separator gives a final empty piece, and text without the
// separator comes back as one piece.
std::vector<std::string> Split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find(by); at != std::string::npos; at = text.find(by, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + by.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

TEST(FontDownloadData, HexFontHasLinesOf32BytesAndDecodesBack) {
    const std::vector<std::uint8_t> font = FontBytes(1000);
    const std::string data = FontDownloadData("FNT", "E:", "AB", font);
    // The head gives the drive, the name and the byte count, then the hex data starts on the next
    // line.
    const std::string head = "~DUE:AB,1000,\r\n";
    ASSERT_EQ(data.substr(0, head.size()), head);
    ASSERT_EQ(data.substr(data.size() - kEnd.size()), kEnd);
    const std::string body = data.substr(head.size(), data.size() - head.size() - kEnd.size());
    const std::vector<std::string> lines = Split(body, "\r\n");
    // 1000 bytes give 2000 hex digits. At 64 digits (32 bytes) per line, that is 31 full lines of
    // 992 bytes and a last line of 8 bytes, or 16 digits.
    ASSERT_EQ(lines.size(), 32u); // 31 line breaks inside the data
    std::string digits;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), i < 31 ? 64u : 16u) << "line " << i;
        digits += lines[i];
    }
    ASSERT_EQ(digits.size(), 2000u);
    for (std::size_t i = 0; i < font.size(); ++i) {
        ASSERT_EQ(std::stoi(digits.substr(2 * i, 2), nullptr, 16), font[i]) << "byte " << i;
        // Every digit must be a hex digit and not lower case.
        ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(digits[2 * i])) && !std::islower(digits[2 * i]));
    }
    // A font of exactly one line has no break inside, one of 33 bytes one.
    EXPECT_EQ(FontDownloadData("FNT", "R:", "X", FontBytes(32)).size(), 12 + 64 + kEnd.size());
    // The head "~DUR:X,32,\r\n" is 12 characters. 32 bytes make one 64-digit line. 33 bytes add a
    // line break and one more 2-digit line.
    EXPECT_EQ(FontDownloadData("FNT", "R:", "X", FontBytes(33)).size(), 12 + 66 + 2 + kEnd.size());
}

TEST(FontDownloadData, BinaryFormsCarryTheFileUnchanged) {
    const std::vector<std::uint8_t> font = FontBytes(300);
    const std::string file(font.begin(), font.end());
    // TTF and TTE keep the ~DY head with their drive and size. CSF has a 16-byte binary head: four
    // fixed bytes, the name padded with zero bytes or cut to eight, and the size as four bytes,
    // least significant first.
    const struct {
        const char* extension;
        const char* drive;
        const char* name;
        std::string head;
    } cases[] = {
        {"TTF", "R:", "ARIAL", "~DYR:ARIAL,b,T,300,,"},
        {"TTE", "E:", "ARIAL", "~DYE:ARIAL,b,E,300,,"},
        // 1B 1F AA 55, "AB" and six zero bytes, 300 = 0x12C least significant byte first.
        {"CSF", "D:", "AB",
         std::string("\x1B\x1F\xAA\x55"
                     "AB\0\0\0\0\0\0"
                     "\x2C\x01\x00\x00",
                     16)},
        // A name longer than the field keeps its first eight bytes.
        {"CSF", "D:", "ABCDEFGHIJ",
         std::string("\x1B\x1F\xAA\x55"
                     "ABCDEFGH"
                     "\x2C\x01\x00\x00",
                     16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(FontDownloadData(c.extension, c.drive, c.name, font), c.head + file + kEnd);
    }
    // An extension without a download form gives an empty string.
    EXPECT_EQ(FontDownloadData("GRF", "R:", "AB", font), "");
}

TEST(FontOffer, ExtensionsFollowFamilyModelAndFirmwareDate) {
    using L = std::vector<std::string>;
    // The expectations read the six reply digits as month, day, year. 010121 passes the 081820
    // threshold of family 101 because its year is later, and an empty reply counts as too old.
    const struct {
        int family;
        const char* model;
        const char* reply;
        L extensions;
    } cases[] = {
        {101, "KR-D420", "V2.10 081720\r\n", {"FNT"}},
        {101, "KR-D420", "V2.10 081820\r\n", {"FNT", "TTF", "TTE"}},
        {101, "KR-D420", "V2.10 010121\r\n", {"FNT", "TTF", "TTE"}}, // the year counts first
        {101, "KR-D420", "", {"FNT"}},                               // no reply: too old
        {201, "KR-M420", "V2.10 120120\r\n", {"FNT", "CSF"}},
        {201, "KR-M420", "V2.10 120220\r\n", {"FNT", "TTF", "TTE", "CSF"}},
        {101, "KR-M710_LABEL", "V2.10 123130\r\n", {"FNT", "CSF"}},
        {1, "KR-T520", "V2.10 123130\r\n", {"FNT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.reply);
        EXPECT_EQ(FontExtensions(c.family, c.model, c.reply), c.extensions);
    }
    // D: is offered only where CSF can be, here for family 201 and for KR-M710_LABEL.
    EXPECT_EQ(FontDrives(101, "KR-D420"), (L{"R:", "E:"}));
    EXPECT_EQ(FontDrives(201, "KR-M420"), (L{"R:", "E:", "D:"}));
    EXPECT_EQ(FontDrives(101, "KR-M710_LABEL"), (L{"R:", "E:", "D:"}));
}

TEST(FontOffer, CsfLivesOnDAndNothingElseDoes) {
    const struct {
        const char* extension;
        const char* drive;
        // CSF is always shown on D:, another extension given D: is shown on R:, and every other
        // pair stays as given.
        const char* shown;
    } rules[] = {{"CSF", "R:", "D:"}, {"CSF", "E:", "D:"}, {"CSF", "D:", "D:"},
                 {"TTF", "D:", "R:"}, {"FNT", "E:", "E:"}, {"TTE", "R:", "R:"}};
    for (const auto& r : rules)
        EXPECT_EQ(DriveForExtension(r.extension, r.drive), r.shown) << r.extension << " " << r.drive;

    TtfDownload logic;
    logic.storage.extensions = {"FNT", "TTF", "TTE", "CSF"};
    logic.storage.drives = {"R:", "E:", "D:"};
    // The return value follows whether the shown drive changed: choosing CSF moves R: to D:, and
    // choosing TTF moves D: back to R:. An index past the list is refused and keeps the current
    // extension.
    EXPECT_TRUE(logic.SelectExtension(3)); // CSF while R: is shown
    EXPECT_EQ(logic.Drive(), "D:");
    EXPECT_FALSE(logic.SelectDrive(1)); // E: is refused while CSF is chosen
    EXPECT_EQ(logic.Drive(), "D:");
    EXPECT_TRUE(logic.SelectExtension(1)); // TTF leaves D: for R:
    EXPECT_EQ(logic.Drive(), "R:");
    EXPECT_TRUE(logic.SelectDrive(1));
    EXPECT_EQ(logic.Drive(), "E:");
    EXPECT_FALSE(logic.SelectExtension(7));
    EXPECT_EQ(logic.Extension(), "TTF");
}

TEST(FontCommands, RemovalIsTheBinaryCsfDeleteOrTheFormatDelete) {
    const struct {
        StorageRow row;
        std::string sent;
    } cases[] = {
        {{"D:", "AB.CSF", 1},
         std::string("\x1B\x1F\xAA\x57"
                     "AB\0\0\0\0\0\0",
                     12)},
        {{"D:", "LONGNAME9.CSF", 1},
         std::string("\x1B\x1F\xAA\x57"
                     "LONGNAME",
                     12)},
        {{"R:", "ARIAL.TTF", 1}, "^XA\r\n^IDR:ARIAL.TTF\r\n^XZ\r\n"},
        {{"E:", "ARIAL.FNT", 1}, "^XA\r\n^IDE:ARIAL.FNT\r\n^XZ\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontRemoveCommand(c.row), c.sent) << c.row.file;
}

TEST(FontCommands, TestPrintSizesComeFromDpiAndTheScaleFromInch) {
    // Non-CSF fonts get a format test print. At 203 dpi with inch 4 the sizes are the same as at
    // inch 2 in the table below.
    const std::string zpl203 = "^XA\r\n^A@N,20,20,R:AB.TTF\r\n^FO10,100\r\n"
                               "^FDThe quick brown fox jumps over the lazy dog.^FS\r\n"
                               "^A@N,30,30\r\n^FO10,130\r\n^FDThis text uses R:AB.TTF\r\n^XZ\r\n";
    EXPECT_EQ(FontTestPrintCommand({"R:", "AB.TTF", 1}, 203, 4), zpl203);
    const struct {
        int dpi;
        const char* first;
        const char* second;
    } sizes[] = {{203, "^A@N,20,20,", "^A@N,30,30\r\n^FO10,130\r\n"},
                 {300, "^A@N,40,40,", "^A@N,70,70\r\n^FO10,150\r\n"},
                 {600, "^A@N,60,60,", "^A@N,110,110\r\n^FO10,170\r\n"}};
    for (const auto& s : sizes) {
        const std::string sent = FontTestPrintCommand({"E:", "AB.FNT", 1}, s.dpi, 2);
        EXPECT_NE(sent.find(std::string(s.first) + "E:AB.FNT\r\n"), std::string::npos) << sent;
        EXPECT_NE(sent.find(s.second), std::string::npos) << sent;
    }
    // A CSF font gets a different command form whose text scales follow the inch value. At inch 2
    // they are 5 and 7, and at inch 3 the second line is scaled 10.
    EXPECT_EQ(
        FontTestPrintCommand({"D:", "AB.CSF", 1}, 203, 2),
        "! 0 200 200 300 1\r\nSCALE-TEXT AB.CSF 5 5 0 10 The quick brown fox jumps over the lazy dog.\r\n"
        "SCALE-TEXT AB.CSF 7 7 0 45 This text uses D:AB.CSF\r\nFORM\r\nPRINT\r\n");
    EXPECT_NE(FontTestPrintCommand({"D:", "AB.CSF", 1}, 203, 3).find("AB.CSF 10 10 0 45"), std::string::npos);
}

TEST(FontCommands, ButtonTextAndSizeLimits) {
    // Kilobytes are the bytes divided by 1024 and rounded down: 757076 gives 739, and 1023 gives
    // 0.
    EXPECT_EQ(FontButtonText("DejaVu Sans", 757076), "DejaVu Sans (739 KB)");
    EXPECT_EQ(FontButtonText("Tiny", 1023), "Tiny (0 KB)");
    const std::uint64_t fiveMiB = 5u * 1024 * 1024;
    const struct {
        int family;
        std::uint64_t bytes;
        const char* free;
        bool fits;
        // maxKb is the free space, capped at 5120 for family 101, and a font fits only when it is
        // strictly under that many kilobytes. 1024 bytes with 1 KB free does not fit. A free text
        // of "N/A" gives 0.
        std::uint64_t maxKb;
    } cases[] = {
        {101, fiveMiB - 1, "8000", true, 5120},
        {101, fiveMiB, "8000", false, 5120},
        {201, fiveMiB, "8000", true, 8000},
        {201, 8000 * 1024, "8000", false, 8000},
        {101, 1024, "1", false, 1},
        {201, 10, "N/A", false, 0},
    };
    for (const auto& c : cases) {
        const SizeCheck check = CheckFontSize(c.family, c.bytes, c.free);
        EXPECT_EQ(check.fits, c.fits) << c.family << " " << c.bytes << " " << c.free;
        EXPECT_EQ(check.maxKb, c.maxKb) << c.family << " " << c.bytes << " " << c.free;
    }
}

TEST(FontFiles, AFileFreeTypeRefusesIsNoFontAndAFaceIsFoundByFamily) {
    TempFolder folder;
    std::string error;
    // The error text says why a file was refused.
    EXPECT_FALSE(FontFileFace(folder.Write("junk.ttf", "not a font at all"), &error));
    EXPECT_NE(error.find("not a font file"), std::string::npos) << error;
    EXPECT_FALSE(FontFileFace(folder.Path("missing.ttf"), &error));
    EXPECT_FALSE(ReadFontFile(folder.Path("missing.ttf")));
    EXPECT_FALSE(InstalledFace("No Such Family Anywhere", false, false));
    // The installed DejaVu face is found by family, and reopening its file gives the same size.
    const std::optional<ChosenFont> face = InstalledFace("DejaVu Sans", false, false);
    ASSERT_TRUE(face) << "the test machine installs DejaVu";
    EXPECT_EQ(face->face, "DejaVu Sans");
    const std::optional<ChosenFont> file = FontFileFace(face->path, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->size, face->size);
    EXPECT_EQ(ReadFontFile(face->path)->size(), face->size);
}

TEST(FontFiles, OnlyTrueTypeOutlinesAreSentAndACollectionFaceGoesAlone) {
    // Fonts of other outlines are refused with the reason, whatever FreeType opens.
    const struct {
        const char* file;
        const char* reason;
    } refused[] = {
        {"/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf", "PostScript (CFF) outlines"},
        {"/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1", "not a TrueType font"},
    };
    // These files are only checked where the machine has them. Each one must be refused with its
    // outline reason, even where FreeType can open it.
    for (const auto& r : refused) {
        if (!std::filesystem::exists(r.file))
            continue;
        std::string error;
        EXPECT_FALSE(FontFileFace(r.file, &error)) << r.file;
        EXPECT_NE(error.find(r.reason), std::string::npos) << error;
        EXPECT_FALSE(InstalledFace("Nimbus Sans", false, false, &error)) << "the face is CFF";
    }
    // A single TrueType font goes as it is.
    const std::optional<ChosenFont> dejavu = InstalledFace("DejaVu Sans", false, false);
    ASSERT_TRUE(dejavu);
    // A single TrueType file is sent exactly as it is read.
    EXPECT_EQ(FontBytesToSend(*dejavu), ReadFontFile(dejavu->path));

    const std::optional<ChosenFont> mono = InstalledFace("WenQuanYi Zen Hei Mono", false, false);
    if (!mono)
        GTEST_SKIP() << "fonts-wqy-zenhei is not installed";
    // A .ttc collection is cut down to the chosen face. The result is smaller than the file and
    // starts with the 00 01 00 00 version of a standalone TrueType font.
    ASSERT_EQ(std::filesystem::path(mono->path).extension(), ".ttc");
    const auto bytes = FontBytesToSend(*mono);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), mono->size);
    EXPECT_LT(bytes->size(), std::filesystem::file_size(mono->path));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + 4),
              (std::vector<std::uint8_t>{0, 1, 0, 0}));
    // A standalone font of that face alone: FreeType opens it as one face of that family, and the
    // whole-font check value adds up.
    std::string error;
    // The cut font holds one face only: index 0 opens as the family, and index 1 does not exist.
    const auto face = platform::FontFace::FromBytes(*bytes, 0, &error);
    ASSERT_TRUE(face) << error;
    EXPECT_EQ(face->FamilyName(), "WenQuanYi Zen Hei Mono");
    EXPECT_FALSE(platform::FontFace::FromBytes(*bytes, 1));
    // Sums big-endian 32-bit words over the whole font, reading four bytes at a time, so the font
    // length must be a multiple of four. 0xB1B0AFBA is the whole-font total that the TrueType
    // checksum adjustment is defined to give.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes->size(); i += 4)
        sum += static_cast<std::uint32_t>((*bytes)[i]) << 24 | (*bytes)[i + 1] << 16 | (*bytes)[i + 2] << 8 |
               (*bytes)[i + 3];
    EXPECT_EQ(sum, 0xB1B0AFBAu);
    // The printer would get the regular face: a style the family lacks is refused.
    EXPECT_FALSE(InstalledFace("WenQuanYi Zen Hei Mono", true, false, &error));
    // Asking for a bold face the family lacks is refused, and so is a face index the collection
    // does not have.
    EXPECT_NE(error.find("no bold face"), std::string::npos) << error;
    ChosenFont other = *mono;
    other.index = 99;
    EXPECT_FALSE(FontBytesToSend(other, &error));
    EXPECT_NE(error.find("no face 99"), std::string::npos) << error;
}

class TtfDownloadTest : public ContentFixture {
protected:
    // One listing of every drive for every extension; each file ("R:ARIAL.TTF 2048") answers the
    // query of its drive and extension only, as a printer's pattern match does.
    void ExpectListing(const TtfDownload& logic, const std::vector<std::string>& files) {
        for (const std::string& drive : logic.storage.drives)
            for (const std::string& x : logic.storage.extensions) {
                std::string listed;
                for (const std::string& f : files)
                    if (f.rfind(drive, 0) == 0 && f.find("." + x + " ") != std::string::npos)
                        listed += "* " + f + "\r\n";
                fake.ExpectWrite(StorageQueryText(drive, x))
                    .Reply("\x02\r\n" + listed + drive + "RAM 1048576 BYTES FREE\r\n\x03");
            }
    }
};

TEST_F(TtfDownloadTest, MobilePrinterRemovesCsfByTheBinaryDeleteAndPrintsEachFont) {
    PrinterModel& printer = UsePrinter(201, u"KR-M420");
    printer.dpi = 203;
    printer.inch = 3;
    // Firmware dated 121520 is past family 201's TrueType threshold, so all four extensions are
    // offered.
    fake.ExpectWrite("^PI2\r\n").Reply("V2.10 121520\r\n");
    TtfDownload logic;
    logic.Offer();
    EXPECT_EQ(logic.storage.extensions, (std::vector<std::string>{"FNT", "TTF", "TTE", "CSF"}));
    clock.ClearPauses();
    ExpectListing(logic, {"R:ARIAL.TTF 2048", "D:AB.CSF 4096"});
    ASSERT_TRUE(logic.storage.ReadStorages());
    // One 50 ms pause for each of the 12 queries, from three drives and four extensions.
    EXPECT_EQ(Count(clock.Pauses(), 50), 12); // three drives, four extensions

    // Nothing selected or no listing: refused, nothing sent.
    EXPECT_FALSE(logic.Remove({}));
    // The empty selection before this is refused and sends nothing. Of these two rows, the CSF one
    // is removed by the binary delete and the TTF one by the format delete.
    const StorageRow csf{"D:", "AB.CSF", 4};
    const StorageRow ttf{"R:", "ARIAL.TTF", 2};
    fake.ExpectWriteBytes(B(std::string("\x1B\x1F\xAA\x57"
                                        "AB\0\0\0\0\0\0",
                                        12)));
    fake.ExpectWrite("^XA\r\n^IDR:ARIAL.TTF\r\n^XZ\r\n");
    // After removing, the storage is listed again. The empty listing leaves no rows shown.
    ExpectListing(logic, {});
    EXPECT_TRUE(logic.Remove({csf, ttf}));
    EXPECT_TRUE(logic.storage.Shown().rows.empty());

    clock.ClearPauses();
    // Each test print is built at 203 dpi and inch 3 and followed by a 500 ms pause.
    fake.ExpectWrite(FontTestPrintCommand(csf, 203, 3));
    fake.ExpectWrite(FontTestPrintCommand(ttf, 203, 3));
    EXPECT_TRUE(logic.TestPrint({csf, ttf}));
    EXPECT_EQ(Count(clock.Pauses(), 500), 2);
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TtfDownloadTest, DownloadChecksInOrderAndSendsTheFileRead) {
    TtfDownload logic;
    // On the fixture's default printer, firmware 081820 offers FNT, TTF and TTE.
    fake.ExpectWrite("^PI2\r\n").Reply("V2.10 081820\r\n");
    logic.Offer();
    SizeCheck size;
    // The checks run in a fixed order: no storage listing gives Abnormal, a listing without a
    // chosen font gives NoFont, then the name, existing files and size are checked.
    EXPECT_EQ(logic.CheckDownload("AB", size), TtfDownload::Refusal::Abnormal);
    ExpectListing(logic, {"R:AB.TTF 2048"});
    ASSERT_TRUE(logic.storage.ReadStorages());
    EXPECT_EQ(logic.CheckDownload("AB", size), TtfDownload::Refusal::NoFont);
    // A TrueType table directory (one "glyf" table) in front of the font's other bytes.
    std::vector<std::uint8_t> bytes = {0,   1,   0, 0, 0, 1, 0, 16, 0, 0,  0, 0, 'g', 'l',
                                       'y', 'f', 0, 0, 0, 0, 0, 0,  0, 28, 0, 0, 0,   0};
    // The head is a 12-byte header declaring one table, then one 16-byte "glyf" record whose
    // offset, 28, points just past the directory. Filler bytes bring the font to 5000 bytes.
    const std::vector<std::uint8_t> rest = FontBytes(5000 - bytes.size());
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    logic.font = {"Test", folder.Write("t.ttf", std::string(bytes.begin(), bytes.end())), bytes.size()};
    // A dot in the name is refused.
    EXPECT_EQ(logic.CheckDownload("A.B", size), TtfDownload::Refusal::BadName);
    EXPECT_EQ(logic.CheckDownload("NEW", size), TtfDownload::Refusal::None);
    // The call returns false because R: stays shown for TTF, yet the extension is still set to
    // TTF.
    EXPECT_FALSE(logic.SelectExtension(1)) << "TTF keeps R:";
    ASSERT_EQ(logic.Extension(), "TTF");
    // "ab" matches the listed AB.TTF on R: without regard to case.
    EXPECT_EQ(logic.CheckDownload("ab", size), TtfDownload::Refusal::Exists); // AB.TTF, case ignored
    logic.font.size = 2000 * 1024;                                            // 1024 KB free on R:
    // 2000 KB is more than the 1024 KB the listing reports free on R:. The check gives that free
    // amount as the limit.
    EXPECT_EQ(logic.CheckDownload("NEW", size), TtfDownload::Refusal::TooLarge);
    EXPECT_EQ(size.maxKb, 1024u);

    // The data is built from the bytes read from the chosen file, in the TTF form for R:.
    const std::string data = logic.DownloadData("NEW");
    EXPECT_EQ(data, FontDownloadData("TTF", "R:", "NEW", bytes));
    clock.ClearPauses();
    // More than 4096 bytes go out in two writes, each followed by a 50 ms pause.
    fake.ExpectWrite(data.substr(0, 4096));
    fake.ExpectWrite(data.substr(4096));
    EXPECT_EQ(SendGraphic(data, {}, nullptr), SendResult::Done);
    EXPECT_EQ(Count(clock.Pauses(), 50), 2);
    // The file gone since it was chosen: nothing to send.
    std::filesystem::remove(logic.font.path);
    // A chosen file that has since been removed gives empty data.
    EXPECT_EQ(logic.DownloadData("NEW"), "");
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TtfDownloadTest, TheNameGoesOutInTheSystemCodePage) {
    const int before = platform::SystemCodePage();
    // The system code page is set for the test and put back afterwards.
    platform::SetSystemCodePage(1252);
    // The UTF-8 bytes C3 9C for "Ü" become the single byte DC in code page 1252, while ASCII
    // passes unchanged.
    EXPECT_EQ(FontNameForPrinter("\xC3\x9C"
                                 "B"),
              "\xDC"
              "B"); // "ÜB"
    EXPECT_EQ(FontNameForPrinter("AB_1"), "AB_1");
    platform::SetSystemCodePage(before);
}

} // namespace
} // namespace marlinq::test
