// The image converter, the PCX file downloader and its viewer over the scripted connection, each
// also drawn in German to a PNG (in MARLINQ_RENDER_DIR when set) for review by eye.
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "content/ContentFixture.h"
#include "content/GraphicStorage.h"
#include "content/PcxStore.h"
#include "content/ui/ImageConvertDlg.h"
#include "content/ui/PcxFileDownloaderDlg.h"
#include "content/ui/PcxImageDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

namespace marlinq::test {
namespace {

// A 24-bit picture: a black square on white, `width` x `height`.
std::string Picture(int width, int height) {
    // Dots are set only in the top-left quarter, so 40 x 20 gives a 20 x 10 black square.
    platform::MonoImage m = platform::MonoImage::Blank(width, height);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width / 2; ++x)
            m.SetDot(x, y);
    // The encoded bytes are copied into a std::string so folder.Write can store them.
    const auto bytes = platform::EncodeBmp1(m);
    return std::string(bytes.begin(), bytes.end());
}

// A 24-bit bitmap with a diagonal grey ramp, for the dithering to show.
std::string Gradient(int width, int height) {
    // BMP rows are padded to a multiple of 4 bytes: width 300 gives 900 bytes as is, width 5 gives
    // 15 rounded up to 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    // 54 bytes hold the 14-byte file header and the 40-byte info header, filled in below and
    // followed directly by the pixel rows.
    std::string b(54, '\0');
    // Stores v little-endian over four bytes starting at `at`, as BMP header fields require.
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    // Pixel data starts at offset 54, right after both headers; the info header size is 40.
    put(10, 54);
    put(14, 40);
    // A positive height makes the rows bottom-up, which does not matter for a ramp that is
    // symmetric in x and y.
    put(18, static_cast<std::uint32_t>(width));
    put(22, static_cast<std::uint32_t>(height));
    // One plane and 24 bits per pixel, so each pixel is three equal bytes.
    b[26] = 1, b[28] = 24;
    for (int y = 0; y < height; ++y) {
        std::string row(static_cast<std::size_t>(stride), '\0');
        // Each pixel's grey is (x + y) * 255 / (width + height); at 300 x 200, x + y = 250 gives
        // 127.
        for (int x = 0; x < width; ++x)
            row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] =
                static_cast<char>((x + y) * 255 / (width + height));
        b += row;
    }
    return b;
}

// Scripts the printer replies the image converter expects when opened or relisted, and records
// every prompt it shows.
class ImageWindowsTest : public ContentFixture {
protected:
    // The firmware date query and a listing of both drives with GRF and PNG.
    void ExpectOpening(const std::string& rFiles) {
        // Opening asks ^PI2 first and then lists; the reply carries the firmware text the dialog
        // reads.
        fake.ExpectWrite("^PI2\r\n").Reply("V1.00 052919\r\n");
        ExpectListing(rFiles);
    }
    // Four queries, R: GRF, R: PNG, E: GRF and E: PNG; only the R: GRF reply carries rFiles, the
    // others report free space alone.
    void ExpectListing(const std::string& rFiles) {
        const std::string r = "\x02\r\n" + rFiles + "R:RAM 1048576 BYTES FREE\r\n\x03";
        const std::string e = "\x02\r\nE:ONBOARDFLASH 65536 BYTES FREE\r\n\x03";
        fake.ExpectWrite(StorageQueryText("R:", "GRF")).Reply(r);
        fake.ExpectWrite(StorageQueryText("R:", "PNG")).Reply("\x02\r\nR:RAM 1048576 BYTES FREE\r\n\x03");
        fake.ExpectWrite(StorageQueryText("E:", "GRF")).Reply(e);
        fake.ExpectWrite(StorageQueryText("E:", "PNG")).Reply(e);
    }
    RecordingPrompts ui;
};

