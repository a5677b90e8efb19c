// The command tester window over the scripted printer: insertion loops driven through the builders'
// own buttons, the send loop and its counter, reading, the command files, which buttons are open;
// and the window rendered to a PNG (in MARLINQ_RENDER_DIR when set) with no caption clipped.
#include "app/ui/LineInserter.h"
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "content/ui/LabelPreviewPane.h"
#include "platform/CodePage.h"
#include "settings/SettingsFixture.h"
#include "tago/ui/RfidBuilderDlg.h"
#include "tago/ui/TagoCmdTesterDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <deque>
#include <functional>

namespace marlinq::test {
namespace {

// Acts on each modal window as it is shown, one step per showing, after it has entered its loop.
class ModalSteps final : public QObject {
public:
    // A filter on qApp sees the events of every object; it is removed in the destructor, so it
    // lives exactly as long as this object.
    ModalSteps() { qApp->installEventFilter(this); }
    ~ModalSteps() override { qApp->removeEventFilter(this); }
    // Steps are taken from the front, one per modal showing.
    std::deque<std::function<void(QDialog*)>> steps;
    std::vector<QString> shown; // the windows' names, in the order shown

protected:
    // Only Show events of modal dialogs are handled. The filter never returns true, so every event
    // still reaches its dialog.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isModal())
            return false;
        shown.push_back(dialog->objectName());
        if (steps.empty()) {
            // With no step left, the dialog is rejected as soon as its loop runs, so an unscripted
            // window cannot block the test.
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); }); // never leave one hanging
            return false;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        // singleShot(0) runs the step after exec has entered its loop. With the dialog as context,
        // Qt drops the call if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [dialog, step] { step(dialog); });
        return false;
    }
};

// A barcode builder as the tester sees one: "Insert to label" inserts a B1 line and closes with cancel.
class FakeBarcodeBuilder final : public QDialog, public ui::LineInserter {
public:
    // Keeps the contract the tester relies on: Insert sets the flag and ends with Rejected, while
    // Close ends with Accepted and nothing inserted.
    explicit FakeBarcodeBuilder(QWidget* parent) : QDialog(parent) {
        auto* insert = new QPushButton(QStringLiteral("insert"), this);
        insert->setObjectName(QStringLiteral("insertButton"));
        connect(insert, &QPushButton::clicked, this, [this] {
            m_inserted = true;
            reject();
        });
        auto* close = new QPushButton(QStringLiteral("close"), this);
        close->setObjectName(QStringLiteral("closeButton"));
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
    }
    bool Inserted() const override { return m_inserted; }
    // Clears the flag and returns the same fixed line each time, so two insertions give two
    // identical lines.
    std::string TakeLine() override {
        m_inserted = false;
        return "B1 10,20,0,1,2,3,50,N,'123'\r\n";
    }

private:
    bool m_inserted = false;
};

