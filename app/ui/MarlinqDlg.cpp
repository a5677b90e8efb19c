/*
 * Builds and drives the main window. BuildLayout creates the numbered controls. The constructor
 * then replaces list items with translated ones, places the two menu views in the menu frame,
 * loads the interface settings, and wires the language choice, the lost-connection handler and the
 * timers. Controls get resource numbers so the base dialog's lookups find them. Interface radio
 * buttons are identified in their button group by position, and that position becomes
 * m_interfaceKind. The window refuses to close while a connect runs, and the destructor joins the
 * connect worker before clearing the backend's handler.
 */
#include "app/ui/MarlinqDlg.h"

#include "app/InterfacePortNames.h"
#include "app/LanguageTable.h"
#include "app/StringTable.h"
#include "app/VersionInfo.h"
#include "app/ui/IpAddressEdit.h"
#include "app/ui/LanguageNames.h"
#include "app/ui/MenuViews.h"
#include "app/ui/PrefsStatic.h"
#include "app/ui/ShellBackend.h"
#include "app/ui/UiText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QThread>
#include <QVBoxLayout>

using marlinq::ui::LoadResourceList;
using marlinq::ui::UiText;

namespace {

// The combo box gets its resource number before its built-in items, which the constructor may
// later replace.
QComboBox* MakeCombo(QWidget* parent, int id, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    CKVXDialog::SetResourceId(combo, id);
    combo->addItems(items);
    return combo;
}

} // namespace

QIcon ProgramIcon() {
    // The drawings at fixed sizes need no image plug-in; the scalable one is used where Qt can read it.
    QIcon icon;
    // The fixed-size PNGs are added before the SVG, so the icon has sizes even where the SVG
    // cannot be read.
    for (const char* file :
         {":/marlinq/marlinq-32.png", ":/marlinq/marlinq-64.png", ":/marlinq/marlinq-128.png"})
        icon.addFile(QString::fromLatin1(file));
    icon.addFile(QStringLiteral(":/marlinq/marlinq.svg"));
    return icon;
}

CMarlinqDlg::CMarlinqDlg(marlinq::shell::ShellBackend& backend, marlinq::shell::SettingsStore& store,
                         MainWindowSetup setup, QWidget* parent)
    : CKVXDialog(100, parent), m_backend(backend), m_store(store), m_setup(std::move(setup)) {
    // The window is top-level and has no system frame.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowIcon(ProgramIcon());
    BuildLayout();

    // The translated choice lists replace the built-in items.
    m_parity->clear();
    // The built-in items are replaced by the translated list, and the first entry is selected.
    m_parity->addItems(LoadResourceList(266));
    m_parity->setCurrentIndex(0);
    m_flow->clear();
    // Flow control takes two resource lists joined end to end.
    m_flow->addItems(LoadResourceList(268) + LoadResourceList(302));
    m_flow->setCurrentIndex(0);

    SetWindowTexts();

    m_qmrView = new CMain_QMRMenuView(m_backend, m_menuFrame);
    m_qxView = new CMain_QXMenuView(m_backend, m_menuFrame);
    // Both views get the same title and sit in the same frame layout, and ShowView keeps only one
    // of them visible.
    for (CMenuViewBase* view :
         {static_cast<CMenuViewBase*>(m_qmrView), static_cast<CMenuViewBase*>(m_qxView)}) {
        view->SetTitle(m_title);
        m_menuFrame->layout()->addWidget(view);
    }
    // Index 1 shows the QX view and hides the QMR view.
    ShowView(1);

    LoadInterfaceSettings(true);
    SetConnectedState(false);

    if (m_setup.allPacksPresent) {
        QStringList english;
        for (const std::string& name : marlinq::shell::SplitChoiceList(marlinq::EnglishText(291)))
            english << QString::fromStdString(name);
        // The language list is filled only when every pack is present. Otherwise the whole group
        // is hidden.
        m_language->addItems(marlinq::ui::LanguageChoiceEntries(LoadResourceList(291), english));
        m_language->setCurrentIndex(marlinq::shell::LanguageIndexForActiveId(m_setup.activeLangId));
        // activated fires only on the operator's choice, not on the setCurrentIndex call above.
        connect(m_language, &QComboBox::activated, this, &CMarlinqDlg::OnLanguageChoice);
    } else {
        m_languageGroup->setVisible(false);
    }

    m_backend.SetLostConnectionHandler([this] {
        // The backend may call this handler from a worker thread. In that case OnConnectionLost is
        // queued to the window thread; on the window thread it runs at once.
        QMetaObject::invokeMethod(
            this, [this] { OnConnectionLost(); },
            thread() == QThread::currentThread() ? Qt::DirectConnection : Qt::QueuedConnection);
    });

    m_portWatch.setInterval(kPortWatchMs);
    connect(&m_portWatch, &QTimer::timeout, this, &CMarlinqDlg::OnPortWatch);
    m_menuOff.setInterval(kMenuOffDelayMs);
    m_menuOff.setSingleShot(true);
    connect(&m_menuOff, &QTimer::timeout, this, &CMarlinqDlg::OnMenuOffTimer);
    // Only the port watch starts here. The menu-off timer is only set up as single-shot.
    m_portWatch.start();
}

