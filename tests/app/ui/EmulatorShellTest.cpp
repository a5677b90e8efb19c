// The main window over the real connection against the printer emulator on loopback: Connect for
// each family, the menus' enable rules, the stored values, a dropped link and a refused connection.
#include "RecordingPrompts.h"
#include "app/CommonPort.h"
#include "app/MenuRules.h"
#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "app/ui/LogicBackend.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/MenuViews.h"
#include "app/ui/QtSettingsStore.h"
#include "app/ui/ToolRegistry.h"
#include "settings/QxBasicPage.h"
#include "sim/Printer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

// Drives the real main window, LogicBackend and connection code against a sim::Printer listening
// on loopback, so every exchange crosses a real socket. The fixture points QSettings at a
// temporary directory and clears the process-wide current printer and common port. For each menu
// tool that has no factory yet, it registers a dialog that closes itself. StartPrinter must run
// before OpenWindow, which aims the window at the emulator's port. Connect clicks control 1003 and
// waits until the worker's outcome has come back through the event loop. Tests then check the
// enabled buttons, the prompts RecordingPrompts recorded and the stored settings file.
class EmulatorShell : public ::testing::Test {
protected:
    EmulatorShell() {
        // Redirecting the native user-scope path makes the store below and the QSettings objects
        // the tests open share the same temporary files, which go away with the fixture.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        store = std::make_unique<marlinq::ui::QtSettingsStore>(QStringLiteral("marlinq-emu-test"));
        // currentPrinter and CCommonPort::Instance() live for the whole process, so each test
        // starts without any printer or port an earlier test left behind.
        marlinq::currentPrinter.reset();
        marlinq::CCommonPort::Instance().Reset();
        for (auto buttons : {marlinq::shell::QmrMenuButtons(), marlinq::shell::QxMenuButtons()}) {
            for (const auto& button : buttons)
                tools.insert(QString::fromLatin1(button.tool));
        }
        // Tool windows that close themselves, so every rule is visible on the buttons.
        for (const QString& tool : tools) {
            if (!marlinq::ui::ToolRegistry::Instance().Has(tool)) {
                marlinq::ui::ToolRegistry::Instance().Register(tool, [](QWidget* parent) {
                    auto dialog = std::make_unique<QDialog>(parent);
                    QTimer::singleShot(0, dialog.get(), &QDialog::accept);
                    return dialog;
                });
                registered.push_back(tool);
            }
        }
    }
    ~EmulatorShell() override {
        // The window goes first because it was built on references to backend and store; the
        // current printer is cleared last so no identified printer outlives the test.
        window.reset();
        backend.reset();
        marlinq::currentPrinter.reset();
        for (const QString& tool : registered)
            marlinq::ui::ToolRegistry::Instance().Unregister(tool);
    }

    // silent sets the emulator's noReply fault from the start, and receipt and basic set the state
    // the menu rules read. A failed start is recorded as a test failure and also returned, so
    // callers can skip a case or stop.
    bool StartPrinter(int family, bool receipt = false, bool basic = true, bool silent = false) {
        sim::PrinterOptions options;
        options.faults.noReply = silent;
        options.state = sim::DefaultState(family);
        // A mobile model the catalogue files under the receipt-emulation detail types.
        if (family == 201)
            options.state.model = "KR-M320";
        options.state.receiptEmulation = receipt;
        options.state.basicSupport = basic;
        printer = std::make_unique<sim::Printer>(options);
        std::string error;
        const bool started = printer->Start(&error);
        EXPECT_TRUE(started) << error;
        return started;
    }

    void OpenWindow(int port) {
        backend = std::make_unique<marlinq::ui::LogicBackend>();
        // An empty port list keeps the window from enumerating the machine's real serial or USB
        // ports.
        backend->SetPortLister([](int) { return std::vector<std::string>{}; });
        window = std::make_unique<CMarlinqDlg>(*backend, *store, MainWindowSetup{});
        window->SetEthernetTarget({127, 0, 0, 1}, port);
    }

    // Connect runs its steps on a worker; the outcome comes back through the event loop.
    void Connect() {
        window->ControlAs<QAbstractButton>(1003)->click();
        // An ASSERT here returns only from Connect; the calling test goes on, and its own
        // IsConnected checks then report the failure.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsConnecting(); }, 60000));
    }

    // Returns the ids among buttons whose widget in view is enabled, so a test can compare the
    // whole set at once.
    std::set<int> EnabledButtons(CMenuViewBase* view, std::span<const marlinq::shell::MenuButton> buttons) {
        std::set<int> on;
        for (const auto& b : buttons)
            if (view->Button(b.id)->isEnabled())
                on.insert(b.id);
        return on;
    }

