// The calibration window against the printer emulator on a real TCP port.
#include "app/CommonPort.h"
#include "app/ConnectSequence.h"
#include "app/PrinterModel.h"
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"
#include "settings/CalibrationPage.h"
#include "settings/ui/CalibrationExtraDlg.h"
#include "settings/ui/CalibrationSensingPage.h"
#include "settings/ui/CalibrationTabDialog.h"
#include "settings/ui/ExtendTabCtrl.h"
#include "settings/ui/SensingChartView.h"
#include "sim/Printer.h"
#include "support/PromptRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace marlinq::test {
namespace {

// Thirty-two bin counts with one hump at bins 3 to 5 (900 at bin 4) and another at 20 to 22 (400
// at bin 21), with the bins between them empty.
const char* const kTwoHumps = "0,0,0,500,900,200,0,0,0,0,0,0,0,0,0,0,0,0,0,0,150,400,50,0,0,0,0,0,0,0,0,0";
// Two humps one bin apart, 500 at bin 5 and 400 at bin 7.
const char* const kCloseHumps = "0,0,0,0,200,500,300,400,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

class CalibrationWindowTest : public ::testing::Test {
protected:
    // Starts the emulator for a family with no calibration delay and the given histogram, and
    // connects over Ethernet to its loopback port. It then runs the basic query so currentPrinter
    // is set, and opens the dialog through its registered name.
    void Start(int family, const std::string& model, const char* histogram, bool badReply = false) {
        sim::PrinterOptions options;
        options.state = sim::DefaultState(family);
        options.state.model = model;
        options.state.calibrationDelayMs = 0;
        options.faults.badCalibration = badReply;
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        ASSERT_TRUE(printer->Start(&error)) << error;
        ASSERT_TRUE(printer->SetField("histogram", histogram, &error)) << error;
        CCommonPort::Instance().Reset();
        identifier = std::make_unique<CPrinterIdentifier>();
        const std::string name = "127.0.0.1:" + std::to_string(printer->Port());
        ASSERT_EQ(ConnectPrinter(*identifier, kInterfaceEthernet, kvx::Widen(name)),
                  ConnectOutcome::Connected);
        FinishBasicQuery(*identifier);
        ASSERT_TRUE(currentPrinter);
        dialog = ui::ToolRegistry::Instance().Create("CCalibrationTabDialog", nullptr);
        ASSERT_NE(dialog, nullptr);
        dialog->show();
    }
    // Undoes Start in reverse order: dialog, port, identifier, emulator. It then resets the shared
    // port and current printer so no state reaches the next test.
    void TearDown() override {
        dialog.reset();
        ClosePrinterPort();
        identifier.reset();
        if (printer)
            printer->Stop();
        CCommonPort::Instance().Reset();
        currentPrinter.reset();
    }
    // Finds a widget by object name; a missing one fails the test and comes back null.
    template <typename T> T* Find(const QString& name) {
        T* w = dialog->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QPushButton* Level(int bin) { return Find<QPushButton>(QStringLiteral("level%1").arg(bin)); }
    QString Count(int bin) { return Find<QLabel>(QStringLiteral("count%1").arg(bin))->text(); }
    // Types the length, picks the sensing type, starts the check, then waits up to a minute for
    // the worker to finish.
    void Scan(int lengthMm, int type = 0) {
        Find<QLineEdit>(QStringLiteral("labelLength"))->setText(QString::number(lengthMm));
        Find<QComboBox>(QStringLiteral("sensingType"))->setCurrentIndex(type);
        Find<QPushButton>(QStringLiteral("checkButton"))->click();
        // The scan waits for the printer on a worker while the window goes on.
        auto* page = Find<CCalibration_2>(QStringLiteral("CCalibration_2"));
        ASSERT_TRUE(QTest::qWaitFor([page] { return !page->Scanning(); }, 60000));
    }
    // The emulator takes the command on its own thread; waits until it shows.
    template <typename Pred> bool Eventually(Pred pred) {
        // Polls the emulator state up to 200 times at 10 ms intervals, about two seconds in all.
        for (int i = 0; i < 200; ++i) {
            if (pred(printer->State()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Saves the window as a PNG where scripts/render-windows.sh collects them, else in a scratch folder.
    void Render(QWidget* window, const QString& name) {
        const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
        const QString dir = chosen.isEmpty() ? scratch.path() : QString::fromLocal8Bit(chosen);
        QDir().mkpath(dir);
        window->adjustSize();
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QDir(dir).filePath(name)));
        // Nothing is cut: every button is at least as wide as its text wants.
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (b->isVisible()) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            }
        }
    }

    PromptRecorder prompts;
    RecordingPrompts uiPrompts;
    QTemporaryDir scratch;
    std::unique_ptr<sim::Printer> printer;
    std::unique_ptr<CPrinterIdentifier> identifier;
    std::unique_ptr<QDialog> dialog;
};

TEST_F(CalibrationWindowTest, ScansChoosesAndSavesOnTheEmulator) {
    // Family 1 labels bins in steps of 8, with bin 0 as 008 and bin 31 as 256. Before a scan every
    // level is disabled and Save is off.
    Start(1, "KR-T420", kTwoHumps);
    EXPECT_EQ(dialog->windowTitle(), "Manual Calibration");
    auto* tabs = Find<CExtendTabCtrl>(QStringLiteral("tabs"));
    EXPECT_EQ(tabs->PageCount(), 1);
    EXPECT_EQ(tabs->tabText(0), "Manual Calibration");
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    auto* save = Find<QPushButton>(QStringLiteral("saveButton"));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(Level(0)->text(), "008 :");
    EXPECT_EQ(Level(31)->text(), "256 :");
    EXPECT_EQ(Count(4), "0000");
    for (int i = 0; i < kSensingBins; ++i)
        EXPECT_FALSE(Level(i)->isEnabled()) << i;

    // After the scan the counts match kTwoHumps, the levels between the humps (12 to 20) are
    // offered, and bin 16 is proposed with middle value 136 = 17 × 8. The 5 mm scan went out as
    // ^MXd,40,G.
    Scan(5);
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(Count(3), "0500");
    EXPECT_EQ(Count(4), "0900");
    EXPECT_EQ(Count(21), "0400");
    for (int i = 0; i < kSensingBins; ++i)
        EXPECT_EQ(Level(i)->isEnabled(), i >= 12 && i <= 20) << i;
    EXPECT_TRUE(Level(16)->isChecked());
    auto* middle = Find<QLineEdit>(QStringLiteral("middleGapValue"));
    EXPECT_EQ(middle->text(), "136");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_NE(printer->Received().find("^MXd,40,G\r"), std::string::npos);
    Render(dialog.get(), QStringLiteral("calibration_KR-T420.png"));

    // Choosing bin 13 moves the value to 14 × 8 = 112.
    Level(13)->click();
    EXPECT_TRUE(Level(13)->isChecked());
    EXPECT_FALSE(Level(16)->isChecked());
    EXPECT_EQ(middle->text(), "112");
    // Gap count index 0 reaches the emulator as 4. Save then returns the page to its state before
    // the scan.
    Find<QComboBox>(QStringLiteral("gapCount"))->setCurrentIndex(0);
    save->click();
    EXPECT_TRUE(Eventually([](const sim::PrinterState& s) { return s.calibrationThreshold == 112; }));
    EXPECT_EQ(printer->State().calibrationGapCount, 4);
    // The page is back to its start.
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(Count(4), "0000");
    EXPECT_FALSE(Level(13)->isEnabled());
    EXPECT_FALSE(Level(13)->isChecked());

    // Without a level, "Save Calibration" is not offered; a scan and a cancel reach the printer.
    Scan(5, 1);
    // Sensing type 1 proposes bin 8, value 72 = 9 × 8. Cancel reaches the printer and also resets
    // the page.
    EXPECT_TRUE(Level(8)->isChecked());
    EXPECT_EQ(middle->text(), "72");
    Find<QPushButton>(QStringLiteral("cancelButton"))->click();
    EXPECT_TRUE(Eventually([](const sim::PrinterState& s) { return s.calibrationCancelled; }));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(Count(4), "0000");

    Find<QPushButton>(QStringLiteral("closeButton"))->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CalibrationWindowTest, CloseHumpsOpenCalibrationExtra) {
    // Family 101 steps by 32, so bins 0 and 31 are labelled 32 and 1024.
    Start(101, "KR-D420", kCloseHumps);
    EXPECT_EQ(Level(0)->text(), "32 :");
    EXPECT_EQ(Level(31)->text(), "1024 :");
    bool seen = false;
    // The extra dialog is modal and opens during Scan, so a timer checks for it every 20 ms and
    // drives it from inside the event loop.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [this, &seen, &poll] {
        auto* extra = qobject_cast<CCalibrationExtra*>(QApplication::activeModalWidget());
        if (!extra)
            return; // the scan is still on its way
        poll.stop();
        seen = true;
        EXPECT_EQ(extra->windowTitle(), "Calibration Extra");
        // The detail grid steps by 8 from the lower hump's 192; detail5 gives 200, which Save and
        // OK carry back to the main page.
        EXPECT_EQ(extra->Detail().Step(), 8);
        auto* fourth = extra->findChild<QPushButton*>(QStringLiteral("detail4"));
        ASSERT_NE(fourth, nullptr);
        EXPECT_TRUE(fourth->isChecked());
        EXPECT_EQ(fourth->text(), "192 :"); // L × 32 + 32
        EXPECT_EQ(extra->findChild<QLabel*>(QStringLiteral("countL"))->text(), "500");
        EXPECT_EQ(extra->findChild<QLabel*>(QStringLiteral("countH"))->text(), "400");
        Render(extra, QStringLiteral("calibration_extra.png"));
        extra->findChild<QPushButton*>(QStringLiteral("detail5"))->click();
        extra->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
        extra->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    poll.start();
    Scan(5);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("middleGapValue"))->text(), "200");
    EXPECT_TRUE(Eventually([](const sim::PrinterState& s) { return s.calibrationThreshold == 200; }));
    EXPECT_EQ(printer->State().calibrationGapCount, 7);
    // The emulator got threshold 200 with gap count 7 as *MXs,200,7.
    EXPECT_NE(printer->Received().find("*MXs,200,7\r"), std::string::npos);
}

