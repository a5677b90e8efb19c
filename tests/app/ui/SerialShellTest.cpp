// The main window over a serial line: the emulator on a pseudo-terminal, listed under a COMn name
// that the settings file gives it, chosen in the Serial port list and connected.
#include "RecordingPrompts.h"
#include "app/CommonPort.h"
#include "app/PortProviders.h"
#include "app/PrinterModel.h"
#include "app/ui/LogicBackend.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/QtSettingsStore.h"
#include "ports/PortListMng.h"
#include "sim/Printer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The test points QSettings at a temporary folder and resets the shared printer model and common
// port first. This way nothing left over from an earlier test decides which family or interface is
// seen.
TEST(SerialShell, ConnectsOverSerialToThePrinterOnAPseudoTerminal) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    marlinq::currentPrinter.reset();
    marlinq::CCommonPort::Instance().Reset();

    sim::PrinterOptions options;
    options.usePty = true;
    // The emulated family 101 printer serves a pseudo-terminal reached through a link in the
    // temporary folder, and the settings file below maps COM42 to that link.
    options.ptyLink = (dir.path() + "/printer-tty").toStdString();
    options.state = sim::DefaultState(101);
    sim::Printer printer(options);
    std::string error;
    ASSERT_TRUE(printer.Start(&error)) << error;

    // The settings file names the port; the program reads it when it installs its port lists.
    ASSERT_TRUE(QDir(dir.path()).mkpath("config/KORVANE"));
    QFile conf(dir.path() + "/config/KORVANE/marlinq.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[CurrentSettings]\nInterface=2\n\n[PortMap]\nCOM42=" +
               QByteArray::fromStdString(options.ptyLink) + "\n");
    conf.close();
    // XDG_CONFIG_HOME points at the folder only while the port providers are installed. It is then
    // restored, or unset if it was empty, so later tests read their own configuration.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    marlinq::InstallPortProviders(kvx::CPortListMng::Instance());
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);

    RecordingPrompts prompts;
    marlinq::ui::QtSettingsStore store(QStringLiteral("marlinq-serial-test"));
    marlinq::ui::LogicBackend backend;
    auto window = std::make_unique<CMarlinqDlg>(backend, store, MainWindowSetup{});
    window->ControlAs<QAbstractButton>(1000)->click(); // Serial
    auto* ports = window->ControlAs<QComboBox>(1021);
    const int index = ports->findText(QStringLiteral("COM42"));
    ASSERT_GE(index, 0) << "the Serial list lacks the port of the settings";
    ports->setCurrentIndex(index);
    window->ControlAs<QAbstractButton>(1003)->click(); // Connect, on a worker
    // Connect runs on a worker, so the test waits up to 20 seconds for connecting to end before
    // asking whether it connected. If it did not, the last recorded prompt is shown as the reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsConnecting(); }, 20000));
    ASSERT_TRUE(window->IsConnected()) << (prompts.texts.empty() ? "" : prompts.texts.back().toStdString());
    EXPECT_EQ(prompts.Count(217), 1);
    ASSERT_TRUE(marlinq::currentPrinter);
    EXPECT_EQ(marlinq::currentPrinter->family, 101);
    // The first 11 bytes the printer received must be "^cp" and then "^PI0", each ended by CR LF.
    EXPECT_EQ(printer.Received().substr(0, 11), "^cp\r\n^PI0\r\n");
    window->ControlAs<QAbstractButton>(1022)->click(); // Disconnect
    EXPECT_FALSE(window->IsConnected());
    // The window goes before the shared printer model is cleared.
    window.reset();
    marlinq::currentPrinter.reset();
}

} // namespace
