// The main window against a scripted connection: controls, port names, stored values, the connected
// state, the tool menus, Disconnect and the lost connection.
#include "ShellFixture.h"
#include "app/ui/IpAddressEdit.h"
#include "app/ui/MenuViews.h"
#include "app/ui/PrefsStatic.h"
#include "app/ui/ToolRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Exercises CMarlinqDlg against the FakeShellBackend from ShellFixture. Each test sets the
// backend's answers, builds a window with MakeWindow and acts on controls found by id. It then
// checks the requests the backend recorded, the prompts, the stored settings file and which
// buttons are enabled. Connect clicks control 1003 and waits for IsConnecting to clear, because
// the connection steps finish through the event loop. SetEthernet clicks the Ethernet choice 1435
// first, since the address and port fields are enabled only for that choice. IpAddressText checks
// the static dotted-address parser without any window.
class MainWindow : public ShellFixture {
protected:
    template <typename T = QWidget> T* Find(CMarlinqDlg& w, int id) { return w.ControlAs<T>(id); }
    void Click(CMarlinqDlg& w, int id) { Find<QAbstractButton>(w, id)->click(); }
    QComboBox* Combo(CMarlinqDlg& w, int id) { return Find<QComboBox>(w, id); }
    // Connect runs its steps on a worker; the outcome comes back through the event loop.
    void Connect(CMarlinqDlg& w) {
        Click(w, 1003);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.IsConnecting(); }, 10000));
    }
    void SetEthernet(CMarlinqDlg& w, const std::array<int, 4>& ip, const QString& port) {
        Click(w, 1435);
        Find<IpAddressEdit>(w, 1316)->SetAddress(ip);
        Find<QLineEdit>(w, 1436)->setText(port);
    }
};

TEST_F(MainWindow, StartsDisconnectedOnTheQxPanelWithItsTitle) {
    auto w = MakeWindow();
    EXPECT_EQ(w->TitleText(), "Marlinq (Version 0.1.0)");
    EXPECT_EQ(w->windowTitle(), w->TitleText());
    EXPECT_EQ(w->Banner()->Text(), w->TitleText());
    EXPECT_EQ(w->Banner()->BannerColour(), QColor(128, 128, 236));
    // The window registers its vendor filter with the backend while it is being built.
    EXPECT_EQ(backend.vendors, std::vector<std::string>{"KORVANE"});
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(Find(*w, 1022)->isEnabled());
    EXPECT_TRUE(Find(*w, 1003)->isEnabled());
    EXPECT_EQ(w->ShownView(), static_cast<CMenuViewBase*>(w->QxView()));
    for (const auto& b : marlinq::shell::QxMenuButtons())
        EXPECT_FALSE(w->QxView()->Button(b.id)->isEnabled()) << b.id;
    // First run: USB with its defaults; the parity and flow choices come from the string table.
    EXPECT_TRUE(Find<QAbstractButton>(*w, 1002)->isChecked());
    // With no USB printer listed, the port list shows a single placeholder entry.
    EXPECT_EQ(Combo(*w, 1021)->currentText(), "No Available Ports");
    EXPECT_EQ(Combo(*w, 1026)->count(), 3);
    EXPECT_EQ(Combo(*w, 1029)->itemText(2), "None");
    // 115200 is the first-run baud rate and 9100 the first-run port number.
    EXPECT_EQ(Combo(*w, 1024)->currentText(), "115200");
    EXPECT_EQ(Find<QLineEdit>(*w, 1436)->text(), "9100");
}

TEST_F(MainWindow, DraggingTheBannerMovesTheWindow) {
    auto w = MakeWindow();
    w->move(100, 100);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const QPoint before = w->pos();
    CPrefsStatic* banner = w->Banner();
    // Events are sent straight to the banner: a press at (10,10) and a move to (60,30) drag by
    // (50,20), and the window must follow exactly.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), banner->mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(banner, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 30), banner->mapToGlobal(QPointF(60, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(banner, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(60, 30), banner->mapToGlobal(QPointF(60, 30)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(banner, &release);
    EXPECT_EQ(w->pos(), before + QPoint(50, 20));
}