// The scan waits on a worker: a progress bar moves, the window answers, Stop ends the wait; the
// counts are drawn as bars beside the grid.
TEST_F(CalibrationWindowTest, ScanShowsProgressAndStops) {
    Start(1, "KR-T420", kTwoHumps);
    // The 150 mm scan is started by hand rather than through Scan, so the test can act while it
    // runs.
    auto* page = Find<CCalibration_2>(QStringLiteral("CCalibration_2"));
    auto* progress = Find<QProgressBar>(QStringLiteral("scanProgress"));
    auto* stop = Find<QPushButton>(QStringLiteral("stopButton"));
    EXPECT_FALSE(stop->isEnabled());
    Find<QLineEdit>(QStringLiteral("labelLength"))->setText(QStringLiteral("150"));
    Find<QPushButton>(QStringLiteral("checkButton"))->click();
    EXPECT_TRUE(page->Scanning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 20000));
    EXPECT_GT(progress->maximum(), 7000); // 150 mm at 6 ms a dot
    // While scanning, Stop is enabled and Check and Cancel are not.
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("checkButton"))->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("cancelButton"))->isEnabled());
    Render(dialog.get(), QStringLiteral("calibration_scanning.png"));
    // Stopping reports that nothing was read, keeps the counts at zero and returns the buttons to
    // their idle states.
    stop->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->Scanning(); }, 20000));
    ASSERT_FALSE(uiPrompts.texts.empty());
    EXPECT_EQ(uiPrompts.texts.back(), "The scan was stopped: nothing was read.");
    EXPECT_EQ(Count(4), "0000");
    EXPECT_TRUE(Find<QPushButton>(QStringLiteral("checkButton"))->isEnabled());
    EXPECT_FALSE(stop->isEnabled());

    // A whole scan: the chart has the humps, the proposed level and the Middle Gap Value.
    Scan(5);
    // After a whole scan the chart marks the humps at bins 4 and 21 and proposes bin 16. Heights
    // are scaled so the tallest bin, 900 at bin 4, is 1.0.
    const marlinq::SensingChart chart = Find<CSensingChartView>(QStringLiteral("sensingChart"))->Chart();
    EXPECT_EQ(chart.humpL, 4);
    EXPECT_EQ(chart.humpH, 21);
    EXPECT_EQ(chart.proposed, 16);
    EXPECT_DOUBLE_EQ(chart.threshold, 17.0); // 136 / 8: the top of bin 16
    EXPECT_DOUBLE_EQ(chart.heights[4], 1.0);
    Render(dialog.get(), QStringLiteral("calibration_chart.png"));
}