TEST_F(ImageWindowsTest, ConverterPreviewsAtHalfSizeAndDownloadsAfterItsChecks) {
    ExpectOpening("* R:LOGO.GRF 2048\r\n");
    CImageConvertDlg dialog;
    // Queued events run so the opening listing is shown before the checks.
    QCoreApplication::processEvents();
    auto* list = dialog.ControlAs<QTreeWidget>(1157);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "LOGO.GRF");
    // 1024 is R:'s 1048576 free bytes divided by 1024.
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1261)->text(), "1024");
    EXPECT_EQ(dialog.ControlAs<QComboBox>(1152)->count(), 2); // GRF and PNG
    // Control 1, the download button, stays off until a picture is loaded.
    EXPECT_FALSE(dialog.Control(1)->isEnabled());             // no picture yet

    dialog.LoadPicture(QString::fromStdString(folder.Write("logo.bmp", Picture(40, 20))));
    EXPECT_TRUE(dialog.Control(1)->isEnabled());
    // The preview is half size: 40 x 20 becomes 20 x 10, so (2, 2) falls inside the 10 x 5 black
    // square and (15, 8) outside it.
    EXPECT_EQ(dialog.Preview()->pixmap().size(), QSize(20, 10));
    EXPECT_EQ(dialog.Preview()->pixmap().toImage().pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(dialog.Preview()->pixmap().toImage().pixelColor(15, 8), QColor(Qt::white));

    // Typing a width keeps the aspect: 80 wide makes 40 high; letters are removed as typed.
    auto* width = dialog.ControlAs<QLineEdit>(1108);
    // A letter typed into the width is dropped; the width is then replaced by "8a0", of which only
    // the digits stay.
    QTest::keyClicks(width, QStringLiteral("x"));
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("8a0"));
    EXPECT_EQ(width->text(), "80");
    // The height follows the 40:20 aspect, so width 80 gives 40 and the half-size preview becomes
    // 40 x 20.
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1110)->text(), "40");
    EXPECT_EQ(dialog.Preview()->pixmap().size(), QSize(40, 20));

    auto* name = dialog.ControlAs<QLineEdit>(1151);
    // A name with a dot is refused with prompt 321 and no write is scripted for it.
    name->setText(QStringLiteral("A.B"));
    dialog.OnDownload();
    EXPECT_EQ(ui.Count(321), 1);
    // An existing name asks; "no" sends nothing.
    name->setText(QStringLiteral("logo"));
    dialog.OnDownload();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].contains(QStringLiteral("File name : logo")));

    name->setText(QStringLiteral("NEW"));
    // The expected bytes come from the dialog's own converter, so the script matches what it sends
    // byte for byte; the prefix check pins the target name and header fields.
    const std::string grf = dialog.Converter().DownloadData(GraphicFormat::Grf, "R:", "NEW");
    ASSERT_EQ(grf.rfind("~DGR:NEW.GRF,480,12,", 0), 0u); // 80 x 40 dots
    fake.ExpectWrite(grf);
    // After the download the dialog relists, and the new file appears as a second row.
    ExpectListing("* R:LOGO.GRF 2048\r\n* R:NEW.GRF 800\r\n");
    dialog.OnDownload();
    // Sending runs in the background: while it lasts control 1 is off and control 2 is on, and the
    // test waits for both its start and its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Sending(); }, 5000));
    EXPECT_FALSE(dialog.Control(1)->isEnabled());
    EXPECT_TRUE(dialog.Control(2)->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Sending(); }, 10000));
    EXPECT_EQ(ui.Count(237), 1);
    EXPECT_EQ(list->topLevelItemCount(), 2);

    // Remove without a row selected, then with the new one.
    dialog.OnRemove();
    // Remove with no row selected only prompts (290) and writes nothing.
    EXPECT_EQ(ui.Count(290), 1);
    list->topLevelItem(1)->setSelected(true);
    // Removing the selected NEW.GRF row sends ^ID inside ^XA/^XZ and then relists, leaving one
    // row.
    fake.ExpectWrite("^XA\r\n^IDR:NEW.GRF\r\n^XZ\r\n");
    ExpectListing("* R:LOGO.GRF 2048\r\n");
    dialog.OnRemove();
    EXPECT_EQ(list->topLevelItemCount(), 1);
    // Closing writes an empty ^XA/^XZ pair, so it is scripted before reject.
    fake.ExpectWrite("^XA\r\n^XZ\r\n");
    static_cast<QDialog&>(dialog).reject(); // "Close"
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(ImageWindowsTest, AFailedListingBlocksDownloadsAndTooLargePicturesAreRefused) {
    // No PNG queries are scripted, so this firmware reply leads to GRF listings only and a single
    // format in control 1152.
    fake.ExpectWrite("^PI2\r\n").Reply("V1.00 010118\r\n"); // too old for PNG
    fake.ExpectWrite(StorageQueryText("R:", "GRF")).Reply("\x02\r\nR:RAM 4096 BYTES FREE\r\n\x03");
    // An empty E: reply fails the listing, which prompts with ListingErrorText once.
    fake.ExpectWrite(StorageQueryText("E:", "GRF")).Reply("");
    CImageConvertDlg dialog;
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.ControlAs<QComboBox>(1152)->count(), 1);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0].toStdString(), ListingErrorText());
    dialog.LoadPicture(QString::fromStdString(folder.Write("p.bmp", Picture(64, 64))));
    // While the listing has failed, a download repeats the same error and sends nothing.
    dialog.OnDownload();
    EXPECT_EQ(ui.texts.size(), 2u);
    EXPECT_EQ(ui.texts[1].toStdString(), ListingErrorText());

    // Listed again: 4 KB free, a 3000 x 200 picture is cut to 2496 wide and is too big to store.
    fake.ExpectWrite(StorageQueryText("R:", "GRF")).Reply("\x02\r\nR:RAM 4096 BYTES FREE\r\n\x03");
    fake.ExpectWrite(StorageQueryText("E:", "GRF")).Reply("\x02\r\nE:ONBOARDFLASH 0 BYTES FREE\r\n\x03");
    dialog.OnReadStorages();
    // Loading the 3000 x 200 picture prompts 322 and leaves it 2496 dots wide.
    dialog.LoadPicture(QString::fromStdString(folder.Write("wide.bmp", Picture(3000, 200))));
    EXPECT_EQ(ui.Count(322), 1);
    EXPECT_EQ(dialog.Converter().converted.width, 2496);
    dialog.ControlAs<QLineEdit>(1151)->setText(QStringLiteral("WIDE"));
    dialog.OnDownload();
    // 4 KB is R:'s 4096 free bytes; only the end of the message text is matched.
    EXPECT_TRUE(ui.texts.back().endsWith(QStringLiteral("0 KB ~ 4 KB"))) << ui.texts.back().toStdString();
    // A file that is no picture changes nothing.
    dialog.LoadPicture(QString::fromStdString(folder.Write("junk.png", "junk")));
    EXPECT_EQ(dialog.Converter().converted.width, 2496);
    fake.ExpectWrite("^XA\r\n^XZ\r\n");
    static_cast<QDialog&>(dialog).reject(); // "Close"
}

