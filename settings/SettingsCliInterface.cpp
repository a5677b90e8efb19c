/*
 * Handles "settings get|set interface": the serial port group and the Bluetooth group, the latter
 * of the built-in module or of a USB dongle. CheckSetting judges one key and value without the
 * printer. Get reads the page and prints it. Set first checks what needs the model, then reads the
 * groups it touches so that unnamed values keep the printer's state. It then applies the
 * assignments and refuses options the window would disable, and only after that writes. The word
 * tables map each choice value to the page's index.
 */
#include "settings/SettingsCliInterface.h"

#include "app/PrinterModel.h"
#include "settings/QxInterfacePage.h"
#include "settings/SettingTexts.h"

#include <ostream>

namespace marlinq::cli_interface {

using cli_values::ChoiceIndex;
using cli_values::NamedValues;

namespace {

// Codes 0 to 2 follow SettingsCli.h; 3 marks a link failure.
enum Status { kOk = 0, kFailed = 1, kUsage = 2, kLinkFailed = 3 };

// Copied from kBaudRates so that a word's position equals the page's baud index.
const std::vector<const char*> kBaudWords(kBaudRates.begin(), kBaudRates.end());
const std::vector<const char*> kDataWords = {"8", "7"};
const std::vector<const char*> kParityWords = {"none", "even", "odd"};
const std::vector<const char*> kStopWords = {"1", "2"};
const std::vector<const char*> kProtocolWords = {"software", "hardware"};
const std::vector<const char*> kEncryptionWords = {"disable", "enable"};
const std::vector<const char*> kModeWords = {"1", "2", "3"};
const std::vector<const char*> kRoleWords = {"classic", "ble"};
// The pairing entries: the mobile printers and the dongle know the first two.
const std::vector<const char*> kPairingWords = {"pin", "ssp", "ssp-numeric", "ssp-passkey"};

// Ties each choice key to its word list, so CheckSetting can validate any choice and list its
// words in one loop.
struct ChoiceKey {
    const char* key;
    const std::vector<const char*>* words;
};
const ChoiceKey kChoiceKeys[] = {
    {"baud", &kBaudWords}, {"data", &kDataWords},         {"parity", &kParityWords},
    {"stop", &kStopWords}, {"protocol", &kProtocolWords}, {"encryption", &kEncryptionWords},
    {"mode", &kModeWords}, {"role", &kRoleWords},         {"pairing", &kPairingWords},
};

// Set counts any key not listed here as Bluetooth, so name and pin also bring in the Bluetooth
// group.
bool IsSerialKey(const std::string& key) {
    return key == "baud" || key == "data" || key == "parity" || key == "stop" || key == "protocol";
}

// By word only: the numbers of the serial choices are values, not indexes.
int WordIndex(const std::vector<const char*>& words, const std::string& value) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (value == words[i])
            return static_cast<int>(i);
    return -1;
}

// A negative or out-of-range index, such as -1 for a value that was not read, shows as "".
std::string Word(const std::vector<const char*>& words, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < words.size()
               ? words[static_cast<std::size_t>(index)]
               : "";
}

bool HasBluetooth() {
    return currentPrinter && currentPrinter->hasBluetooth;
}

// The dongle option needs the model to have both a Bluetooth module and a dongle type; otherwise
// the command is refused before anything is read.
bool DongleAllowed(std::string& error) {
    if (!currentPrinter || !currentPrinter->hasBluetooth || !currentPrinter->hasDongleType) {
        error = "this printer takes no USB Bluetooth dongle";
        return false;
    }
    return true;
}

// A number shows bare in JSON; a value that did not come shows as "" (a bare nothing is no JSON).
void AddNumber(NamedValues& v, const char* key, const std::string& word) {
    v.Add(key, word, word.empty());
}

// Only groups marked as checked were read, so only those are printed; the MAC address is left out
// for a dongle.
void Values(const QxInterfacePage& page, NamedValues& v) {
    if (page.serialChecked) {
        AddNumber(v, "baud", Word(kBaudWords, page.serial.baud));
        AddNumber(v, "data", Word(kDataWords, page.serial.dataLength));
        v.Add("parity", Word(kParityWords, page.serial.parity));
        AddNumber(v, "stop", Word(kStopWords, page.serial.stopBits));
        v.Add("protocol", Word(kProtocolWords, page.serial.protocol));
    }
    if (page.bluetoothChecked) {
        v.Add("name", ReplyForDisplay(page.name));
        v.Add("encryption", Word(kEncryptionWords, page.encryption));
        v.Add("pin", ReplyForDisplay(page.pin));
        AddNumber(v, "mode", Word(kModeWords, page.connectionMode));
        // Shows the printer's own entry text rather than a kPairingWords word; CheckSetting
        // accepts that text back.
        v.Add("pairing",
              page.pairing >= 0 && static_cast<std::size_t>(page.pairing) < page.pairingEntries.size()
                  ? page.pairingEntries[static_cast<std::size_t>(page.pairing)]
                  : "");
        v.Add("role", Word(kRoleWords, page.role));
        if (!page.dongle)
            v.Add("mac", ReplyForDisplay(page.mac));
    }
}

// A linear search by key; a key named twice still counts once.
bool Named(const cli_values::Assignments& assignments, const char* key) {
    for (const auto& [k, value] : assignments)
        if (k == key)
            return true;
    return false;
}

// What the window disables for this model, firmware or module is refused here too: the page would
// report success for a setting it never sends.
bool TakesWhatTheWindowOffers(const QxInterfacePage& page, const cli_values::Assignments& assignments,
                              std::string& error) {
    const std::string model = currentPrinter ? ReplyForDisplay(kvx::Narrow(currentPrinter->modelName)) : "";
    const char* missing = nullptr;
    // Only role and pairing are held against the window's enabled state. When both are named and
    // disabled, role is the one reported.
    if (Named(assignments, "role") && !page.roleEnabled)
        missing = "role";
    else if (Named(assignments, "pairing") && !page.pairingEnabled)
        missing = "pairing";
    if (missing) {
        error = std::string("this printer (") + model + ", " +
                (page.dongle ? "USB dongle" : "its firmware and Bluetooth module") + ") takes no " + missing +
                " setting; nothing was sent";
        return false;
    }
    return true;
}

} // namespace