TEST_F(CalibrationWindowTest, ShortReplyAndBadLengthAreTold) {
    // The emulator's bad calibration reply brings the read-failure message and leaves the page as
    // it was before the scan.
    Start(1, "KR-T420", kTwoHumps, true);
    Scan(5);
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{kSensingReadFailText});
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("saveButton"))->isEnabled());
    EXPECT_EQ(Count(4), "0000");
    for (int i = 0; i < kSensingBins; ++i)
        EXPECT_FALSE(Level(i)->isEnabled()) << i;

    // A length the scan does not take: told, and nothing goes out.
    const std::size_t received = printer->Received().size();
    // An empty length is refused under the 1 to 999 mm rule, and after 100 ms the emulator has
    // received no new bytes.
    Find<QLineEdit>(QStringLiteral("labelLength"))->setText(QString());
    Find<QPushButton>(QStringLiteral("checkButton"))->click();
    ASSERT_EQ(uiPrompts.texts.size(), 1u);
    EXPECT_EQ(uiPrompts.texts[0], "Label Length must be 1 to 999 mm.");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(printer->Received().size(), received);
}

TEST_F(CalibrationWindowTest, SpeaksTheLanguageOfThePack) {
    // Loads the German pack from the build tree. The window is built directly rather than through
    // the registry, and the translator is removed only after the window is destroyed.
    QTranslator pack;
    ASSERT_TRUE(
        pack.load(QDir(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang")).filePath("MQU_German.qm")));
    QCoreApplication::installTranslator(&pack);
    {
        CCalibrationTabDialog window;
        window.show();
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Manuelle Kalibrierung"));
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("checkButton"))->text(),
                  QString::fromUtf8("Sensorwerte prüfen"));
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("closeButton"))->text(), "SCHLIESSEN");
        Render(&window, QStringLiteral("calibration_German.png"));
    }
    QCoreApplication::removeTranslator(&pack);
}

} // namespace
} // namespace marlinq::test
