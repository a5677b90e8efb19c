// The BASIC downloader, file transfer and file merge windows over the scripted connection. Each is
// also drawn in German to a PNG (in MARLINQ_RENDER_DIR when set) for review by eye.
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "content/ContentFixture.h"
#include "content/ui/BasDownloaderDlg.h"
#include "content/ui/CustomListCtrl.h"
#include "content/ui/FileMergeDlg.h"
#include "content/ui/FileTransferDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

namespace marlinq::test {
namespace {

class ContentWindowsTest : public ContentFixture {
protected:
    // Queues the two listing queries, E: then A:, each with its reply, in the order the window
    // sends them.
    void ExpectListing(std::string_view e, std::string_view a) {
        fake.ExpectWrite("XN'E:'\r\n").Reply(e);
        fake.ExpectWrite("XN'A:'\r\n").Reply(a);
    }
    // Collects one column's text from the top-level items in row order.
    static QStringList Column(QTreeWidget* list, int column) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(column);
        return texts;
    }
    RecordingPrompts ui;
};

TEST_F(ContentWindowsTest, BasDownloaderListsStoresAndRefuses) {
    // The E: reply has an empty entry between the two names, which the listing skips, giving
    // exactly two rows, both on E:.
    ExpectListing("A.BAS,,B.BAS\r\n", "\r\n");
    CZBBASDownloaderDlg dialog;
    QCoreApplication::processEvents(); // the listing is asked for once the window runs
    auto* listing = dialog.ControlAs<QTreeWidget>(1215);
    EXPECT_EQ(Column(listing, 1), (QStringList{"A.BAS", "B.BAS"}));
    EXPECT_EQ(Column(listing, 0), (QStringList{"E:", "E:"}));
    // Selecting row 1 copies its name into field 1218.
    listing->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1218)->text(), "B.BAS");

    // The four storage choices always show the same storage.
    auto* execute = dialog.ControlAs<QComboBox>(1155);
    // setCurrentIndex emits no activated signal, so it is emitted by hand as a user's pick would;
    // the other three combos follow, the listing empties, and the choice is then set back to 0.
    execute->setCurrentIndex(1);
    emit execute->activated(1);
    for (int id : {1152, 1153, 1156})
        EXPECT_EQ(dialog.ControlAs<QComboBox>(id)->currentIndex(), 1) << id;
    EXPECT_EQ(listing->topLevelItemCount(), 0);
    execute->setCurrentIndex(0);
    emit execute->activated(0);

    // A 21-character name is refused with a message ending in ":21"; then a valid name with no
    // file chosen gets prompt 288.
    dialog.ControlAs<QLineEdit>(1213)->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"));
    dialog.OnDownload();
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_TRUE(ui.texts[0].endsWith(QStringLiteral(":21"))) << ui.texts[0].toStdString();
    dialog.ControlAs<QLineEdit>(1213)->setText(QStringLiteral("my prog"));
    dialog.OnDownload(); // no file yet
    EXPECT_EQ(ui.Count(288), 1);

    // Choosing a file shows its name upper-cased, its size (10 END plus CR LF is 8 bytes) and the
    // same name as the target.
    dialog.ChooseFile(QString::fromStdString(folder.Write("hello.bas", "10 END\r\n")));
    EXPECT_EQ(dialog.ControlAs<QLabel>(1015)->text(), "HELLO.BAS");
    EXPECT_EQ(dialog.ControlAs<QLabel>(1016)->text(), "8 Bytes");
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1213)->text(), "HELLO.BAS");
    dialog.ControlAs<QLineEdit>(1213)->setText(QStringLiteral("my prog"));
    // The typed name "my prog" is stored as E:MYPROG.BAS, then the body, the end command and a
    // fresh listing are expected in that order.
    fake.ExpectWrite("XS'E:MYPROG.BAS'\r\n");
    fake.ExpectWrite("10 END\r\n");
    fake.ExpectWrite("\r\nXE\r\n");
    ExpectListing("A.BAS,B.BAS,MYPROG.BAS\r\n", "\r\n");
    dialog.OnDownload();
    EXPECT_TRUE(dialog.Uploading());
    // During the upload control 1020 is disabled while 1004 stays enabled; afterwards progress
    // reads 1 of 1 for this single-piece file and the listing holds three programs.
    EXPECT_FALSE(dialog.ControlAs<QWidget>(1020)->isEnabled());
    EXPECT_TRUE(dialog.ControlAs<QWidget>(1004)->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Uploading(); }, 10000));
    EXPECT_EQ(ui.Count(237), 1);
    EXPECT_EQ(Column(listing, 1).size(), 3);
    EXPECT_EQ(dialog.ControlAs<QProgressBar>(1017)->maximum(), 1);
    EXPECT_EQ(dialog.ControlAs<QProgressBar>(1017)->value(), 1);
    EXPECT_TRUE(dialog.ControlAs<QWidget>(1020)->isEnabled());
    EXPECT_TRUE(fake.ScriptDone());
    // "ZB Start" and "Delete" now name the program as stored, not the source file.
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1218)->text(), "MYPROG.BAS");
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1217)->text(), "MYPROG.BAS");
}