// The name and pin formats are checked first, then free pairing text, then the choice tables; any
// other key is unknown. For example, "parity=mark" fails with "parity takes one of: none even
// odd".
bool CheckSetting(const std::string& key, const std::string& value, const SettingsCliOptions&,
                  std::string& error) {
    if (key == "name") {
        if (ValidDeviceName(value))
            return true;
        error = "name takes 1 to 63 characters of printable ASCII (32 to 126)";
        return false;
    }
    if (key == "pin") {
        if (ValidPin(value))
            return true;
        error = "pin takes letters and digits (a leading \"-\" allowed)";
        return false;
    }
    // "settings get interface" shows the pairing entry as the page does; that text is taken back and
    // looked up in the printer's entries once they are read.
    if (key == "pairing" && WordIndex(kPairingWords, value) < 0 && value.size() <= 64 &&
        ValidDeviceName(value))
        return true;
    for (const ChoiceKey& k : kChoiceKeys)
        if (key == k.key) {
            if (WordIndex(*k.words, value) >= 0)
                return true;
            error = key + " takes one of:";
            for (const char* w : *k.words)
                error += std::string(" ") + w;
            return false;
        }
    // Reached only for keys outside name, pin and every choice table.
    error = "the interface page has no setting \"" + key + "\"";
    return false;
}

// Serial values are always read, and Bluetooth values only when the model has a module; with the
// dongle flag, the page reads the dongle's Bluetooth values.
int Get(const SettingsCliOptions& options, std::ostream& out, std::string& error) {
    if (options.dongle && !DongleAllowed(error))
        return kUsage;
    QxInterfacePage page;
    page.serialChecked = true;
    page.bluetoothChecked = HasBluetooth();
    page.dongle = options.dongle;
    if (!page.Get())
        return kLinkFailed;
    NamedValues v;
    Values(page, v);
    out << v.Text(options.json);
    return kOk;
}