TEST_F(ImageWindowsTest, PcxDownloaderStoresWithTheViewersDithering) {
    UsePrinter(1, u"KR-T410");
    CPcxFileDownloaderDlg dialog;
    // A download before any picture is chosen only prompts 147.
    dialog.OnDownload();
    EXPECT_EQ(ui.Count(147), 1);
    const std::string path = folder.Write("VERYLONGNAME12.BMP", Picture(16, 4));
    CPcxImageDlg viewer(QString::fromStdString(path));
    // The source is one bit deep, so control 1131 in the viewer is off.
    EXPECT_FALSE(viewer.ControlAs<QWidget>(1131)->isEnabled()); // one bit: no dithering
    // The viewer's method is passed in, but the payload below is built with None, so the writes
    // match only when that method is None for this picture.
    dialog.TakePicture(QString::fromStdString(path), viewer.Method());
    // The 14-character base name is cut to its first 8 characters in all three name fields.
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1026)->text(), "VERYLONG");
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1029)->text(), "VERYLONG");
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1501)->text(), "VERYLONG");
    const auto pcx = PcxStoreBytes(path, platform::DitherMethod::None);
    ASSERT_TRUE(pcx);
    // The store is the IS line with the byte count and name, the PCX bytes, two carriage returns,
    // then a recall at 100,100 with one print.
    fake.ExpectWrite("IS" + std::to_string(pcx->size()) + ",'VERYLONG'");
    fake.ExpectWrite(std::string(pcx->begin(), pcx->end()));
    fake.ExpectWrite("\r\r");
    fake.ExpectWrite("IR100,100,'VERYLONG'\rP1\r");
    dialog.OnDownload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Sending(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Sending(); }, 10000));
    // Waiting for both the start and the end of sending makes the prompt count reliable.
    EXPECT_EQ(ui.Count(146), 1);
    // Delete all writes ID* followed by II.
    fake.ExpectWrite("ID*\r\nII\r\n");
    dialog.OnDeleteAll();
    // Recall uses fields 1030 and 1031 as the position, here 5 and 7.
    fake.ExpectWrite("IR5,7,'VERYLONG'\rP1\r");
    dialog.ControlAs<QLineEdit>(1030)->setText(QStringLiteral("5"));
    dialog.ControlAs<QLineEdit>(1031)->setText(QStringLiteral("7"));
    dialog.OnRecall();
    dialog.ControlAs<QLineEdit>(1030)->setText(QStringLiteral("5,P1"));
    // "5,P1" is no number, so no write is scripted for this recall.
    dialog.OnRecall(); // not a number: nothing sent
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(ImageWindowsTest, TheMenuOpensEachWindow) {
    // Both windows must be registered by class name for the menu to create them.
    for (const char* tool : {"CImageConvertDlg", "CPcxFileDownloaderDlg"})
        EXPECT_TRUE(ui::ToolRegistry::Instance().Has(QString::fromLatin1(tool))) << tool;
}

