// The communication window over the scripted connection: sending, reading and rendering, the keys it
// keeps for itself and its own Find/Replace window.
#include "RecordingPrompts.h"
#include "app/ui/CommunicationDlg.h"
#include "app/ui/FindReplaceDlg.h"
#include "app/ui/ToolRegistry.h"
#include "platform/CodePage.h"
#include "settings/SettingsFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

namespace marlinq::test {
namespace {

// The dialog is made through ToolRegistry by class name and cast to its concrete type. It is shown
// so that visibility checks hold.
class CommunicationWindowTest : public SettingsFixture {
protected:
    CommunicationWindowTest() {
        auto made = ui::ToolRegistry::Instance().Create(QStringLiteral("CCommunicationDlg"), nullptr);
        dialog.reset(static_cast<CCommunicationDlg*>(made.release()));
        dialog->show();
    }
    // Returns the start and end of the box's current selection.
    std::pair<int, int> Selection(QPlainTextEdit* box) const {
        const QTextCursor c = box->textCursor();
        return {c.selectionStart(), c.selectionEnd()};
    }
    // Collapses the send box's selection to a caret at the given position.
    void Caret(int at) {
        QTextCursor c = dialog->SendBox()->textCursor();
        c.setPosition(at);
        dialog->SendBox()->setTextCursor(c);
    }
    // Looks a child up by object name. A missing one is recorded as a failure, and nullptr is
    // still returned.
    template <typename T> T* Child(QObject* root, const char* name) {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    RecordingPrompts uiPrompts;
    std::unique_ptr<CCommunicationDlg> dialog;
};

TEST_F(CommunicationWindowTest, SendsTheBoxWithCrLfAndRendersWhatIsRead) {
    dialog->SendBox()->setPlainText(QStringLiteral("~HS\n\\x41"));
    // The box's newline goes out as CR LF, while "\\x41" is sent as literal text, not as an
    // escape.
    fake.ExpectWrite("~HS\r\n\\x41").Reply("AB \r").Reply("\x01");
    Child<QPushButton>(dialog.get(), "send")->click();
    auto* read = Child<QPushButton>(dialog.get(), "read");
    read->click();
    // Each byte is shown followed by a space, with the space and the CR both shown as '.', and a
    // tab after the group of four.
    EXPECT_EQ(dialog->ReceivedView()->toPlainText(), "A B . .\t");
    read->click();
    read->click(); // nothing more came: the view stays
    // The byte from the second read is appended. The third read gets nothing and leaves the view
    // unchanged.
    EXPECT_EQ(dialog->ReceivedView()->toPlainText(), "A B . .\t. ");
}

TEST_F(CommunicationWindowTest, DataTypeRendersAgainAndClearForgets) {
    fake.Unsolicited(std::string(45, 'Z'));
    Child<QPushButton>(dialog.get(), "read")->click();
    const QString ascii = dialog->ReceivedView()->toPlainText();
    // 45 bytes render as three lines with nine tabs between groups.
    EXPECT_EQ(ascii.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(ascii.count(QLatin1Char('\t')), 4 + 4 + 1);
    // Switching to HEX renders the same bytes again as lowercase pairs.
    dialog->ControlAs<QRadioButton>(1015)->click(); // HEX
    EXPECT_TRUE(dialog->ReceivedView()->toPlainText().startsWith("5a 5a 5a 5a\t5a"));
    Child<QPushButton>(dialog.get(), "clear")->click();
    EXPECT_EQ(dialog->ReceivedView()->toPlainText(), "");
}

TEST_F(CommunicationWindowTest, CtrlAFAndHStayWithTheWindow) {
    dialog->SendBox()->setPlainText(QStringLiteral("line one\nline two"));
    dialog->ReceivedView()->setPlainText(QStringLiteral("00 01"));
    QTest::keyClick(dialog->SendBox(), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects the whole box: 17 characters for the two lines and their newline.
    EXPECT_EQ(Selection(dialog->SendBox()), std::make_pair(0, 17));
    QTest::keyClick(dialog->ReceivedView(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selection(dialog->ReceivedView()), std::make_pair(0, 5));

    QTest::keyClick(dialog->ReceivedView(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(dialog->FindReplace(), nullptr) << "find and replace work on the send box only";
    QTest::keyClick(dialog->SendBox(), Qt::Key_F, Qt::ControlModifier);
    CFindReplaceDlg* first = dialog->FindReplace();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    QTest::keyClick(dialog->SendBox(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(dialog->FindReplace(), first) << "one Find/Replace window at a time";
    Child<QPushButton>(first, "cancel")->click();
    // Waits up to two seconds for the cancelled window to be forgotten.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->FindReplace() == nullptr; }, 2000));
    QTest::keyClick(dialog->SendBox(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_NE(dialog->FindReplace(), nullptr) << "a closed window is forgotten";
}

TEST_F(CommunicationWindowTest, FindNextAndReplaceAll) {
    dialog->SendBox()->setPlainText(QStringLiteral("aXa"));
    Child<QPushButton>(dialog.get(), "replace")->click();
    CFindReplaceDlg* fr = dialog->FindReplace();
    ASSERT_NE(fr, nullptr);
    Child<QLineEdit>(fr, "findText")->setText(QStringLiteral("a"));
    Child<QLineEdit>(fr, "replaceText")->setText(QStringLiteral("bb"));
    Caret(0);
    auto* findNext = Child<QPushButton>(fr, "findNext");
    findNext->click();
    // Find Next searches forward from the caret and selects the match.
    EXPECT_EQ(Selection(dialog->SendBox()), std::make_pair(0, 1));
    findNext->click();
    EXPECT_EQ(Selection(dialog->SendBox()), std::make_pair(2, 3));
    findNext->click(); // no wrap-around
    EXPECT_EQ(Selection(dialog->SendBox()), std::make_pair(2, 3));

    Child<QPushButton>(fr, "replaceAll")->click();
    EXPECT_EQ(dialog->SendBox()->toPlainText(), "bbXbb");

    dialog->SendBox()->setPlainText(QStringLiteral("aXa"));
    Caret(0);
    auto* replace = Child<QPushButton>(fr, "replace");
    // With nothing selected, Replace only finds and selects the match.
    replace->click(); // empty selection: only selects
    EXPECT_EQ(Selection(dialog->SendBox()), std::make_pair(0, 1));
    // The second Replace swaps the selection for "bb", then selects the next match, which now sits
    // at 3 to 4.
    replace->click();
    EXPECT_EQ(dialog->SendBox()->toPlainText(), "bbXa");
    EXPECT_EQ(Selection(dialog->SendBox()), std::make_pair(3, 4));
}

TEST_F(CommunicationWindowTest, FilesRoundTripAndPrintCodesStaysHidden) {
    const QString path = QDir::temp().filePath(QStringLiteral("marlinq-comm-window-%1.txt").arg(getpid()));
    dialog->SendBox()->setPlainText(QString::fromUtf8("^XA\n^FD\xea\xb0\x80^FS\n^XZ"));
    // Two answers: one for the save and one for the first open. The last open has none left and is
    // treated as cancelled.
    prompts.fileAnswers = {path.toStdString(), path.toStdString()};
    Child<QPushButton>(dialog.get(), "saveToFile")->click();
    const QString saved = dialog->SendBox()->toPlainText();
    Child<QPushButton>(dialog.get(), "clearData")->click();
    EXPECT_EQ(dialog->SendBox()->toPlainText(), "");
    Child<QPushButton>(dialog.get(), "fileOpen")->click();
    EXPECT_EQ(dialog->SendBox()->toPlainText(), saved);
    QFile::remove(path);
    dialog->SendBox()->setPlainText(QStringLiteral("kept?"));
    Child<QPushButton>(dialog.get(), "fileOpen")->click(); // cancelled
    EXPECT_EQ(dialog->SendBox()->toPlainText(), "");
    // Across save, clear, open and the cancelled open, only message 215 is raised.
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{215}));

    auto* printCodes = Child<QPushButton>(dialog.get(), "printCodes");
    EXPECT_FALSE(printCodes->isVisible());
    EXPECT_FALSE(printCodes->isEnabled());
    Child<QPushButton>(dialog.get(), "closeButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// Every byte value in a file without a mark, under a Western and a Korean code page: File Open then
// Send puts the file's bytes on the wire as they were. Once edited, the box is sent as text.
TEST_F(CommunicationWindowTest, ALoadedFileGoesOutByteForByte) {
    // The file holds all 256 byte values with no mark in front, plus control and high bytes,
    // written raw.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string file = "\x1b\x80\x81\xe9\xffZ\r\n" + all + "~DGR:A.GRF,4,1,\x8D\x8F\x90\x9D\r\n";
    const QString path = QDir::temp().filePath(QStringLiteral("marlinq-comm-bytes-%1.bin").arg(getpid()));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.data(), static_cast<qint64>(file.size()));
    }
    // Under both code pages, opening then sending must write the file's bytes unchanged.
    for (const int codePage : {1252, 949}) {
        SCOPED_TRACE(codePage);
        platform::SetSystemCodePage(codePage);
        prompts.fileAnswers = {path.toStdString()};
        Child<QPushButton>(dialog.get(), "fileOpen")->click();
        fake.ExpectWrite(file);
        Child<QPushButton>(dialog.get(), "send")->click();
        EXPECT_TRUE(fake.ScriptDone());
    }
    // Once the box is edited, its text is sent as text. "P1" has no newline, so no CR LF is added.
    dialog->SendBox()->setPlainText(QStringLiteral("P1"));
    fake.ExpectWrite("P1");
    Child<QPushButton>(dialog.get(), "send")->click();
    EXPECT_TRUE(fake.ScriptDone());
    QFile::remove(path);
    // Resets the code page to 1252 so later tests run under it.
    platform::SetSystemCodePage(1252);
}

TEST_F(CommunicationWindowTest, RendersForReview) {
    dialog->SendBox()->setPlainText(QStringLiteral("~HS"));
    fake.Unsolicited("\x02"
                     "030,0,0,1245,000,0,0,0,000,0,0,0\x03\r\n");
    Child<QPushButton>(dialog.get(), "read")->click();
    // The image goes to MARLINQ_RENDER_DIR when that is set, or else to the temporary folder.
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    const QString dir = chosen.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(chosen);
    QDir().mkpath(dir);
    // A short wait lets the window paint before it is grabbed.
    QTest::qWait(50);
    EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QStringLiteral("communication.png"))));
}

} // namespace
} // namespace marlinq::test
