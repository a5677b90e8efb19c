// The File Transfer window against the printer emulator on a real TCP port that takes bytes slowly:
// the window keeps answering, Stop ends the transfer between two pieces and says how much went,
// closing the window mid-transfer stops it instead of waiting for the whole file.
#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "app/ui/RecordingPrompts.h"
#include "content/ContentFixture.h"
#include "content/ui/FileTransferDlg.h"
#include "sim/Printer.h"
#include "support/PromptRecorder.h"

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace marlinq::test {
namespace {

// Uses the printer emulator on a local TCP port instead of the scripted connection; its reader
// takes 100000 bytes per second, so the 2 MiB file needs about 21 seconds and is still being sent
// when the tests act.
class FileTransferStop : public ::testing::Test {
protected:
    void SetUp() override {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(101);
        options.faults.slowReaderBytesPerSecond = 100000;
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
        // The shared port singleton is reset before connecting and again at teardown so no
        // connection carries over between tests.
        CCommonPort::Instance().Reset();
        identifier = std::make_unique<CPrinterIdentifier>();
        const std::string name = "127.0.0.1:" + std::to_string(printer->Port());
        ASSERT_EQ(ConnectPrinter(*identifier, kInterfaceEthernet, kvx::Widen(name)),
                  ConnectOutcome::Connected);
        FinishBasicQuery(*identifier);
        // 2u << 20 is 2097152 bytes, the total the stop message must name.
        file = folder.Write("big.bin", std::string(2u << 20, 'z'));
    }
    // The port is closed before the identifier is dropped and the emulator stopped, and the
    // current printer is cleared last.
    void TearDown() override {
        ClosePrinterPort();
        identifier.reset();
        if (printer)
            printer->Stop();
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }

    PromptRecorder prompts;
    RecordingPrompts ui;
    TempFolder folder;
    std::string file;
    std::unique_ptr<sim::Printer> printer;
    std::unique_ptr<CPrinterIdentifier> identifier;
};

TEST_F(FileTransferStop, StopEndsBetweenPiecesAndSaysHowMuchWent) {
    CFileTransferDlg dialog;
    dialog.show();
    dialog.ChooseFile(QString::fromStdString(file));
    auto* stop = dialog.findChild<QPushButton*>(QStringLiteral("stopButton"));
    auto* progress = dialog.ControlAs<QProgressBar>(1017);
    ASSERT_NE(stop, nullptr);
    EXPECT_FALSE(stop->isEnabled());
    dialog.OnDownload();
    ASSERT_TRUE(dialog.Sending());
    // Two pieces of progress show the transfer is under way before the buttons are checked and
    // Stop is pressed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() >= 2; }, 30000));
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_TRUE(dialog.ControlAs<QWidget>(1004)->isEnabled()) << "Close stays at hand";
    EXPECT_FALSE(dialog.ControlAs<QWidget>(1020)->isEnabled());
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    QTemporaryDir scratch;
    const QString dir = chosen.isEmpty() ? scratch.path() : QString::fromLocal8Bit(chosen);
    QDir().mkpath(dir);
    EXPECT_TRUE(dialog.grab().save(QDir(dir).filePath(QStringLiteral("file_transfer_sending.png"))));
    stop->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Sending(); }, 30000));
    ASSERT_EQ(ui.texts.size(), 1u);
    const QString said = ui.texts[0];
    EXPECT_TRUE(said.startsWith(QStringLiteral("Stopped after "))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral(" of 2097152 bytes."))) << said.toStdString();
    // The third space-separated word is the byte count; being a multiple of 4096 shows the stop
    // fell between pieces, e.g. three pieces give 12288.
    const qulonglong sent = said.section(QLatin1Char(' '), 2, 2).toULongLong();
    EXPECT_GT(sent, 0u);
    EXPECT_LT(sent, 2097152u);
    EXPECT_EQ(sent % 4096, 0u);
    EXPECT_EQ(ui.Count(237), 0);
}

TEST_F(FileTransferStop, ClosingMidTransferStopsIt) {
    auto dialog = std::make_unique<CFileTransferDlg>();
    dialog->show();
    dialog->ChooseFile(QString::fromStdString(file));
    dialog->OnDownload();
    auto* progress = dialog->ControlAs<QProgressBar>(1017);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() >= 1; }, 30000));
    // Close hides the window and Sending is already false when the click returns; the window is
    // then destroyed before the wait.
    dialog->ControlAs<QPushButton>(1004)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Sending());
    dialog.reset();
    QTest::qWait(800); // the finishing timer of a closed window shows nothing
    EXPECT_TRUE(ui.texts.empty());
    // The printer has not got the whole file, and the program goes on.
    EXPECT_LT(printer->Received().size(), 2097152u);
}

} // namespace
} // namespace marlinq::test
