#pragma once

#include "app/StoredSettings.h"
#include "app/ui/KVXDialog.h"

#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class CPrefsStatic;
class CMain_QMRMenuView;
class CMain_QXMenuView;
class CMenuViewBase;
class IpAddressEdit;
class QButtonGroup;
class QIcon;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace marlinq::shell {
class ShellBackend;
}

// What the main window learns from the application object at start.
struct MainWindowSetup {
    bool allPacksPresent = false;
    std::uint16_t activeLangId = 0x0009;
    // Applies a language chosen in the window (the application object's ApplyLanguage).
    std::function<void(int)> applyLanguage;
};

// The program's icon (window and desktop).
QIcon ProgramIcon();

// The main window: attachment choice and settings, Connect and Disconnect, the tool menu of the
// identified printer, and the language choice.
class CMarlinqDlg : public CKVXDialog {
    Q_OBJECT
public:
    static constexpr int kPortWatchMs = 1000;
    static constexpr int kMenuOffDelayMs = 100;

    CMarlinqDlg(marlinq::shell::ShellBackend& backend, marlinq::shell::SettingsStore& store,
                MainWindowSetup setup, QWidget* parent = nullptr);
    ~CMarlinqDlg() override;

    void LoadInterfaceSettings(bool restoreKind);
    void SaveInterfaceSettings();
    int FillPortList(int portType, bool fill, bool reselect);
    void SetConnectedState(bool connected);

    // The button actions (also reachable by clicking).
    void OnInterfaceChoice();
    void OnConnect();
    void OnDisconnect();
    void OnExit();
    void OnLanguageChoice(int index);
    // Ran by the connection check when the printer is gone.
    void OnConnectionLost();
    // True from Connect until its outcome is shown: the steps run on a worker thread meanwhile.
    bool IsConnecting() const { return m_connecting; }

    // The port name Connect gives to the port manager for the current controls ("" when none).
    std::string CurrentPortName() const;
    int InterfaceKind() const { return m_interfaceKind; }
    bool IsConnected() const { return m_connected; }
    CMain_QMRMenuView* QmrView() const { return m_qmrView; }
    CMain_QXMenuView* QxView() const { return m_qxView; }
    CMenuViewBase* ShownView() const;
    CPrefsStatic* Banner() const { return m_banner; }
    QString TitleText() const { return m_title; }
    QString StatusText() const;

    // Overrides of the stored values, for demos and scripts (the command line of the program).
    void SetEthernetTarget(const std::array<int, 4>& ip, int port);

protected:
    void reject() override; // Esc and the window's close box end like "E X I T"

private:
    void BuildLayout();
    void SetWindowTexts();
    void ReadControls();
    void SetInterfaceKind(int kind);
    int PortTypeForKind(int kind) const;
    void ShowView(int index);
    void OnPortWatch();
    void OnMenuOffTimer();
    // Every control off (or back to the rules of the connected state) while Connect runs.
    void SetBusy(bool busy);
    void OnConnectOutcome(bool connected, const QString& where);
    void JoinConnectWorker();

    marlinq::shell::ShellBackend& m_backend;
    marlinq::shell::SettingsStore& m_store;
    MainWindowSetup m_setup;

    int m_interfaceKind = 2;
    int m_portNumber = 9100;
    bool m_connected = false;
    bool m_connecting = false;
    std::thread m_connectWorker;
    QString m_title;
    QString m_legalNotice;

    CPrefsStatic* m_banner = nullptr;
    QButtonGroup* m_kinds = nullptr;
    QComboBox* m_port = nullptr;
    QComboBox* m_baud = nullptr;
    QComboBox* m_dataBits = nullptr;
    QComboBox* m_parity = nullptr;
    QComboBox* m_stopBits = nullptr;
    QComboBox* m_flow = nullptr;
    QComboBox* m_lpt = nullptr;
    IpAddressEdit* m_ip = nullptr;
    QLineEdit* m_portEdit = nullptr;
    QPushButton* m_connect = nullptr;
    QPushButton* m_disconnect = nullptr;
    QPushButton* m_exit = nullptr;
    QFrame* m_menuFrame = nullptr;
    QLabel* m_status = nullptr;
    QGroupBox* m_languageGroup = nullptr;
    QComboBox* m_language = nullptr;
    std::vector<QPushButton*> m_hiddenToolButtons;
    CMain_QMRMenuView* m_qmrView = nullptr;
    CMain_QXMenuView* m_qxView = nullptr;
    QTimer m_portWatch; // timer 150
    QTimer m_menuOff;   // timer 151
};
