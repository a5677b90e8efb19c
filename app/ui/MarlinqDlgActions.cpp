// The main window's behaviour: stored values, the port list, the connected state, Connect, Disconnect,
// the port watch, Exit and the language choice.
#include "app/InterfacePortNames.h"
#include "app/ui/IpAddressEdit.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/MenuViews.h"
#include "app/ui/ShellBackend.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

using marlinq::ui::MessageIcon;

namespace {
// The kinds double as the button ids in m_kinds: SetInterfaceKind checks the radio button whose id
// is the kind, and ReadControls reads checkedId back into m_interfaceKind.
constexpr int kSerial = 0, kParallel = 1, kUsb = 2, kEthernet = 3, kBluetooth = 4;
constexpr const char* kBadIpAddress = "The IP address is not valid: each of its four numbers takes 0 to 255.";
} // namespace

// Gives the port type that AvailablePorts and FillPortList take for a kind, for example kSerial
// gives 32. Ethernet and any unknown kind give 0, which callers read as "no port list":
// OnInterfaceChoice and OnPortWatch then skip filling and watching.
int CMarlinqDlg::PortTypeForKind(int kind) const {
    switch (kind) {
    case kSerial:
        return 32;
    case kParallel:
        return 64;
    case kUsb:
        return 16;
    case kBluetooth:
        return 4;
    default:
        return 0;
    }
}

void CMarlinqDlg::SetInterfaceKind(int kind) {
    m_interfaceKind = kind;
    if (QAbstractButton* radio = m_kinds->button(kind))
        radio->setChecked(true);
}

// A checkedId of -1 (no radio button checked) keeps the previous kind. Port number text that
// ParsePortNumber rejects keeps the previous m_portNumber, so the member always holds the last
// number that parsed.
void CMarlinqDlg::ReadControls() {
    const int checked = m_kinds->checkedId();
    if (checked >= 0)
        m_interfaceKind = checked;
    if (const auto number = marlinq::shell::ParsePortNumber(m_portEdit->text().toStdString()))
        m_portNumber = *number;
}

// With restoreKind false, the kind the user just picked stays and only the values around it are
// restored; FillPortList's reselect path calls it that way. It fills the list with reselect false,
// so the two methods do not recurse into each other.
void CMarlinqDlg::LoadInterfaceSettings(bool restoreKind) {
    const marlinq::shell::InterfaceSettings stored = marlinq::shell::ReadInterfaceSettings(m_store);
    if (restoreKind)
        SetInterfaceKind(stored.interfaceKind);
    m_ip->SetAddress({stored.ip[0], stored.ip[1], stored.ip[2], stored.ip[3]});
    m_portNumber = stored.portNumber;
    m_portEdit->setText(QString::number(m_portNumber));
    // Only serial and parallel have a stored port index. USB, Bluetooth and Ethernet leave it at
    // 0, the first entry of the new list.
    int portIndex = 0;
    switch (m_interfaceKind) {
    case kSerial:
        FillPortList(32, true, false);
        portIndex = stored.comPort;
        break;
    case kParallel:
        FillPortList(64, true, false);
        portIndex = stored.lptPort;
        break;
    case kUsb:
        FillPortList(16, true, false);
        break;
    case kBluetooth:
        FillPortList(4, true, false);
        break;
    default:
        break;
    }
    // Each combo box is reached by its resource id through SelectComboIndex. The serial values are
    // restored whatever the kind, so they are ready if the user switches to serial.
    SelectComboIndex(1021, portIndex);
    SelectComboIndex(1024, stored.baudRate);
    SelectComboIndex(1025, stored.dataBits);
    SelectComboIndex(1026, stored.parity);
    SelectComboIndex(1027, stored.stopBits);
    SelectComboIndex(1029, stored.flowControl);
}

void CMarlinqDlg::SaveInterfaceSettings() {
    marlinq::shell::InterfaceSettings settings;
    settings.interfaceKind = m_interfaceKind;
    const auto ip = m_ip->Address();
    std::copy(ip.begin(), ip.end(), settings.ip);
    settings.portNumber = m_portNumber;
    // One port combo serves both serial and parallel, so its index is stored under both names and
    // also passed to WriteInterfaceSettings on its own.
    settings.comPort = settings.lptPort = m_port->currentIndex();
    settings.baudRate = m_baud->currentIndex();
    settings.dataBits = m_dataBits->currentIndex();
    settings.parity = m_parity->currentIndex();
    settings.stopBits = m_stopBits->currentIndex();
    settings.flowControl = m_flow->currentIndex();
    marlinq::shell::WriteInterfaceSettings(m_store, settings, m_port->currentIndex());
}

