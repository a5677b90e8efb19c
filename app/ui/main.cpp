// marlinq: the desktop program.
#include "app/PortProviders.h"
#include "app/VersionInfo.h"
#include "app/ui/LogicBackend.h"
#include "app/ui/MarlinqApp.h"
#include "app/ui/QtSettingsStore.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "ports/PortListMng.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string_view>

#ifdef MARLINQ_HAVE_SIM
#include "sim/Printer.h"
#endif

namespace {

// Messages go to the error stream and questions are answered "no": for unattended runs.
class StreamPrompts final : public marlinq::ui::UiPrompts {
public:
    // Each message gets a program-name prefix and a newline, in the local 8-bit encoding.
    void ShowText(const QString& text, marlinq::ui::MessageIcon) override {
        std::fprintf(stderr, "marlinq: %s\n", text.toLocal8Bit().constData());
    }
    // The question is still printed, so a log shows what was declined; answering no leaves the
    // guarded action undone.
    bool AskYesNo(const QString& text, const QString&) override {
        ShowText(text, marlinq::ui::MessageIcon::Question);
        return false;
    }
    // A stream run has no cursor to change.
    void SetWaitCursor(bool) override {}
};

// Scans the raw arguments before QApplication exists. A name matches exactly or followed by
// "=value": "--screenshot=a.png" matches "--screenshot", while "--versions" does not match
// "--version".
bool HasOption(int argc, char** argv, std::initializer_list<std::string_view> names) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        for (std::string_view name : names)
            if (arg == name || (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '='))
                return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // --version ends with status 0 without creating QApplication.
    if (HasOption(argc, argv, {"--version"})) {
        // Needs no display: answered before Qt starts.
        std::printf("%s\n", marlinq::shell::VersionLine("marlinq").c_str());
        return 0;
    }
    // Without a display Qt would abort while starting. The help and a screenshot need none, so they
    // are drawn off screen; opening the window is refused with a reason.
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // A set QT_QPA_PLATFORM counts as a display, because the user picked a platform plugin
    // explicitly.
    if (noDisplay) {
        if (!HasOption(argc, argv, {"--help", "-h", "-?", "--help-all", "--screenshot", "-screenshot"})) {
            std::fprintf(stderr,
                         "marlinq: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not "
                         "set). Without one, marlinq --screenshot FILE draws the window into a picture "
                         "and marlinq-cli does the printer work.\n");
            return 1;
        }
        // With the offscreen plugin, QApplication starts without a display for help and screenshot
        // runs.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marlinq"));
    // No display name: Qt would append it to every window caption, and the main window's caption
    // already names the program.
    QGuiApplication::setDesktopFileName(QStringLiteral("marlinq"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Configure and service thermal label printers."));
    parser.addHelpOption();
    const QCommandLineOption ipOption(QStringLiteral("ip"),
                                      QStringLiteral("Printer's IPv4 address (Ethernet)."),
                                      QStringLiteral("address"));
    const QCommandLineOption portOption(
        QStringLiteral("port"), QStringLiteral("Printer's TCP port (Ethernet)."), QStringLiteral("number"));
    const QCommandLineOption connectOption(QStringLiteral("connect"), QStringLiteral("Connect at start."));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Save the main window as a PNG file and end."),
                                              QStringLiteral("file"));
    const QCommandLineOption quietOption(
        QStringLiteral("quiet"), QStringLiteral("Print messages to the error stream instead of boxes."));
    const QCommandLineOption emulatorOption(
        QStringLiteral("emulator"),
        QStringLiteral("Start the built-in printer emulator of this family (1, 101 or 201) on 127.0.0.1 and "
                       "point the window at it."),
        QStringLiteral("family"));
    const QCommandLineOption receiptOption(
        QStringLiteral("receipt"),
        QStringLiteral("With --emulator 201: the printer runs its receipt emulation."));
    // Answered before Qt starts (see above); listed here so --help names it.
    const QCommandLineOption versionOption(
        QStringLiteral("version"), QStringLiteral("Print the version and the build commit, and end."));
    parser.addOptions({ipOption, portOption, connectOption, screenshotOption, quietOption, emulatorOption,
                       receiptOption, versionOption});
    // process() prints the help, or an error for an unknown option, and exits by itself, so only
    // accepted command lines get past here.
    parser.process(app);

    StartOptions options;
    if (parser.isSet(ipOption)) {
        const QStringList parts = parser.value(ipOption).split(QLatin1Char('.'));
        std::array<int, 4> ip{};
        bool valid = parts.size() == 4;
        for (int i = 0; valid && i < 4; ++i) {
            bool ok = false;
            ip[static_cast<std::size_t>(i)] = parts[i].toInt(&ok);
            valid = ok && parts[i].size() <= 3 && ip[static_cast<std::size_t>(i)] >= 0 &&
                    ip[static_cast<std::size_t>(i)] <= 255;
        }
        if (!valid) {
            std::fprintf(stderr, "marlinq: not an IPv4 address: %s\n", qPrintable(parser.value(ipOption)));
            // Bad arguments end with status 2. Failures to start end with status 1.
            return 2;
        }
        options.ip = ip;
    }
    if (parser.isSet(portOption)) {
        bool ok = false;
        const int port = parser.value(portOption).toInt(&ok);
        // toInt fails on non-numbers and on values beyond int. Both cases, like 0 and 70000, are
        // reported as not a port.
        if (!ok || port < 1 || port > 65535) {
            std::fprintf(stderr, "marlinq: not a TCP port: %s\n", qPrintable(parser.value(portOption)));
            return 2;
        }
        options.port = port;
    }
    options.connect = parser.isSet(connectOption);

#ifdef MARLINQ_HAVE_SIM
    std::unique_ptr<sim::Printer> emulator;
    if (parser.isSet(emulatorOption)) {
        // A non-number gives 0, which the family check then rejects.
        const int family = parser.value(emulatorOption).toInt();
        if (family != 1 && family != 101 && family != 201) {
            std::fprintf(stderr, "marlinq: the emulator's family is 1, 101 or 201\n");
            return 2;
        }
        sim::PrinterOptions simOptions;
        // The receipt flag is applied on top of the family's defaults. --receipt without
        // --emulator changes nothing.
        simOptions.state = sim::DefaultState(family);
        // The emulator's own table of default models, the same as the emulator program's.
        simOptions.state.receiptEmulation = parser.isSet(receiptOption);
        // The emulator lives until main returns, so it keeps serving for the window's whole run.
        emulator = std::make_unique<sim::Printer>(simOptions);
        std::string error;
        if (!emulator->Start(&error)) {
            std::fprintf(stderr, "marlinq: the emulator did not start: %s\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "marlinq: emulated printer %s %s\n", simOptions.state.model.c_str(),
                     emulator->Where().c_str());
        // Points the window at the emulator's loopback address and actual port, overriding any
        // --ip or --port given.
        options.ip = std::array<int, 4>{127, 0, 0, 1};
        options.port = emulator->Port();
    }
#else
    if (parser.isSet(emulatorOption)) {
        std::fprintf(stderr, "marlinq: built without the printer emulator\n");
        return 2;
    }
#endif
    // An unset option gives an empty value, which means no screenshot.
    options.screenshot = parser.value(screenshotOption);

    StreamPrompts streamPrompts;
    // A screenshot run must not block on a box, so it also prints its messages to the error
    // stream.
    if (parser.isSet(quietOption) || !options.screenshot.isEmpty())
        marlinq::ui::InstallPrompts(&streamPrompts);

    marlinq::InstallPortProviders(kvx::CPortListMng::Instance());
    // The settings file is named after the executable, so a renamed copy keeps its own settings.
    marlinq::ui::QtSettingsStore store(marlinq::ui::QtSettingsStore::ProgramName());
    marlinq::ui::LogicBackend backend;
    CMarlinqApp marlinqApp(store, backend);
    // InitInstance receives the parsed options, and ExitInstance runs after it returns.
    marlinqApp.InitInstance(options);
    marlinqApp.ExitInstance();
    // Uninstalled before streamPrompts is destroyed at the end of main, so CurrentPrompts never
    // hands out a destroyed object.
    marlinq::ui::InstallPrompts(nullptr);
    return 0;
}