// A fatal assertion here returns only from this helper, not from the test that called it.
void Press(QDialog* dialog, const char* name) {
    auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

class TagoCmdTesterTest : public SettingsFixture {
protected:
    TagoCmdTesterTest() {
        // Printer 1 has the RFID flag set, so the RFID buttons are enabled.
        UsePrinter(1, u"KR-P420R").hasRfid = 1;
        // Saves the registered 1D barcode factory and replaces it for this test. The registry is
        // one shared instance, so the destructor puts the saved factory back.
        m_barcode = ui::ToolRegistry::Instance().Factory(QStringLiteral("C1D_BarcodeCommand"));
        ui::ToolRegistry::Instance().Register(QStringLiteral("C1D_BarcodeCommand"), [](QWidget* parent) {
            return std::unique_ptr<QDialog>(new FakeBarcodeBuilder(parent));
        });
    }
    ~TagoCmdTesterTest() override {
        ui::ToolRegistry::Instance().Register(QStringLiteral("C1D_BarcodeCommand"), m_barcode);
    }
    // Builds the tester through the registry and takes ownership as its concrete type. The
    // static_cast relies on that name's factory making a CTAGO_CmdTesterDlg.
    std::unique_ptr<CTAGO_CmdTesterDlg> Open() {
        auto made = ui::ToolRegistry::Instance().Create(QStringLiteral("CTAGO_CmdTesterDlg"), nullptr);
        EXPECT_NE(made, nullptr);
        return std::unique_ptr<CTAGO_CmdTesterDlg>(static_cast<CTAGO_CmdTesterDlg*>(made.release()));
    }
    // A missing child is a non-fatal failure, and nullptr is returned.
    template <typename T> T* Child(QObject* root, const char* name) {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    RecordingPrompts uiPrompts;
    ModalSteps modal;

private:
    ui::ToolFactory m_barcode;
};

TEST_F(TagoCmdTesterTest, AnRfidBuilderComesBackWithItsValuesUntilClosed) {
    auto tester = Open();
    tester->CommandBox()->setPlainText(QStringLiteral("SS3"));
    QString startSeen;
    // Three showings of one builder: set start block 9, press printOutput and insert; then read
    // the start block back and insert; then close.
    modal.steps = {
        [](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("startBlock"))->setCurrentText(QStringLiteral("9"));
            Press(d, "printOutput");
            Press(d, "insertButton");
        },
        [&](QDialog* d) {
            startSeen = d->findChild<QComboBox*>(QStringLiteral("startBlock"))->currentText();
            Press(d, "insertButton");
        },
        [](QDialog* d) { Press(d, "closeButton"); },
    };
    // One click drives all three showings, because the tester reopens the builder after each
    // insertion.
    Child<QPushButton>(tester.get(), "rfidRead")->click();
    EXPECT_EQ(modal.shown, (std::vector<QString>(3, QStringLiteral("CTagoRfidReadCommand"))));
    EXPECT_TRUE(modal.steps.empty());
    EXPECT_EQ(startSeen, "9") << "the same builder reappears with the values last entered";
    // The operator's own text stays; the lines follow it as the builder gave them.
    EXPECT_EQ(tester->CommandText(), u"SS3>RFR,H,9,12,P\r\n>RFR,H,9,12,P\r\n");

    // Next press: a new builder with its defaults; Close at once appends nothing.
    modal.shown.clear();
    // The next click gets a new builder, whose start block shows the default 4; closing it at once
    // appends nothing.
    modal.steps = {[&](QDialog* d) {
        startSeen = d->findChild<QComboBox*>(QStringLiteral("startBlock"))->currentText();
        Press(d, "closeButton");
    }};
    Child<QPushButton>(tester.get(), "rfidRead")->click();
    EXPECT_EQ(startSeen, "4");
    EXPECT_EQ(tester->CommandText(), u"SS3>RFR,H,9,12,P\r\n>RFR,H,9,12,P\r\n");
    EXPECT_TRUE(fake.Writes().empty()) << "inserting sends nothing";
}

TEST_F(TagoCmdTesterTest, TwoBarcodesInOneLoopAndTheSettingDialogsLines) {
    auto tester = Open();
    // Two inserts and then Close give two copies of the fixed line.
    modal.steps = {[](QDialog* d) { Press(d, "insertButton"); }, [](QDialog* d) { Press(d, "insertButton"); },
                   [](QDialog* d) { Press(d, "closeButton"); }};
    Child<QPushButton>(tester.get(), "barcode1d")->click();
    EXPECT_EQ(tester->CommandText(), u"B1 10,20,0,1,2,3,50,N,'123'\r\nB1 10,20,0,1,2,3,50,N,'123'\r\n");

    tester->CommandBox()->clear();
    // The setting dialogs' button is named insert, not insertButton. Each click is one showing
    // with one step, and the lines from both clicks are appended in click order.
    modal.steps = {[](QDialog* d) { Press(d, "insert"); }};
    Child<QPushButton>(tester.get(), "printingSetting")->click();
    modal.steps = {[](QDialog* d) { Press(d, "insert"); }};
    Child<QPushButton>(tester.get(), "labelSetting")->click();
    EXPECT_EQ(tester->CommandText(), u"SS3\r\nSD20\r\nSOT\r\nSW812\r\nSL1219,24,G\r\nSM40,40\r\n");
}

TEST_F(TagoCmdTesterTest, MultiSendSendsTheBoxAsItStandsAndCountsThePasses) {
    // Under code page 1252, the no-break space becomes the single byte 0xA0.
    platform::SetSystemCodePage(1252);
    auto tester = Open();
    EXPECT_EQ(tester->RepeatCount()->value(), 1);
    EXPECT_EQ(tester->RepeatCount()->maximum(), 10000);
    EXPECT_EQ(tester->SendCounter()->text(), "");
    // A no-break space typed into the box goes out as one, not as a plain space.
    tester->CommandBox()->setPlainText(QString::fromUtf8("SS3\nT10,10,0,3,1,1,N,'a\xc2\xa0"
                                                         "b'\nP1"));
    tester->RepeatCount()->setValue(2);
    // Each LF typed in the box goes out as CR LF; no CR LF follows P1 because none was typed.
    fake.ExpectWrite("SS3\r\nT10,10,0,3,1,1,N,'a\xA0"
                     "b'\r\nP1");
    // The second pass's write succeeds, and then the link drops.
    fake.ExpectWrite("SS3\r\nT10,10,0,3,1,1,N,'a\xA0"
                     "b'\r\nP1")
        .ThenDisconnect();
    Child<QPushButton>(tester.get(), "multiSend")->click();
    EXPECT_EQ(tester->SendCounter()->text(), "2");

    // With the link gone, the counter is blanked and the failure appears once as a numbered
    // message, with no window prompt.
    Child<QPushButton>(tester.get(), "multiSend")->click(); // the link is gone
    EXPECT_EQ(tester->SendCounter()->text(), "");
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{111})) << "reported once";
    EXPECT_EQ(uiPrompts.texts.size(), 0u);
}