    QTemporaryDir dir;
    std::unique_ptr<marlinq::ui::QtSettingsStore> store;
    RecordingPrompts prompts;
    std::set<QString> tools;
    std::vector<QString> registered;
    std::unique_ptr<sim::Printer> printer;
    std::unique_ptr<marlinq::ui::LogicBackend> backend;
    std::unique_ptr<CMarlinqDlg> window;
};

TEST_F(EmulatorShell, ConnectShowsTheMenuOfEachFamily) {
    struct Case {
        const char* what;
        int family;
        bool receipt;
        bool basic;
        int view; // 0 TAGO panel, 1 QX panel
        std::set<int> enabled;
    };
    // These are the buttons enabled for a QX label printer without BASIC; the BASIC case adds 1022
    // on top.
    const std::set<int> qxLabel{1008, 1016, 1152, 1007, 1023, 1021, 1019, 1017, 1020, 1073};
    std::set<int> qxLabelBasic = qxLabel;
    qxLabelBasic.insert(1022);
    const Case cases[] = {
        {"TAGO printer", 1, false, true, 0, {1008, 1152, 1007, 1021, 1009, 1023, 1022}},
        {"QX label printer with BASIC", 101, false, true, 1, qxLabelBasic},
        {"QX label printer without BASIC", 101, false, false, 1, qxLabel},
        {"mobile printer in receipt emulation", 201, true, true, 1, {1008, 1007, 1019, 1020}},
        {"mobile printer in label emulation", 201, false, true, 1, qxLabel},
    };
    // Each case starts its own emulator and window. A printer that fails to start has already
    // failed the test, so the loop moves on to the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!StartPrinter(c.family, c.receipt, c.basic))
            continue;
        OpenWindow(printer->Port());
        Connect();
        // The last prompt text, if there is one, explains why the connection was not made.
        ASSERT_TRUE(window->IsConnected())
            << (prompts.texts.empty() ? "" : prompts.texts.back().toStdString());
        // Each successful connection shows prompt 217, which LoadResourceText gives as "Success
        // open port.", exactly once.
        EXPECT_EQ(prompts.Count(217), 1);
        ASSERT_TRUE(marlinq::currentPrinter);
        EXPECT_EQ(marlinq::currentPrinter->family, c.family);
        // Family 1 is expected on the QMR panel and the others on the QX panel, each with exactly
        // its listed buttons enabled.
        if (c.view == 0) {
            EXPECT_EQ(window->ShownView(), static_cast<CMenuViewBase*>(window->QmrView()));
            EXPECT_EQ(EnabledButtons(window->QmrView(), marlinq::shell::QmrMenuButtons()), c.enabled);
        } else {
            EXPECT_EQ(window->ShownView(), static_cast<CMenuViewBase*>(window->QxView()));
            EXPECT_EQ(EnabledButtons(window->QxView(), marlinq::shell::QxMenuButtons()), c.enabled);
        }
        // Control 1022 on the window ends the connection at once, but the QX buttons only go off a
        // moment later, hence the wait.
        window->ControlAs<QAbstractButton>(1022)->click();
        EXPECT_FALSE(window->IsConnected());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return EnabledButtons(window->QxView(), marlinq::shell::QxMenuButtons()).empty(); }, 2000));
        // The window goes before the backend, then the emulator, and the recorded texts are
        // emptied so the next case's failure message shows only its own prompts.
        window.reset();
        backend.reset();
        printer.reset();
        prompts.texts.clear();
    }
}

TEST_F(EmulatorShell, SettingsAreStoredAfterTheConnection) {
    ASSERT_TRUE(StartPrinter(101));
    OpenWindow(printer->Port());
    // Opens the same file the store writes, through the path set in the constructor; before
    // Connect nothing about the interface has been written yet.
    QSettings file(QSettings::NativeFormat, QSettings::UserScope, "KORVANE", "marlinq-emu-test");
    EXPECT_FALSE(file.contains("CurrentSettings/Interface"));
    Connect();
    ASSERT_TRUE(window->IsConnected());
    // sync() picks up what the store wrote after this object was opened.
    file.sync();
    // For this Ethernet connection the stored interface is 3, and the loopback address parts and
    // the emulator's port are stored as numbers.
    EXPECT_EQ(file.value("CurrentSettings/Interface").toInt(), 3);
    EXPECT_EQ(file.value("CurrentSettings/ENet_IP1").toInt(), 127);
    EXPECT_EQ(file.value("CurrentSettings/ENet_IP4").toInt(), 1);
    EXPECT_EQ(file.value("CurrentSettings/ENet_PortNum").toInt(), printer->Port());
    EXPECT_TRUE(file.fileName().endsWith("KORVANE/marlinq-emu-test.conf")) << file.fileName().toStdString();
}