// Returns the entry count, which is at least 1: an empty list gets the placeholder text of
// resource 281 at index 0. The shown text is taken before clearing, and if that port is still
// listed it is selected again by exact, case-sensitive match, otherwise index 0. Example: COM3
// shown, new list COM1 COM2 COM3, so COM3 stays selected at index 2.
int CMarlinqDlg::FillPortList(int portType, bool fill, bool reselect) {
    const QString remembered = m_port->currentText();
    if (fill) {
        m_port->clear();
        for (const std::string& name : m_backend.AvailablePorts(portType))
            m_port->addItem(QString::fromStdString(name));
    }
    // LoadInterfaceSettings refills the list and applies the stored indexes. The remembered text
    // below then overrides the stored port index whenever that port is still present.
    if (reselect)
        LoadInterfaceSettings(false);
    if (m_port->count() > 0) {
        const int index = m_port->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_port->setCurrentIndex(index >= 0 ? index : 0);
    } else {
        m_port->addItem(marlinq::ui::LoadResourceText(281));
        m_port->setCurrentIndex(0);
    }
    return m_port->count();
}

// ReadControls runs first so m_interfaceKind follows the checked radio button. The serial combos,
// IP and port number all go off. When disconnected, only the group of the current kind comes back:
// all six serial combos for serial, IP and port number for Ethernet, and just the port combo for
// parallel, USB and Bluetooth.
void CMarlinqDlg::SetConnectedState(bool connected) {
    ReadControls();
    m_connected = connected;
    m_disconnect->setEnabled(connected);
    for (QPushButton* hidden : m_hiddenToolButtons)
        hidden->setEnabled(connected);
    for (QAbstractButton* radio : m_kinds->buttons())
        radio->setEnabled(!connected);
    m_connect->setEnabled(!connected);
    m_language->setEnabled(!connected);
    m_lpt->setEnabled(!connected);

    QWidget* serial[] = {m_port, m_baud, m_dataBits, m_parity, m_stopBits, m_flow};
    for (QWidget* control : serial)
        control->setEnabled(false);
    m_ip->setEnabled(false);
    m_portEdit->setEnabled(false);
    if (!connected) {
        switch (m_interfaceKind) {
        case kSerial:
            for (QWidget* control : serial)
                control->setEnabled(true);
            break;
        case kEthernet:
            m_ip->setEnabled(true);
            m_portEdit->setEnabled(true);
            break;
        default:
            m_port->setEnabled(true);
            break;
        }
    }
    // The QMR panel gets the rules only when an identified printer reports qxSettings 0. Every
    // other case goes to the QX panel, including no printer identified, which matches the panel
    // choice in OnConnectOutcome.
    const marlinq::shell::MenuPrinterFacts facts = m_backend.PrinterFacts();
    if (facts.identified && facts.qxSettings == 0)
        m_qmrView->ApplyQmrMenuRules(connected);
    else
        m_qxView->ApplyQxMenuRules(connected);
}

// Runs when the kind changes. It refills the port list with reselect for every kind that has a
// port type, then applies the disconnected control rules for the new kind.
void CMarlinqDlg::OnInterfaceChoice() {
    // An unusable port number goes back to the stored one.
    if (!marlinq::shell::ParsePortNumber(m_portEdit->text().toStdString())) {
        m_portNumber = marlinq::shell::ReadInterfaceSettings(m_store).portNumber;
        m_portEdit->setText(QString::number(m_portNumber));
    }
    ReadControls();
    if (m_port->hasFocus())
        m_connect->setFocus();
    if (const int type = PortTypeForKind(m_interfaceKind); type != 0)
        FillPortList(type, true, true);
    SetConnectedState(false);
}

