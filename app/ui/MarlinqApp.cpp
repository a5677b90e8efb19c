/*
 * Runs one session of the program. The constructor finds the language-pack folder. InitInstance
 * applies the stored language when every pack is present, then builds and runs the main window,
 * and starts a new instance when the window ends accepted. ExitInstance releases the pack, the
 * current printer, the device catalogue and the trace log. A pack is a Qt translator held in
 * m_pack, with at most one installed through this object at a time.
 */
#include "app/ui/MarlinqApp.h"

#include "app/PrinterModel.h"
#include "app/StoredSettings.h"
#include "app/ui/MarlinqDlg.h"
#include "device/KVXDeviceList.h"
#include "foundation/XTraceLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <clocale>

CMarlinqApp::CMarlinqApp(marlinq::shell::SettingsStore& store, marlinq::shell::ShellBackend& backend)
    : m_store(store), m_backend(backend),
      m_systemLangId(marlinq::shell::PrimaryLangIdForLocale(QLocale::system().name().toStdString())) {
    // Beside the executable in a build tree; under share/marlinq once installed.
    QStringList folders{GetExecutableFolder() + QStringLiteral("/MultiLang"),
                        GetExecutableFolder() + QStringLiteral("/../share/marlinq/MultiLang")};
#ifdef MARLINQ_DATA_DIR
    // When MARLINQ_DATA_DIR is defined, the build-time data folder is tried last.
    folders << QStringLiteral(MARLINQ_DATA_DIR "/MultiLang");
#endif
    // When no candidate folder exists, the first one is kept without cleaning, so later pack
    // checks just find no files.
    m_packFolder = folders.front();
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isDir()) {
            m_packFolder = QDir::cleanPath(folder);
            break;
        }
    }
}

CMarlinqApp::~CMarlinqApp() {
    UnloadPack();
}

QString CMarlinqApp::GetExecutableFolder() {
    return QCoreApplication::applicationDirPath();
}

bool CMarlinqApp::PackExists(const std::string& file) const {
    return QFileInfo(QDir(m_packFolder).filePath(QString::fromStdString(file))).isFile();
}

bool CMarlinqApp::LoadPack(const std::string& file) {
    if (!PackExists(file))
        return false;
    auto pack = std::make_unique<QTranslator>();
    // A pack that fails to load is never installed, and m_pack is left unchanged.
    if (!pack->load(QDir(m_packFolder).filePath(QString::fromStdString(file))))
        return false;
    QCoreApplication::installTranslator(pack.get());
    m_pack = std::move(pack);
    return true;
}

void CMarlinqApp::UnloadPack() {
    if (!m_pack)
        return;
    QCoreApplication::removeTranslator(m_pack.get());
    m_pack.reset();
}

bool CMarlinqApp::ApplyLanguage(int index) {
    // The previous pack is removed first, so if ChooseLanguage loads none the program runs
    // untranslated.
    UnloadPack();
    const marlinq::shell::LanguageChoice choice = marlinq::shell::ChooseLanguage(
        index, m_systemLangId, [this](const std::string& file) { return LoadPack(file); });
    m_activeLangId = choice.activeLangId;
    // Numbers are always read and written with a decimal point, whatever the language.
    std::setlocale(LC_ALL, "C");
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    marlinq::shell::WriteLanguageSetting(m_store, choice.storedIndex);
    // Returns true whether or not a pack was loaded.
    return true;
}

bool CMarlinqApp::StartNewInstance() {
    // The program's own path, no arguments, started from its folder.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, GetExecutableFolder());
}

bool CMarlinqApp::InitInstance(const StartOptions& options) {
    m_allPacksPresent =
        marlinq::shell::AllPacksPresent([this](const std::string& file) { return PackExists(file); });
    if (m_allPacksPresent)
        ApplyLanguage(marlinq::shell::ReadLanguageSetting(m_store));

    MainWindowSetup setup;
    setup.allPacksPresent = m_allPacksPresent;
    setup.activeLangId = m_activeLangId;
    setup.applyLanguage = [this](int index) { ApplyLanguage(index); };
    auto window = std::make_unique<CMarlinqDlg>(m_backend, m_store, setup);
    if (options.ip || options.port) {
        const std::array<int, 4> ip = options.ip.value_or(std::array<int, 4>{127, 0, 0, 1});
        window->SetEthernetTarget(ip, options.port.value_or(9100));
    }
    const auto takeScreenshot = [w = window.get(), path = options.screenshot] {
        w->grab().save(path, "PNG");
        // OnExit ends the window once the picture is saved, so exec returns.
        w->OnExit();
    };
    if (options.connect) {
        // The zero-delay timer runs Connect only after exec has started the event loop.
        QTimer::singleShot(0, window.get(),
                           [w = window.get(), takeScreenshot, shot = !options.screenshot.isEmpty()] {
                               w->OnConnect();
                               if (!shot)
                                   return;
                               // The picture shows the connection's outcome: taken as soon as Connect has
                               // settled.
                               auto* settle = new QTimer(w);
                               // This polls every 10 ms. Because the timer is a child of the
                               // window, it is destroyed with the window.
                               settle->setInterval(10);
                               QObject::connect(settle, &QTimer::timeout, w, [w, settle, takeScreenshot] {
                                   if (w->IsConnecting())
                                       return;
                                   settle->stop();
                                   takeScreenshot();
                               });
                               settle->start();
                           });
    } else if (!options.screenshot.isEmpty()) {
        // Without Connect, the picture is taken 200 ms after the window starts.
        QTimer::singleShot(200, window.get(), takeScreenshot);
    }
    if (m_windowHook)
        m_windowHook(*window);
    const int result = window->exec();
    // The window is destroyed before any new instance starts, so its destructor, which joins the
    // connect worker, has already run.
    window.reset();
    // An accepted result means a restart is wanted. An injected restarter is used in place of
    // starting the program's own path.
    if (result == QDialog::Accepted) {
        m_restartRequested = true;
        if (m_restart)
            m_restart();
        else
            StartNewInstance();
    }
    return false;
}

void CMarlinqApp::ExitInstance() {
    UnloadPack();
    marlinq::currentPrinter.reset();
    kvx::CKVXDeviceList::DeleteInstance();
    kvx::XTraceLog::CloseLog(1000);
}