CMarlinqDlg::~CMarlinqDlg() {
    // The connect worker is joined first, while the handler to this window is still installed.
    JoinConnectWorker();
    m_backend.SetLostConnectionHandler({});
}

void CMarlinqDlg::BuildLayout() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);

    m_banner = new CPrefsStatic(this);
    SetResourceId(m_banner, 1005);
    m_banner->setFixedHeight(36);
    root->addWidget(m_banner);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 1);

    auto* kindGroup = new QGroupBox(UiText("Interface Type"), this);
    auto* kindLayout = new QGridLayout(kindGroup);
    m_kinds = new QButtonGroup(this);
    // The button-group id is the row index in this table, so Ethernet is 3, as SetEthernetTarget
    // uses. Resource numbers only identify the controls.
    const struct {
        int id;
        const char* text;
    } kinds[] = {
        {1000, "Serial"}, {1001, "Parallel"}, {1002, "USB"}, {1435, "Ethernet"}, {1129, "Bluetooth"}};
    for (int i = 0; i < 5; ++i) {
        auto* radio = new QRadioButton(UiText(kinds[i].text), kindGroup);
        SetResourceId(radio, kinds[i].id);
        m_kinds->addButton(radio, i);
        // Buttons are placed three to a row: Serial, Parallel and USB in row 0, Ethernet and
        // Bluetooth in row 1.
        kindLayout->addWidget(radio, i / 3, i % 3);
    }
    connect(m_kinds, &QButtonGroup::idClicked, this, [this](int kind) {
        // idClicked passes the group id, so the kind is stored before OnInterfaceChoice runs.
        m_interfaceKind = kind;
        OnInterfaceChoice();
    });
    left->addWidget(kindGroup);

    auto* settings = new QGroupBox(this);
    auto* form = new QFormLayout(settings);
    QStringList comItems;
    // The port list defaults to COM1 through COM30.
    for (int i = 1; i <= 30; ++i)
        comItems << QStringLiteral("COM%1").arg(i);
    m_port = MakeCombo(settings, 1021, comItems);
    m_baud = MakeCombo(settings, 1024, {"9600", "19200", "38400", "57600", "115200"});
    m_dataBits = MakeCombo(settings, 1025, {"7", "8"});
    m_parity = MakeCombo(settings, 1026, {"None", "Even", "Odd"});
    m_stopBits = MakeCombo(settings, 1027, {"1", "1.5", "2"});
    m_flow = MakeCombo(settings, 1029, {"Software", "Hardware", "None"});
    m_lpt = MakeCombo(settings, 1028, {"LPT1", "LPT2", "LPT3"});
    // The parallel-port list starts hidden and is not added to the form.
    m_lpt->setVisible(false);
    m_ip = new IpAddressEdit(settings);
    SetResourceId(m_ip, 1316);
    m_portEdit = new QLineEdit(settings);
    SetResourceId(m_portEdit, 1436);
    // Typing gives digits only, at most 999999; a value put there otherwise (a stored one) that does
    // not fit is replaced at the next interface click.
    m_portEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), m_portEdit));
    m_portEdit->setMaxLength(7);
    form->addRow(UiText("Port"), m_port);
    form->addRow(UiText("Baud Rate"), m_baud);
    form->addRow(UiText("Data Bits"), m_dataBits);
    form->addRow(UiText("Parity"), m_parity);
    form->addRow(UiText("Stop Bits"), m_stopBits);
    form->addRow(UiText("Flow Control"), m_flow);
    form->addRow(UiText("IP Address"), m_ip);
    form->addRow(UiText("Port Number"), m_portEdit);
    left->addWidget(settings);

    auto* buttons = new QHBoxLayout;
    m_connect = new QPushButton(UiText("Connect"), this);
    SetResourceId(m_connect, 1003);
    m_disconnect = new QPushButton(UiText("Disconnect"), this);
    SetResourceId(m_disconnect, 1022);
    m_disconnect->setEnabled(false);
    buttons->addWidget(m_connect);
    buttons->addWidget(m_disconnect);
    left->addLayout(buttons);
    connect(m_connect, &QPushButton::clicked, this, &CMarlinqDlg::OnConnect);
    connect(m_disconnect, &QPushButton::clicked, this, &CMarlinqDlg::OnDisconnect);

    m_languageGroup = new QGroupBox(UiText("Select Language"), this);
    SetResourceId(m_languageGroup, 1162);
    auto* languageLayout = new QVBoxLayout(m_languageGroup);
    m_language = new QComboBox(m_languageGroup);
    SetResourceId(m_language, 1161);
    languageLayout->addWidget(m_language);
    left->addWidget(m_languageGroup);
    left->addStretch(1);

    m_exit = new QPushButton(UiText("E X I T"), this);
    SetResourceId(m_exit, 1004);
    // Not being auto-default keeps the Exit button from becoming the button that Enter presses.
    m_exit->setAutoDefault(false);
    connect(m_exit, &QPushButton::clicked, this, &CMarlinqDlg::OnExit);
    left->addWidget(m_exit);

    m_menuFrame = new QFrame(this);
    SetResourceId(m_menuFrame, 1023);
    m_menuFrame->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(m_menuFrame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    body->addWidget(m_menuFrame, 1);

    // Hidden tool buttons of the old single-panel layout: only their enable state follows the connection.
    for (int id : {1007, 1008, 1009, 1055, 1152, 1294, 1295}) {
        auto* hidden = new QPushButton(this);
        SetResourceId(hidden, id);
        hidden->setVisible(false);
        m_hiddenToolButtons.push_back(hidden);
    }

    m_status = new QLabel(this);
    SetResourceId(m_status, 1066);
    root->addWidget(m_status);
    // The starting size is 742 by 566 pixels.
    resize(742, 566);
}

