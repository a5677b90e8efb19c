// The desktop program started from a shell without a display: its help and a screenshot still work,
// and opening the window is refused with a reason instead of Qt aborting.
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the built program as a child process with no display in its environment and checks three
// outcomes. With --help it prints its options, including --screenshot, and exits 0. A plain start
// exits 1 with "no display" on its error stream instead of crashing. A --screenshot run with
// emulator 101 writes a picture file. RunWithoutDisplay collects each run's exit status, exit code
// and both output streams into an Outcome.
struct Outcome {
    int exitCode = -1;
    bool crashed = true;
    QString out, err;
};

Outcome RunWithoutDisplay(const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing these three variables leaves Qt no display platform to choose, which is the case
    // under test.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QTemporaryDir config;
    // A fresh config home keeps the child from reading or writing the user's stored settings.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/marlinq"), arguments);
    Outcome outcome;
    // Outcome starts as crashed with exit code -1, so a run that hangs past 60 s is returned in
    // that state and fails every check.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return outcome;
    }
    outcome.crashed = program.exitStatus() != QProcess::NormalExit;
    outcome.exitCode = program.exitCode();
    outcome.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(program.readAllStandardError());
    return outcome;
}

TEST(DesktopProgram, WithoutADisplayHelpAndScreenshotWorkAndTheWindowIsRefusedWithAReason) {
    const Outcome help = RunWithoutDisplay({QStringLiteral("--help")});
    EXPECT_FALSE(help.crashed);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--screenshot"))) << help.out.toStdString();

    const Outcome window = RunWithoutDisplay({});
    EXPECT_FALSE(window.crashed);
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_TRUE(window.err.contains(QStringLiteral("no display"))) << window.err.toStdString();

    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("main.png"));
    const Outcome shot =
        RunWithoutDisplay({QStringLiteral("--emulator"), QStringLiteral("101"), QStringLiteral("--connect"),
                           QStringLiteral("--screenshot=") + picture});
    EXPECT_FALSE(shot.crashed);
    EXPECT_EQ(shot.exitCode, 0) << shot.err.toStdString();
    // More than 1000 bytes tells a real image from an empty or cut-off file.
    EXPECT_GT(QFileInfo(picture).size(), 1000);
}

} // namespace
