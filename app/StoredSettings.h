#pragma once

#include <string>

namespace marlinq::shell {

// The per-user stored values, read and written as integers by name within "CurrentSettings".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int ReadInt(const std::string& name, int defaultValue) const = 0;
    virtual void WriteInt(const std::string& name, int value) = 0;
};

// The attachment settings the main window keeps between runs, with their first-run defaults.
struct InterfaceSettings {
    int interfaceKind = 2;
    int ip[4] = {192, 168, 1, 123};
    int portNumber = 9100;
    int comPort = 0;
    int lptPort = 0;
    int baudRate = 4;
    int dataBits = 1;
    int parity = 0;
    int stopBits = 0;
    int flowControl = 1;
};

inline constexpr int kDefaultLanguage = -1;

InterfaceSettings ReadInterfaceSettings(const SettingsStore& store);
// Writes everything of settings; "Language" is not touched. The port index goes to both
// "COM_PortNum" and "LPT_PortNum" because one choice serves both.
void WriteInterfaceSettings(SettingsStore& store, const InterfaceSettings& settings, int portIndex);

int ReadLanguageSetting(const SettingsStore& store);
void WriteLanguageSetting(SettingsStore& store, int index);

} // namespace marlinq::shell