void CMarlinqDlg::SetWindowTexts() {
    const marlinq::shell::VersionInfo version = marlinq::shell::ProgramVersionInfo();
    // Without version info, the fallback title is used, no vendor filter is added and the status
    // line stays empty.
    if (version.present) {
        const std::string number =
            marlinq::shell::FormatVersionText(version.major, version.minor, version.build, version.revision);
        // The title takes the form "<product> (<string 102> <version number>)".
        m_title = QString::fromStdString(version.productName) + QStringLiteral(" (") +
                  marlinq::ui::LoadResourceText(102) + QLatin1Char(' ') + QString::fromStdString(number) +
                  QLatin1Char(')');
        m_backend.AddVendorFilter(marlinq::shell::kMakerVendor);
        m_legalNotice = QString::fromStdString(version.legalNotice);
        m_status->setText(m_legalNotice);
    } else {
        m_title = QString::fromLatin1(marlinq::shell::kFallbackTitle);
    }
    setWindowTitle(m_title);
    // "MS Shell Dlg" names the dialog font: the banner takes the window's own font, bold.
    m_banner->SetFontName(QStringLiteral("MS Shell Dlg"));
    m_banner->SetFontHeight(17);
    m_banner->SetFontWeight(700);
    m_banner->SetTextColour(CPrefsStatic::ButtonFaceColour());
    m_banner->SetBannerColour(QColor(128, 128, 236));
    m_banner->SetText(m_title);
}

CMenuViewBase* CMarlinqDlg::ShownView() const {
    // The QMR view counts as shown whenever it is not hidden. Otherwise the QX view is reported,
    // even if it is hidden too.
    if (m_qmrView && !m_qmrView->isHidden())
        return m_qmrView;
    return m_qxView;
}

void CMarlinqDlg::ShowView(int index) {
    // Hide before showing, so the frame never has to hold both panels at once.
    CMenuViewBase* shown = index == 0 ? static_cast<CMenuViewBase*>(m_qmrView) : m_qxView;
    CMenuViewBase* hidden = index == 0 ? static_cast<CMenuViewBase*>(m_qxView) : m_qmrView;
    hidden->setVisible(false);
    shown->setVisible(true);
}

void CMarlinqDlg::SetEthernetTarget(const std::array<int, 4>& ip, int port) {
    m_ip->SetAddress(ip);
    m_portEdit->setText(QString::number(port));
    // m_portNumber is set together with the edit, so both agree before the interface choice runs.
    m_portNumber = port;
    // Kind 3 is Ethernet, the fourth radio button.
    SetInterfaceKind(3);
    OnInterfaceChoice();
}

void CMarlinqDlg::reject() {
    // The window cannot end while Connect's steps still run; the outcome comes first.
    if (m_connecting)
        return;
    OnExit();
}

QString CMarlinqDlg::StatusText() const {
    // This holds the legal notice when version info exists, and otherwise stays empty until other
    // code changes it.
    return m_status->text();
}