TEST_F(ContentWindowsTest, BasDownloaderReportsALostLinkInsteadOfCompletion) {
    ExpectListing("\r\n", "\r\n");
    CZBBASDownloaderDlg dialog;
    QCoreApplication::processEvents();
    dialog.ChooseFile(QString::fromStdString(folder.Write("p.bas", "1")));
    // The link drops right after the store command, so the upload ends with no prompt 237 and the
    // fixture's prompts hold message 111 alone.
    fake.ExpectWrite("XS'E:P.BAS'\r\n").ThenDisconnect();
    dialog.OnDownload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Uploading(); }, 10000));
    EXPECT_EQ(ui.Count(237), 0);
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{111});
}

TEST_F(ContentWindowsTest, FileTransferSendsInChunksAndCompletes) {
    CFileTransferDlg dialog;
    // With no file chosen, Download gives prompt 238 and sends nothing.
    dialog.OnDownload();
    EXPECT_EQ(ui.Count(238), 1);
    dialog.ChooseFile(QString::fromStdString(folder.Write("f.bin", std::string(8192, 'f'))));
    EXPECT_EQ(dialog.ControlAs<QLabel>(1015)->text(), "f.bin");
    EXPECT_EQ(dialog.ControlAs<QLabel>(1016)->text(), "8192 Bytes");
    // 8192 bytes go out as two 4096-byte writes, and progress counts pieces, ending at 2 of 2.
    fake.ExpectWrite(std::string(4096, 'f'));
    fake.ExpectWrite(std::string(4096, 'f'));
    dialog.OnDownload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Sending(); }, 10000));
    EXPECT_EQ(ui.Count(237), 1);
    EXPECT_EQ(dialog.ControlAs<QProgressBar>(1017)->maximum(), 2);
    EXPECT_EQ(dialog.ControlAs<QProgressBar>(1017)->value(), 2);
    // Choosing the never-written path none gives prompt 107.
    dialog.ChooseFile(QString::fromStdString(folder.Path("none")));
    EXPECT_EQ(ui.Count(107), 1);
}