// The preview follows the command text a moment after typing stops.
TEST_F(TagoCmdTesterTest, ThePreviewDrawsTheCommandText) {
    auto tester = Open();
    auto* pane = Child<LabelPreviewPane>(tester.get(), "labelPreview");
    ASSERT_NE(pane, nullptr);
    tester->CommandBox()->setPlainText(
        QStringLiteral("SW400\nBD10,10,300,200,B,5\nT20,30,3,1,1,0,0,N,N,'HI'\nP1"));
    // Waits up to 3000 ms, because the preview is drawn only after typing pauses.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->Result().labels.empty(); }, 3000));
    EXPECT_EQ(pane->Result().labels.size(), 1u);
    EXPECT_TRUE(pane->Result().warnings.empty());
}

TEST_F(TagoCmdTesterTest, ReadRendersWhatCameAndTheDataTypeRendersItAgain) {
    auto tester = Open();
    EXPECT_TRUE(tester->ControlAs<QRadioButton>(1085)->isChecked()) << "ASCII when the window opens";
    // 45 bytes: 44 letters Z and one space.
    fake.Unsolicited(std::string(44, 'Z') + " ");
    Child<QPushButton>(tester.get(), "read")->click();
    // Bytes come in groups of four separated by spaces, with a tab between groups and five groups
    // (20 bytes) to a row. So 45 bytes give two full rows and five bytes more, the space byte
    // shown as a dot.
    const QString row = QStringLiteral("Z Z Z Z\tZ Z Z Z\tZ Z Z Z\tZ Z Z Z\tZ Z Z Z\n");
    EXPECT_EQ(tester->ReceivedView()->toPlainText(), row + row + QStringLiteral("Z Z Z Z\t. "));
    // Switching the type redraws the stored bytes without reading again: Z as 5a, the space as 20.
    tester->ControlAs<QRadioButton>(1084)->click();
    EXPECT_TRUE(tester->ReceivedView()->toPlainText().endsWith(QStringLiteral("5a 5a 5a 5a\t20 ")));
    Child<QPushButton>(tester.get(), "clear")->click();
    EXPECT_EQ(tester->ReceivedView()->toPlainText(), "");
    EXPECT_TRUE(fake.Writes().empty());
}

TEST_F(TagoCmdTesterTest, SavedAndLoadedTextIsTheSameAndACancelledLoadEmptiesTheBox) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("TAGO.txt")).toStdString();
    auto tester = Open();
    // Non-ASCII text checks that saving and loading give back the same characters.
    tester->CommandBox()->setPlainText(QString::fromUtf8("SS3\n>RFW,A,4,2,'\xc3\xa9\xea\xb0\x80'\nP1\n"));
    const std::u16string before = tester->CommandText();
    // Two answers cover the save and the first load; the third click finds none and is cancelled.
    prompts.fileAnswers = {path, path};
    Child<QPushButton>(tester.get(), "save")->click();
    Child<QPushButton>(tester.get(), "clean")->click();
    EXPECT_EQ(tester->CommandText(), u"");
    Child<QPushButton>(tester.get(), "load")->click();
    EXPECT_EQ(tester->CommandText(), before);

    // A cancelled load empties the box and raises message 215.
    Child<QPushButton>(tester.get(), "load")->click(); // cancelled
    EXPECT_EQ(tester->CommandText(), u"");
    EXPECT_EQ(prompts.MessageNumbers(), (std::vector<int>{215}));
}

// Every byte value in a command file without a mark, lone CRs and LFs included, under a Western and
// a Korean code page: Load then Multi Send puts the file's bytes on the wire, each pass the same.
TEST_F(TagoCmdTesterTest, ALoadedFileGoesOutByteForByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Lone LF and CR, all 256 byte values and a few extra high bytes, so any line-ending or
    // code-page conversion would change what is sent.
    const std::string file = "SS3\nP1\r" + all + "\x8D\x8F\x90\x9D\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graphic.bin"));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.data(), static_cast<qint64>(file.size()));
    }
    auto tester = Open();
    // Under each code page: load, send twice, and both writes must equal the file.
    for (const int codePage : {1252, 949}) {
        SCOPED_TRACE(codePage);
        platform::SetSystemCodePage(codePage);
        prompts.fileAnswers = {path.toStdString()};
        Child<QPushButton>(tester.get(), "load")->click();
        tester->RepeatCount()->setValue(2);
        fake.ExpectWrite(file);
        fake.ExpectWrite(file);
        Child<QPushButton>(tester.get(), "multiSend")->click();
        EXPECT_TRUE(fake.ScriptDone());
        EXPECT_EQ(tester->SendCounter()->text(), "2");
    }
    // The code page is process-wide state, so it is set back for the tests that follow.
    platform::SetSystemCodePage(1252);
}

