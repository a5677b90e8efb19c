/*
 * Maps InterfaceSettings and the language index onto named integers of a SettingsStore: each read
 * passes the struct's first-run value as the default, and writes use the same names.
 */
#include "app/StoredSettings.h"

namespace marlinq::shell {

namespace {
// Indexed like InterfaceSettings::ip, so ip[0] is stored as ENet_IP1.
constexpr const char* kIpNames[4] = {"ENet_IP1", "ENet_IP2", "ENet_IP3", "ENet_IP4"};
}

InterfaceSettings ReadInterfaceSettings(const SettingsStore& store) {
    // A default-constructed struct supplies the fallback for every name the store is asked for.
    const InterfaceSettings defaults;
    InterfaceSettings s;
    s.interfaceKind = store.ReadInt("Interface", defaults.interfaceKind);
    for (int i = 0; i < 4; ++i)
        s.ip[i] = store.ReadInt(kIpNames[i], defaults.ip[i]);
    s.portNumber = store.ReadInt("ENet_PortNum", defaults.portNumber);
    s.comPort = store.ReadInt("COM_PortNum", defaults.comPort);
    s.lptPort = store.ReadInt("LPT_PortNum", defaults.lptPort);
    s.baudRate = store.ReadInt("COM_Baudrate", defaults.baudRate);
    s.dataBits = store.ReadInt("COM_Databits", defaults.dataBits);
    s.parity = store.ReadInt("COM_Parity", defaults.parity);
    s.stopBits = store.ReadInt("COM_Stopbits", defaults.stopBits);
    s.flowControl = store.ReadInt("COM_FlowControl", defaults.flowControl);
    return s;
}

void WriteInterfaceSettings(SettingsStore& store, const InterfaceSettings& settings, int portIndex) {
    store.WriteInt("Interface", settings.interfaceKind);
    for (int i = 0; i < 4; ++i)
        store.WriteInt(kIpNames[i], settings.ip[i]);
    store.WriteInt("ENet_PortNum", settings.portNumber);
    // Both port names take portIndex rather than comPort or lptPort, so a later
    // ReadInterfaceSettings returns that same value in both fields.
    store.WriteInt("LPT_PortNum", portIndex);
    store.WriteInt("COM_PortNum", portIndex);
    store.WriteInt("COM_Baudrate", settings.baudRate);
    store.WriteInt("COM_Databits", settings.dataBits);
    store.WriteInt("COM_Parity", settings.parity);
    store.WriteInt("COM_Stopbits", settings.stopBits);
    store.WriteInt("COM_FlowControl", settings.flowControl);
}

int ReadLanguageSetting(const SettingsStore& store) {
    // Passes kDefaultLanguage, -1, as the default.
    return store.ReadInt("Language", kDefaultLanguage);
}

void WriteLanguageSetting(SettingsStore& store, int index) {
    store.WriteInt("Language", index);
}

} // namespace marlinq::shell
