// marlinq: the desktop program.
#include "app/ui/LogicBackend.h"
#include "app/ui/MarlinqApp.h"
#include "app/ui/QtSettingsStore.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

namespace {

// Messages go to the error stream and questions are answered "no": for unattended runs.
class StreamPrompts final : public marlinq::ui::UiPrompts {
public:
    void ShowText(const QString& text, marlinq::ui::MessageIcon) override {
        std::fprintf(stderr, "marlinq: %s\n", text.toLocal8Bit().constData());
    }
    bool AskYesNo(const QString& text, const QString&) override {
        ShowText(text, marlinq::ui::MessageIcon::Question);
        return false;
    }
    void SetWaitCursor(bool) override {}
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marlinq"));
    QApplication::setApplicationDisplayName(QStringLiteral("Marlinq"));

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
    parser.addOptions({ipOption, portOption, connectOption, screenshotOption, quietOption});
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
            return 2;
        }
        options.ip = ip;
    }
    if (parser.isSet(portOption)) {
        bool ok = false;
        const int port = parser.value(portOption).toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            std::fprintf(stderr, "marlinq: not a TCP port: %s\n", qPrintable(parser.value(portOption)));
            return 2;
        }
        options.port = port;
    }
    options.connect = parser.isSet(connectOption);
    options.screenshot = parser.value(screenshotOption);

    StreamPrompts streamPrompts;
    if (parser.isSet(quietOption) || !options.screenshot.isEmpty())
        marlinq::ui::InstallPrompts(&streamPrompts);

    marlinq::ui::QtSettingsStore store(marlinq::ui::QtSettingsStore::ProgramName());
    marlinq::ui::LogicBackend backend;
    CMarlinqApp marlinqApp(store, backend);
    marlinqApp.InitInstance(options);
    marlinqApp.ExitInstance();
    marlinq::ui::InstallPrompts(nullptr);
    return 0;
}