TEST_F(TagoCmdTesterTest, ButtonsFollowThePrinterAndWhatIsBuilt) {
    for (const int rfid : {1, 0}) {
        UsePrinter(1, rfid ? u"KR-P420R" : u"KR-T520").hasRfid = rfid;
        auto tester = Open();
        for (const char* name : {"rfidWrite", "rfidRead", "rfidPassword", "rfidSecurity", "rfidKill"})
            EXPECT_EQ(Child<QPushButton>(tester.get(), name)->isEnabled(), rfid == 1) << name;
        const std::pair<const char*, const char*> tools[] = {
            {"barcode1d", "C1D_BarcodeCommand"},
            {"barcode2d", "C2D_BarcodeCommand"},
            {"lineBox", "CBlockDrawCommand"},
            {"bitmapText", "CTextCommand"},
            {"vectorText", "CVectorTextCommand"},
            {"copies", "CPrinterCopies"},
            {"characterSet", "CCharacterSetCommand"},
            {"convert", "CConvertUnit"},
            {"checkStatus", "CCheckPrinterStatusTabDlg"},
            {"printCodes", "CTwobytesCodeDlg"},
        };
        // Each builder button is enabled exactly when its tool is registered.
        for (const auto& [name, tool] : tools)
            EXPECT_EQ(Child<QPushButton>(tester.get(), name)->isEnabled(),
                      ui::ToolRegistry::Instance().Has(QString::fromLatin1(tool)))
                << name;
        // Together with the loop above, this requires the code chart and status tools to be
        // registered.
        EXPECT_TRUE(Child<QPushButton>(tester.get(), "printCodes")->isEnabled());
        EXPECT_TRUE(Child<QPushButton>(tester.get(), "checkStatus")->isEnabled());
    }
    // The code charts open from here and insert nothing.
    auto tester = Open();
    // The code chart window is simply rejected, and the box stays empty.
    modal.steps = {[](QDialog* d) { d->reject(); }};
    Child<QPushButton>(tester.get(), "printCodes")->click();
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0], "CTwobytesCodeDlg");
    EXPECT_EQ(tester->CommandText(), u"");
}

TEST_F(TagoCmdTesterTest, RendersWithoutClippedCaptionsInEnglishAndGerman) {
    QTemporaryDir scratch;
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    const QString outDir = chosen.isEmpty() ? scratch.path() : QString::fromLocal8Bit(chosen);
    QDir().mkpath(outDir);
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang/MQU_German.qm")));
    for (const bool translated : {false, true}) {
        if (translated)
            QCoreApplication::installTranslator(&german);
        auto tester = Open();
        // Sample commands give the preview something to draw in the rendering.
        tester->CommandBox()->setPlainText(
            QStringLiteral("SS3\nSD20\nSW812\nSL660,24,G\nBD20,20,790,640,B,6\n"
                           "T40,50,5,2,2,0,0,N,N,'Marlinq'\n"
                           "V40,180,U,60,60,1,N,N,N,0,L,0,'Thermal labels'\n"
                           "B140,300,1,2,7,120,0,1,'MQ-000123'\n"
                           "B2560,300,Q,1,L,6,0,'https://example.com/marlinq'\nP1"));
        tester->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tester.get()));
        // The preview redraws once typing has paused.
        QTest::qWait(700);
        // Visible labels and buttons narrower than their minimumSizeHint would have clipped
        // captions.
        for (QWidget* w : tester->findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(w);
            if (!w->isVisible() || !(label || qobject_cast<QAbstractButton*>(w)))
                continue;
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        }
        const QString path =
            QDir(outDir).filePath(translated ? QStringLiteral("CTAGO_CmdTesterDlg_German.png")
                                             : QStringLiteral("CTAGO_CmdTesterDlg.png"));
        EXPECT_TRUE(tester->grab().save(path, "PNG")) << path.toStdString();
    }
    // Removing the translator keeps later tests in English.
    QCoreApplication::removeTranslator(&german);
}

} // namespace
} // namespace marlinq::test