TEST_F(EmulatorShell, DroppedConnectionIsReportedOnceAndDisconnects) {
    ASSERT_TRUE(StartPrinter(101));
    OpenWindow(printer->Port());
    Connect();
    ASSERT_TRUE(window->IsConnected());
    // Stopping the emulator closes its end of the socket while the window still counts itself
    // connected.
    printer->Stop();
    // The next exchange of any tool finds the link gone.
    EXPECT_TRUE(QTest::qWaitFor([] { return !marlinq::CheckConnection(); }, 10000));
    EXPECT_FALSE(marlinq::CheckConnection());
    // The short wait lets the queued loss notice reach the window before its state and the prompt
    // count are checked.
    QTest::qWait(50);
    // The loss shows prompt 111 once, and the controls go back to their disconnected state: 1003
    // on, 1022 off.
    EXPECT_EQ(prompts.Count(111), 1);
    EXPECT_FALSE(window->IsConnected());
    EXPECT_TRUE(window->ControlAs<QWidget>(1003)->isEnabled());
    EXPECT_FALSE(window->ControlAs<QWidget>(1022)->isEnabled());
}

// A printer that stops answering while the port stays open: the read that finds it ends the
// connection, so the window no longer says "Connected" with tools that would read zeros.
TEST_F(EmulatorShell, SilentPrinterFoundByAReadDisconnects) {
    ASSERT_TRUE(StartPrinter(101));
    OpenWindow(printer->Port());
    Connect();
    ASSERT_TRUE(window->IsConnected());
    sim::FaultConfig silent;
    silent.noReply = true;
    // From here on the emulator accepts requests but never replies, while the socket stays open.
    printer->SetFault(silent);
    marlinq::QxBasicPage page;
    // The read fails by timing out, yet CheckConnection still sees an open port, so the failure
    // has to be reported separately.
    EXPECT_FALSE(page.Read());
    EXPECT_TRUE(marlinq::CheckConnection()) << "the port itself is still open";
    marlinq::ReportLinkFailure(); // what every page's window does with a failed read
    // A second report of the same loss adds no second prompt, as the count of 111 below shows.
    marlinq::ReportLinkFailure();
    QTest::qWait(50);
    EXPECT_EQ(prompts.Count(111), 1);
    EXPECT_FALSE(window->IsConnected());
    EXPECT_TRUE(window->ControlAs<QWidget>(1003)->isEnabled());
    EXPECT_FALSE(window->ControlAs<QWidget>(1022)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return EnabledButtons(window->QxView(), marlinq::shell::QxMenuButtons()).empty(); }, 2000));
    // The disconnected window is saved as a picture only when MARLINQ_RENDER_DIR names a
    // directory.
    const QByteArray chosen = qgetenv("MARLINQ_RENDER_DIR");
    if (!chosen.isEmpty())
        window->grab().save(QString::fromLocal8Bit(chosen) + QStringLiteral("/main_window_disconnected.png"));
}

TEST_F(EmulatorShell, DroppedConnectionClosesTheToolWindowInFront) {
    ASSERT_TRUE(StartPrinter(101));
    auto& registry = marlinq::ui::ToolRegistry::Instance();
    // The real factory is kept so it can be put back at the end.
    const marlinq::ui::ToolFactory saved = registry.Factory("CCommunicationDlg");
    bool closedByLoss = false;
    // A tool window whose first exchange finds the printer gone; it would stay open for 10 s if the
    // loss did not close it.
    marlinq::ui::ToolRegistry::Instance().Register("CCommunicationDlg", [&](QWidget* parent) {
        auto dialog = std::make_unique<QDialog>(parent);
        QDialog* raw = dialog.get();
        // 50 ms after the tool opens, the emulator stops and a nested wait runs until
        // CheckConnection sees the link gone.
        QTimer::singleShot(50, raw, [this] {
            printer->Stop();
            (void)QTest::qWaitFor([] { return !marlinq::CheckConnection(); }, 10000);
        });
        // This fallback closes the tool as accepted after 10 s, so a Rejected result means
        // something else closed it first, here the loss.
        QTimer::singleShot(10000, raw, &QDialog::accept);
        QObject::connect(raw, &QDialog::finished,
                         [&](int result) { closedByLoss = result == QDialog::Rejected; });
        return dialog;
    });
    OpenWindow(printer->Port());
    Connect();
    ASSERT_TRUE(window->IsConnected());
    QPushButton* tool = window->QxView()->Button(1020);
    ASSERT_TRUE(tool->isEnabled());
    // The checks that follow click() rely on the tool window having run to its end inside the
    // click.
    tool->click();
    EXPECT_TRUE(closedByLoss);
    EXPECT_EQ(prompts.Count(111), 1);
    EXPECT_FALSE(window->IsConnected());
    // The real window comes back for the tests that run after this one in the same process.
    registry.Register("CCommunicationDlg", saved);
}