// Bluetooth is named like serial, from the port text plus the five serial combo indexes. Ethernet
// uses m_portNumber, not the edit text, so ReadControls must run first for an edited number to
// count, as OnConnect does.
std::string CMarlinqDlg::CurrentPortName() const {
    const std::string portText = m_port->currentText().toStdString();
    switch (m_interfaceKind) {
    case kSerial:
    case kBluetooth:
        return marlinq::shell::BuildSerialPortName(portText, m_baud->currentIndex(),
                                                   m_dataBits->currentIndex(), m_parity->currentIndex(),
                                                   m_stopBits->currentIndex(), m_flow->currentIndex());
    case kParallel:
        return marlinq::shell::BuildParallelPortName(portText);
    case kUsb:
        return marlinq::shell::BuildUsbPortName(portText);
    case kEthernet: {
        const auto ip = m_ip->Address();
        return marlinq::shell::BuildNetworkPortName(ip.data(), m_portNumber);
    }
    default:
        return {};
    }
}

// A second call while a connect is running returns at once. After validation, m_connecting is set
// before the watch stops and the controls go off, so OnConnectionLost and OnExit see the connect
// as running.
void CMarlinqDlg::OnConnect() {
    if (m_connecting)
        return;
    ReadControls();
    const auto info = marlinq::shell::InterfaceKindInfoFor(m_interfaceKind);
    if (!info) {
        marlinq::ui::CurrentPrompts().ShowMessage(216, MessageIcon::Warning);
        return;
    }
    // An address no printer can have is the user's to mend, not the cable's.
    if (m_interfaceKind == kEthernet && !m_ip->ValidAddress()) {
        marlinq::ui::CurrentPrompts().ShowText(marlinq::ui::UiText(kBadIpAddress), MessageIcon::Warning);
        m_ip->setFocus();
        return;
    }
    marlinq::shell::ConnectRequest request;
    request.interfaceKind = m_interfaceKind;
    request.info = *info;
    request.portName = CurrentPortName();
    // For Ethernet and any kind above Bluetooth, the status label shows the built port name; for
    // the others it shows the combo text as the user saw it.
    const QString where = m_interfaceKind == kEthernet || m_interfaceKind > kBluetooth
                              ? QString::fromStdString(request.portName)
                              : m_port->currentText();

    // The steps wait for the printer for seconds: they run on a worker while the window keeps
    // repainting, with its controls off and the wait cursor on until the outcome. The port watch
    // uses the port manager too, so it rests meanwhile.
    m_connecting = true;
    m_portWatch.stop();
    SetBusy(true);
    marlinq::ui::CurrentPrompts().SetWaitCursor(true);
    // Assigning a new std::thread to one that is still joinable calls std::terminate, so any
    // earlier worker is joined first.
    JoinConnectWorker();
    // The request and label are captured by value, so the worker reads no widgets. The result
    // comes back through a queued invokeMethod, so OnConnectOutcome and every widget change run on
    // the window's thread.
    m_connectWorker = std::thread([this, request, where] {
        const bool connected = m_backend.OpenAndIdentify(request);
        QMetaObject::invokeMethod(
            this, [this, connected, where] { OnConnectOutcome(connected, where); }, Qt::QueuedConnection);
    });
}

// Runs on the window's thread. If m_connecting is already false, OnExit has joined the worker and
// cleared the flag. Otherwise the join here is short, because posting this call is the worker's
// last step.
void CMarlinqDlg::OnConnectOutcome(bool connected, const QString& where) {
    if (!m_connecting)
        return; // the window ended meanwhile
    JoinConnectWorker();
    m_connecting = false;
    marlinq::ui::CurrentPrompts().SetWaitCursor(false);
    if (!connected) {
        // The steps have shown their message and closed the port.
        SetBusy(false);
        m_portWatch.start();
        return;
    }
    SaveInterfaceSettings();
    // Panel index 0 is the QMR view when qxSettings is 0, and 1 is the QX view, the same test
    // SetConnectedState applies.
    ShowView(m_backend.PrinterFacts().qxSettings == 0 ? 0 : 1);
    m_status->setText(marlinq::ui::UiText("Connected: %1 on %2")
                          .arg(QString::fromStdString(m_backend.PrinterModelName()), where));
    // The menu's rules must see the final answer of the BASIC-support query.
    m_backend.FinishConnect([this] { SetConnectedState(true); });
    // The success path never calls SetBusy(false), so Exit must be turned back on here; the
    // remaining controls are set by the FinishConnect callback.
    m_exit->setEnabled(true);
    marlinq::ui::CurrentPrompts().ShowMessage(217, MessageIcon::Information);
}

