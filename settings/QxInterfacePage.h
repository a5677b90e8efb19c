#pragma once

#include "settings/PageOutcome.h"
#include "settings/QxInterfaceCommands.h"

#include <string>
#include <vector>

namespace marlinq {

// State and printer traffic of the QX "Interface" page: the serial parameters and the Bluetooth
// parameters of the built-in module or of a USB dongle. Choices are indexes (-1 = no selection).
class QxInterfacePage {
public:
    QxInterfacePage();

    // "Get": reads the checked groups. A Bluetooth module or dongle that does not answer leaves its
    // fields empty and is no failure; false when the printer itself left a query unanswered or the
    // link failed (the values that did not come keep their cleared state).
    bool Get();
    // "Default Setting": fills in the defaults (the device name is the printer's model name). False
    // when the model query got no answer.
    bool Default();
    // "Set": Refused (nothing sent) for an invalid device name or PIN or a missing choice; LinkFailed
    // when a write did not reach the printer. Shows 222 and 223, or 225, as the window would.
    PageOutcome Set();

    // The pairing choice's first entry enables the PIN text.
    void SelectPairing(int index);

    bool serialChecked = false;
    bool bluetoothChecked = false;
    bool dongle = false;
    bool controlsEnabled = false; // the checked groups' values and "Set"

    SerialChoices serial;
    std::string name, pin, mac; // UTF-8
    int encryption = -1;        // 0 Disable, 1 Enable
    int connectionMode = -1;    // 0 "Mode 1" .. 2 "Mode 3"
    int role = -1;              // 0 Classic, 1 BLE
    int pairing = -1;           // index into pairingEntries
    std::vector<std::string> pairingEntries;
    bool roleEnabled = false, pairingEnabled = false, pinEnabled = true;
    BluetoothFlags flags;

    // The printer's PIN length limit (the window's text limit).
    int PinLimit() const;
    // The waits between the built-in module's writes (ms), for the models that need them.
    static constexpr int kPairingWaitX5 = 3500, kRoleWait = 3000, kRoleWaitX5 = 3500, kAfterRoleX5 = 7000;

private:
    int m_silentInARow = 0;
    bool m_moduleAnswered = false;

    void GetSerial();
    void GetDongle();
    void GetModule();
    void GetModuleRoleAndPairing();
    bool SetModule();
    bool SetDongle();
    std::string ModuleText(char item);
};

} // namespace marlinq
