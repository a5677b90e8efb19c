#pragma once

#include "app/LanguageTable.h"

#include <QString>
#include <QTranslator>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace marlinq::shell {
class SettingsStore;
class ShellBackend;
} // namespace marlinq::shell
class CMarlinqDlg;

// What the command line asks of one run (for demos, scripts and screenshots).
struct StartOptions {
    std::optional<std::array<int, 4>> ip;
    std::optional<int> port;
    bool connect = false;
    QString screenshot; // render the window to this PNG after start (and Connect) and end
};

// The application object: start-up, language packs, the main window, restart and release at exit.
class CMarlinqApp {
public:
    CMarlinqApp(marlinq::shell::SettingsStore& store, marlinq::shell::ShellBackend& backend);
    ~CMarlinqApp();

    // The start-up sequence; runs the main window and returns when it has closed. Always false.
    bool InitInstance(const StartOptions& options = {});
    void ExitInstance();
    bool ApplyLanguage(int index);

    static QString GetExecutableFolder();
    // The pack folder: MultiLang beside the executable, else the installed data folder's.
    QString PackFolder() const { return m_packFolder; }
    void SetPackFolder(const QString& folder) { m_packFolder = folder; }
    bool AllPacksPresent() const { return m_allPacksPresent; }
    std::uint16_t ActiveLangId() const { return m_activeLangId; }
    bool RestartRequested() const { return m_restartRequested; }
    // How the new instance is started after a language change (the program's own path by default).
    void SetRestarter(std::function<bool()> restart) { m_restart = std::move(restart); }
    // The primary language id the system reports (from the locale unless set, for tests).
    void SetSystemLangId(std::uint16_t id) { m_systemLangId = id; }
    // Called with the main window once it is built and before it runs (tests close it from here).
    void SetWindowHook(std::function<void(CMarlinqDlg&)> hook) { m_windowHook = std::move(hook); }

private:
    bool PackExists(const std::string& file) const;
    bool LoadPack(const std::string& file);
    void UnloadPack();
    static bool StartNewInstance();

    marlinq::shell::SettingsStore& m_store;
    marlinq::shell::ShellBackend& m_backend;
    QString m_packFolder;
    bool m_allPacksPresent = false;
    std::uint16_t m_activeLangId = marlinq::shell::kEnglishLangId;
    std::unique_ptr<QTranslator> m_pack;
    std::uint16_t m_systemLangId;
    bool m_restartRequested = false;
    std::function<bool()> m_restart;
    std::function<void(CMarlinqDlg&)> m_windowHook;
};