void CMarlinqDlg::JoinConnectWorker() {
    if (m_connectWorker.joinable())
        m_connectWorker.join();
}

// SetBusy(false) goes back through SetConnectedState(m_connected) instead of enabling everything,
// so the rules of the current state apply again. SetBusy(true) turns off Exit, the radio buttons
// and the twelve listed controls, but not the menu panel buttons.
void CMarlinqDlg::SetBusy(bool busy) {
    m_exit->setEnabled(!busy);
    if (!busy) {
        SetConnectedState(m_connected);
        return;
    }
    for (QAbstractButton* radio : m_kinds->buttons())
        radio->setEnabled(false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_connect, m_disconnect, m_language, m_lpt, m_port, m_baud,
                                         m_dataBits, m_parity, m_stopBits, m_flow, m_ip, m_portEdit})
        control->setEnabled(false);
}

// The port is closed first, then the controls return to the disconnected rules. The menu-off timer
// is started, and the port watch stopped by OnConnect resumes. The BASIC query is ended last.
void CMarlinqDlg::OnDisconnect() {
    marlinq::ui::WaitCursor wait;
    m_backend.ClosePort();
    m_status->setText(m_legalNotice);
    m_connect->setEnabled(true);
    SetConnectedState(false);
    m_menuOff.start();
    m_portWatch.start();
    m_backend.EndBasicQuery();
}

void CMarlinqDlg::OnConnectionLost() {
    // A loss found by Connect's own steps is part of its outcome.
    if (m_connecting)
        return;
    // The tool window in front closes; the window then goes back to the disconnected state.
    if (QWidget* front = QApplication::activeModalWidget(); front && front != this)
        front->close();
    // Going through OnDisconnect means a lost printer takes exactly the path of a Disconnect
    // click.
    OnDisconnect();
}

void CMarlinqDlg::OnMenuOffTimer() {
    m_qxView->DisableAll();
}

// Polls for port changes while disconnected; Ethernet has no list to watch. A change is found when
// the port count differs from the combo's count. For example, combo COM1 COM2 and ports COM1 COM2
// COM3 gives 3 against 2, so the list is rebuilt. Only USB (type 16) also compares names, so
// another kind with a renamed port and the same count is seen as unchanged.
void CMarlinqDlg::OnPortWatch() {
    if (m_connected || m_interfaceKind == kEthernet)
        return;
    ReadControls();
    const int type = PortTypeForKind(m_interfaceKind);
    if (type == 0)
        return;
    const std::vector<std::string> ports = m_backend.AvailablePorts(type);
    bool changed = static_cast<int>(ports.size()) != m_port->count();
    if (type == 16) {
        changed = changed || ports.empty();
        for (const std::string& entry : ports) {
            if (m_port->findText(QString::fromStdString(entry), Qt::MatchExactly | Qt::MatchCaseSensitive) <
                0)
                changed = true;
        }
    }
    if (changed)
        OnInterfaceChoice();
}

// If the connect is still running, the join blocks until OpenAndIdentify returns. Clearing
// m_connecting makes the queued OnConnectOutcome, if it still arrives, return at once. The port is
// then closed and the dialog ends Rejected.
void CMarlinqDlg::OnExit() {
    if (m_connecting) {
        // Ended from outside (a script): let the steps finish, then close what they opened.
        JoinConnectWorker();
        m_connecting = false;
        marlinq::ui::CurrentPrompts().SetWaitCursor(false);
    }
    m_portWatch.stop();
    m_menuOff.stop();
    m_backend.ClosePort();
    done(QDialog::Rejected);
}

// applyLanguage may be empty and is then skipped. The dialog ends Accepted, unlike Exit's
// Rejected, so its caller can tell a language change from leaving.
void CMarlinqDlg::OnLanguageChoice(int index) {
    ReadControls();
    if (m_setup.applyLanguage)
        m_setup.applyLanguage(index);
    m_portWatch.stop();
    done(QDialog::Accepted);
}