// The same drag with the pointer as QTest moves it: the window follows the pointer's movement and
// never jumps by its own position, and the banner stays on the screen.
TEST_F(MainWindow, BannerDragFollowsThePointerOnly) {
    auto w = MakeWindow();
    w->move(200, 150);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const QPoint before = w->pos();
    CPrefsStatic* banner = w->Banner();
    QTest::mousePress(banner, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 25), banner->mapToGlobal(QPointF(40, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(banner, &move);
    // Moving from (10,10) to (40,25) is a step of (30,15).
    EXPECT_EQ(w->pos(), before + QPoint(30, 15));
    // The pointer far off to the left and above: the window stops with a part of its banner shown.
    QMouseEvent away(QEvent::MouseMove, QPointF(0, 0), QPointF(-5000, -5000), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(banner, &away);
    const QRect screen = w->screen()->availableVirtualGeometry();
    // Only a strip as high as the banner has to stay within the available screen area, not the
    // whole window.
    EXPECT_TRUE(screen.intersects(QRect(w->pos(), QSize(w->width(), banner->height()))))
        << w->pos().x() << "," << w->pos().y();
    QTest::mouseRelease(banner, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

// Tool windows open centred over the main window, wherever it stands.
TEST_F(MainWindow, ToolWindowsOpenOverTheMainWindow) {
    auto& registry = marlinq::ui::ToolRegistry::Instance();
    QPoint centre;
    registry.Register("CCommunicationDlg", [&](QWidget* parent) {
        auto dialog = std::make_unique<QDialog>(parent);
        dialog->resize(200, 120);
        QDialog* raw = dialog.get();
        // The centre is read on the first turn of the event loop after the tool opens, once its
        // geometry has been set.
        QTimer::singleShot(0, raw, [raw, &centre] {
            centre = raw->frameGeometry().center();
            raw->accept();
        });
        return dialog;
    });
    backend.factsAfterConnect = {true, 1, false, false, false};
    auto w = MakeWindow();
    w->move(20, 10);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    SetEthernet(*w, {127, 0, 0, 1}, "9100");
    Connect(*w);
    QPushButton* tool = w->QxView()->Button(1020);
    ASSERT_TRUE(tool->isEnabled());
    tool->click();
    // A Manhattan distance of up to 4 pixels allows for rounding between the two frames' centres.
    EXPECT_LE((centre - w->frameGeometry().center()).manhattanLength(), 4) << centre.x() << "," << centre.y();
}

// An address no printer can have is refused before anything is opened, and says so.
TEST_F(MainWindow, ImpossibleAddressIsRefusedWithItsOwnMessage) {
    auto w = MakeWindow();
    SetEthernet(*w, {10, 1, 2, 3}, "9100");
    auto* ip = Find<IpAddressEdit>(*w, 1316);
    ip->Field(0)->clear();
    ip->Field(0)->setFocus();
    // Typing 300 goes through the field's own input rules; the setText below gets around them, so
    // Connect meets the impossible value.
    QTest::keyClicks(ip->Field(0), QStringLiteral("300"));
    ip->Field(0)->setText(QStringLiteral("300")); // as if it got there some other way
    // The check happens before any request reaches the backend, so there is no connecting state,
    // no request and no 216 prompt, only the address message.
    Click(*w, 1003);
    EXPECT_FALSE(w->IsConnecting());
    EXPECT_FALSE(w->IsConnected());
    EXPECT_TRUE(backend.requests.empty());
    EXPECT_EQ(prompts.Count(216), 0);
    ASSERT_FALSE(prompts.texts.empty());
    EXPECT_EQ(prompts.texts.back(), "The IP address is not valid: each of its four numbers takes 0 to 255.");
    ip->Field(0)->clear();
    // An empty field also makes the address invalid.
    EXPECT_FALSE(ip->ValidAddress());
}

TEST_F(MainWindow, SerialPortNameFromTheChoices) {
    // Port type 32 is the list the serial choice 1000 reads, here two names.
    backend.ports[32] = {"COM1", "COM3"};
    auto w = MakeWindow();
    Click(*w, 1000);
    ASSERT_EQ(Combo(*w, 1021)->count(), 2);
    Combo(*w, 1021)->setCurrentIndex(1);
    Combo(*w, 1024)->setCurrentText("19200");
    Combo(*w, 1025)->setCurrentText("7");
    Combo(*w, 1026)->setCurrentText("Even");
    Combo(*w, 1027)->setCurrentText("2");
    Combo(*w, 1029)->setCurrentText("None");
    // COM3 is the second choice, 19200 and 7 are taken as typed, and the parity, stop-bit and flow
    // choices come out as 2 each.
    EXPECT_EQ(w->CurrentPortName(), "COM3:19200:7:2:2:2");
    Connect(*w);
    ASSERT_EQ(backend.requests.size(), 1u);
    EXPECT_EQ(backend.requests[0].portName, "COM3:19200:7:2:2:2");
    // The request carries port type 32 and interface kind 0.
    EXPECT_EQ(backend.requests[0].info.portType, 32);
    EXPECT_EQ(backend.requests[0].interfaceKind, 0);
}

TEST_F(MainWindow, ConnectStoresTheSettingsAndLocksThem) {
    auto w = MakeWindow();
    SetEthernet(*w, {10, 0, 0, 5}, "6101");
    Connect(*w);
    ASSERT_EQ(backend.requests.size(), 1u);
    EXPECT_EQ(backend.requests[0].portName, "10.0.0.5:6101");
    // Each request sets a reply timeout of 2000 ms.
    EXPECT_EQ(backend.requests[0].info.replyTimeoutMs, 2000);
    EXPECT_EQ(prompts.Count(217), 1);
    EXPECT_EQ(backend.finishCount, 1);
    EXPECT_TRUE(w->IsConnected());

    QSettings file = StoredFile();
    EXPECT_EQ(file.value("CurrentSettings/Interface").toInt(), 3);
    EXPECT_EQ(file.value("CurrentSettings/ENet_IP1").toInt(), 10);
    EXPECT_EQ(file.value("CurrentSettings/ENet_IP4").toInt(), 5);
    EXPECT_EQ(file.value("CurrentSettings/ENet_PortNum").toInt(), 6101);
    // The serial settings are stored too, as numbers, and no language entry is written.
    EXPECT_EQ(file.value("CurrentSettings/COM_Baudrate").toInt(), 4);
    EXPECT_EQ(file.value("CurrentSettings/COM_FlowControl").toInt(), 1);
    EXPECT_FALSE(file.contains("CurrentSettings/Language"));

    // While connected, the attachment choices, the port fields and Connect itself are locked,
    // while 1022, Exit 1004, 1007, 1008 and 1295 stay enabled.
    for (int id : {1000, 1001, 1002, 1435, 1129, 1003, 1021, 1024, 1316, 1436, 1161})
        EXPECT_FALSE(Find(*w, id)->isEnabled()) << id;
    for (int id : {1022, 1004, 1007, 1008, 1295})
        EXPECT_TRUE(Find(*w, id)->isEnabled()) << id;
}

TEST_F(MainWindow, FailedConnectStoresNothingAndStaysDisconnected) {
    backend.connectWorks = false;
    auto w = MakeWindow();
    // With connectWorks false the backend refuses, so nothing is stored and no 217 prompt appears.
    SetEthernet(*w, {127, 0, 0, 1}, "1");
    Connect(*w);
    EXPECT_FALSE(w->IsConnected());
    EXPECT_TRUE(Find(*w, 1003)->isEnabled());
    EXPECT_FALSE(StoredFile().contains("CurrentSettings/Interface"));
    EXPECT_EQ(prompts.Count(217), 0);
}

TEST_F(MainWindow, AttachmentSettingsEnabledByKind) {
    backend.ports[32] = {"COM1"};
    auto w = MakeWindow();
    // The serial choice 1000 enables every serial field, Ethernet 1435 enables the address and
    // port, and each of the other three enables only the port list 1021.
    const struct {
        int radio;
        std::set<int> enabled;
    } cases[] = {{1000, {1021, 1024, 1025, 1026, 1027, 1029}},
                 {1435, {1316, 1436}},
                 {1002, {1021}},
                 {1001, {1021}},
                 {1129, {1021}}};
    for (const auto& c : cases) {
        Click(*w, c.radio);
        for (int id : {1021, 1024, 1025, 1026, 1027, 1029, 1316, 1436})
            EXPECT_EQ(Find(*w, id)->isEnabled(), c.enabled.count(id) != 0)
                << "radio " << c.radio << " control " << id;
    }
}

TEST_F(MainWindow, BadPortNumberGoesBackToTheStoredOne) {
    store->WriteInt("ENet_PortNum", 6101);
    auto w = MakeWindow();
    // None of these is a usable port number, including the seven-digit 1000000 and the text with a
    // blank, so clicking the Ethernet choice again brings back the stored 6101.
    for (const char* bad : {"abc", "", "1000000", "-1", "12 3"}) {
        Find<QLineEdit>(*w, 1436)->setText(bad);
        Click(*w, 1435);
        EXPECT_EQ(Find<QLineEdit>(*w, 1436)->text(), "6101") << bad;
    }
    // Six digits pass even above 65535, so 999999 is kept.
    Find<QLineEdit>(*w, 1436)->setText("999999");
    Click(*w, 1435);
    EXPECT_EQ(Find<QLineEdit>(*w, 1436)->text(), "999999");
}

TEST_F(MainWindow, DamagedStoredValuesNeitherCrashNorOpenAnything) {
    {
        QSettings file = StoredFile();
        // Interface 9 is no known attachment kind; the other values are of the wrong type or out
        // of range.
        file.setValue("CurrentSettings/Interface", 9);
        file.setValue("CurrentSettings/ENet_PortNum", "abc");
        file.setValue("CurrentSettings/COM_Baudrate", 99);
        file.setValue("CurrentSettings/ENet_IP1", "x");
    }
    auto w = MakeWindow();
    // Unreadable stored values fall back to the port 9100 and a first address byte of 192.
    EXPECT_EQ(Find<QLineEdit>(*w, 1436)->text(), "9100");
    EXPECT_EQ(Find<IpAddressEdit>(*w, 1316)->Address()[0], 192);
    EXPECT_GE(Combo(*w, 1024)->currentIndex(), 0) << "an index beyond the list leaves a valid selection";
    Connect(*w);
    // With an unknown kind the window opens nothing but still shows the failure prompt 216.
    EXPECT_TRUE(backend.requests.empty()) << "an unknown attachment kind opens nothing";
    EXPECT_EQ(prompts.Count(216), 1);
    EXPECT_FALSE(w->IsConnected());
}

TEST_F(MainWindow, PortWatchRebuildsTheListWhenPrintersAppear) {
    auto w = MakeWindow();
    Click(*w, 1002);
    EXPECT_EQ(Combo(*w, 1021)->currentText(), "No Available Ports");
    // Port type 16 is the list the USB choice 1002 reads; filling it after the window is built
    // leaves it to the window's port watch to notice.
    backend.ports[16] = {"KR-Q320:usb1"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return Combo(*w, 1021)->currentText() == "KR-Q320:usb1"; }, 3000));
    // The list shows the model before the colon, while the port name keeps only the part after it.
    EXPECT_EQ(w->CurrentPortName(), "usb1");
}

TEST_F(MainWindow, TagoPrinterShowsItsPanel) {
    // With the second fact 0, even a backend of family 101 lands on the QMR panel, so the panel
    // follows the facts rather than PrinterFamily().
    backend.factsAfterConnect = {true, 0, false, false, false};
    auto w = MakeWindow();
    w->show();
    const QSize before = w->size();
    SetEthernet(*w, {127, 0, 0, 1}, "9100");
    Connect(*w);
    EXPECT_EQ(w->ShownView(), static_cast<CMenuViewBase*>(w->QmrView()));
    EXPECT_TRUE(w->QxView()->isHidden());
    EXPECT_EQ(w->size(), before) << "switching panels does not grow the window";
    EXPECT_TRUE(w->QmrView()->Button(1008)->isEnabled());
    EXPECT_FALSE(w->QmrView()->Button(1294)->isEnabled());
    // On the QMR panel, button 1022 opens a tool, recorded in opened, instead of disconnecting.
    QTest::mouseClick(w->QmrView()->Button(1022), Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<QString>{"CTAGO_CmdTesterDlg"});
}

// The tools the receipt emulation turns off say why; the others say nothing.
TEST_F(MainWindow, ReceiptEmulationExplainsTheGreyTools) {
    backend.family = 201;
    // Family 201 with the third fact set turns off the six tools checked below, each with a tool
    // tip naming receipt emulation.
    backend.factsAfterConnect = {true, 1, true, false, false};
    auto w = MakeWindow();
    SetEthernet(*w, {127, 0, 0, 1}, "9100");
    Connect(*w);
    for (int id : {1016, 1152, 1023, 1021, 1017, 1073}) {
        EXPECT_FALSE(w->QxView()->Button(id)->isEnabled()) << id;
        EXPECT_TRUE(w->QxView()->Button(id)->toolTip().contains("receipt emulation")) << id;
    }
    for (int id : {1008, 1007, 1019, 1020, 1022})
        EXPECT_TRUE(w->QxView()->Button(id)->toolTip().isEmpty()) << id;
    backend.factsAfterConnect.posEmulation = false;
    backend.facts.posEmulation = false;
    // The rules are reapplied by hand after posEmulation is cleared, and the tip on 1016 goes away
    // with the restriction.
    w->QxView()->ApplyQxMenuRules(true);
    EXPECT_TRUE(w->QxView()->Button(1016)->toolTip().isEmpty());
}

TEST_F(MainWindow, ButtonsWithoutAToolWindowStayDisabled) {
    auto& registry = marlinq::ui::ToolRegistry::Instance();
    // The converter factory is kept and put back at the end; while it is missing, its button 1023
    // stays off even though 1021 on the same panel is on.
    const marlinq::ui::ToolFactory converter = registry.Factory("CImageConvertDlg");
    registry.Unregister("CImageConvertDlg");
    auto w = MakeWindow();
    SetEthernet(*w, {127, 0, 0, 1}, "9100");
    Connect(*w);
    EXPECT_FALSE(w->QxView()->Button(1023)->isEnabled());
    EXPECT_TRUE(w->QxView()->Button(1021)->isEnabled());
    registry.Register("CImageConvertDlg", converter);
}

TEST_F(MainWindow, DisconnectTurnsTheQxPanelOffAfterAMoment) {
    backend.factsAfterConnect = {true, 0, false, true, false};
    auto w = MakeWindow();
    SetEthernet(*w, {127, 0, 0, 1}, "9100");
    Connect(*w);
    // Whatever panel is shown, the QX panel's buttons all go off 100 ms after a disconnect.
    for (const auto& b : marlinq::shell::QxMenuButtons())
        w->QxView()->Button(b.id)->setEnabled(true);
    Click(*w, 1022);
    // The port is closed once at the click, but the QX buttons go off later, hence the wait of up
    // to 2 s.
    EXPECT_EQ(backend.closeCount, 1);
    EXPECT_TRUE(Find(*w, 1003)->isEnabled());
    EXPECT_FALSE(Find(*w, 1022)->isEnabled());
    EXPECT_EQ(w->ShownView(), static_cast<CMenuViewBase*>(w->QmrView()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& b : marlinq::shell::QxMenuButtons())
                if (w->QxView()->Button(b.id)->isEnabled())
                    return false;
            return true;
        },
        2000));
    // The QMR panel stays shown after the delayed switch-off.
    EXPECT_EQ(w->ShownView(), static_cast<CMenuViewBase*>(w->QmrView()));
}

TEST_F(MainWindow, LostConnectionDisconnects) {
    auto w = MakeWindow();
    SetEthernet(*w, {127, 0, 0, 1}, "9100");
    Connect(*w);
    ASSERT_TRUE(w->IsConnected());
    ASSERT_TRUE(backend.lostHandler);
    // Calling the handler the window gave SetLostConnectionHandler acts out a loss: the window
    // disconnects and closes the port once.
    backend.lostHandler();
    EXPECT_FALSE(w->IsConnected());
    EXPECT_EQ(backend.closeCount, 1);
    EXPECT_TRUE(Find(*w, 1003)->isEnabled());
}

TEST_F(MainWindow, QxSettingsReReadsTheEmulationAndReappliesTheRules) {
    backend.family = 201;
    backend.factsAfterConnect = {true, 1, true, false, false};
    RegisterTool("CUserSettingDialog", [this] { backend.facts.posEmulation = false; });
    auto w = MakeWindow();
    SetEthernet(*w, {127, 0, 0, 1}, "9100");
    Connect(*w);
    EXPECT_FALSE(w->QxView()->Button(1016)->isEnabled());
    EXPECT_TRUE(w->QxView()->Button(1008)->isEnabled());
    QTest::mouseClick(w->QxView()->Button(1008), Qt::LeftButton);
    // Clicking 1008 queries the emulation once and opens the tool, and the rules are then applied
    // again, so the six receipt-restricted tools come back.
    EXPECT_EQ(backend.posQueryCount, 1);
    EXPECT_EQ(opened, std::vector<QString>{"CUserSettingDialog"});
    for (int id : {1016, 1152, 1023, 1021, 1017, 1073})
        EXPECT_TRUE(w->QxView()->Button(id)->isEnabled()) << id;
    // The wait cursor taken around the query is released again.
    EXPECT_EQ(prompts.waitDepth, 0);
}

TEST_F(MainWindow, QxSettingsStopsWhenTheConnectionWentAway) {
    backend.family = 201;
    backend.factsAfterConnect = {true, 1, false, false, false};
    backend.posQueryWorks = false;
    auto w = MakeWindow();
    SetEthernet(*w, {127, 0, 0, 1}, "9100");
    Connect(*w);
    // The failed query found the printer gone: the window disconnects before the button's check.
    QObject::connect(w->QxView()->Button(1008), &QPushButton::pressed, [&] { backend.lostHandler(); });
    QTest::mouseClick(w->QxView()->Button(1008), Qt::LeftButton);
    // No tool window opens once the connection has ended.
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainWindow, LanguageChoiceOnlyWithAllPacks) {
    {
        auto w = MakeWindow();
        // Without all language packs, the language group 1162 is hidden.
        EXPECT_TRUE(Find(*w, 1162)->isHidden());
    }
    int applied = -2;
    MainWindowSetup setup;
    setup.allPacksPresent = true;
    setup.activeLangId = 0x0007;
    setup.applyLanguage = [&](int index) { applied = index; };
    auto w = MakeWindow(setup);
    EXPECT_FALSE(Find(*w, 1162)->isHidden());
    EXPECT_EQ(Combo(*w, 1161)->count(), 12);
    // The active language is expected at index 4 of the 12 choices.
    EXPECT_EQ(Combo(*w, 1161)->currentIndex(), 4);
    QSignalSpy finished(w.get(), &QDialog::finished);
    // Choosing a language applies it and ends the dialog as Accepted, whereas Exit ends it as
    // Rejected.
    w->OnLanguageChoice(3);
    EXPECT_EQ(applied, 3);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
}

TEST_F(MainWindow, ExitClosesThePortAndEndsWithoutRestart) {
    auto w = MakeWindow();
    QSignalSpy finished(w.get(), &QDialog::finished);
    Click(*w, 1004);
    // Exit closes the port once and finishes the dialog as Rejected.
    EXPECT_EQ(backend.closeCount, 1);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
}

TEST_F(MainWindow, AddressBoxMovesOnAtTheDotAndTakesAPastedAddress) {
    auto w = MakeWindow();
    w->show();
    Click(*w, 1435);
    auto* ip = Find<IpAddressEdit>(*w, 1316);
    struct Case {
        const char* typed;
        std::array<int, 4> address;
    };
    // Typed over the stored address, starting in a first field whose text is selected.
    const Case cases[] = {
        {"10.255.255.1", {10, 255, 255, 1}},
        {"192.168.0.20", {192, 168, 0, 20}},
        {"1.2.3.4", {1, 2, 3, 4}},
        {"10..0.9", {10, 0, 9, 123}}, // a dot just after moving on is swallowed
    };
    for (const Case& c : cases) {
        ip->SetAddress({192, 168, 1, 123});
        ip->Field(0)->setFocus();
        ip->Field(0)->selectAll();
        // Each key goes where the focus is now, as a keyboard's would.
        for (QChar ch : QString::fromLatin1(c.typed))
            QTest::keyClick(w->focusWidget(), ch.toLatin1());
        // For "10..0.9", 10 fills field 0 and the first dot moves on. The second dot is swallowed,
        // 0 and 9 fill fields 1 and 2, and field 3 keeps 123.
        EXPECT_EQ(ip->Address(), c.address) << c.typed;
    }
    // A whole address pasted into any field fills all four.
    QApplication::clipboard()->setText(QStringLiteral(" 10.255.255.1 "));
    ip->Field(2)->setFocus();
    // The spaces around the pasted address are dropped, and all four fields are filled even though
    // the paste went into field 2.
    QTest::keySequence(ip->Field(2), QKeySequence::Paste);
    EXPECT_EQ(ip->Address(), (std::array<int, 4>{10, 255, 255, 1}));
    SetEthernet(*w, ip->Address(), "9100");
    EXPECT_EQ(w->CurrentPortName(), "10.255.255.1:9100");
    // Anything else pasted goes to the field's own rules: not a number, nothing changes.
    QApplication::clipboard()->setText(QStringLiteral("10.255.255.256"));
    ip->Field(0)->setFocus();
    ip->Field(0)->selectAll();
    QTest::keySequence(ip->Field(0), QKeySequence::Paste);
    // The last part, 256, is out of range, so the paste is not taken as an address and the field's
    // own rules refuse it, leaving the address unchanged.
    EXPECT_EQ(ip->Address(), (std::array<int, 4>{10, 255, 255, 1}));
}

TEST(IpAddressText, DottedAddresses) {
    const struct {
        const char* text;
        std::optional<std::array<int, 4>> bytes;
    } cases[] = {
        {"10.255.255.1", std::array<int, 4>{10, 255, 255, 1}},
        {"010.1.2.255", std::array<int, 4>{10, 1, 2, 255}},
        {"0.0.0.0", std::array<int, 4>{0, 0, 0, 0}},
        {"1.2.3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1.2.3.256", std::nullopt},
        {"1.2.3.0004", std::nullopt},
        {"1.2.-3.4", std::nullopt},
        {"a.b.c.d", std::nullopt},
        {"1..3.4", std::nullopt},
    };
    // Leading zeros pass as long as a part stays within three digits, so 010 reads as 10 but 0004
    // fails. Missing, extra, empty, signed or non-numeric parts and values over 255 give nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(IpAddressEdit::ParseDotted(QString::fromLatin1(c.text)), c.bytes) << c.text;
}

TEST_F(MainWindow, PortBoxTakesDigitsOnly) {
    auto w = MakeWindow();
    w->show();
    Click(*w, 1435);
    auto* port = Find<QLineEdit>(*w, 1436);
    port->clear();
    port->setFocus();
    QTest::keyClicks(port, QStringLiteral("61a0 1-x9999"));
    // Of the digits 6, 1, 0, 1, 9, 9, 9, 9 only the first six stay, giving 610199.
    EXPECT_EQ(port->text(), "610199") << "letters, blanks and signs are refused; six digits at most";
    Click(*w, 1435);
    // The port field is taken as typed and joined with the first-run address 192.168.1.123.
    EXPECT_EQ(w->CurrentPortName(), "192.168.1.123:610199");
}

TEST_F(MainWindow, IconBannerFontAndStatusLine) {
    auto w = MakeWindow();
    EXPECT_FALSE(w->windowIcon().isNull());
    // The icon must produce a 32x32 pixmap.
    EXPECT_FALSE(w->windowIcon().pixmap(32, 32).isNull()) << "the icon draws without an image plug-in";
    // The banner is drawn in the dialog's own face, bold, 17 pixels high.
    const QFont& font = w->Banner()->BannerFont();
    EXPECT_EQ(font.family(), w->font().family());
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_EQ(font.pixelSize(), 17);
    EXPECT_NE(font.styleHint(), QFont::TypeWriter);

    const QString notice = w->StatusText();
    SetEthernet(*w, {10, 0, 0, 5}, "6101");
    Connect(*w);
    // KR-D420 is FakeShellBackend's model name, shown with the address and port of the request.
    EXPECT_EQ(w->StatusText(), "Connected: KR-D420 on 10.0.0.5:6101");
    Click(*w, 1022);
    // After Disconnect the status line goes back to the text it showed before connecting.
    EXPECT_EQ(w->StatusText(), notice);
}

} // namespace