TEST_F(ImageWindowsTest, RenderInGerman) {
    QTranslator pack;
    // The translator is installed before the windows are built, so their texts come out in German,
    // as the title check shows.
    ASSERT_TRUE(pack.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm")));
    QCoreApplication::installTranslator(&pack);
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    // Pictures go to MARLINQ_RENDER_DIR when it is set, otherwise into the fixture's folder;
    // mkpath creates it if absent.
    const QString out =
        chosen.isEmpty() ? QString::fromStdString(folder.Root()) : QString::fromLocal8Bit(chosen);
    QDir().mkpath(out);
    const std::string gradient = folder.Write("gradient.bmp", Gradient(300, 200));
    // The converter lists on opening, so its script is set before it is built.
    ExpectOpening("* R:LOGO.GRF 2048\r\n* R:BADGE.GRF 9000\r\n");
    {
        CImageConvertDlg converter;
        converter.show();
        QCoreApplication::processEvents();
        converter.LoadPicture(QString::fromStdString(gradient));
        // setCurrentIndex does not emit activated, which Qt raises only for user choices, so the
        // signal is emitted by hand.
        converter.ControlAs<QComboBox>(1156)->setCurrentIndex(1);
        emit converter.ControlAs<QComboBox>(1156)->activated(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(converter.windowTitle(), QString::fromUtf8("Bildkonverter"));
        EXPECT_TRUE(converter.grab().save(out + QStringLiteral("/image_converter_de.png")));
        // Closing the converter writes the empty ^XA/^XZ pair.
        fake.ExpectWrite("^XA\r\n^XZ\r\n");
        static_cast<QDialog&>(converter).reject();
    }
    {
        CPcxFileDownloaderDlg pcx;
        pcx.show();
        // The downloader writes nothing on opening or on taking a picture, so no script is needed
        // here.
        pcx.TakePicture(QString::fromStdString(folder.Write("LOGO.BMP", Picture(32, 16))),
                        platform::DitherMethod::None);
        QCoreApplication::processEvents();
        EXPECT_TRUE(pcx.grab().save(out + QStringLiteral("/pcx_downloader_de.png")));
    }
    {
        CPcxImageDlg viewer(QString::fromStdString(gradient));
        // A dithering method is chosen so the gradient shows it in the picture.
        viewer.ChooseMethod(4);
        viewer.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(viewer.grab().save(out + QStringLiteral("/pcx_viewer_de.png")));
    }
    // Removing the translator keeps later tests in English.
    QCoreApplication::removeTranslator(&pack);
}

} // namespace
} // namespace marlinq::test
