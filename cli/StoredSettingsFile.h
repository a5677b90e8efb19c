#pragma once

#include "app/StoredSettings.h"

#include <map>
#include <string>

namespace cli {

// The desktop program's stored settings (~/.config/KORVANE/marlinq.conf, section CurrentSettings),
// read so the command line uses what the operator chose there. Read only: the command line never
// changes the window's settings behind its back.
class StoredSettingsFile : public marlinq::shell::SettingsStore {
public:
    StoredSettingsFile();
    explicit StoredSettingsFile(const std::string& path);
    int ReadInt(const std::string& name, int defaultValue) const override;
    void WriteInt(const std::string&, int) override {}

    static std::string DefaultPath();

private:
    std::map<std::string, std::string> m_values;
};

} // namespace cli
