/*
 * Stores named integers in a per-user, native-format QSettings file named by the program, with
 * every key placed under the CurrentSettings group by Key. ReadInt falls back to the caller's
 * default when a value is missing or is not an integer. WriteInt flushes to the file after each
 * write.
 */
#include "app/ui/QtSettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace marlinq::ui {

namespace {
QString Key(const std::string& name) {
    return QStringLiteral("CurrentSettings/") + QString::fromStdString(name);
}
} // namespace

QtSettingsStore::QtSettingsStore(const QString& programName)
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QStringLiteral("KORVANE"), programName)) {}

QtSettingsStore::~QtSettingsStore() = default;

int QtSettingsStore::ReadInt(const std::string& name, int defaultValue) const {
    bool ok = false;
    // A missing key yields defaultValue through value(). A stored non-number such as "abc" makes
    // ok false, which also returns defaultValue.
    const int value = m_settings->value(Key(name), defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

void QtSettingsStore::WriteInt(const std::string& name, int value) {
    m_settings->setValue(Key(name), value);
    // sync() writes the change to the file now rather than at some later point.
    m_settings->sync();
}

QString QtSettingsStore::FileName() const {
    return m_settings->fileName();
}

QString QtSettingsStore::ProgramName() {
    const QString path = QCoreApplication::applicationFilePath();
    // An empty path, or a name made only of an extension (".conf" has an empty completeBaseName),
    // falls back to "marlinq".
    const QString name = path.isEmpty() ? QStringLiteral("marlinq") : QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("marlinq") : name;
}

} // namespace marlinq::ui