int Set(const cli_values::Assignments& assignments, const SettingsCliOptions& options, std::string& error) {
    bool serial = false, bluetooth = false;
    // Sorts each assignment into the serial or the Bluetooth group; these flags choose which
    // groups are read and then written.
    for (const auto& [key, value] : assignments)
        (IsSerialKey(key) ? serial : bluetooth) = true;
    if (bluetooth && !HasBluetooth()) {
        error = "this printer has no Bluetooth module";
        return kUsage;
    }
    if (options.dongle && !DongleAllowed(error))
        return kUsage;
    QxInterfacePage page;
    for (const auto& [key, value] : assignments)
        if (key == "pin" && !options.dongle && value.size() > static_cast<std::size_t>(page.PinLimit())) {
            error = "this printer takes a PIN of at most " + std::to_string(page.PinLimit()) + " characters";
            return kUsage;
        }
    // Whether role, pairing and PIN apply depends on what the printer says of itself: those are
    // checked against what was read, as the window enables them.
    bool readToCheck = false;
    for (const auto& [key, value] : assignments)
        readToCheck = readToCheck || key == "pairing" || key == "role";
    // Without role or pairing, nothing more can be checked without reading, so check-only ends
    // here with nothing sent.
    if (options.checkOnly && !readToCheck)
        return kOk;
    // The values not named keep what the printer has: the groups are read first.
    page.serialChecked = serial;
    page.bluetoothChecked = bluetooth;
    page.dongle = options.dongle;
    // A failed read stops before any value is applied, so nothing is written.
    if (!page.Get())
        return kLinkFailed;
    // Values are applied in command order, so a key named twice keeps its last value.
    for (const auto& [key, value] : assignments) {
        if (key == "name")
            page.name = value;
        else if (key == "pin")
            page.pin = value;
        else if (key == "baud")
            page.serial.baud = WordIndex(kBaudWords, value);
        else if (key == "data")
            page.serial.dataLength = WordIndex(kDataWords, value);
        else if (key == "parity")
            page.serial.parity = WordIndex(kParityWords, value);
        else if (key == "stop")
            page.serial.stopBits = WordIndex(kStopWords, value);
        else if (key == "protocol")
            page.serial.protocol = WordIndex(kProtocolWords, value);
        else if (key == "encryption")
            page.encryption = WordIndex(kEncryptionWords, value);
        else if (key == "mode")
            page.connectionMode = WordIndex(kModeWords, value);
        else if (key == "role")
            page.role = WordIndex(kRoleWords, value);
        else if (key == "pairing") {
            // A pairing value is matched first as a word of kPairingWords, then as one of the
            // printer's own entry texts. For example, "ssp" gives 1, and a text copied from "get"
            // gives its position in pairingEntries.
            int index = WordIndex(kPairingWords, value);
            for (std::size_t i = 0; index < 0 && i < page.pairingEntries.size(); ++i)
                if (page.pairingEntries[i] == value)
                    index = static_cast<int>(i);
            // A word past the printer's entries, such as "ssp-passkey" (3) when two are listed, is
            // refused. So is an unmatched -1, because the cast makes it larger than any size.
            if (static_cast<std::size_t>(index) >= page.pairingEntries.size()) {
                error = "this printer offers the pairing modes:";
                for (std::size_t i = 0; i < page.pairingEntries.size(); ++i)
                    error += std::string(" ") + kPairingWords[i];
                return kUsage;
            }
            page.SelectPairing(index);
        }
    }
    // Run after the values are applied, against the enabled state read from the printer.
    if (!TakesWhatTheWindowOffers(page, assignments, error))
        return kUsage;
    if (options.checkOnly)
        return kOk;
    // A refusal or a failed write maps to 1, and a link failure falls through to 3.
    switch (page.Set()) {
    case PageOutcome::Done:
        // The page has told 222 and 223 through the prompts.
        return kOk;
    case PageOutcome::Refused:
        error = "a value the printer holds is not one this page can write back (see settings get interface); "
                "name it; nothing was sent";
        return kFailed;
    case PageOutcome::WriteFailed:
        error = "the printer did not take the settings";
        return kFailed;
    case PageOutcome::LinkFailed:
        break;
    }
    return kLinkFailed;
}

} // namespace marlinq::cli_interface
