#pragma once

#include "app/StoredSettings.h"

#include <QString>
#include <memory>

class QSettings;

namespace marlinq::ui {

// The stored settings in ~/.config/KORVANE/<program>.conf, section "CurrentSettings".
class QtSettingsStore : public shell::SettingsStore {
public:
    explicit QtSettingsStore(const QString& programName);
    ~QtSettingsStore() override;
    int ReadInt(const std::string& name, int defaultValue) const override;
    void WriteInt(const std::string& name, int value) override;
    QString FileName() const;

    // The executable's file name without extension, which names the settings file.
    static QString ProgramName();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace marlinq::ui
