// The font download window over the scripted connection with a real installed face, and drawn in
// German to a PNG (in MARLINQ_RENDER_DIR when set) for review by eye.
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "content/ContentFixture.h"
#include "content/ui/TtfConvertDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

namespace marlinq::test {
namespace {

// Sets up printer 201 at 203 dpi and 3 inches, the values later passed to FontTestPrintCommand,
// and scripts the listings the font window asks for.
class TtfConvertWindowTest : public ContentFixture {
protected:
    TtfConvertWindowTest() {
        PrinterModel& printer = UsePrinter(201, u"KR-M420");
        printer.dpi = 203;
        printer.inch = 3;
    }
    // Every drive for every extension; R: holds ARIAL.TTF, D: the CSF files given ("AB.CSF 4096").
    void ExpectListing(const std::vector<std::string>& csfFiles) {
        for (const char* drive : {"R:", "E:", "D:"})
            for (const char* x : {"FNT", "TTF", "TTE", "CSF"}) {
                const std::string d = drive, ext = x;
                std::string files;
                if (d == "R:" && ext == "TTF")
                    files = "* R:ARIAL.TTF 2048\r\n";
                if (d == "D:" && ext == "CSF")
                    for (const std::string& f : csfFiles)
                        files += "* D:" + f + "\r\n";
                fake.ExpectWrite(StorageQueryText(d, ext))
                    .Reply("\x02\r\n- DIR " + d + "*." + ext + "\r\n" + files + d +
                           "RAM 1048576 BYTES FREE\r\n\x03");
            }
    }
    void ExpectOpening() {
        // Opening asks ^PI2 and then lists every drive, with AB.CSF on D:.
        fake.ExpectWrite("^PI2\r\n").Reply("V2.10 121520\r\n");
        ExpectListing({"AB.CSF 4096"});
    }
    RecordingPrompts ui;
};

TEST_F(TtfConvertWindowTest, ChoosesAFaceStoresItAsCsfOnDAndRemovesIt) {
    ExpectOpening();
    CTtfConvertDlg dialog;
    QCoreApplication::processEvents();
    auto* extension = dialog.ControlAs<QComboBox>(1152);
    auto* drive = dialog.ControlAs<QComboBox>(1153);
    auto* list = dialog.ControlAs<QTreeWidget>(1157);
    auto* name = dialog.ControlAs<QLineEdit>(1151);
    ASSERT_EQ(extension->count(), 4);
    EXPECT_EQ(drive->count(), 3);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "ARIAL.TTF");
    // 1024 is the 1048576 free bytes divided by 1024.
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1261)->text(), "1024");
    for (int id : {1151, 1152, 1})
        EXPECT_FALSE(dialog.Control(id)->isEnabled()) << id; // no font yet

    // CSF shows D: without asking the printer again.
    extension->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, so the signal is raised by hand; no query is
    // scripted, so the D: files must come from the opening listing.
    emit extension->activated(3);
    EXPECT_EQ(drive->currentText(), "D:");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "AB.CSF");
    // E: is no drive for CSF: D: stays.
    emit drive->activated(1);
    EXPECT_EQ(drive->currentText(), "D:");

    // An unknown family is refused with prompt 285 and leaves the controls off.
    EXPECT_FALSE(dialog.ChooseFace(QStringLiteral("No Such Family Anywhere"), false, false));
    EXPECT_EQ(ui.Count(285), 1);
    // The face must be installed on the machine; the button shows its size as whole KB, rounded
    // down.
    ASSERT_TRUE(dialog.ChooseFace(QStringLiteral("DejaVu Sans"), false, false));
    const ChosenFont font = dialog.Logic().font;
    EXPECT_EQ(dialog.ControlAs<QPushButton>(1149)->text(),
              QStringLiteral("DejaVu Sans (%1 KB)").arg(font.size / 1024));
    for (int id : {1151, 1152, 1})
        EXPECT_TRUE(dialog.Control(id)->isEnabled()) << id;

    // Picking the listed font names it; its name exists, and "no" sends nothing.
    list->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(name->text(), "AB");
    EXPECT_EQ(extension->currentText(), "CSF");
    dialog.OnDownload();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].contains(QStringLiteral("File name : AB")));

    // The font data is written in 4096-byte pieces, each scripted separately: 10000 bytes would
    // give 4096, 4096 and 1808.
    ui.answer = true;
    const auto bytes = ReadFontFile(font.path);
    ASSERT_TRUE(bytes);
    const std::string data = FontDownloadData("CSF", "D:", "AB", *bytes);
    for (std::size_t at = 0; at < data.size(); at += 4096)
        fake.ExpectWrite(data.substr(at, 4096));
    ExpectListing({"AB.CSF " + std::to_string(bytes->size())});
    ExpectListing({"AB.CSF " + std::to_string(bytes->size())}); // a mobile printer lists twice
    dialog.OnDownload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Sending(); }, 5000));
    EXPECT_FALSE(dialog.Control(1)->isEnabled());
    EXPECT_TRUE(dialog.Control(2)->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Sending(); }, 20000));
    EXPECT_EQ(ui.Count(237), 1);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The size column shows whole KB, the byte count divided by 1024 and rounded down.
    EXPECT_EQ(list->topLevelItem(0)->text(2), QString::number(bytes->size() / 1024));

    // Remove and test print want a row; the CSF delete is the 12 bytes alone.
    list->clearSelection();
    dialog.OnRemove();
    EXPECT_EQ(ui.Count(286), 1);
    dialog.OnTestPrint();
    EXPECT_EQ(ui.Count(287), 1);
    list->topLevelItem(0)->setSelected(true);
    // The test print uses the selected row's drive and name with this printer's 203 dpi and 3
    // inches.
    fake.ExpectWrite(FontTestPrintCommand({"D:", "AB.CSF", 0}, 203, 3));
    dialog.OnTestPrint();
    // The explicit length of 12 keeps the zero bytes that pad the name to eight; a plain C string
    // would end at the first zero.
    fake.ExpectWriteBytes(B(std::string("\x1B\x1F\xAA\x57"
                                        "AB\0\0\0\0\0\0",
                                        12)));
    // After the delete the listing holds no CSF files, so the list empties.
    ExpectListing({});
    dialog.OnRemove();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    fake.ExpectWrite("^XA\r\n^XZ\r\n");
    static_cast<QDialog&>(dialog).reject(); // "Close"
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TtfConvertWindowTest, OldFirmwareOffersOnlyFntAndAFailedListingBlocksEverything) {
    // Printer 101 with this firmware offers only FNT, so one query and two drives.
    UsePrinter(101, u"KR-D420");
    fake.ExpectWrite("^PI2\r\n").Reply("V2.10 081720\r\n");
    // An empty reply fails the listing and prompts ListingErrorText once.
    fake.ExpectWrite(StorageQueryText("R:", "FNT")).Reply("");
    CTtfConvertDlg dialog;
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.ControlAs<QComboBox>(1152)->count(), 1);
    EXPECT_EQ(dialog.ControlAs<QComboBox>(1153)->count(), 2);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0].toStdString(), ListingErrorText());
    // Nothing known to be free: choosing already warns that the font does not fit.
    ASSERT_TRUE(dialog.ChooseFace(QStringLiteral("DejaVu Sans"), true, false));
    ASSERT_EQ(ui.texts.size(), 2u);
    EXPECT_TRUE(ui.texts[1].endsWith(QStringLiteral("0 KB ~ 0 KB"))) << ui.texts[1].toStdString();
    // Each action is called through a member pointer; while the listing has failed, each only
    // repeats the listing error, taking the prompts from 2 to 5.
    for (auto action : {&CTtfConvertDlg::OnDownload, &CTtfConvertDlg::OnRemove, &CTtfConvertDlg::OnTestPrint})
        (dialog.*action)();
    ASSERT_EQ(ui.texts.size(), 5u);
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_EQ(ui.texts[i].toStdString(), ListingErrorText());
    fake.ExpectWrite("^XA\r\n^XZ\r\n");
    static_cast<QDialog&>(dialog).reject();
    EXPECT_TRUE(fake.ScriptDone());
}