TEST_F(ContentWindowsTest, FileMergeTakesDroppedFilesAndMerges) {
    CFileMerge dialog;
    dialog.show();
    auto* list = dialog.ControlAs<QTreeWidget>(1229);
    std::filesystem::create_directory(folder.Path("d"));
    std::filesystem::create_directory(folder.Path("d/sub"));
    folder.Write("d/a.bin", "AAA");
    folder.Write("d/Thumbs.db", "t");
    const std::string b = folder.Write("b.bin", "BBBBB");
    // A drop from the desktop: a folder and a file, then the same file again.
    for (const QList<QUrl>& urls : {QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(folder.Path("d"))),
                                                QUrl::fromLocalFile(QString::fromStdString(b))},
                                    QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(b))}}) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
    }
    EXPECT_EQ(Column(list, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(list, 1), (QStringList{"a.bin", "b.bin"}));
    EXPECT_TRUE(list->topLevelItem(1)->isSelected());
    EXPECT_FALSE(list->topLevelItem(0)->isSelected());

    prompts.fileAnswers = {b};
    // Adding b.bin again is refused with a message ending in "#2", a blank line and its path.
    dialog.OnAdd();
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_TRUE(ui.texts[0].endsWith(QStringLiteral("#2\n\n") + QString::fromStdString(b)));

    dialog.OnUp(); // b.bin is selected: it goes first
    EXPECT_EQ(Column(list, 1), (QStringList{"b.bin", "a.bin"}));
    // The numbers in column 0 follow position, so they stay 1 and 2 after the move.
    EXPECT_EQ(Column(list, 0), (QStringList{"1", "2"}));

    // Typing a.b into the filter hides the main list and shows only a.bin in list 1230; clearing
    // the filter brings the main list back.
    dialog.ControlAs<QLineEdit>(1220)->setText(QStringLiteral("a.b"));
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(Column(dialog.ControlAs<QTreeWidget>(1230), 1), (QStringList{"a.bin"}));
    dialog.ControlAs<QLineEdit>(1220)->clear();
    EXPECT_FALSE(list->isHidden());

    prompts.fileAnswers = {folder.Path("out.bin")};
    // The merge writes in list order, so b.bin's five Bs come before a.bin's three As; after
    // OnInitialize a second merge gets prompt 362 instead.
    dialog.OnMerge();
    EXPECT_EQ(ui.Count(364), 1);
    EXPECT_EQ(TempFolder::Read(folder.Path("out.bin")), "BBBBBAAA");
    dialog.OnInitialize();
    dialog.OnMerge();
    EXPECT_EQ(ui.Count(362), 1);
}

TEST_F(ContentWindowsTest, TheMenuOpensEachWindow) {
    // Each window must be registered under its class name for the menu to create it.
    for (const char* tool : {"CZBBASDownloaderDlg", "CFileTransferDlg", "CFileMerge"})
        EXPECT_TRUE(ui::ToolRegistry::Instance().Has(QString::fromLatin1(tool))) << tool;
}

// Draws the three windows in German to PNGs, with a listing queued for the downloader and two
// dropped files in the merge list so the shots are not empty.
TEST_F(ContentWindowsTest, RenderInGerman) {
    QTranslator pack;
    ASSERT_TRUE(pack.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm")));
    QCoreApplication::installTranslator(&pack);
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    const QString out =
        chosen.isEmpty() ? QString::fromStdString(folder.Root()) : QString::fromLocal8Bit(chosen);
    QDir().mkpath(out);
    ExpectListing("HELLO.BAS,LABELS.BAS\r\n", "\r\n");
    {
        CZBBASDownloaderDlg bas;
        bas.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(bas.windowTitle(), QString::fromUtf8("BAS-Datei-Download"));
        EXPECT_TRUE(bas.grab().save(out + QStringLiteral("/bas_downloader_de.png")));
    }
    {
        CFileTransferDlg transfer;
        transfer.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(transfer.grab().save(out + QStringLiteral("/file_transfer_de.png")));
    }
    {
        CFileMerge merge;
        merge.show();
        merge.Drop({QString::fromStdString(folder.Write("first.prn", "1")),
                    QString::fromStdString(folder.Write("second.prn", "2"))});
        QCoreApplication::processEvents();
        EXPECT_TRUE(merge.grab().save(out + QStringLiteral("/file_merge_de.png")));
    }
    QCoreApplication::removeTranslator(&pack);
}

} // namespace
} // namespace marlinq::test