TEST_F(EmulatorShell, NothingListeningFailsWith216AndLeavesTheWindowUsable) {
    // A port that was free a moment ago: nothing listens there now.
    ASSERT_TRUE(StartPrinter(101));
    // The port was bound a moment ago and is freed by destroying the emulator, so a connect there
    // finds no listener.
    const int port = printer->Port();
    printer.reset();
    OpenWindow(port);
    QElapsedTimer timer;
    timer.start();
    Connect();
    // The refusal must come back within the 60 s that Connect waits, showing prompt 216 and no
    // 217.
    EXPECT_LT(timer.elapsed(), 60000);
    EXPECT_EQ(prompts.Count(216), 1);
    EXPECT_EQ(prompts.Count(217), 0);
    EXPECT_FALSE(window->IsConnected());
    EXPECT_TRUE(window->ControlAs<QWidget>(1003)->isEnabled());
    // Both Connect and the address field 1316 stay usable for another try, and no printer is left
    // identified.
    EXPECT_TRUE(window->ControlAs<QWidget>(1316)->isEnabled());
    EXPECT_FALSE(marlinq::currentPrinter);
}

} // namespace

namespace {

TEST_F(EmulatorShell, ASilentPrinterKeepsTheWindowResponsiveWhileConnecting) {
    // The printer takes the connection and never answers: three probes of 2 s each.
    ASSERT_TRUE(StartPrinter(101, false, true, true));
    OpenWindow(printer->Port());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // ticks counts timer firings and paints counts paint events on the window; busyPaints keeps
    // the paint count last seen while still connecting.
    int ticks = 0, paints = 0, busyPaints = 0;
    QTimer timer;
    timer.setInterval(50);
    // Each tick asks for a repaint, so paints only grows if the event loop keeps running during
    // the connection steps.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        window->update();
    });
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        // Returning false lets every event through; the filter only counts paints.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    window->installEventFilter(&counter);
    timer.start();

    window->ControlAs<QAbstractButton>(1003)->click();
    // The click returns while the steps are still running on the worker.
    ASSERT_TRUE(window->IsConnecting());
    EXPECT_EQ(prompts.waitDepth, 1) << "the wait cursor is on while the steps run";
    // While connecting, Connect, Exit 1004, the Ethernet choice, the address and port fields and
    // the language list are all disabled.
    for (int id : {1003, 1004, 1435, 1316, 1436, 1161})
        EXPECT_FALSE(window->ControlAs<QWidget>(id)->isEnabled()) << id;
    // Closing the window now waits for the outcome instead.
    window->close();
    // The close request is held back while connecting, so the window stays visible.
    EXPECT_TRUE(window->isVisible());
    const int ticksBefore = ticks;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // busyPaints is updated only while IsConnecting holds, so it counts the paints made
            // during the connection and none after it.
            if (window->IsConnecting())
                busyPaints = paints;
            return !window->IsConnecting();
        },
        30000));
    // About 6 s passed with the event loop running: the timer kept firing and the window repainted.
    EXPECT_GT(ticks - ticksBefore, 40);
    EXPECT_GT(busyPaints, 20);
    EXPECT_EQ(prompts.Count(216), 1);
    // The wait cursor is off again once the outcome has come back.
    EXPECT_EQ(prompts.waitDepth, 0);
    EXPECT_FALSE(window->IsConnected());
    EXPECT_TRUE(window->ControlAs<QWidget>(1003)->isEnabled());
    EXPECT_TRUE(window->ControlAs<QWidget>(1004)->isEnabled());
    EXPECT_TRUE(window->ControlAs<QWidget>(1316)->isEnabled());
    window->removeEventFilter(&counter);
}

TEST_F(EmulatorShell, TheStatusLineNamesTheConnectedPrinter) {
    ASSERT_TRUE(StartPrinter(101));
    OpenWindow(printer->Port());
    // This is the text shown before any connection, compared again after Disconnect.
    const QString notice = window->StatusText();
    Connect();
    ASSERT_TRUE(window->IsConnected());
    ASSERT_TRUE(marlinq::currentPrinter);
    // modelName is a wide string and is narrowed before the comparison.
    const QString model = QString::fromStdString(kvx::Narrow(marlinq::currentPrinter->modelName));
    EXPECT_FALSE(model.isEmpty());
    EXPECT_EQ(window->StatusText(),
              QStringLiteral("Connected: %1 on 127.0.0.1:%2").arg(model).arg(printer->Port()));
    window->ControlAs<QAbstractButton>(1022)->click();
    EXPECT_EQ(window->StatusText(), notice);
}

} // namespace