TEST_F(TtfConvertWindowTest, TheFontTypeChoiceCanOpenIt) {
    EXPECT_TRUE(ui::ToolRegistry::Instance().Has(QStringLiteral("CTtfConvertDlg")));
}

TEST_F(TtfConvertWindowTest, RenderInGerman) {
    QTranslator pack;
    ASSERT_TRUE(pack.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm")));
    QCoreApplication::installTranslator(&pack);
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    const QString out =
        chosen.isEmpty() ? QString::fromStdString(folder.Root()) : QString::fromLocal8Bit(chosen);
    QDir().mkpath(out);
    ExpectOpening();
    {
        CTtfConvertDlg dialog;
        dialog.show();
        QCoreApplication::processEvents();
        // The flags differ from the first test's call, so the rendered window shows the serif face
        // chosen that way.
        ASSERT_TRUE(dialog.ChooseFace(QStringLiteral("DejaVu Serif"), false, true));
        dialog.ControlAs<QLineEdit>(1151)->setText(QStringLiteral("SERIF"));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("TTF-zu-Vektorschrift-Konverter"));
        EXPECT_TRUE(dialog.grab().save(out + QStringLiteral("/ttf_converter_de.png")));
        fake.ExpectWrite("^XA\r\n^XZ\r\n");
        static_cast<QDialog&>(dialog).reject();
    }
    QCoreApplication::removeTranslator(&pack);
}

} // namespace
} // namespace marlinq::test
